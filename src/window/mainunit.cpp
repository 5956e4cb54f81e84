// Construction of the main window: every component of the diagram at its place, from tables.
#include "window/mainunit.h"

#include "glyphs/pictures.h"
#include "toolkit/application.h"
#include "toolkit/firstpaint.h"
#include "window/itemgroups.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <utility>

using namespace tk;

namespace {

// Builds the main window from constant tables and passes its events to TfrmMain's handlers. The
// constructor makes the client area, CreateComponents fills it group by group, and FormCreate then
// gives the finished components their start state. A table row carries a pointer to the window's
// field, so one loop creates a component, names it, places it and stores it in that field.
// Stacking order and hints find components again by object name, so names in the tables have to
// agree. Later events come back here: showing or activating the window leads to FormActivate, and
// the first close event to FormClose, once.
constexpr int ClientWidth = 713;
// The height includes the status bar but not the menu bar: the diagram gets 540 - 19 = 521, and
// the constructor adds the menu bar's height on top.
constexpr int ClientHeight = 540;
constexpr int StatusBarHeight = 19;

// The window's texts are translated in one context, so that a text shown in two places reads the same.
struct HintRow {
    // Has to equal the object name the component was given at creation, letter for letter, because
    // CreateComponents looks it up with namedComponent, which ends the program on a miss.
    const char *component;
    // Marked for translation here and translated by tr only when CreateComponents sets it. The lit
    // and dark pictures of a lamp are separate components at one spot, so both need a row.
    const char *hint;
};

// The explanatory hints: "short name|explanation", or a short name only.
constexpr HintRow Hints[] = {
    { "FrontAcc",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Front Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic "
            "pumps to 2500 psi when the engine starts.") },
    { "RearAcc",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Rear Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic "
            "pumps to 2500 psi when the engine starts.") },
    { "RearPump",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Rear Hydraulic Pump|Builds up the nitrogen pressure in the rear accumulator to 2500 psi when "
            "the engine runs.") },
    { "FrontPump",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Front Hydraulic Pump|Builds up the nitrogen pressure in the front accumulator to 2500 psi "
            "when the engine runs.") },
    { "Ram_Right",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Right Height Control Ram|Pushes the spring seat down when the boot is loaded so that the car "
            "remains its standing height.") },
    { "Ram_Left",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Left Height Control Ram|Pushes the spring seat down when the boot is loaded so that the car "
            "remains its standing height.") },
    { "Reservoir",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Hydraulic Fluid Reservoir|Contains the MX363 fluid in two chambers, front and rear.") },
    { "HCV_Right",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Right Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the boot "
            "or the back seats are loaded.") },
    { "HCV_Left",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Left Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the boot or "
            "the back seats are loaded.") },
    { "RightFrontCaliper", QT_TRANSLATE_NOOP("TfrmMain", "Front Right Hand Front Wheel Caliper") },
    { "LeftFrontCaliper", QT_TRANSLATE_NOOP("TfrmMain", "Front Left Hand Front Wheel Caliper") },
    { "RightRearCaliper", QT_TRANSLATE_NOOP("TfrmMain", "Rear Right Hand Front Wheel Caliper") },
    { "LeftRearCaliper", QT_TRANSLATE_NOOP("TfrmMain", "Rear Left Hand Front Wheel Caliper") },
    { "RightRearWheelCaliper", QT_TRANSLATE_NOOP("TfrmMain", "Right Rear Wheel Caliper") },
    { "LeftRearWheelCaliper", QT_TRANSLATE_NOOP("TfrmMain", "Left Rear Wheel Caliper") },
    { "MasterCylinder",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Master Cylinder|Non-powered circuit. Stepping on the brake pedal presses brake fluid "
            "into the lower pistons of the rear wheel calipers.") },
    { "UpperDistributionValve",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Upper Distribution Valve|When the brake pedal is pressed, this valve opens for "
            "fluid to enter the pipes for the rear calipers on the front wheels.") },
    { "LowerDistributionValve",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Lower Distribution Valve|This valve opens for fluid to the front calipers on "
            "the front wheels and the upper pistons in the rear wheel calipers.") },
    { "FrontAccValve",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Front Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the "
            "valve opens and lets the fluid return unpressured to the reservoir.") },
    { "RearAccValve",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Rear Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the valve "
            "opens and lets the fluid return unpressured to the reservoir.") },
    { "SolenoidValve",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Solenoid Valve|When this valve is activated, it sends a \"signal pressure\" to the HCVs "
            "putting them in \"Fast Leveling\" mode.") },
    { "RestrictorLowPressure",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Low Pressure Restrictor|Ensures that the fluid is not pressurized when it enters "
            "the return pipe.") },
    { "RestrictorHighPressure",
        QT_TRANSLATE_NOOP("TfrmMain",
            "High Pressure Restrictor|Slows down the movement of the fluid before it enters "
            "the solenoid valve.") },
    { "InteriorLightsOn", QT_TRANSLATE_NOOP("TfrmMain", "Interior Lights") },
    { "InteriorLightsOff",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Interior Lights|Opening a door puts the interior lights on. This activates the "
            "Solenoid valve.") },
    { "BrakeOperatingRod", QT_TRANSLATE_NOOP("TfrmMain", "Brake linkage") },
    { "FrontAccWarningLampOff",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Warning Lamp on Facia for Front Circuit|This warning lamp on the facia lights up "
            "if the pressure in the front circuit is too low.") },
    { "FrontAccWarningLampOn",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Warning Lamp on Facia for Front Circuit|This warning lamp on the facia lights up "
            "if the pressure in the front circuit is too low.") },
    { "RearAccWarningLampOff",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Warning Lamp on Facia for Rear Circuit|This warning lamp on the facia lights up "
            "if the pressure in the rear circuit is too low.") },
    { "RearAccWarningLampOn",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Warning Lamp on Facia for Rear Circuit|This warning lamp on the facia lights up "
            "if the pressure in the rear circuit is too low.") },
    { "GValve",
        QT_TRANSLATE_NOOP("TfrmMain",
            "Deceleration conscious pressure limiting valve (G-valve)|Limits the pressure to the rear wheel "
            "calipers on hard braking to keep the rear wheels from sliding.") },
};

