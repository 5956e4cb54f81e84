// The fuzz driver: generates actions from a seed, plays them on the model and checks its invariants.
#include "support/fuzz.h"

#include "support/files.h"
#include "support/lessonplay.h"
#include "support/model.h"
#include "support/setups.h"

#include "chart/pressurechart.h"
#include "lessons/lessonpanel.h"
#include "lessons/lessonsession.h"
#include "model/actions.h"
#include "model/setupfile.h"
#include "toolkit/controls.h"
#include "toolkit/magnifier.h"
#include "toolkit/zoom.h"
#include "window/performaction.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDockWidget>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <random>

namespace {

using Own = FuzzAction::Own;
using model::Verb;

QPoint unpackPoint(int packed)
{
    return { packed % 1000, packed / 1000 };
}

// Where the window last saw the mouse, in client-area coordinates: the moves and entries it was told of,
// forgotten when the mouse leaves the window. A mouse event that a modal dialog holds back never arrives. The
// mouse rests at its place in the window, under which the diagram moves when the window's size centres it
// anew.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(TfrmMain *frm)
        : frm_(frm)
    {
        qApp->installEventFilter(this);
    }
    ~PointerWatch() override { qApp->removeEventFilter(this); }

    // Where the mouse rests over the diagram's visible part, if it does: a window held smaller than its zoom
    // scrolls the diagram, and a place the window no longer covers is off it.
    std::optional<QPoint> clientPos() const
    {
        const auto *room = qobject_cast<const QAbstractScrollArea *>(frm_->centralWidget());
        if (!pos_ || !room || !room->viewport()->rect().contains(room->viewport()->mapFrom(frm_, *pos_)))
            return std::nullopt;
        return frm_->clientArea()->mapFrom(frm_, *pos_);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != frm_)
            return false;
        if (event->type() == QEvent::MouseMove)
            record(widget, static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Enter)
            record(widget, static_cast<QEnterEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave && widget == frm_)
            pos_.reset();
        return false;
    }

private:
    void record(QWidget *widget, const QPoint &pos) { pos_ = widget->mapTo(frm_, pos); }

    TfrmMain *frm_;
    std::optional<QPoint> pos_; // in the window's coordinates
};

// The size a window had when it was last hidden, as it closed: a closed window keeps it.
class SizeWhenHidden : public QObject {
public:
    explicit SizeWhenHidden(QWidget *window)
        : window_(window)
    {
        window->installEventFilter(this);
    }
    QSize size() const { return size_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide)
            size_ = window_->size();
        return false;
    }

private:
    QWidget *window_;
    QSize size_;
};

// The text the status bar owes a pointer resting at a client point: the long hint of the topmost visible
// component there, where a shape covers only its figure; over a component without a hint, nothing.
QString statusOwed(const TfrmMain *f, const QPoint &clientPos)
{
    const QObjectList &children = f->clientArea()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto *widget = qobject_cast<QWidget *>(*it);
        if (!widget || widget->isHidden() || widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        QRect area = widget->geometry();
        if (auto *shape = qobject_cast<tk::TShape *>(widget))
            area = shape->figureBox().translated(shape->pos());
        if (area.contains(clientPos))
            return tk::longHint(tk::hintOf(widget));
    }
    return {};
}

// What one brake item's pedal and rod look like on the screen, and which of their pixels nothing else covers.
struct BrakePictures {
    std::array<QImage, 3> pedal, rod;
    QImage pedalMask, rodMask; // white where the paint box itself shows

    static QImage onScreen(const TfrmMain *f, const QWidget *box)
    {
        const QPoint at = box->mapTo(f, QPoint(0, 0));
        return f->screen()
            ->grabWindow(f->winId(), at.x(), at.y(), box->width(), box->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The box as it paints at a zoom, one pixel of the box's own for each: the painted pixel at the middle
    // of each. (The suites' screen is 800 x 600, which a zoomed window reaches beyond.)
    static QImage paintedAtZoom(QWidget *box)
    {
        const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal zoom = painted.devicePixelRatio();
        QImage own(box->size(), QImage::Format_RGB32);
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QPoint middle(std::min(int((x + 0.5) * zoom), painted.width() - 1),
                    std::min(int((y + 0.5) * zoom), painted.height() - 1));
                own.setPixel(x, y, painted.pixel(middle));
            }
        }
        return own;
    }

    static QImage ownPixels(TfrmMain *f, QWidget *box)
    {
        QImage mask(box->size(), QImage::Format_RGB32);
        for (int y = 0; y < box->height(); ++y) {
            for (int x = 0; x < box->width(); ++x) {
                const QPoint windowPos = box->mapTo(f, QPoint(x, y));
                mask.setPixel(x, y, tk::componentAt(f, windowPos) == box ? 0xffffffff : 0xff000000);
            }
        }
        return mask;
    }

    // Drawn once, each item chosen in turn on a window of its own.
    static const BrakePictures &get()
    {
        static const BrakePictures pictures = [] {
            BrakePictures made;
            Model model;
            TfrmMain *f = model.frm;
            if (!QTest::qWaitForWindowExposed(f))
                qFatal("the fuzz window was never exposed");
            made.pedalMask = ownPixels(f, f->BrakePedalImage);
            made.rodMask = ownPixels(f, f->BrakeOperatingRod);
            for (int item : { 0, 1, 2 }) {
                if (f->BrakePedal->ItemIndex() != item)
                    model.choose(f->BrakePedal, item);
                model.clock.advance(0);
                made.pedal[std::size_t(item)] = onScreen(f, f->BrakePedalImage);
                made.rod[std::size_t(item)] = onScreen(f, f->BrakeOperatingRod);
            }
            return made;
        }();
        return pictures;
    }

    static bool sameWhereOwn(const QImage &a, const QImage &b, const QImage &mask)
    {
        if (a.size() != b.size() || a.size() != mask.size())
            return false;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (mask.pixel(x, y) == 0xffffffff && a.pixel(x, y) != b.pixel(x, y))
                    return false;
            }
        }
        return true;
    }

    // The own pixels in which two pictures differ.
    static int differences(const QImage &a, const QImage &b, const QImage &mask)
    {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += mask.pixel(x, y) == 0xffffffff && a.pixel(x, y) != b.pixel(x, y);
        return count;
    }

    // The box painted as at 100 %, into a picture of its own pixels.
    static QImage paintedAt100(QWidget *box)
    {
        QImage picture(box->size(), QImage::Format_RGB32);
        box->render(&picture);
        return picture;
    }

    // At a zoom the slanted lines are drawn at the scale, finer than the pictures at 100 %: the screen shows
    // an item when its pictures are by far the nearest, every other item's at least four times as far.
    bool showsZoomed(const TfrmMain *f, int item) const
    {
        const QImage shownPedal = paintedAtZoom(f->BrakePedalImage);
        const QImage shownRod = paintedAtZoom(f->BrakeOperatingRod);
        std::array<int, 3> apart {};
        for (std::size_t i = 0; i < apart.size(); ++i)
            apart[i] = differences(shownPedal, pedal[i], pedalMask) + differences(shownRod, rod[i], rodMask);
        const int own = apart[std::size_t(item)];
        for (std::size_t i = 0; i < apart.size(); ++i) {
            if (int(i) != item && apart[i] <= 4 * own)
                return false;
        }
        return true;
    }

    bool shows(const TfrmMain *f, int item) const
    {
        // Below 100 % the lines are finer than a pixel, which no pixel of the smaller picture tells apart:
        // the boxes are painted as at 100 %, as the zoomed comparison paints them anew at the zoom.
        if (f->devicePixelRatioF() < 1)
            return sameWhereOwn(paintedAt100(f->BrakePedalImage), pedal[std::size_t(item)], pedalMask)
                && sameWhereOwn(paintedAt100(f->BrakeOperatingRod), rod[std::size_t(item)], rodMask);
        if (f->devicePixelRatioF() != 1)
            return showsZoomed(f, item);
        return sameWhereOwn(onScreen(f, f->BrakePedalImage), pedal[std::size_t(item)], pedalMask)
            && sameWhereOwn(onScreen(f, f->BrakeOperatingRod), rod[std::size_t(item)], rodMask);
    }

    // The items whose pedal and rod the screen shows now.
    std::vector<int> shownItems(const TfrmMain *f) const
    {
        const QImage pedalNow = onScreen(f, f->BrakePedalImage), rodNow = onScreen(f, f->BrakeOperatingRod);
        std::vector<int> items;
        for (int item : { 0, 1, 2 }) {
            if (sameWhereOwn(pedalNow, pedal[std::size_t(item)], pedalMask)
                && sameWhereOwn(rodNow, rod[std::size_t(item)], rodMask))
                items.push_back(item);
        }
        return items;
    }

    bool itemsDiffer() const
    {
        for (int a : { 0, 1, 2 }) {
            for (int b : { 0, 1, 2 }) {
                if (a < b && sameWhereOwn(pedal[std::size_t(a)], pedal[std::size_t(b)], pedalMask)
                    && sameWhereOwn(rod[std::size_t(a)], rod[std::size_t(b)], rodMask))
                    return false;
            }
        }
        return true;
    }
};

