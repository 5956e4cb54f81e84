// The main window: the whole diagram, the simulation state and every handler of the model.
#pragma once

#include "chart/pressurehistory.h"
#include "chart/pressureunit.h"
#include "flow/markers.h"
#include "flow/pipetable.h"
#include "flow/un_pipe.h"
#include "glyphs/glyphs.h"
#include "model/faults.h"
#include "model/modelstate.h"
#include "model/observables.h"
#include "model/setupfile.h"
#include "toolkit/colors.h"
#include "toolkit/controls.h"
#include "toolkit/soundplayer.h"
#include "toolkit/timer.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSlider;
class QStatusBar;
class TAboutBox;
class TZoomFit;

namespace tk {
class THintRouter;
class TMagnifier;
}

class TfrmMain : public QMainWindow, public TModelState {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // ---- Simulation state ----
    // The fields with start values come from TModelState; the markers and their lists live as long as the
    // window.
    TBubble *LastBubble = nullptr;
    std::array<TList *, PipeCount> BubbleLists {}; // indexed by Pipe
    // Set by the close sequence; every loop that processes messages ends when it finds it set.
    bool FormClosed = false;
    // Counts resets of the model. A handler's loop notes it before it processes messages and ends, as on
    // a close, when a reset has happened meanwhile.
    unsigned ResetCount = 0;
    bool Interrupted(unsigned resetsBefore) const { return FormClosed || ResetCount != resetsBefore; }
    // The one step in which a handler lets queued messages run (clicks, timer ticks, a reset, the close):
    // it pauses pauseMs of model time if that is above 0, notes the reset count, processes messages and
    // says whether the handler may go on: false once the window has closed or the model was reset.
    bool Yield(int pauseMs = 0);
    // The same step around a modal box, whose own event loop processes the messages while it is open.
    bool YieldTo(const std::function<void()> &modal);
    // The pressures of the last minute and the moments of engine and brake changes, for the chart.
    TPressureHistory PressureHistory;
    // The unit the pressure chart shows, kept from one opening of the chart to the next.
    PressureUnit ChartUnit = PressureUnit::Psi;
    // The span of model time the chart shows, in seconds, kept likewise.
    int ChartSpanSeconds = 60;
    // Set when the close sequence begins: a click it lets through starts no timer and steps no pipe.
    bool Closing = false;
    // The doors, gear and boot load choices act on the levelling only while the engine runs, and none once
    // the close has begun.
    bool LevellingTakesChoices() const { return EngineRunning && !Closing; }
    // Choices counted per group while the engine runs. A handler that finds its group's count changed after
    // processing messages stops there: the later choice, handled meanwhile, owns the outcome.
    unsigned GearChoices = 0;
    unsigned DoorsChoices = 0;
    unsigned BootLoadChoices = 0;
    // Counts brake choices. An application whose steps let a newer choice run stops there: the newer choice
    // owns the brake, and enabling TimerBrake for the stale item would vibrate a brake that is not held.
    unsigned BrakeChoices = 0;