// Graphic components from lowest to highest; every windowed component lies above all of them.
constexpr const char *GraphicStackingOrder[] = {
    "FrontAcc",
    "lblEngineRuns",
    "lblAccumulatorPressure",
    "lblSystemPressure",
    "RearAcc",
    "Shape3",
    "Shape4",
    "Shape5",
    "Shape6",
    "Label6",
    "Label7",
    "RearPump",
    "FrontPump",
    "Ram_Right",
    "Ram_Left",
    "Reservoir",
    "HCV_Right",
    "HCV_Left",
    "RightRamPiston",
    "LeftRamPiston",
    "RightFrontCaliper",
    "LeftFrontCaliper",
    "RightRearCaliper",
    "LeftRearCaliper",
    "RightRearWheelCaliper",
    "LeftRearWheelCaliper",
    "MasterCylinder",
    "UpperDistributionValve",
    "LowerDistributionValve",
    "FrontAccValve",
    "RearAccValve",
    "SolenoidValve",
    "RestrictorLowPressure",
    "RestrictorHighPressure",
    "InteriorLightsOn",
    "InteriorLightsOff",
    "InteriorLightsToSolenoidWire",
    "Bevel1",
    "Bevel3",
    "Label2",
    "BrakeOperatingRod",
    "BrakePedalImage",
    "BrakeLinkage",
    "FrontAccWarningLampOff",
    "FrontAccWarningLampOn",
    "RearAccWarningLampOff",
    "RearAccWarningLampOn",
    "Bevel2",
    "lblLevelling",
    "Label3",
    "Label1",
    "Label4",
    "Label5",
    "Label8",
    "GearShiftToSolenoidWire",
    "GValve",
};

// The component of the client area that a table names. A name that matches none is a fault in the tables,
// reported at start with the name rather than left to crash.
QWidget *namedComponent(const QWidget *client, const char *name)
{
    // findChild searches the client's whole tree of children and gives the first match, so a name
    // must be unique there, and its component must have been created before the lookup.
    auto *component = client->findChild<QWidget *>(QLatin1String(name));
    if (!component)
        qFatal("corvane-hydraulics: the window has no component named \"%s\"", name);
    // Reached only with a component found, since qFatal does not return. Callers can therefore use
    // the result without a null check.
    return component;
}

// Names a widget and sets its position within its parent. Returning the pointer with its own type
// lets a caller create, place and store a widget in one expression.
template <typename T> T *place(T *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The radio groups with their items and start items.
struct GroupRow {
    // The window's field that receives the group. CreateControls writes it, and SelectStartItems
    // reads it to find the group again.
    TRadioGroup *TfrmMain::*member;
    const char *name;
    int left, top, width, height;
    const char *caption;
    // The groups list two or three items, so the length varies. A filled vector cannot be a
    // constexpr constant, which is why Groups is only const while the other tables are constexpr.
    // The order of the captions must follow the item enumeration, as SelectedItem turns the shown
    // index straight into an enumerator.
    std::vector<const char *> items;
    // Written as an enumerator, for example BrakeItem::Off, which is index 2 of Hard, Soft, Off.
    // It must agree with SetStateDefaults: doors closed, gear in park and boot load 0 there match
    // the first items here. Selecting the start item runs no handler, so nothing else would bring
    // the two together.
    int itemIndex; // the start item
    void (TfrmMain::*onClick)(QObject *);
    model::Verb verb; // the action a click on an item takes
};
const GroupRow Groups[] = {
    { &TfrmMain::BootLoad, "BootLoad", 608, 32, 73, 65, QT_TRANSLATE_NOOP("TfrmMain", "Boot Load"),
        { QT_TRANSLATE_NOOP("TfrmMain", "Empty"), QT_TRANSLATE_NOOP("TfrmMain", "Light"),
            QT_TRANSLATE_NOOP("TfrmMain", "High") },
        int(BootLoadItem::Empty), &TfrmMain::BootLoadClick, model::Verb::Load },
    { &TfrmMain::Doors, "Doors", 536, 32, 65, 65, QT_TRANSLATE_NOOP("TfrmMain", "Doors"),
        { QT_TRANSLATE_NOOP("TfrmMain", "Closed"), QT_TRANSLATE_NOOP("TfrmMain", "Open") },
        int(DoorsItem::Closed), &TfrmMain::DoorsClick, model::Verb::Doors },
    { &TfrmMain::rgrGear, "rgrGear", 464, 32, 65, 65, QT_TRANSLATE_NOOP("TfrmMain", "Gear"),
        { QT_TRANSLATE_NOOP("TfrmMain", "P/N"), QT_TRANSLATE_NOOP("TfrmMain", "D/R") }, int(GearItem::Park),
        &TfrmMain::rgrGearClick, model::Verb::Gear },
    { &TfrmMain::BrakePedal, "BrakePedal", 8, 256, 57, 81, QT_TRANSLATE_NOOP("TfrmMain", "Brake"),
        { QT_TRANSLATE_NOOP("TfrmMain", "Hard"), QT_TRANSLATE_NOOP("TfrmMain", "Soft"),
            QT_TRANSLATE_NOOP("TfrmMain", "Off") },
        int(BrakeItem::Off), &TfrmMain::BrakePedalClick, model::Verb::Brake },
};

// The five timers, listed once: their creation, the start state and the close go through this table.
struct TimerRow {
    // As with the groups, the window's field for the timer. It also lets Timers and ResetTimers
    // reach the timers without naming them again.
    TTimer *TfrmMain::*member;
    const char *name;
    int interval;
    void (TfrmMain::*onTimer)(QObject *);
};
// HCTimer runs at half the interval of the others. Its handler moves the markers out on one tick
// and back on the next, so a full tremble takes 2 x 100, as long as one tick of the other timers.
// ResetTimers restores these intervals, so a change here applies to the start and to a reset
// alike.
constexpr TimerRow TimerRows[] = {
    { &TfrmMain::TimerPump, "TimerPump", 200, &TfrmMain::TimerPumpTimer },
    { &TfrmMain::TimerBrake, "TimerBrake", 200, &TfrmMain::TimerBrakeTimer },
    { &TfrmMain::TimerBrakesOff, "TimerBrakesOff", 200, &TfrmMain::TimerBrakesOffTimer },
    { &TfrmMain::PushBrakesTimer, "PushBrakesTimer", 200, &TfrmMain::PushBrakesTimerTimer },
    { &TfrmMain::HCTimer, "HCTimer", 100, &TfrmMain::HCTimerTimer },
};

} // namespace