// The heights both pistons stand at when the rams are at a load: Light is 12 reached from below, 10 from
// above.
bool pistonsAt(int level, int height)
{
    switch (level) {
    case 0:
        return height == 0;
    case 1:
        return height == 10 || height == 12;
    case 2:
        return height == 22;
    default:
        return false;
    }
}

// One window's worth of play: the model, what its lists held at activation, and its markers.
class Session {
public:
    Session()
        : model(std::make_unique<Model>())
    {
        for (const TList *list : model->frm->BubbleLists)
            listsAtActivation.push_back(*list);
        for (const TList &list : listsAtActivation) {
            for (TBubble *bubble : list)
                markers.emplace_back(bubble);
        }
        // The screen holds the window's pixels once it has been exposed.
        if (!QTest::qWaitForWindowExposed(model->frm))
            qFatal("a fuzz window was never exposed");
        // A press reaches a button only when it is enabled and no modal dialog holds the window back; the
        // click that follows at once runs the handler with the engine as the press found it.
        TfrmMain *f = model->frm;
        // The start drives the rams to the boot-load item it finds; the stop's reset of the group is no
        // choice.
        QObject::connect(f->btnStartEngine, &QAbstractButton::pressed, f, [this, f] {
            if (f->EngineRunning) {
                stoppedOnce = true;
                loadChosenRunning = -1;
            } else {
                loadChosenRunning = f->BootLoad->ItemIndex();
            }
        });
        for (int item : { 0, 1 }) {
            QObject::connect(f->BrakePedal->button(item), &QAbstractButton::pressed, f, [this, f] {
                if (f->EngineRunning)
                    brakedWithEngineRunning = true;
            });
        }
        size = f->size();
        // Every change of a pressure or of the fault passes the history, before any check can see it.
        lowestCharge = f->Faults.staticPressure();
        QObject::connect(&f->PressureHistory, &TPressureHistory::OnChange, f, [this, f] {
            lowestCharge = std::min(lowestCharge, f->Faults.staticPressure());
            if (!resetting)
                noteJam();
        });
        f->HiddenFaultChoice.seed(22); // a replay picks the same hidden faults
        for (int item = 0; item < f->BootLoad->count(); ++item) {
            QObject::connect(f->BootLoad->button(item), &QAbstractButton::pressed, f, [this, f, item] {
                if (f->EngineRunning && f->BootLoad->ItemIndex() != item)
                    loadChosenRunning = item;
            });
        }
    }

    std::unique_ptr<Model> model;
    std::vector<TList> listsAtActivation;
    std::vector<QPointer<TBubble>> markers;
    std::vector<QPoint> positionsAtClose;
    SizeWhenHidden closedSize { model->frm }; // the size the window had when it closed
    bool closeSeen = false;
    PointerWatch pointer { model->frm };
    // The engine has been stopped once: from then on BootLoad is disabled while it stands.
    bool stoppedOnce = false;
    // The boot load last chosen with the engine running, or found by the engine start (-1 after a stop). The
    // group shows another item only when it was changed with the engine stopped (by the user, or by the
    // engine stop's reset to "Empty"): the rams then lag behind the group until the next start or choice.
    int loadChosenRunning = 0;
    // "Hard" or "Soft" has been chosen with the engine running: that drop has no lower bound.
    bool brakedWithEngineRunning = false;
    // The chart's window was last opened, not closed, by the user.
    bool chartWanted = false;
    // The lowest nitrogen charge the accumulators have had since the start or the last reset: a charge lost
    // lets the pressures bleed below the working charge, and a cleared fault does not raise them again.
    std::int32_t lowestCharge = 0;
    // Where the right piston stood when its valve jammed: it stays there until the jam is cleared or reset.
    std::optional<int> jammedRightAt;
    bool resetting = false; // the reset puts the pistons at start: a jam is noted after it
    QSize size; // the window's, which nothing may change

    // A reset puts the model back as it was at start, when the engine had not yet been stopped, its charge
    // the fault's. Noted before the reset: under a fault the reset's own bleed-down lets clicks in.
    void startOver()
    {
        stoppedOnce = false;
        loadChosenRunning = 0;
        brakedWithEngineRunning = false;
        lowestCharge = model->frm->Faults.staticPressure();
        jammedRightAt.reset();
    }

    // A set-up is a start too: what its history would have been. A stop leaves the boot load unavailable, and
    // its pressures may stand where only braking with the engine running takes them.
    void startFrom(const model::SetupState &s)
    {
        startOver();
        stoppedOnce = s.engine == model::EngineState::Stopped;
        loadChosenRunning = s.engine == model::EngineState::Running ? int(s.load)
            : s.engine == model::EngineState::Off                   ? 0
                                                                    : -1;
        brakedWithEngineRunning = s.accPressure < lowestCharge - 50 || s.systemPressure < -50;
        jammedRightAt.reset();
        noteJam();
    }

    // Called as the fault changes, before the choice takes effect, and after a reset: noted from the fault in
    // effect then. A jam that takes effect afterwards is noted at the next change of the history, the height
    // it holds the piston at meanwhile.
    void noteJam()
    {
        const TfrmMain *f = model->frm;
        if (f->Faults.rightHCVMoves())
            jammedRightAt.reset();
        else if (!jammedRightAt)
            jammedRightAt = f->RightRamPiston->Height();
    }

    std::vector<QPoint> markerPositions() const
    {
        std::vector<QPoint> positions;
        for (const QPointer<TBubble> &bubble : markers)
            positions.push_back(bubble ? bubble->pos() : QPoint(-9999, -9999));
        return positions;
    }
};

class Runner {
public:
    explicit Runner(FuzzStats *stats)
        : stats_(stats)
    {
        BrakePictures::get(); // on a window of its own, before the first session's
        newSession();
    }
    ~Runner() { tk::setZoomFactor(1); }

    std::optional<QString> play(const FuzzAction &action)
    {
        if (action.delay > 0) {
            Session *session = session_.get();
            session->model->clock.scheduleAfter(action.delay, [this, action, session] {
                perform(*session, action);
                if (!nestedViolation_)
                    nestedViolation_ = checkAlways(*session, QStringLiteral("inside a handler: "));
                if (!nestedViolation_)
                    nestedViolation_ = checkLesson(*session, false);
            });
        } else {
            perform(*session_, action);
        }
        if (nestedViolation_)
            return nestedViolation_;
        // Back at the top level the event loop goes idle: what the action posted (repaints, the hint's
        // recompute, the deletion of a closed chart) is delivered before anything is looked at. No time
        // passes and no timer ticks.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (auto violation = checkAlways(*session_, QString()))
            return violation;
        if (auto violation = checkLesson(*session_, true))
            return violation;
        return checkAtTopLevel();
    }

private:
    void newSession()
    {
        session_.reset(); // the old window and its clock go first
        tk::setZoomFactor(1); // as the program starts with nothing kept
        // Every window starts with the mouse away from it, whatever the last one left: a replayed
        // sequence then sees the same pointer.
        QCursor::setPos(QPoint(0, 0));
        session_ = std::make_unique<Session>();
        // A lesson starts with the student's name given; its results at the end go into the scratch folder.
        TfrmMain *f = session_->model->frm;
        answerLessonDialogs(f);
        f->AskResultsFileName
            = [this](const QString &) { return saveFolder_.filePath(QStringLiteral("results.csv")); };
        lessons_.studentMovedFrom(0); // the last window's lesson went with it
        if (stats_)
            ++stats_->windows;
    }