    // ---- Components ----
    tk::TShape *FrontAcc, *RearAcc, *Shape3, *Shape4, *Shape5, *Shape6, *RearPump, *FrontPump,
        *RightRamPiston, *LeftRamPiston, *BrakeLinkage;
    tk::TPaintBox *Ram_Right, *Ram_Left, *Reservoir, *HCV_Right, *HCV_Left, *RightFrontCaliper,
        *LeftFrontCaliper, *RightRearCaliper, *LeftRearCaliper, *RightRearWheelCaliper, *LeftRearWheelCaliper,
        *MasterCylinder, *UpperDistributionValve, *LowerDistributionValve, *FrontAccValve, *RearAccValve,
        *SolenoidValve, *RestrictorLowPressure, *RestrictorHighPressure, *InteriorLightsToSolenoidWire,
        *BrakeOperatingRod, *BrakePedalImage, *GearShiftToSolenoidWire, *GValve;
    tk::TImage *InteriorLightsOn, *InteriorLightsOff, *FrontAccWarningLampOff, *FrontAccWarningLampOn,
        *RearAccWarningLampOff, *RearAccWarningLampOn;
    tk::TLabel *lblEngineRuns, *lblAccumulatorPressure, *lblSystemPressure, *Label6, *Label7, *Label2,
        *lblLevelling, *Label3, *Label1, *Label4, *Label5, *Label8;
    tk::TBevel *Bevel1, *Bevel3, *Bevel2;
    QPushButton *btnStartEngine, *btnPushPedal;
    tk::TRadioGroup *BootLoad, *Doors, *rgrGear, *BrakePedal;
    QSlider *barAccPressure, *barSystemPressure;
    QGroupBox *GroupBox1;
    tk::TPanel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5;
    QStatusBar *StatusBar1;
    QLabel *StatusPanel0; // the status bar's one panel, spanning the whole bar
    // At the bar's right end: the speed while the model runs slowed; hidden at normal speed.
    QLabel *SpeedField;
    tk::TMediaPlayer MediaPlayer1;
    tk::TTimer *TimerPump, *TimerBrake, *TimerBrakesOff, *PushBrakesTimer, *HCTimer;
    QMenu *File1, *Help1;
    QAction *N1, *Exit1, *Keys1, *About1;
    // File: the set-ups a teacher prepares and the class opens.
    QMenu *RecentSetups1;
    QAction *OpenSetup1, *SaveSetup1, *CloseSetup1, *AboutSetup1;
    // At the bar's right end: the title of the set-up in force; hidden while none is.
    QLabel *SetupField;
    QMenu *View1, *Speed1;
    QActionGroup *SpeedGroup;
    QAction *Normal1, *Half1, *Quarter1, *Reset1, *PressureChart1;
    QAction *Pause1, *Step1, *StepGauge1;
    QMenu *Faults1;
    QActionGroup *FaultGroup;
    std::array<QAction *, FaultCount + 1> FaultItems {}; // indexed by Fault, "No fault" first
    QAction *HiddenFault1, *RevealFault1;
    std::array<tk::TPanel *, PipeCount> PipePanels {}; // indexed by Pipe

    tk::TPanel *panelOf(Pipe pipe) const { return PipePanels[std::size_t(pipe)]; }
    TList *listOf(Pipe pipe) const { return BubbleLists[std::size_t(pipe)]; }
    // The diagram, in whose pixel coordinates it is laid out; in a window larger than the diagram it lies in
    // the middle of the window's room for it.
    QWidget *clientArea() const { return client_; }
    // The five timers, in the order they are created.
    static constexpr std::size_t TimerCount = 5;
    std::array<tk::TTimer *, TimerCount> Timers() const;
    // The About box is created after the window, as the program's second form.
    void setAboutBox(TAboutBox *box) { aboutBox_ = box; }

    // ---- Lifecycle, menus and hints ----
    void FormCreate(QObject *Sender);
    void FormActivate(QObject *Sender);
    void FormClose(QObject *Sender);
    void DisplayHint(QObject *Sender);
    void Exit1Click(QObject *Sender);
    void About1Click(QObject *Sender);
    // Help > Keys: the keys of the menus and controls, as they are in the language in use.
    void Keys1Click(QObject *Sender);

    // ---- View: speed, reset and the pressure chart ----
    void SpeedClick(QObject *Sender);
    // Shows the clock's speed in the status bar's speed field.
    void ShowSpeed();
    // The speed's place among the View menu's speeds: 0 Normal, 1 Half, 2 Quarter.
    static int SpeedIndex();
    void Reset1Click(QObject *Sender);
    // Pause (checked: the model stands still) and Step (while paused: on to the picture's next change, or a
    // gauge's).
    void Pause1Click(QObject *Sender);
    void Step1Click(QObject *Sender);
    void StepGauge1Click(QObject *Sender);
    // The pause items and the speed field as the clock is now: paused or running.
    void ShowPause();
    // The model runs again, and every pause of a handler that waited ends now: for the reset and the close.
    void EndPause();
    void PressureChart1Click(QObject *Sender);
    // ---- View: zoom and full screen ----
    QMenu *Zoom1;
    QActionGroup *ZoomGroup;
    QAction *ZoomFit1, *ZoomIn1, *ZoomOut1, *FullScreen1, *Magnifier1;
    std::array<QAction *, 4> ZoomItems {}; // 100, 150, 200 and 300 %
    void ZoomClick(QObject *Sender);
    void ZoomInClick(QObject *Sender);
    void ZoomOutClick(QObject *Sender);
    void FullScreen1Click(QObject *Sender);
    // Opens the lens over the diagram at the pointer (over the diagram's middle when the pointer is away
    // from it), or closes it.
    void Magnifier1Click(QObject *Sender);
    // The open lens, or null.
    tk::TMagnifier *magnifier() const;
    // Applies the zoom of the program's last run; from then on each choice is kept for the next.
    void RestoreZoom();
    // Puts the model back as it is right after the program started, or as the set-up in force says; loops
    // that run end.
    void ResetModel();
    // The state a reset goes back to: the set-up's in force, or the program's start.
    model::SetupState StartState() const { return SetupInForce ? SetupInForce->state : model::SetupState {}; }
    // Starts the timers the state needs (the pump, a held brake's vibration, the signal's trembling), as they
    // run after reaching it by hand; the markers must exist.
    void StartStateTimers();