// The order of the steps matters: the components must exist before FormCreate, which uses the hint
// router and sets the start state. The client is created as a child of the scroll area, so
// diagramRoom_ must be declared before client_ in the class, because members are initialised in
// the order of their declaration, not of this list.
TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
    , diagramRoom_(new QScrollArea(this))
    , client_(new QWidget(diagramRoom_))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Maltrey Corvane Hydraulic System"));
    // The title bar's icon is painted at every size it is offered in, and sent to the display whole: it
    // waits for the window's first frame, which does not show it.
    AfterFirstPaint(this, [this] { setWindowIcon(pictures::programIconSet()); });
    // Set before the components are made: a child without a font of its own takes its parent's,
    // and CreateLabels measures its texts as it goes.
    setFont(layoutFont());
    client_->setObjectName(QStringLiteral("ClientArea"));
    // Fixed at 713 x 521, the area to which the positions in the tables refer.
    client_->setFixedSize(ClientWidth, ClientHeight - StatusBarHeight);
    diagramRoom_->setObjectName(QStringLiteral("DiagramRoom"));
    diagramRoom_->setFrameShape(QFrame::NoFrame);
    diagramRoom_->setAlignment(Qt::AlignCenter);
    // A scroll area accepts the focus by default, and Tab would then stop on it besides the
    // controls that CreateControls puts in order.
    diagramRoom_->setFocusPolicy(Qt::NoFocus);
    // The area takes ownership of the client and switches its background filling on, so the call
    // that switches the filling off has to come after this one.
    diagramRoom_->setWidget(client_);
    // The window's face shows through the diagram, as it shows beside it.
    client_->setAutoFillBackground(false);
    // The area has no frame, so at exactly the client's size it shows the diagram whole and needs
    // no scroll bars.
    diagramRoom_->setFixedSize(client_->size());
    setCentralWidget(diagramRoom_);
    CreateComponents();
    move(203, 120);
    // Must follow CreateComponents, since the menu bar's size hint depends on the menus it holds.
    // ClientHeight already covers the diagram and the status bar, 521 + 19.
    resize(ClientWidth, menuBar()->sizeHint().height() + ClientHeight);
    CreateZoomFit();
    // Runs last, because it sets the callback of the hint router made in CreateStatusBar, and the
    // start state it applies is shown by labels, gauges and controls made above.
    FormCreate(this);
}

// Works both after a close and without one. What is freed by hand here depends on members of this
// class, which are gone by the time the QWidget base deletes the remaining children.
TfrmMain::~TfrmMain()
{
    // The chart reads the history, a member that goes before QWidget would free the chart with the children;
    // the lesson follows the observables likewise.
    ClosePressureChart();
    // Deleting a null pointer does nothing, so no check is needed for whether a lesson is there.
    delete LessonSession.data();
    // The close sequence frees the lists; a window destroyed without being closed frees them here.
    for (TList *&list : BubbleLists) {
        // After FormClose these pointers are null and the loop changes nothing. The loop variable
        // is a reference, so the null goes into the member itself and no list can be deleted
        // twice.
        delete list;
        list = nullptr;
    }
}

// Creates the graphic components, stacks them, and only then adds the windowed ones, because a new
// child widget lies above its existing siblings. The hints come at the end, when the names they
// look up exist.
void TfrmMain::CreateComponents()
{
    // The order of these four calls does not decide what covers what among their components: the
    // raise loop below restacks them by name.
    CreateShapes();
    CreatePaintBoxes();
    CreateImages();
    CreateLabels();
    // raise() puts a widget above its siblings, so going through the names from first to last
    // leaves FrontAcc lowest and GValve highest. A graphic component missing from the list would
    // stay below all the listed ones. The loop must run before the pipe panels are made, or it
    // would lift the graphics over the pipes.
    for (const char *name : GraphicStackingOrder)
        namedComponent(client_, name)->raise();
    // Windowed components, in creation order, above every graphic one.
    CreatePipePanels();
    // Needs CreateLabels to have run: the gauges made here connect to the two pressure labels and
    // read their texts.
    CreateControls();
    CreateLegend();
    CreateTimers();
    CreateMenu();
    CreateStatusBar();
    for (const HintRow &row : Hints)
        setHint(namedComponent(client_, row.component), TfrmMain::tr(row.hint));
    setMouseTracking(true);
}