    static bool modalOpen() { return QApplication::activeModalWidget() != nullptr; }

    // View > Zoom: "Fit to window" in a window of one of three sizes on the screen, a fixed zoom, F11, or the
    // magnifier (F8), opened over the diagram where the pointer last was.
    static void performZoom(Session &session, int arg)
    {
        TfrmMain *f = session.model->frm;
        static constexpr QSize FitRooms[] = { { 1000, 700 }, { 1920, 1080 }, { 600, 900 } };
        if (arg < 3) {
            f->ZoomFit1->trigger();
            f->resize((QSizeF(FitRooms[arg]) / tk::zoomFactor()).toSize());
        } else if (arg < 7) {
            f->ZoomItems[std::size_t(arg - 3)]->trigger();
        } else if (arg == 7) {
            f->FullScreen1->trigger();
        } else {
            f->Magnifier1->trigger();
        }
    }

    void perform(Session &session, const FuzzAction &action)
    {
        if (session.model->frm->FormClosed)
            return;
        ++performed_;
        if (action.action)
            performAction(session, *action.action, action.arg);
        else
            performOwn(session, action.own, action.arg);
    }

    // An action of the vocabulary, as the user does it: the controls of the diagram under the mouse, the
    // menus by their items (or, for Pause and Step, their keys while a box holds the window back).
    void performAction(Session &session, model::Action action, int arg)
    {
        Model &model = *session.model;
        TfrmMain *f = model.frm;
        switch (action.verb) {
        case Verb::EngineStart:
        case Verb::EngineStop:
            if (f->EngineRunning == (action.verb == Verb::EngineStop))
                model.clickControlOf(action);
            break;
        case Verb::PushBrakes:
        case Verb::Brake:
        case Verb::Gear:
        case Verb::Doors:
        case Verb::Load:
            model.clickControlOf(action);
            break;
        case Verb::Reset:
            reset(session);
            break;
        case Verb::Pause:
        case Verb::Step:
        case Verb::StepGauge:
            pauseOrStep(session, action.verb);
            break;
        case Verb::Speed:
            if (!modalOpen())
                f->Speed1->actions().at(action.value)->trigger();
            break;
        case Verb::ChartOpen:
        case Verb::ChartClose:
            if (!modalOpen())
                performChartAction(session, action.verb);
            break;
        case Verb::ChartUnit:
        case Verb::ChartSpan:
            if (!modalOpen())
                PerformAction(*f, action); // the chart's boxes, nothing while it is closed
            break;
        case Verb::Fault:
        case Verb::HiddenFault:
        case Verb::RevealFault:
            if (!modalOpen())
                performFaultAction(session, action, arg);
            break;
        }
    }

    void performOwn(Session &session, Own own, int arg)
    {
        Model &model = *session.model;
        TfrmMain *f = model.frm;
        switch (own) {
        case Own::Exit:
            if (!modalOpen())
                closeAndRecord(session, [f] { f->Exit1->trigger(); });
            break;
        case Own::About:
            if (!modalOpen()) {
                QPointer<TAboutBox> box = model.about;
                model.clock.scheduleAfter(arg, [box] {
                    if (box && box->isVisible())
                        box->done(1);
                });
                f->About1->trigger();
            }
            break;
        case Own::CloseWindow:
            closeAndRecord(session, [&model] { model.closeWindow(); });
            break;
        case Own::Hover:
            model.hover(unpackPoint(arg));
            break;
        case Own::Advance:
            advance(session, arg);
            break;
        case Own::SaveChart:
            if (!modalOpen())
                saveChart(session, arg == 1);
            break;
        case Own::Zoom:
            if (!modalOpen())
                performZoom(session, arg);
            break;
        case Own::SaveSetup:
            if (!modalOpen())
                saveSetup(session);
            break;
        case Own::OpenSetup:
            if (!modalOpen())
                openSetup(session, arg);
            break;
        case Own::Lesson:
            // A message box holds the menus and the panel back alike.
            if (!modalOpen())
                performLessonMove(session, arg);
            break;
        }
    }

    void reset(Session &session)
    {
        Model &model = *session.model;
        TfrmMain *f = model.frm;
        if (!f->Closing)
            session.startOver();
        session.resetting = true;
        f->Reset1->trigger();
        session.resetting = false;
        session.jammedRightAt.reset();
        session.noteJam();
        // With a set-up in force the reset returns to it.
        if (f->SetupInForce && !f->Closing)
            session.startFrom(f->SetupInForce->state);
        // The reset ends the user's pause; a lesson's question that waits keeps the model paused.
        const TLessonSession *lesson = lessonOf(f);
        const bool questionWaits = lesson && lesson->run().awaitsAnswer() && !f->Closing;
        if (model.clock.paused() && !questionWaits && !nestedViolation_)
            nestedViolation_ = QStringLiteral("still paused after a reset");
    }

    // What a teacher does with the Faults menu. The reveal's message is found once it shows and closed
    // after the action's time.
    static void performFaultAction(Session &session, model::Action action, int closeAfterMs)
    {
        TfrmMain *f = session.model->frm;
        tk::VirtualClock *clock = &session.model->clock;
        switch (action.verb) {
        case Verb::Fault:
            f->FaultItems.at(std::size_t(action.value))->trigger();
            break;
        case Verb::HiddenFault:
            f->HiddenFault1->trigger();
            break;
        case Verb::RevealFault:
            clock->scheduleAfter(0, [clock, closeAfterMs] {
                QPointer<QMessageBox> box = openMessageBox();
                clock->scheduleAfter(closeAfterMs, [box] {
                    if (box && box->isVisible())
                        box->accept();
                });
            });
            f->RevealFault1->trigger();
            break;
        default:
            break;
        }
    }

    // Time passes; while paused with nothing scheduled to come and no step under way (a step goes on when the
    // program next waits for input), nothing of the model may move meanwhile.
    void advance(Session &session, int ms)
    {
        Model &model = *session.model;
        const TfrmMain *f = model.frm;
        const bool frozen
            = model.clock.paused() && !model.clock.hasScheduledActions() && !model.clock.stepUnderWay();
        const std::vector<QPoint> markers = session.markerPositions();
        const int acc = f->AccPressure, system = f->SystemPressure, pistons = f->RightRamPiston->Height();
        model.clock.advance(ms);
        if (frozen && !nestedViolation_
            && (session.markerPositions() != markers || f->AccPressure != acc || f->SystemPressure != system
                || f->RightRamPiston->Height() != pistons))
            nestedViolation_ = QStringLiteral("the model moved while paused");
    }

    // Through the View menu; while a box holds the window back, through the items' keys in the box.
    static void pauseOrStep(Session &session, Verb verb)
    {
        TfrmMain *f = session.model->frm;
        QAction *item = verb == Verb::Pause ? f->Pause1 : verb == Verb::Step ? f->Step1 : f->StepGauge1;
        if (QWidget *box = QApplication::activeModalWidget()) {
            const QKeyCombination key = item->shortcut()[0];
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
        } else {
            item->trigger();
        }
    }

    // What a user does with the chart window. Its actions come here, one case each.
    static void performChartAction(Session &session, Verb verb)
    {
        TfrmMain *f = session.model->frm;
        switch (verb) {
        case Verb::ChartOpen:
            f->PressureChart1->trigger();
            session.chartWanted = !f->Closing;
            break;
        case Verb::ChartClose:
            if (QWidget *chart = f->pressureChart(); chart && chart->isVisible())
                chart->close();
            session.chartWanted = false;
            break;
        default:
            break;
        }
    }