    // ---- Set-ups: saved at rest, opened as a reset ----
    std::optional<model::Setup> SetupInForce;
    // Counts the waits of handlers under way (their message processing, a pause that holds them, a message
    // they show): the model is at rest only when there is none.
    int WaitsUnderWay = 0;
    class UnderWay {
    public:
        explicit UnderWay(TfrmMain &frm)
            : frm_(frm)
        {
            ++frm_.WaitsUnderWay;
        }
        ~UnderWay() { --frm_.WaitsUnderWay; }
        UnderWay(const UnderWay &) = delete;
        UnderWay &operator=(const UnderWay &) = delete;

    private:
        TfrmMain &frm_;
    };
    // The model as a set-up holds it, when it is at rest; otherwise nothing, and why in `why`.
    std::optional<model::SetupState> StateAtRest(QString *why = nullptr) const;
    // Puts the set-up in force at once, as a reset does: handlers under way end, no animation replays.
    void PutSetupInForce(const model::Setup &setup);
    // Back to the program's start: no set-up, no fault, normal speed.
    void CloseSetup();
    // Reads the file and puts it in force; a file that cannot be read or is no valid set-up is refused with a
    // message naming the line, the column and the key, and the model stays as it was. True when it opened.
    bool OpenSetupFile(const QString &path);
    // Writes the set-up to the file; false, with the reason in `why`, when it cannot.
    bool WriteSetupFile(const QString &path, const model::Setup &setup, QString *why);
    // The file names of the last five set-ups opened or saved, newest first.
    QStringList RecentSetupFiles() const;
    void OpenSetup1Click(QObject *Sender);
    void SaveSetup1Click(QObject *Sender);
    void CloseSetup1Click(QObject *Sender);
    void AboutSetup1Click(QObject *Sender);
    // The dialogs, which the tests answer: a file to open (empty: cancelled), and the save's dialog.
    std::function<QString()> AskSetupToOpen;
    std::function<std::optional<std::pair<QString, model::Setup>>(const model::Setup &proposal)>
        AskSetupToSave;
    // Without AskSetupToSave the save's dialog asks, then this for the file's name (empty: cancelled).
    std::function<QString()> AskSetupFileName;
    // A message box whose text is shown as it is: never markup, a link or a picture, whatever a file put in
    // it.
    static void ShowPlainMessage(const QString &text);