// Makes the circles and bars that are plain figures. Their parent is the client, which owns and
// deletes them; the window's fields only point to them.
void TfrmMain::CreateShapes()
{
    using Figure = TShape::Figure;
    struct ShapeRow {
        TShape *TfrmMain::*member;
        const char *name;
        int left, top, width, height;
        Figure figure;
        TColor fill;
    };
    // The 49-wide circles lie partly under the calipers that CreatePaintBoxes makes. Shape5 spans
    // 204 to 252, while the calipers beside it span 200 to 216 and 240 to 256, so the circles must
    // come before the calipers in GraphicStackingOrder. BrakeLinkage is one unit high and so
    // appears as a line.
    static constexpr ShapeRow Shapes[] = {
        { &TfrmMain::FrontAcc, "FrontAcc", 316, 88, 10, 10, Figure::Circle, clSilver },
        { &TfrmMain::RearAcc, "RearAcc", 372, 88, 10, 10, Figure::Circle, clSilver },
        { &TfrmMain::Shape3, "Shape3", 204, 432, 49, 49, Figure::Circle, clWhite },
        { &TfrmMain::Shape4, "Shape4", 588, 432, 49, 49, Figure::Circle, clWhite },
        { &TfrmMain::Shape5, "Shape5", 204, 328, 49, 49, Figure::Circle, clWhite },
        { &TfrmMain::Shape6, "Shape6", 588, 328, 49, 49, Figure::Circle, clWhite },
        { &TfrmMain::RearPump, "RearPump", 284, 98, 17, 17, Figure::Circle, clSilver },
        { &TfrmMain::FrontPump, "FrontPump", 284, 122, 17, 17, Figure::Circle, clSilver },
        { &TfrmMain::RightRamPiston, "RightRamPiston", 664, 152, 17, 10, Figure::Rectangle, clSilver },
        { &TfrmMain::LeftRamPiston, "LeftRamPiston", 664, 288, 17, 10, Figure::Rectangle, clSilver },
        { &TfrmMain::BrakeLinkage, "BrakeLinkage", 112, 308, 323, 1, Figure::Rectangle, clWhite },
    };
    for (const ShapeRow &row : Shapes) {
        auto *shape = new TShape(client_, row.figure, row.fill);
        shape->setObjectName(QLatin1String(row.name));
        shape->move(row.left, row.top);
        shape->setWidth(row.width);
        shape->setHeight(row.height);
        this->*row.member = shape;
    }
}

// Makes the components whose picture is drawn by a method of the window. A paint box holds no
// picture itself: its OnPaint callback calls the handler named in its row.
void TfrmMain::CreatePaintBoxes()
{
    struct PaintBoxRow {
        TPaintBox *TfrmMain::*member;
        const char *name;
        int left, top, width, height;
        void (TfrmMain::*onPaint)(QObject *);
    };
    static constexpr PaintBoxRow PaintBoxes[] = {
        { &TfrmMain::Ram_Right, "Ram_Right", 656, 112, 33, 41, &TfrmMain::Ram_RightPaint },
        { &TfrmMain::Ram_Left, "Ram_Left", 656, 248, 33, 41, &TfrmMain::Ram_LeftPaint },
        { &TfrmMain::Reservoir, "Reservoir", 176, 24, 80, 40, &TfrmMain::ReservoirPaint },
        { &TfrmMain::HCV_Right, "HCV_Right", 584, 112, 39, 24, &TfrmMain::HCV_RightPaint },
        { &TfrmMain::HCV_Left, "HCV_Left", 584, 248, 39, 24, &TfrmMain::HCV_LeftPaint },
        { &TfrmMain::RightFrontCaliper, "RightFrontCaliper", 200, 332, 17, 40,
            &TfrmMain::RightFrontCaliperPaint },
        { &TfrmMain::LeftFrontCaliper, "LeftFrontCaliper", 200, 436, 17, 40,
            &TfrmMain::LeftFrontCaliperPaint },
        { &TfrmMain::RightRearCaliper, "RightRearCaliper", 240, 332, 17, 40,
            &TfrmMain::RightRearCaliperPaint },
        { &TfrmMain::LeftRearCaliper, "LeftRearCaliper", 240, 436, 17, 40, &TfrmMain::LeftRearCaliperPaint },
        { &TfrmMain::RightRearWheelCaliper, "RightRearWheelCaliper", 624, 332, 17, 40,
            &TfrmMain::RightRearWheelCaliperPaint },
        { &TfrmMain::LeftRearWheelCaliper, "LeftRearWheelCaliper", 624, 436, 17, 40,
            &TfrmMain::LeftRearWheelCaliperPaint },
        { &TfrmMain::MasterCylinder, "MasterCylinder", 448, 322, 50, 25, &TfrmMain::MasterCylinderPaint },
        { &TfrmMain::UpperDistributionValve, "UpperDistributionValve", 376, 315, 41, 14,
            &TfrmMain::UpperDistributionValvePaint },
        { &TfrmMain::LowerDistributionValve, "LowerDistributionValve", 376, 333, 41, 14,
            &TfrmMain::LowerDistributionValvePaint },
        { &TfrmMain::FrontAccValve, "FrontAccValve", 312, 72, 49, 18, &TfrmMain::FrontAccValvePaint },
        { &TfrmMain::RearAccValve, "RearAccValve", 368, 72, 49, 18, &TfrmMain::RearAccValvePaint },
        { &TfrmMain::SolenoidValve, "SolenoidValve", 456, 200, 35, 20, &TfrmMain::SolenoidValvePaint },
        { &TfrmMain::RestrictorLowPressure, "RestrictorLowPressure", 512, 200, 20, 17,
            &TfrmMain::RestrictorLowPressurePaint },
        { &TfrmMain::RestrictorHighPressure, "RestrictorHighPressure", 424, 200, 20, 17,
            &TfrmMain::RestrictorHighPressurePaint },
        { &TfrmMain::InteriorLightsToSolenoidWire, "InteriorLightsToSolenoidWire", 472, 128, 49, 73,
            &TfrmMain::InteriorLightsToSolenoidWirePaint },
        { &TfrmMain::BrakeOperatingRod, "BrakeOperatingRod", 417, 296, 31, 60,
            &TfrmMain::BrakeOperatingRodPaint },
        { &TfrmMain::BrakePedalImage, "BrakePedalImage", 64, 248, 81, 81, &TfrmMain::BrakePedalImagePaint },
        { &TfrmMain::GearShiftToSolenoidWire, "GearShiftToSolenoidWire", 440, 104, 33, 97,
            &TfrmMain::GearShiftToSolenoidWirePaint },
        { &TfrmMain::GValve, "GValve", 520, 328, 30, 30, &TfrmMain::GValvePaint },
    };
    for (const PaintBoxRow &row : PaintBoxes) {
        auto *box = place(new TPaintBox(client_), row.name, row.left, row.top, row.width, row.height);
        // The closure outlives the loop, so it keeps its own copies of the box pointer and the
        // handler pointer. The box is handed over as the handler's sender.
        box->OnPaint = [this, box, onPaint = row.onPaint] { (this->*onPaint)(box); };
        this->*row.member = box;
    }
}