    // Through the chart's Ctrl+S, the file dialog answering with a file of the scratch folder. A chart
    // never opened opens first, as the user would open it to save it.
    void saveChart(Session &session, bool csv)
    {
        TfrmMain *f = session.model->frm;
        if (!f->pressureChart())
            performChartAction(session, Verb::ChartOpen);
        auto *chart = qobject_cast<TPressureChart *>(f->pressureChart());
        if (!chart)
            return;
        const QString path
            = saveFolder_.filePath(csv ? QStringLiteral("chart.csv") : QStringLiteral("chart.png"));
        QFile::remove(path);
        chart->AskFileName = [path](const QString &) { return path; };
        chart->saveAction()->trigger();
        if (!nestedViolation_ && QFileInfo(path).size() == 0)
            nestedViolation_ = QStringLiteral("the chart was not saved as %1").arg(path);
    }

    QString savedSetupPath() const { return saveFolder_.filePath(QStringLiteral("saved.corvane-setup")); }

    // Through File > Save set-up, the dialog answering with a file of the scratch folder. It asks only when
    // the model is at rest, and the file then holds the model as it stands.
    void saveSetup(Session &session)
    {
        TfrmMain *f = session.model->frm;
        const QString path = savedSetupPath();
        const std::optional<model::SetupState> atRest = f->StateAtRest();
        bool asked = false;
        f->AskSetupToSave = [&asked, path](const model::Setup &proposal) {
            asked = true;
            model::Setup setup = proposal;
            setup.title = QStringLiteral("Fuzz");
            return std::optional(std::pair { path, setup });
        };
        f->SaveSetup1->trigger();
        f->AskSetupToSave = nullptr;
        if (nestedViolation_ || f->Closing)
            return;
        if (asked != atRest.has_value()) {
            nestedViolation_ = asked ? QStringLiteral("the set-up's save went ahead while a sequence ran")
                                     : QStringLiteral("the set-up's save declined at rest");
            return;
        }
        if (!asked)
            return;
        const model::ParsedSetup saved = model::readSetupFile(path);
        if (!saved.setup || saved.setup->state != *atRest)
            nestedViolation_ = QStringLiteral("the saved set-up does not read back as the model at rest");
        savedOnce_ = true;
    }

    // The fuzz's own set-ups: full pressure, a stopped engine with a hidden fault and the menus locked, a
    // jammed valve under a high load; and a broken file.
    QString ownSetupPath(int which)
    {
        const QString path = saveFolder_.filePath(QStringLiteral("own%1.corvane-setup").arg(which));
        if (QFile::exists(path))
            return path;
        model::Setup setup;
        model::SetupState &s = setup.state;
        switch (which) {
        case 1:
            s.engine = model::EngineState::Running;
            s.accPressure = s.systemPressure = s.accGauge = s.systemGauge = 2500;
            s.gearWireRed = true;
            break;
        case 2:
            setup = hiddenFaultSetup(Fault::NoNitrogenCharge);
            s.engine = model::EngineState::Stopped;
            s.systemPressure = s.systemGauge = 0;
            s.lampsLit = true;
            s.doors = DoorsItem::Open;
            s.doorsWireRed = true;
            s.pistonLeft = s.pistonRight = 22;
            setup.lockFaults = setup.lockSpeed = true;
            break;
        case 3:
            s.engine = model::EngineState::Running;
            s.accPressure = s.systemPressure = s.accGauge = s.systemGauge = 1500;
            s.gear = GearItem::Drive;
            s.load = BootLoadItem::High;
            s.pistonLeft = 22;
            s.pistonRight = 12;
            s.brake = BrakeItem::Hard;
            s.fault = Fault::RightHCVJammed;
            s.speed = 1;
            break;
        default:
            return writeFile(path, "{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1, \"gear\": ")
                ? path
                : QString();
        }
        QString why;
        session_->model->frm->WriteSetupFile(path, setup, &why);
        return path;
    }

    // Through File > Open set-up: a valid file puts the model where it says, at once, and ends any handler as
    // a reset does; a broken one leaves the model as it was.
    void openSetup(Session &session, int which)
    {
        TfrmMain *f = session.model->frm;
        const QString path = which == 0 && savedOnce_ ? savedSetupPath() : ownSetupPath(std::max(which, 1));
        const model::ParsedSetup parsed = model::readSetupFile(path);
        const model::Observation before = f->Observe();
        const std::optional<model::Setup> inForce = f->SetupInForce;
        // A timer due at this very moment ticks while the message is open, as it would without the file.
        const qint64 nextTick = session.model->clock.nextTickTime();
        const bool tickDueNow = nextTick >= 0 && nextTick <= session.model->clock.now();
        f->AskSetupToOpen = [path] { return path; };
        // Its message, or the set-up's note, is closed before any time passes.
        session.model->clock.scheduleAfter(0, [] {
            if (QMessageBox *box = openMessageBox())
                box->accept();
        });
        const std::size_t performedBefore = performed_;
        session.resetting = true;
        f->OpenSetup1->trigger();
        session.resetting = false;
        f->AskSetupToOpen = nullptr;
        if (f->Closing || nestedViolation_)
            return;
        if (!parsed.setup) {
            if ((f->Observe() != before && !tickDueNow) || f->SetupInForce != inForce)
                nestedViolation_ = QStringLiteral("a broken set-up changed the model from\n%1\nto\n%2")
                                       .arg(before.print(), f->Observe().print());
            return;
        }
        const model::SetupState &s = parsed.setup->state;
        session.startFrom(s);
        // Inside a handler's wait the handler is still on the stack; it ends at its next check. A delayed
        // action that comes due while the set-up's note shows is delivered after the set-up took effect.
        if (f->WaitsUnderWay == 0 && performed_ == performedBefore && f->StateAtRest() != s
            && !nestedViolation_)
            nestedViolation_ = QStringLiteral("the set-up opened elsewhere than it says");
    }

    static TLessonSession *lessonOf(const TfrmMain *f)
    {
        return qobject_cast<TLessonSession *>(f->LessonSession.data());
    }

    // What a student does with the Lessons menu and the panel of the lesson open.
    void performLessonMove(Session &session, int move)
    {
        TfrmMain *f = session.model->frm;
        if (move < FuzzAction::CloseLesson) {
            openLesson(session, move);
            return;
        }
        if (move == FuzzAction::CloseLesson) {
            lessons_.studentMovedFrom(0);
            f->CloseLesson1->trigger();
            return;
        }
        TLessonSession *lesson = lessonOf(f);
        if (!lesson)
            return;
        TLessonPanel *panel = lesson->panel();
        if (move >= FuzzAction::ChooseStep) {
            const int step = (move - FuzzAction::ChooseStep) % lesson->run().stepCount();
            lessons_.studentMovedFrom(step);
            const bool ownSetup = lesson->lesson().steps.at(std::size_t(step)).setup.has_value();
            putsSetupInForce(session, ownSetup, QStringLiteral("the step chosen"), [panel, step] {
                panel->stepList()->setCurrentRow(step);
                QTest::keyClick(panel->stepList(), Qt::Key_Return);
            });
        } else if (move == FuzzAction::RestartLesson) {
            lessons_.studentMovedFrom(0);
            putsSetupInForce(
                session, true, QStringLiteral("the restart"), [panel] { panel->restartButton()->click(); });
        } else if (move == FuzzAction::AskHint) {
            panel->hintButton()->click();
        } else {
            answer(*lesson, move);
        }
    }

    // Lessons > the built-in lesson, which puts its set-up in force.
    void openLesson(Session &session, int which)
    {
        TfrmMain *f = session.model->frm;
        if (which >= f->BuiltInLessons.size())
            return;
        lessons_.studentMovedFrom(0);
        putsSetupInForce(session, true, QStringLiteral("the lesson opened"),
            [f, which] { f->BuiltInLessons[which]->trigger(); });
    }