    // ---- Lessons: the panel beside the diagram, the results ----
    QMenu *Lessons1;
    QAction *OpenLesson1, *CloseLesson1, *ClassResults1, *SaveResults1;
    // The built-in lessons' items, in the menu's order.
    QList<QAction *> BuiltInLessons;
    // The lesson in force (a TLessonSession), or null.
    QPointer<QObject> LessonSession;
    // Reads a lesson file and starts it; a file that cannot be read or is no valid lesson is refused with a
    // message naming the line, the column and the key, and the model stays as it was. True when it started.
    bool OpenLessonFile(const QString &path);
    // Starts a built-in lesson by its resource name ("storing-pressure").
    bool OpenBuiltInLesson(const QString &name);
    // Ends the lesson in force: the panel goes, the set-up stays in force.
    void CloseLesson();
    // The lesson's panel takes its room beside the diagram, or gives it back.
    void FitLessonPanel();
    // The lesson panel docked beside the diagram, or null; the width it takes there, in logical pixels at any
    // zoom (0 without a lesson).
    QWidget *BesideDiagram() const;
    int BesideDiagramWidth() const;
    void OpenLesson1Click(QObject *Sender);
    void CloseLesson1Click(QObject *Sender);
    // File > Save results: what the student did in the lesson in force, as one CSV file; also offered at the
    // lesson's end.
    void SaveResults1Click(QObject *Sender);
    // Lessons > Class results: a folder of results files as one table.
    void ClassResults1Click(QObject *Sender);
    // The dialogs, which the tests answer: a lesson file to open, the student's name (nothing: cancelled),
    // the file the results go to, the folder of a class's results (empty: cancelled).
    std::function<QString()> AskLessonToOpen;
    std::function<std::optional<QString>()> AskStudentName;
    std::function<QString(const QString &proposal)> AskResultsFileName;
    std::function<QString()> AskResultsFolder;
    // The start state, applied by the window's creation and by the reset alike: the fields, the timers, the
    // controls and their items, what the widgets show, and the markers and pistons once they exist.
    void ApplyStartState();
    // The engine button's and label's captions for EngineRunning.
    void ShowEngineState();
    // The open pressure chart window, or null.
    QWidget *pressureChart() const { return pressureChart_; }
    // Where a window of that size opens beside this one: where it covers the diagram and the lesson panel
    // least, nothing of them where the screen has room (right of the window, left, below or above).
    QPoint PlaceBesideDiagram(QSize size) const;
    // Closes and frees the chart window at once, if there is one.
    void ClosePressureChart();
    // ---- Faults: set, hidden, revealed; the reset keeps the fault ----
    TFaults Faults;
    // Picks the hidden fault; a replayed session seeds it to pick the same faults again.
    QRandomGenerator HiddenFaultChoice { QRandomGenerator::global()->generate() };
    void FaultClick(QObject *Sender);
    void HiddenFaultClick(QObject *Sender);
    void RevealFaultClick(QObject *Sender);
    // Sets a fault, marks the change in the chart, and lets it take effect from the model's state now; while
    // paused, what it sets going waits for time, as any other choice does.
    void SetFault(Fault fault, bool hidden = false);
    // Counts the fault choices: one held by a pause gives way to a later one.
    unsigned FaultChoices = 0;
    // The chosen fault brought into effect, and the model's state brought under its rules.
    void TakeFaultEffect();
    // Lowers both pressures to the accumulators' charge in visible steps.
    void BleedDown();

    // ---- What a person sees ----
    // The observable quantities as last shown; the pressure history and every other listener hear of each
    // change from here.
    model::TObservables Observables;
    // The quantities as the window shows them now.
    model::Observation Observe() const;
    // Something a person sees may have changed: the observables take the window's reading now, or, while
    // one step of a handler is under way, at its end.
    void ModelChanged();
    // An event about to take effect: noted with the model as the window shows it before.
    void NoteEvent(model::Event event);
    // The user takes an action, whose handler runs next.
    void NoteAction(model::Verb verb, int value = 0);
    // Connects a menu item to its handler, announcing the user's action before the handler runs.
    void ConnectItem(QAction *item, model::Verb verb, void (TfrmMain::*handler)(QObject *), int value = 0);
    // What one step of a handler changes together is one change of the model, even when the tick count
    // moves on in between: while a hold lives, a change waits for its end.
    class OneModelChange {
    public:
        explicit OneModelChange(TfrmMain &frm);
        ~OneModelChange();
        OneModelChange(const OneModelChange &) = delete;
        OneModelChange &operator=(const OneModelChange &) = delete;

    private:
        TfrmMain &frm_;
    };

    // ---- Flow markers ----
    void MoveBubbles(TList *list, QWidget *panel, FlowDirection direction)
    {
        flow::MoveBubbles(list, panel, direction);
    }
    // One step of one pipe's markers.
    void MovePipe(Pipe pipe, FlowDirection direction) { MoveBubbles(listOf(pipe), panelOf(pipe), direction); }

    // ---- Pressure supply ----
    void btnStartEngineClick(QObject *Sender);
    void TimerPumpTimer(QObject *Sender);
    void btnPushPedalClick(QObject *Sender);
    void PushBrakesTimerTimer(QObject *Sender);