// Makes the lamps and bulbs that are switched by showing one picture and hiding another. Both
// pictures of a pair share one position, so just one of the two may be visible at a time.
void TfrmMain::CreateImages()
{
    struct ImageRow {
        TImage *TfrmMain::*member;
        const char *name;
        int left, top;
        // Visibility at creation matches SetStateDefaults: the doors are closed and the warning
        // lamps off, so the dark pictures show. DoorsClick later swaps the bulb pair with show and
        // hide.
        bool visible;
        // Makes the picture at a given scale. The loop calls it twice, for scales 1 and 2, and the
        // image gets both, while its place in the diagram stays 17 x 17.
        QImage (*picture)(int scale);
    };
    static constexpr ImageRow Images[] = {
        { &TfrmMain::InteriorLightsOn, "InteriorLightsOn", 514, 112, false, &pictures::bulbLit },
        { &TfrmMain::InteriorLightsOff, "InteriorLightsOff", 514, 112, true, &pictures::bulbDark },
        { &TfrmMain::FrontAccWarningLampOff, "FrontAccWarningLampOff", 288, 72, true, &pictures::lampDark },
        { &TfrmMain::FrontAccWarningLampOn, "FrontAccWarningLampOn", 288, 72, false, &pictures::lampLit },
        { &TfrmMain::RearAccWarningLampOff, "RearAccWarningLampOff", 424, 72, true, &pictures::lampDark },
        { &TfrmMain::RearAccWarningLampOn, "RearAccWarningLampOn", 424, 72, false, &pictures::lampLit },
    };
    for (const ImageRow &row : Images) {
        auto *image = new TImage(client_, row.picture(1), row.picture(2));
        place(image, row.name, row.left, row.top, 17, 17);
        // A child hidden explicitly stays hidden when its window is shown; without this call the
        // lit pictures would appear together with the dark ones.
        image->setVisible(row.visible);
        this->*row.member = image;
    }
}