    // A move of the student's that puts the lesson's set-up (or its step's) in force: a start, as a set-up
    // opened is, and the model then stands where the set-up says, unless a handler it ended is still on the
    // stack.
    template <typename Move>
    void putsSetupInForce(Session &session, bool inForce, const QString &what, Move move)
    {
        TfrmMain *f = session.model->frm;
        const std::size_t performedBefore = performed_;
        session.resetting = inForce;
        move();
        session.resetting = false;
        if (!inForce || f->Closing || nestedViolation_ || !f->SetupInForce)
            return;
        session.startFrom(f->SetupInForce->state);
        if (f->WaitsUnderWay == 0 && performed_ == performedBefore
            && f->StateAtRest() != f->SetupInForce->state)
            nestedViolation_ = QStringLiteral("%1 put the model elsewhere than its set-up says").arg(what);
    }

    // The number the student types, in the program's language and without group separators.
    static QString typed(double number)
    {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(number, 'g', 12);
    }

    // The answer a move gives: a choice's text (its index in `choice`), or a number typed; empty for none.
    static QString answerOf(const model::Question &question, int move, int *choice)
    {
        const double tolerance = question.tolerance;
        const int count = int(question.choices.size());
        switch (move) {
        case FuzzAction::AnswerRight:
        case FuzzAction::AnswerNear:
            *choice = question.rightChoice;
            return question.asksNumber()
                ? typed(question.number + (move == FuzzAction::AnswerNear ? tolerance / 2 : 0))
                : question.choices.at(*choice);
        case FuzzAction::AnswerWrong:
            *choice = (question.rightChoice + 1) % std::max(count, 1);
            return question.asksNumber() ? typed(question.number + 1000 + 10 * tolerance)
                                         : question.choices.at(*choice);
        case FuzzAction::AnswerJustOutside:
            *choice = (question.rightChoice + count - 1) % std::max(count, 1);
            return question.asksNumber() ? typed(question.number - (tolerance > 0 ? 1.5 * tolerance : 1))
                                         : question.choices.at(*choice);
        default:
            return {};
        }
    }

    // The waiting question answered in the panel: the run keeps the answer and judges it as meant; a wrong
    // answer to a question asked until right, or none given, leaves it waiting.
    void answer(TLessonSession &lesson, int move)
    {
        const model::TLessonRun &run = lesson.run();
        if (!run.current() || !run.awaitsAnswer())
            return;
        const int step = *run.current();
        const model::Question &question = *run.step(step).question;
        const int attemptsBefore = run.record(step).attempts;
        // With nothing given, a choice made before (a wrong answer to a question asked again) is answered
        // anew.
        const QButtonGroup *choices = lesson.panel()->choiceAnswers();
        const int chosenBefore = choices->checkedButton() ? choices->id(choices->checkedButton()) : -1;
        int choice = -1;
        const QString given = answerOf(question, move, &choice);
        answerInPanel(lesson.panel(), question, given);
        const int answered = given.isEmpty() ? chosenBefore : choice;
        const bool counted = !given.isEmpty() || (!question.asksNumber() && answered >= 0);
        const bool right = question.asksNumber()
            ? move == FuzzAction::AnswerRight || move == FuzzAction::AnswerNear
            : answered == question.rightChoice;
        const QString kept = given.isEmpty() ? question.choices.value(answered) : given;
        const model::StepRecord &record = run.record(step);
        const bool waits = run.current() == step && run.awaitsAnswer();
        QString wrong;
        if (record.attempts != attemptsBefore + int(counted))
            wrong = QStringLiteral("%1 attempts after %2").arg(record.attempts).arg(attemptsBefore);
        else if (counted && (record.answerRight != right || record.answer != kept))
            wrong = QStringLiteral("kept as \"%1\", %2")
                        .arg(record.answer.value_or(QString()), record.answerRight ? "right" : "wrong");
        else if (waits != (!counted || (!right && question.untilRight)))
            wrong = waits ? QStringLiteral("the question still waits")
                          : QStringLiteral("the question waits no more");
        if (!wrong.isEmpty() && !nestedViolation_)
            nestedViolation_ = QStringLiteral("step %1 answered \"%2\" (%3): %4")
                                   .arg(step + 1)
                                   .arg(kept, right ? "right" : "wrong", wrong);
    }

    // The lesson's rules after every action; at the top level, where the program has processed its messages,
    // also the question's pause.
    std::optional<QString> checkLesson(const Session &session, bool atTopLevel)
    {
        const TfrmMain *f = session.model->frm;
        if (f->Closing)
            return std::nullopt;
        const TLessonSession *lesson = lessonOf(f);
        auto violation = lessons_.look(lesson, session.model->clock.paused(), atTopLevel);
        if (stats_ && atTopLevel) {
            stats_->withLesson += lesson != nullptr;
            stats_->questionWaiting += lesson && lesson->run().awaitsAnswer();
            stats_->stepsDone = std::size_t(lessons_.doneSeen());
        }
        if (violation)
            return (atTopLevel ? QString() : QStringLiteral("inside a handler: ")) + *violation;
        return lesson && atTopLevel ? checkLessonDock(f, *lesson) : std::nullopt;
    }

    // Once laid out, the panel lies in the window right of the diagram's room and covers none of it.
    static std::optional<QString> checkLessonDock(const TfrmMain *f, const TLessonSession &lesson)
    {
        const QWidget *room = f->centralWidget();
        const QDockWidget *dock = lesson.dock();
        const QRect roomRect(room->mapTo(f, QPoint(0, 0)), room->size());
        const QRect dockRect = dock ? QRect(dock->mapTo(f, QPoint(0, 0)), dock->size()) : QRect();
        if (dock && dock->isVisible() && dockRect.left() > roomRect.right() && f->rect().contains(dockRect))
            return std::nullopt;
        const auto print = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("the lesson's panel at %1 (%2), the diagram's room at %3, the window %4x%5")
            .arg(print(dockRect), dock && dock->isVisible() ? "shown" : "hidden", print(roomRect))
            .arg(f->width())
            .arg(f->height());
    }

    template <typename Close> void closeAndRecord(Session &session, Close close)
    {
        close();
        if (session.model->frm->FormClosed && !session.closeSeen) {
            session.closeSeen = true;
            session.positionsAtClose = session.markerPositions();
        }
    }

    // The size the window keeps at a fixed zoom: its zoomed size, widened by a lesson's panel beside the
    // diagram (whatever lies right of the diagram's room), up to the free part of its screen. Short of the
    // screen's edge the diagram's room is thus as wide as the window without a lesson. The panel itself does
    // not shrink: on a screen too small for it at a high zoom the window keeps its least size.
    static QSize heldSize(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        const int besideDiagram = f->width() - f->centralWidget()->width();
        const QSize least = besideDiagram > 0 ? f->minimumSizeHint() : QSize(0, 0);
        return (session.size + QSize(besideDiagram, 0)).boundedTo(tk::roomOnScreen(f)).expandedTo(least);
    }

    // The lens is open while its item is checked, on the screen, and never the active window.
    static std::optional<QString> checkMagnifier(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        const tk::TMagnifier *lens = f->magnifier();
        if (f->FormClosed)
            return lens ? std::optional<QString>(QStringLiteral("the lens outlived the window"))
                        : std::nullopt;
        if (f->Magnifier1->isChecked() != (lens != nullptr))
            return QStringLiteral("the magnifier's item is %1 and the lens %2")
                .arg(f->Magnifier1->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                    lens ? QStringLiteral("open") : QStringLiteral("closed"));
        if (!lens)
            return std::nullopt;
        if (QApplication::activeWindow() == lens)
            return QStringLiteral("the lens took the focus");
        // In the screen's pixels: a logical place and size, each rounded on its own, may lie a pixel off.
        const QRect screenPixels = tk::screenPixels(f);
        const QRect lensPixels = tk::screenGeometry(lens);
        if (!screenPixels.contains(lensPixels))
            return QStringLiteral("the lens at %1 reaches beyond the screen of %2x%3 (screen pixels)")
                .arg(QStringLiteral("%1,%2 %3x%4")
                         .arg(lensPixels.x())
                         .arg(lensPixels.y())
                         .arg(lensPixels.width())
                         .arg(lensPixels.height()))
                .arg(screenPixels.width())
                .arg(screenPixels.height());
        return std::nullopt;
    }