    // ---- Brakes ----
    void BrakePedalClick(QObject *Sender);
    void TimerBrakeTimer(QObject *Sender);
    void TimerBrakesOffTimer(QObject *Sender);
    void MoveBrakeCircuitBubbles();
    void VibrateBrakeBubbles();
    // The held brake ("Hard" or "Soft", with the engine running) vibrates at its item's pace.
    void VibrateHeldBrake();

    // ---- Height control and levelling ----
    void DoorsClick(QObject *Sender);
    void rgrGearClick(QObject *Sender);
    void EnterFastLevelling();
    void EnterSlowLevelling();
    // The levelling mode in its two labels: "Slow" or "Fast" above "leveling".
    void ShowLevellingMode(bool fast);
    // Both ram pistons at PistonHeight.
    void ShowPistons();
    void BootLoadClick(QObject *Sender);
    // Drives the rams to the boot-load item unless they rest there (the engine start does this).
    void BringRamsToBootLoadItem();
    void HCTimerTimer(QObject *Sender);
    void MoveHighPressureHCBubbles();
    void ReverseHCBubbles();
    void VibrateHighPressureHCBubbles();

    // ---- Glyphs: each drawn from its box and what the window shows in it ----
    void DrawReservoir() { glyphs::DrawReservoir(*Reservoir); }
    void DrawAccValve(tk::TPaintBox *PaintBox) { glyphs::DrawAccValve(*PaintBox); }
    void DrawBrakePedal() { glyphs::DrawBrakePedal(*BrakePedalImage, BrakePedal->ItemIndex()); }
    void DrawBrakeOperatingRod()
    {
        glyphs::DrawBrakeOperatingRod(*BrakeOperatingRod, BrakePedal->ItemIndex());
    }
    void DrawMasterCylinder() { glyphs::DrawMasterCylinder(*MasterCylinder); }
    void DrawDistributionValve(tk::TPaintBox *Box) { glyphs::DrawDistributionValve(*Box); }
    void DrawGValve() { glyphs::DrawGValve(*GValve); }
    void DrawFrontCaliper(tk::TPaintBox *Box) { glyphs::DrawFrontCaliper(*Box); }
    void DrawRearCaliper(tk::TPaintBox *Box) { glyphs::DrawRearCaliper(*Box); }
    void DrawRearWheelCaliper(tk::TPaintBox *Box) { glyphs::DrawRearWheelCaliper(*Box); }
    void DrawRam(tk::TPaintBox *Box) { glyphs::DrawRam(*Box); }
    void DrawHCV(tk::TPaintBox *Box) { glyphs::DrawHCV(*Box); }
    void DrawSolenoidValve() { glyphs::DrawSolenoidValve(*SolenoidValve, SolenoidColor); }
    void DrawRestrictor(tk::TPaintBox *Box) { glyphs::DrawRestrictor(*Box); }
    // The wires show the colours the state gives them.
    void DrawSolenoidWire()
    {
        glyphs::DrawSolenoidWire(*InteriorLightsToSolenoidWire, InteriorLightsWireColor);
    }
    void DrawGearShiftWire() { glyphs::DrawGearShiftWire(*GearShiftToSolenoidWire, GearShiftWireColor); }