// Creates the labels at their table positions, then fits them to their translated texts, which may
// be longer than the English ones. That is why the gauge captions are checked after the loop, when
// the final sizes are known.
void TfrmMain::CreateLabels()
{
    enum class Style { Plain, Bold, RightAligned, SmallArial };
    struct LabelRow {
        TLabel *TfrmMain::*member;
        const char *name;
        int left, top, width, height;
        const char *caption;
        Style style;
    };
    static constexpr LabelRow Labels[] = {
        // Captions that follow the state are empty here: the start state gives them.
        { &TfrmMain::lblEngineRuns, "lblEngineRuns", 32, 72, 89, 13, "", Style::Bold },
        // Placeholder readings: FormCreate replaces them, and sets the gauges, before the window shows.
        { &TfrmMain::lblAccumulatorPressure, "lblAccumulatorPressure", 336, 32, 24, 13, "1200",
            Style::RightAligned },
        { &TfrmMain::lblSystemPressure, "lblSystemPressure", 408, 32, 24, 13, "1200", Style::RightAligned },
        { &TfrmMain::Label6, "Label6", 192, 488, 60, 13, QT_TRANSLATE_NOOP("TfrmMain", "Front wheels"),
            Style::Plain },
        { &TfrmMain::Label7, "Label7", 584, 488, 59, 13, QT_TRANSLATE_NOOP("TfrmMain", "Rear wheels"),
            Style::Plain },
        { &TfrmMain::Label2, "Label2", 336, 16, 41, 13, QT_TRANSLATE_NOOP("TfrmMain", "Pressure"),
            Style::Plain },
        { &TfrmMain::lblLevelling, "lblLevelling", 584, 144, 23, 13, "", Style::Plain },
        { &TfrmMain::Label3, "Label3", 584, 160, 36, 13, "", Style::Plain },
        { &TfrmMain::Label1, "Label1", 8, 496, 97, 12,
            QT_TRANSLATE_NOOP("TfrmMain", "This computer model is"), Style::SmallArial },
        { &TfrmMain::Label4, "Label4", 8, 508, 215, 12,
            QT_TRANSLATE_NOOP("TfrmMain", "\u00a9 2005 E. Marsh Ltd. Model and drawings by E. Marsh"),
            Style::SmallArial },
        { &TfrmMain::Label5, "Label5", 304, 32, 25, 13, QT_TRANSLATE_NOOP("TfrmMain", "Acc.:"),
            Style::Plain },
        { &TfrmMain::Label8, "Label8", 368, 32, 37, 13, QT_TRANSLATE_NOOP("TfrmMain", "System:"),
            Style::Plain },
    };
    for (const LabelRow &row : Labels) {
        // Only the two pressure readings are right-aligned. Captions are translated here, at
        // creation, as the table holds the source texts.
        auto *label = new TLabel(client_, TfrmMain::tr(row.caption), row.style == Style::RightAligned);
        place(label, row.name, row.left, row.top, row.width, row.height);
        if (row.style == Style::Bold)
            label->setFont(layoutFont(11, true));
        else if (row.style == Style::SmallArial)
            label->setFont(layoutFont(9));
        label->setCaption(label->text()); // size to the text in the chosen font
        this->*row.member = label;
    }
    // A gauge's caption that would reach its reading is set in the narrow cut of the font.
    for (auto [caption, reading] :
        { std::pair(Label5, lblAccumulatorPressure), std::pair(Label8, lblSystemPressure) }) {
        // The right edge of a QRect is left + width - 1. With the table's numbers, Label8 ends at
        // 368 + 37 - 1 = 404, short of its reading at 408, and keeps its font. A translation 41
        // wide would end at 408, touch the reading and be narrowed.
        if (caption->geometry().right() < reading->geometry().left())
            continue;
        // A copy of the caption's font in which only the family changes, so size and weight stay
        // as they were.
        QFont narrow = caption->font();
        narrow.setFamily(NarrowFontFamily);
        caption->setFont(narrow);
        // Setting the same text again makes the label measure itself in the narrow font; until
        // then it has the size of the wider one.
        caption->setCaption(caption->text());
    }
    struct BevelRow {
        TBevel *TfrmMain::*member;
        const char *name;
        int left, top, width, height;
    };
    static constexpr BevelRow Bevels[] = {
        { &TfrmMain::Bevel1, "Bevel1", 288, 30, 153, 41 },
        { &TfrmMain::Bevel3, "Bevel3", 8, 24, 153, 97 },
        { &TfrmMain::Bevel2, "Bevel2", 456, 24, 233, 81 },
    };
    for (const BevelRow &row : Bevels)
        this->*row.member = place(new TBevel(client_), row.name, row.left, row.top, row.width, row.height);
}

// Creates one panel for each pipe, in an order that differs from the order of the Pipe
// enumeration, so creation and storage use separate indexes.
void TfrmMain::CreatePipePanels()
{
    // Panels are created in tab order, so where two pipes meet the later one lies on top.
    std::array<Pipe, PipeCount> creationOrder;
    // Starts with the pipes in enumeration order; the sort then rearranges these values and leaves
    // the pipe table alone.
    for (std::size_t i = 0; i < PipeCount; ++i)
        creationOrder[i] = Pipe(i);
    // std::sort does not keep the order of equal elements, so two pipes that meet need different
    // tabOrder values for their overlap to be determined.
    std::sort(creationOrder.begin(), creationOrder.end(),
        [](Pipe a, Pipe b) { return rowOf(a).tabOrder < rowOf(b).tabOrder; });
    for (Pipe pipe : creationOrder) {
        const PipeRow &row = rowOf(pipe);
        // Stored by the pipe's own index, not by its turn in the loop. FormActivate relies on that
        // when it pairs PipePanels[i] with PipeTable[i] to put markers on the right panel.
        PipePanels[std::size_t(pipe)]
            = place(new TPanel(client_, row.color), row.name, row.left, row.top, row.width, row.height);
    }
}