    std::optional<QString> checkAlways(const Session &session, const QString &where) const
    {
        const TfrmMain *f = session.model->frm;
        auto fail = [&where](const QString &what) { return std::optional<QString>(where + what); };
        if (f->SlowLevelling == f->FastLevelling)
            return fail(QStringLiteral("SlowLevelling and FastLevelling are both %1").arg(f->SlowLevelling));
        if (f->SolenoidColor != (f->FastLevelling ? tk::clRed : tk::clSilver))
            return fail(QStringLiteral("SolenoidColor does not follow the levelling mode"));
        const bool lampsOffShown
            = !f->FrontAccWarningLampOff->isHidden() && !f->RearAccWarningLampOff->isHidden();
        const bool lampsOnShown
            = !f->FrontAccWarningLampOn->isHidden() && !f->RearAccWarningLampOn->isHidden();
        if (f->FrontAccWarningLampOff->isHidden() == f->FrontAccWarningLampOn->isHidden()
            || f->RearAccWarningLampOff->isHidden() == f->RearAccWarningLampOn->isHidden()
            || f->InteriorLightsOff->isHidden() == f->InteriorLightsOn->isHidden())
            return fail(QStringLiteral("a picture pair does not show exactly one picture"));
        if (f->WarningLampsOff != lampsOffShown || f->WarningLampsOff == lampsOnShown)
            return fail(QStringLiteral("WarningLampsOff does not match the lamp pictures"));
        if (f->AccPressure % 50 != 0 || f->SystemPressure % 50 != 0)
            return fail(QStringLiteral("pressure not a multiple of 50: %1/%2")
                            .arg(f->AccPressure)
                            .arg(f->SystemPressure));
        if (auto violation = checkPressureBounds(session))
            return fail(*violation);
        // Every change a person can see has reached the observables by the time anything else runs.
        if (f->Observables.current() != f->Observe())
            return fail(QStringLiteral("the observables hold\n%1\nwhile the window shows\n%2")
                            .arg(f->Observables.current().print(), f->Observe().print()));
        // At a fixed zoom the window keeps its size, up to the free part of its screen; following the
        // window's size, it holds the diagram whole.
        const bool fitting = f->ZoomFit1->isChecked() || f->FullScreen1->isChecked();
        const QSize held = f->FormClosed ? session.closedSize.size() : heldSize(session);
        if (fitting ? f->width() < session.size.width() - 1 || f->height() < session.size.height() - 1
                    : f->size() != held)
            return fail(
                QStringLiteral("the window's size changed from %1x%2 to %3x%4 (at a fixed zoom: %5x%6)")
                    .arg(session.size.width())
                    .arg(session.size.height())
                    .arg(f->width())
                    .arg(f->height())
                    .arg(held.width())
                    .arg(held.height()));
        if (auto violation = checkMagnifier(session))
            return fail(*violation);
        if (auto violation = checkChart(session))
            return fail(*violation);
        if (auto violation = checkPauseShown(session))
            return fail(*violation);
        // A jammed right height control valve holds its piston where the jam found it.
        const int right = f->RightRamPiston->Height(), left = f->LeftRamPiston->Height();
        const auto possible = [](int height) { return height >= 0 && height <= 22 && height % 2 == 0; };
        if ((right != left && f->Faults.rightHCVMoves()) || !possible(right) || !possible(left)
            || (session.jammedRightAt && !f->Faults.rightHCVMoves() && right != *session.jammedRightAt))
            return fail(QStringLiteral("ram pistons at %1 and %2").arg(right).arg(left));
        if (!f->FormClosed) {
            int total = 0;
            for (std::size_t i = 0; i < PipeCount; ++i) {
                const TList *list = f->BubbleLists[i];
                if (!list || *list != session.listsAtActivation[i])
                    return fail(QStringLiteral("the bubble list of %1 changed")
                                    .arg(QLatin1String(PipeTable[i].name)));
                for (const TBubble *bubble : *list) {
                    if (bubble->parentWidget() != f->PipePanels[i])
                        return fail(QStringLiteral("a marker left its pipe %1")
                                        .arg(QLatin1String(PipeTable[i].name)));
                }
                total += int(list->size());
            }
            if (total != 165)
                return fail(QStringLiteral("%1 markers instead of 165").arg(total));
        }
        return std::nullopt;
    }

    // The pump stops raising a pressure at 2500 or above, so a raise from 2450 ends at 2550. Only braking
    // with the engine running has no lower bound; until then the accumulator stays at or above 50 below the
    // lowest charge it has had (a bleed-down from 50 above it: 950 with the charge, -50 without) and the
    // system pressure at or above -50 (the last step of braking with the engine stopped, or of a bleed-down
    // to no charge).
    static std::optional<QString> checkPressureBounds(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        const bool bounded = !session.brakedWithEngineRunning;
        if (f->AccPressure <= 2550 && f->SystemPressure <= 2550
            && (!bounded || (f->AccPressure >= session.lowestCharge - 50 && f->SystemPressure >= -50)))
            return std::nullopt;
        return QStringLiteral("pressures %1/%2 out of bounds%3")
            .arg(f->AccPressure)
            .arg(f->SystemPressure)
            .arg(bounded ? QStringLiteral(" (no brake applied with the engine running, lowest charge %1)")
                               .arg(session.lowestCharge)
                         : QString());
    }

    // The chart shows while the user wants it, and its newest point is the pressures the model holds.
    static std::optional<QString> checkChart(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        auto *chart = qobject_cast<const TPressureChart *>(f->pressureChart());
        const bool shown = chart && chart->isVisible();
        if (shown != (session.chartWanted && !f->Closing))
            return QStringLiteral("the pressure chart is %1").arg(shown ? "open" : "not open");
        if (!shown)
            return std::nullopt;
        // The chart shows what the gauges show, also while paused.
        const QPointF acc = chart->accSeries()->points().back(),
                      system = chart->systemSeries()->points().back();
        const int accShown = f->lblAccumulatorPressure->text().toInt(),
                  systemShown = f->lblSystemPressure->text().toInt();
        const PressureUnit unit = chart->unit();
        if (acc.x() == 0 && system.x() == 0 && qFuzzyCompare(1 + acc.y(), 1 + inUnit(accShown, unit))
            && qFuzzyCompare(1 + system.y(), 1 + inUnit(systemShown, unit)))
            return std::nullopt;
        return QStringLiteral("the chart ends at %1/%2 %3, the gauges show %4/%5 psi")
            .arg(acc.y())
            .arg(system.y())
            .arg(symbolOf(unit))
            .arg(accShown)
            .arg(systemShown);
    }

    // The Pause item is checked, Step enabled and the speed field says so exactly while the model is paused.
    static std::optional<QString> checkPauseShown(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        const bool paused = session.model->clock.paused();
        const bool fieldSaysPaused
            = f->SpeedField->isVisible() && f->SpeedField->text().startsWith(TfrmMain::tr("Paused"));
        if (f->Pause1->isChecked() == paused && f->Step1->isEnabled() == paused
            && (fieldSaysPaused == paused || f->Closing))
            return std::nullopt;
        return QStringLiteral("paused %1, but Pause %2, Step %3, speed field \"%4\"")
            .arg(paused)
            .arg(f->Pause1->isChecked() ? "checked" : "unchecked",
                f->Step1->isEnabled() ? "enabled" : "disabled")
            .arg(f->SpeedField->text());
    }