    void Ram_RightPaint(QObject *) { DrawRam(Ram_Right); }
    void Ram_LeftPaint(QObject *) { DrawRam(Ram_Left); }
    void ReservoirPaint(QObject *) { DrawReservoir(); }
    void HCV_RightPaint(QObject *) { DrawHCV(HCV_Right); }
    void HCV_LeftPaint(QObject *) { DrawHCV(HCV_Left); }
    void RightFrontCaliperPaint(QObject *) { DrawFrontCaliper(RightFrontCaliper); }
    void LeftFrontCaliperPaint(QObject *) { DrawFrontCaliper(LeftFrontCaliper); }
    void RightRearCaliperPaint(QObject *) { DrawRearCaliper(RightRearCaliper); }
    void LeftRearCaliperPaint(QObject *) { DrawRearCaliper(LeftRearCaliper); }
    void RightRearWheelCaliperPaint(QObject *) { DrawRearWheelCaliper(RightRearWheelCaliper); }
    void LeftRearWheelCaliperPaint(QObject *) { DrawRearWheelCaliper(LeftRearWheelCaliper); }
    void MasterCylinderPaint(QObject *) { DrawMasterCylinder(); }
    void UpperDistributionValvePaint(QObject *) { DrawDistributionValve(UpperDistributionValve); }
    void LowerDistributionValvePaint(QObject *) { DrawDistributionValve(LowerDistributionValve); }
    void FrontAccValvePaint(QObject *) { DrawAccValve(FrontAccValve); }
    void RearAccValvePaint(QObject *) { DrawAccValve(RearAccValve); }
    void SolenoidValvePaint(QObject *) { DrawSolenoidValve(); }
    void RestrictorLowPressurePaint(QObject *) { DrawRestrictor(RestrictorLowPressure); }
    void RestrictorHighPressurePaint(QObject *) { DrawRestrictor(RestrictorHighPressure); }
    void InteriorLightsToSolenoidWirePaint(QObject *) { DrawSolenoidWire(); }
    void BrakeOperatingRodPaint(QObject *) { DrawBrakeOperatingRod(); }
    void BrakePedalImagePaint(QObject *) { DrawBrakePedal(); }
    void GearShiftToSolenoidWirePaint(QObject *) { DrawGearShiftWire(); }
    void GValvePaint(QObject *) { DrawGValve(); }

    // ---- Display mapping shared by the pressure handlers ----
    void ShowAccPressure();
    void ShowSystemPressure();
    // The gauges at a pressure they show; ShowAccPressure and ShowSystemPressure show the state's.
    void ShowAccPressureOf(std::int32_t psi);
    void ShowSystemPressureOf(std::int32_t psi);
    void SwitchWarningLampsOff();
    void SwitchWarningLampsOn();
    // Both pump circles at PumpSize.
    void ShowPumps();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateComponents();
    void CreateShapes();
    void CreatePaintBoxes();
    void CreateImages();
    void CreateLabels();
    void CreatePipePanels();
    void CreateControls();
    void CreateLegend();
    void CreateTimers();
    void CreateMenu();
    void CreateViewMenu();
    void CreatePauseItems();
    void CreateZoomItems();
    // The zoom that follows the window's size; made once the window has its size at 100 %.
    void CreateZoomFit();
    // In full screen the window shares the screen with the other window, which it leaves clear of the
    // diagram.
    void ShareScreenWith(QWidget *window);
    // Draws the windows at the percentage, or at the window's size for 0 (also in full screen).
    void ApplyZoom(int percent);
    void CreateFaultsMenu();
    void CreateLessonsMenu();
    void CreateSetupItems();
    void CreateSetupField();
    // The locks, the title field, the recent files and the File menu's items as the set-up in force says.
    void ShowSetup();
    void RememberSetupFile(const QString &path);
    void RefreshRecentSetups();
    void CreateStatusBar();
    void CreateSpeedField();
    // The timers stopped, each at its first interval.
    void ResetTimers();
    // The controls enabled and the groups on their first items, without running their handlers.
    void SelectStartItems();
    // The groups on the state's items and enabled as the engine leaves them, without running their handlers.
    void SelectItemsOf(const model::SetupState &state);
    // The set-up's fault, speed and chart unit, for its reset.
    void ApplySetupChoices();
    // Markers and ram pistons at their places of the first activation.
    void PlaceMarkersAndPistons();

    // The part of the window between the menu bar and the status bar, with the diagram in its middle; it
    // scrolls in a window smaller than the diagram at its zoom.
    QScrollArea *diagramRoom_;
    QWidget *client_;
    TAboutBox *aboutBox_ = nullptr;
    tk::THintRouter *hintRouter_ = nullptr;
    bool closeSequenceRan_ = false;
    QPointer<QWidget> pressureChart_;
    QPointer<QWidget> keysPage_;
    bool observing_ = false;
    // Set while the window works a control of its own accord: what it does then is no action of the user's.
    bool actionsQuiet_ = false;
    int changeHolds_ = 0;
    bool changeWaits_ = false;
    TZoomFit *zoomFit_ = nullptr;
    QPointer<tk::TMagnifier> magnifier_;
    bool zoomKept_ = false;
};