// Makes the buttons, radio groups and gauges, connects them to their handlers and chains them for
// the Tab key. User actions are noted before their handler runs, since a handler may process
// messages or change the state the note depends on.
void TfrmMain::CreateControls()
{
    btnStartEngine
        = place(new QPushButton(client_), "btnStartEngine", 40, 40, 81, 25); // captioned by the state
    btnPushPedal
        = place(new QPushButton(tr("Push brakes 30 times"), client_), "btnPushPedal", 16, 88, 137, 25);
    // EngineRunning is read before the handler runs, so it still holds the state the user saw: a
    // click while the engine runs is noted as a stop, otherwise as a start.
    connect(btnStartEngine, &QPushButton::clicked, this, [this] {
        NoteAction(EngineRunning ? model::Verb::EngineStop : model::Verb::EngineStart);
        btnStartEngineClick(btnStartEngine);
    });
    // The action is noted even when btnPushPedalClick then returns at once, as it does while the
    // engine runs.
    connect(btnPushPedal, &QPushButton::clicked, this, [this] {
        NoteAction(model::Verb::PushBrakes);
        btnPushPedalClick(btnPushPedal);
    });

    for (const GroupRow &row : Groups) {
        QStringList items;
        for (const char *item : row.items)
            items << TfrmMain::tr(item);
        // The start item is passed to the constructor, before the signal is connected below, so
        // creating a group does not run its handler.
        auto *group = new TRadioGroup(client_, TfrmMain::tr(row.caption), items, row.itemIndex);
        place(group, row.name, row.left, row.top, row.width, row.height);
        // The signal carries no item, so the closure reads the index from the group at the time of
        // the click. Handler and verb are copied from the row. SelectItem comes through here too,
        // because it checks an item as a click would.
        connect(group, &TRadioGroup::OnClick, this, [this, group, onClick = row.onClick, verb = row.verb] {
            NoteAction(verb, group->ItemIndex());
            ModelChanged(); // the item chosen shows at once, whatever its handler then does
            (this->*onClick)(group);
        });
        this->*row.member = group;
    }

    // The two gauges overlap; the system gauge, created second, lies on top.
    for (auto [member, name, left] : { std::tuple { &TfrmMain::barAccPressure, "barAccPressure", 296 },
             std::tuple { &TfrmMain::barSystemPressure, "barSystemPressure", 360 } }) {
        // The accumulator gauge covers 296 to 368 and the system gauge starts at 360, which gives
        // an overlap of 9.
        auto *bar = place(new QSlider(Qt::Horizontal, client_), name, left, 45, 73, 25);
        // One position stands for 100 psi: 2500 psi is position 25, and the scale ends at 3000
        // psi.
        bar->setRange(0, 30);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setTickInterval(1);
        // QSlider's page step is 10 unless set, which would be 1000 psi on this scale.
        bar->setPageStep(1); // FormCreate sets the position
        this->*member = bar;
    }
    // A gauge's position is only hundreds of psi: it reads out the exact pressure of its label.
    for (auto [bar, name, reading] :
        { std::tuple {
              barAccPressure, QT_TRANSLATE_NOOP("TfrmMain", "Accumulator pressure"), lblAccumulatorPressure },
            std::tuple {
                barSystemPressure, QT_TRANSLATE_NOOP("TfrmMain", "System pressure"), lblSystemPressure } }) {
        // The Keys page uses this name as well: nameOf falls back to the accessible name for a
        // control that is no button, radio button or label.
        bar->setAccessibleName(TfrmMain::tr(name));
        const auto describe
            = [bar](const QString &psi) { bar->setAccessibleDescription(tr("%1 psi").arg(psi)); };
        // Called once by hand because captionChanged reports only later changes. The placeholder
        // described here is replaced when the label gets its first real reading.
        describe(reading->text());
        // With the bar as the receiver, Qt drops the connection when the bar is destroyed, so the
        // closure cannot run with a dangling pointer.
        connect(reading, &TLabel::captionChanged, bar, describe);
    }

    // Keyboard focus order: reading order, left to right along the top row, then down the left edge.
    // A radio group takes the focus through its buttons: Tab lands on the checked one.
    QList<QWidget *> focusOrder;
    for (QWidget *control : std::initializer_list<QWidget *> { btnStartEngine, barAccPressure,
             barSystemPressure, rgrGear, Doors, BootLoad, btnPushPedal, BrakePedal }) {
        // A group is replaced by its buttons, since these take the focus. The four groups give 2 +
        // 2 + 3 + 3 = 10 buttons, and with the four single controls the list has 14 entries.
        if (auto *group = qobject_cast<TRadioGroup *>(control)) {
            for (int i = 0; i < group->count(); ++i)
                focusOrder << group->button(i);
        } else {
            focusOrder << control;
        }
    }
    // setTabOrder puts its second widget right after its first, so the pairs must be linked from
    // front to back: 14 entries make 13 calls. The buttons of a group must stay next to each
    // other, because tabOrderOf on the Keys page drops only neighbouring buttons of the same
    // parent and would otherwise list the group twice.
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
}

void TfrmMain::CreateLegend()
{
    // The parent of the legend's panels, so their positions count from the box's corner. The
    // lowest panel starts at 120 and is 17 high, ending within the box's height of 145; a further
    // row at the same spacing of 24 would need a higher box.
    GroupBox1 = place(new QGroupBox(tr("Legend"), client_), "GroupBox1", 8, 344, 153, 145);
    struct LegendRow {
        TPanel *TfrmMain::*member;
        const char *name;
        int top;
        const char *caption;
        TColor color, fontColor;
    };
    static constexpr LegendRow Legend[] = {
        { &TfrmMain::Panel1, "Panel1", 24, QT_TRANSLATE_NOOP("TfrmMain", "Unpowered master circuit"), clGreen,
            clWhite },
        { &TfrmMain::Panel2, "Panel2", 48, QT_TRANSLATE_NOOP("TfrmMain", "Power brakes and levelling"),
            clBlue, clWhite },
        { &TfrmMain::Panel3, "Panel3", 72, QT_TRANSLATE_NOOP("TfrmMain", "Power brakes"), clYellow, clBlack },
        { &TfrmMain::Panel4, "Panel4", 96, QT_TRANSLATE_NOOP("TfrmMain", "Solenoiod signal"), clSignalOrange,
            clBlack },
        { &TfrmMain::Panel5, "Panel5", 120, QT_TRANSLATE_NOOP("TfrmMain", "Return flow"), clWhite, clBlack },
    };
    for (const LegendRow &row : Legend) {
        auto *panel = new TPanel(GroupBox1, row.color, TfrmMain::tr(row.caption), row.fontColor);
        this->*row.member = place(panel, row.name, 8, row.top, 137, 17);
    }
}