    // With no handler loop running, the timers agree with the engine and the levelling mode.
    std::optional<QString> checkAtTopLevel()
    {
        Session &session = *session_;
        const TfrmMain *f = session.model->frm;
        if (session.closeSeen) {
            session.model->clock.advance(1000);
            if (session.markerPositions() != session.positionsAtClose)
                return QStringLiteral("a pipe was stepped after the window closed");
            newSession();
            return std::nullopt;
        }
        if (!f->EngineRunning
            && (f->TimerPump->Enabled() || f->TimerBrake->Enabled() || f->HCTimer->Enabled()))
            return QStringLiteral("engine stopped but a timer runs (pump %1, brake %2, signal %3)")
                .arg(f->TimerPump->Enabled())
                .arg(f->TimerBrake->Enabled())
                .arg(f->HCTimer->Enabled());
        if (f->EngineRunning && !f->TimerPump->Enabled())
            return QStringLiteral("engine running without the pump timer");
        if (f->SlowLevelling && f->HCTimer->Enabled())
            return QStringLiteral("slow levelling with the signal trembling");
        if (auto violation = checkLevelling(f))
            return violation;
        if (auto violation = checkBootLoad(session))
            return violation;
        if (auto violation = checkEngineControls(session))
            return violation;
        if (auto violation = checkBrakePictures(f))
            return violation;
        if (auto violation = checkFaultsMenu(f))
            return violation;
        return checkStatusBar(session);
    }

    // The Faults menu checks the fault set, or only "A hidden fault" while it is hidden.
    static std::optional<QString> checkFaultsMenu(const TfrmMain *f)
    {
        const QAction *owed
            = f->Faults.hidden() ? f->HiddenFault1 : f->FaultItems[std::size_t(f->Faults.fault())];
        if (f->FaultGroup->checkedAction() == owed)
            return std::nullopt;
        return QStringLiteral("fault %1%2, the menu checks %3")
            .arg(int(f->Faults.fault()))
            .arg(f->Faults.hidden() ? QStringLiteral(" hidden") : QString())
            .arg(f->FaultGroup->checkedAction() ? f->FaultGroup->checkedAction()->objectName()
                                                : QStringLiteral("nothing"));
    }

    // While the engine runs, everything the levelling shows follows the two groups' items; a stuck solenoid
    // stays released whatever they show, and only its wires follow them.
    static std::optional<QString> checkLevelling(const TfrmMain *f)
    {
        const bool lit = !f->InteriorLightsOn->isHidden();
        if (!f->EngineRunning)
            return lit ? std::optional(QStringLiteral("engine stopped with the interior light lit"))
                       : std::nullopt;
        const bool park = SelectedItem<GearItem>(f->rgrGear) == GearItem::Park;
        const bool closed = SelectedItem<DoorsItem>(f->Doors) == DoorsItem::Closed;
        const bool fast = (park || !closed) && f->Faults.solenoidMoves();
        QStringList wrong;
        if (f->GearInPark != park)
            wrong << QStringLiteral("GearInPark");
        if (f->DoorsClosed != closed)
            wrong << QStringLiteral("DoorsClosed");
        if (f->FastLevelling != fast)
            wrong << QStringLiteral("levelling mode");
        if (f->SolenoidColor != (fast ? tk::clRed : tk::clSilver))
            wrong << QStringLiteral("solenoid colour");
        const QString modeLines = fast ? TfrmMain::tr("Fast\nleveling") : TfrmMain::tr("Slow\nleveling");
        if (f->lblLevelling->text() != modeLines.section(QLatin1Char('\n'), 0, 0))
            wrong << QStringLiteral("levelling caption");
        if (f->GearShiftWireColor != (park ? tk::clRed : tk::clBlack))
            wrong << QStringLiteral("gear wire");
        if (f->InteriorLightsWireColor != (closed ? tk::clBlack : tk::clRed))
            wrong << QStringLiteral("door wire");
        if (lit != !closed || f->InteriorLightsOff->isHidden() == closed)
            wrong << QStringLiteral("interior light");
        if (wrong.isEmpty())
            return std::nullopt;
        return QStringLiteral("gear %1, doors %2, fault %3: wrong %4")
            .arg(park ? "P/N" : "D/R", closed ? "Closed" : "Open")
            .arg(int(f->Faults.fault()))
            .arg(wrong.join(QStringLiteral(", ")));
    }

    // With no load running, the left piston (and the right one, unless jammed) stands at BootLoadLevel, and
    // the group shows it unless it lags.
    static std::optional<QString> checkBootLoad(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        const int item = f->BootLoad->ItemIndex(), height = f->LeftRamPiston->Height();
        if (!pistonsAt(f->BootLoadLevel, height)
            || (item == session.loadChosenRunning && item != f->BootLoadLevel))
            return QStringLiteral("boot load group %1, BootLoadLevel %2, pistons at %3")
                .arg(item)
                .arg(f->BootLoadLevel)
                .arg(height);
        return std::nullopt;
    }

    // The engine button and label name the engine's state, and the controls that need it follow it.
    static std::optional<QString> checkEngineControls(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        const bool running = f->EngineRunning;
        const bool right = f->btnStartEngine->text()
                == (running ? TfrmMain::tr("Stop engine") : TfrmMain::tr("Start engine"))
            && f->lblEngineRuns->text()
                == (running ? TfrmMain::tr("Engine running") : TfrmMain::tr("Engine stopped"))
            && f->btnPushPedal->isEnabled() == !running && f->BrakePedal->isEnabled()
            && f->BootLoad->isEnabled() == (running || !session.stoppedOnce);
        if (right)
            return std::nullopt;
        return QStringLiteral("engine %1: \"%2\", \"%3\", push brakes %4, brake %5, boot load %6")
            .arg(running ? "running" : "stopped", f->btnStartEngine->text(), f->lblEngineRuns->text())
            .arg(f->btnPushPedal->isEnabled())
            .arg(f->BrakePedal->isEnabled())
            .arg(f->BootLoad->isEnabled());
    }

    // The pedal and the rod on the screen are those of the brake item the group shows.
    static std::optional<QString> checkBrakePictures(const TfrmMain *f)
    {
        const BrakePictures &pictures = BrakePictures::get();
        static const bool itemsDiffer = pictures.itemsDiffer();
        if (!itemsDiffer)
            return QStringLiteral("the brake items' pedal and rod pictures cannot be told apart");
        const int item = f->BrakePedal->ItemIndex();
        if (pictures.shows(f, item))
            return std::nullopt;
        const std::vector<int> shown = pictures.shownItems(f);
        return QStringLiteral("brake item %1, the screen shows the pedal and rod of %2")
            .arg(item)
            .arg(shown.empty() ? QStringLiteral("none") : QString::number(shown.front()));
    }

    // With the mouse resting in the window, the status bar shows the long hint of what lies under it.
    static std::optional<QString> checkStatusBar(const Session &session)
    {
        const TfrmMain *f = session.model->frm;
        const std::optional<QPoint> pointer = session.pointer.clientPos();
        if (!pointer || !f->clientArea()->rect().contains(*pointer))
            return std::nullopt;
        const QString owed = statusOwed(f, *pointer);
        if (f->StatusPanel0->text() == owed)
            return std::nullopt;
        return QStringLiteral("pointer at %1,%2: status \"%3\" instead of \"%4\"")
            .arg(pointer->x())
            .arg(pointer->y())
            .arg(f->StatusPanel0->text(), owed);
    }

    FuzzStats *stats_;
    std::unique_ptr<Session> session_;
    std::optional<QString> nestedViolation_;
    QTemporaryDir saveFolder_;
    bool savedOnce_ = false; // a set-up was saved into the scratch folder
    LessonWatch lessons_; // over all windows: each new one a move from no lesson
    std::size_t performed_ = 0; // the actions performed so far, delayed ones when they come due
};

} // namespace

namespace {

// Own::Lesson's move in words.
QString lessonMoveName(int move)
{
    static const char *const answers[] = { "right", "near", "wrong", "just outside", "with nothing chosen" };
    if (move < FuzzAction::CloseLesson)
        return QStringLiteral("open built-in lesson %1").arg(move + 1);
    if (move >= FuzzAction::ChooseStep)
        return QStringLiteral("choose step %1 (modulo the steps)").arg(move - FuzzAction::ChooseStep + 1);
    if (move >= FuzzAction::AnswerRight && move <= FuzzAction::AnswerNothing)
        return QStringLiteral("answer %1").arg(QLatin1String(answers[move - FuzzAction::AnswerRight]));
    return move == FuzzAction::CloseLesson ? QStringLiteral("close")
        : move == FuzzAction::AskHint      ? QStringLiteral("hint")
                                           : QStringLiteral("restart");
}

} // namespace

QString FuzzAction::describe() const
{
    // In the order of Own.
    static const char *const ownNames[]
        = { "Exit", "About, closed after", "CloseWindow", "Hover", "Advance", "SaveChart (0 PNG, 1 CSV)",
              "Zoom", "SaveSetup", "OpenSetup (0 saved, 1-3 own, 4 broken)", "Lesson:" };
    QString text;
    if (action) {
        text = model::printAction(*action);
        if (action->verb == Verb::RevealFault)
            text += QStringLiteral(" (its message closed after %1 ms)").arg(arg);
    } else {
        text = QString::fromLatin1(ownNames[int(own)]);
        if (own == Own::Hover)
            text += QStringLiteral(" (%1,%2)").arg(unpackPoint(arg).x()).arg(unpackPoint(arg).y());
        else if (own == Own::Advance || own == Own::About)
            text += QStringLiteral(" %1 ms").arg(arg);
        else if (own == Own::SaveChart || own == Own::Zoom || own == Own::OpenSetup)
            text += QStringLiteral(" %1").arg(arg);
        else if (own == Own::Lesson)
            text += QLatin1Char(' ') + lessonMoveName(arg);
    }
    if (delay > 0)
        text += QStringLiteral(" [delivered after %1 ms]").arg(delay);
    return text;
}

namespace {

// What the fuzz picks from, with relative weights; closes are rare so that each window lives a while.
struct Choice {
    std::optional<Verb> verb; // an action of the vocabulary, with one of its values picked at random
    Own own; // otherwise
    int weight;
};
const Choice Choices[] = {
    { Verb::EngineStart, {}, 8 },
    { Verb::EngineStop, {}, 8 },
    { Verb::PushBrakes, {}, 6 },
    { Verb::Brake, {}, 14 },
    { Verb::Gear, {}, 10 },
    { Verb::Doors, {}, 10 },
    { Verb::Load, {}, 10 },
    { {}, Own::Exit, 1 },
    { {}, Own::About, 2 },
    { {}, Own::CloseWindow, 1 },
    { {}, Own::Hover, 6 },
    { {}, Own::Advance, 28 },
    { Verb::Reset, {}, 2 },
    { Verb::Speed, {}, 4 },
    { Verb::ChartOpen, {}, 2 },
    { Verb::ChartClose, {}, 2 },
    { Verb::ChartUnit, {}, 1 },
    { Verb::ChartSpan, {}, 1 },
    { {}, Own::SaveChart, 1 },
    { Verb::Pause, {}, 3 },
    { Verb::Step, {}, 4 },
    { Verb::StepGauge, {}, 1 },
    { Verb::Fault, {}, 3 },
    { Verb::HiddenFault, {}, 1 },
    { Verb::RevealFault, {}, 1 },
    { {}, Own::Zoom, 3 },
    { {}, Own::SaveSetup, 1 },
    { {}, Own::OpenSetup, 1 },
    { {}, Own::Lesson, 6 },
};

// Own::Lesson's moves, with relative weights: answers come often enough that a waiting question holds the
// model paused for only a short part of the run, and lessons open seldom enough that the model mostly
// plays without one.
struct LessonMoveChoice {
    int first, last; // the moves, each picked alike
    int weight;
};
const LessonMoveChoice LessonMoves[] = {
    { FuzzAction::OpenLesson, FuzzAction::OpenLesson + 3, 2 },
    { FuzzAction::CloseLesson, FuzzAction::CloseLesson, 1 },
    { FuzzAction::AnswerRight, FuzzAction::AnswerRight, 8 },
    { FuzzAction::AnswerNear, FuzzAction::AnswerNothing, 6 },
    { FuzzAction::AskHint, FuzzAction::AskHint, 2 },
    { FuzzAction::RestartLesson, FuzzAction::RestartLesson, 1 },
    { FuzzAction::ChooseStep, FuzzAction::LessonMoveCount - 1, 3 },
};

int lessonMove(const std::function<int(int, int)> &uniform)
{
    int total = 0;
    for (const LessonMoveChoice &choice : LessonMoves)
        total += choice.weight;
    int pick = uniform(0, total - 1);
    for (const LessonMoveChoice &choice : LessonMoves) {
        if (pick < choice.weight)
            return uniform(choice.first, choice.last);
        pick -= choice.weight;
    }
    return FuzzAction::AskHint;
}

// The own step's argument.
int ownArgument(Own own, const std::function<int(int, int)> &uniform)
{
    switch (own) {
    case Own::SaveChart:
        return uniform(0, 1);
    case Own::Zoom:
        return uniform(0, 8);
    case Own::About:
        return uniform(1, 1500);
    case Own::OpenSetup:
        return uniform(0, 4);
    case Own::Lesson:
        return lessonMove(uniform);
    case Own::Hover:
        return uniform(0, 712) + 1000 * uniform(0, 520);
    case Own::Advance:
        // Mostly short waits that land inside animations, sometimes a few seconds.
        return uniform(0, 3) == 0 ? uniform(1, 4000) : uniform(1, 300);
    default:
        return 0;
    }
}

} // namespace

std::vector<FuzzAction> Fuzz::generate(std::uint64_t seed, std::size_t count)
{
    std::mt19937_64 random(seed);
    const std::function<int(int, int)> uniform
        = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int totalWeight = 0;
    for (const Choice &choice : Choices)
        totalWeight += choice.weight;
    std::vector<FuzzAction> actions;
    actions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        int pick = uniform(0, totalWeight - 1);
        const Choice *chosen = &Choices[0];
        for (const Choice &choice : Choices) {
            if (pick < choice.weight) {
                chosen = &choice;
                break;
            }
            pick -= choice.weight;
        }
        FuzzAction action;
        if (chosen->verb) {
            const int values = int(model::actionValues(*chosen->verb).size());
            action = FuzzAction::of(model::Action { *chosen->verb, values > 0 ? uniform(0, values - 1) : 0 },
                *chosen->verb == Verb::RevealFault ? uniform(1, 1500) : 0);
        } else {
            action = FuzzAction::of(chosen->own, ownArgument(chosen->own, uniform));
        }
        const bool waits = !action.action && action.own == Own::Advance;
        if (!waits && uniform(0, 9) < 3)
            action.delay = uniform(1, 1200);
        actions.push_back(action);
    }
    return actions;
}

std::optional<FuzzViolation> Fuzz::run(const std::vector<FuzzAction> &actions, FuzzStats *stats)
{
    Runner runner(stats);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (stats)
            ++stats->actions;
        if (auto what = runner.play(actions[i]))
            return FuzzViolation { i, *what };
    }
    return std::nullopt;
}

std::vector<FuzzAction> Fuzz::shrink(std::vector<FuzzAction> actions)
{
    const auto first = run(actions);
    if (!first)
        return actions;
    actions.resize(first->actionIndex + 1);
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            std::vector<FuzzAction> candidate(actions.begin(), actions.begin() + std::ptrdiff_t(start));
            candidate.insert(candidate.end(), actions.begin() + std::ptrdiff_t(start + chunk), actions.end());
            if (!candidate.empty() && run(candidate))
                actions = std::move(candidate);
            else
                start += chunk;
        }
    }
    return actions;
}

QString Fuzz::listing(const std::vector<FuzzAction> &actions)
{
    QString text;
    for (std::size_t i = 0; i < actions.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(actions[i].describe());
    return text;
}