// Creates the timers from TimerRows as children of the window, which deletes them. Each tick calls
// the handler of its row with the timer as sender.
void TfrmMain::CreateTimers()
{
    for (const TimerRow &row : TimerRows) {
        auto *timer = new TTimer(this, row.interval);
        timer->setObjectName(QLatin1String(row.name));
        connect(
            timer, &TTimer::OnTimer, this, [this, timer, onTimer = row.onTimer] { (this->*onTimer)(timer); });
        this->*row.member = timer;
    }
}

// Gives the timers in table order. FormClose uses it to stop them all before it processes the
// remaining messages, so no tick reaches a handler while the markers are being freed.
std::array<TTimer *, TfrmMain::TimerCount> TfrmMain::Timers() const
{
    // The array below starts with uninitialised pointers, and the loop fills TimerCount of them
    // from the table. A table with more or fewer rows than that stops the build here instead of
    // leaving a timer out or reading past the table.
    static_assert(std::size(TimerRows) == TimerCount);
    std::array<TTimer *, TimerCount> timers;
    for (std::size_t i = 0; i < TimerCount; ++i)
        timers[i] = this->*TimerRows[i].member;
    return timers;
}

// Puts the timers back as the table describes them and leaves them stopped. Whatever should run
// afterwards has to be enabled separately.
void TfrmMain::ResetTimers()
{
    for (const TimerRow &row : TimerRows) {
        TTimer *timer = this->*row.member;
        timer->setEnabled(false);
        timer->setInterval(row.interval);
    }
}

// Brings the controls to their start positions without the effects of a click. It changes only
// what the controls show; the matching state values come from SetStateDefaults.
void TfrmMain::SelectStartItems()
{
    for (QWidget *control : { static_cast<QWidget *>(btnStartEngine), static_cast<QWidget *>(btnPushPedal) })
        control->setEnabled(true);
    for (const GroupRow &row : Groups) {
        TRadioGroup *group = this->*row.member;
        group->setEnabled(true);
        // The start state sets the fields itself; the group's handler does not run.
        const QSignalBlocker quiet(group);
        // With the group's signals blocked, the closure from CreateControls does not run at all,
        // so no action is noted and no levelling or braking starts. The blocker lives for one pass
        // of the loop and then restores the signals.
        group->setItemIndex(row.itemIndex);
    }
}

// Builds the menu bar from left to right, in the order the menus are added, with Help after the
// others. Items get object names besides their captions, which change with the language.
void TfrmMain::CreateMenu()
{
    // The "&" marks the mnemonic letter: Alt+F and Alt+H open the menus, X and A choose their items.
    File1 = menuBar()->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    CreateSetupItems();
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Exit1 = File1->addAction(tr("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    CreateViewMenu();
    CreateFaultsMenu();
    CreateLessonsMenu();
    Help1 = menuBar()->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Keys1 = Help1->addAction(tr("&Keys"));
    Keys1->setObjectName(QStringLiteral("Keys1"));
    // The Keys page reads shortcuts from the menu items themselves, so a change here appears there
    // without further work.
    Keys1->setShortcut(QKeySequence(Qt::Key_F1));
    Keys1->setShortcutContext(Qt::ApplicationShortcut); // the chart's window too
    About1 = Help1->addAction(tr("&About"));
    About1->setObjectName(QStringLiteral("About1"));
    // Exit only calls close(), so it passes through closeEvent and runs the same close sequence as
    // closing the window in another way.
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(Exit1); });
    connect(Keys1, &QAction::triggered, this, [this] { Keys1Click(Keys1); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(About1); });
}

void TfrmMain::CreateStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The same 19 that ClientHeight reserves for the bar; a different height here would no longer
    // fit the size the constructor gives the window.
    StatusBar1->setFixedHeight(StatusBarHeight);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    // The panel takes the bar's width whatever its text: a long hint must not widen the window.
    StatusPanel0->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The stretch of 1 lets the label take the free width, which it needs because its ignored size
    // policy asks for none based on its text.
    StatusBar1->addWidget(StatusPanel0, 1); // the only panel spans the whole bar
    CreateSpeedField();
    CreateSetupField();
    ShowSetup();
    setStatusBar(StatusBar1);
    // Must exist before FormCreate, which sets its OnHint callback. From then on a hint goes from
    // the router through DisplayHint into StatusPanel0.
    hintRouter_ = new THintRouter(this);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The flag is set before FormClose runs, because FormClose processes messages and a second
    // close event may arrive there. That event, like a close of a window shown again, goes
    // straight to the base class instead of starting the sequence anew.
    if (!closeSequenceRan_) {
        closeSequenceRan_ = true;
        FormClose(this);
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // The base class handles the event first, then FormActivate makes the markers. FormActivate
    // returns at once when markers exist or the window has been closed, so showing the window
    // repeatedly does not add a second set.
    QMainWindow::showEvent(event);
    FormActivate(this);
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // This event also arrives when the window loses activation, hence the second test. It may come
    // before or after the show event; whichever calls FormActivate first makes the markers, and
    // the other call finds LastBubble set.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate(this);
}
