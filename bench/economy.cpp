// Counts the pixels each animation step repaints against the least it could repaint.
#include "economy.h"

#include "act.h"
#include "app/application.h"
#include "benchclock.h"
#include "model/lessonresults.h"
#include "toolkit/magnifier.h"
#include "toolkit/zoom.h"
#include "window/mainunit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#ifdef CORVANE_CALLGRIND
#include <valgrind/callgrind.h>
#endif

namespace bench {

using bench::act;

namespace {

    // The rectangles of a QRegion never overlap, so summing their areas counts each pixel once.
    qint64 areaOf(const QRegion &region)
    {
        qint64 area = 0;
        // Widening the width before the multiplication keeps the product from being worked out in
        // int.
        for (const QRect &rect : region)
            area += qint64(rect.width()) * rect.height();
        return area;
    }

    // A widget's box in window coordinates, clipped to the boxes of the widgets it lies in.
    QRect visibleBox(const QWidget *widget, const QRect &local)
    {
        // The box is not clipped to the widget itself, so callers pass a rectangle that already
        // lies within it. For a window the loop does not run and the box comes back unchanged.
        QRect box = local;
        for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
            // Each round moves the box into the parent's coordinates and cuts off what sticks out.
            // A 50x20 box of a widget at (90, 10) in a 100x100 parent becomes 10x20 at (90, 10).
            box = box.translated(w->pos()) & w->parentWidget()->rect();
        }
        return box;
    }

    // The pixels at the window's 100 % size of a region of the screen's pixels at the zoom: each screen
    // pixel belongs to the one its middle lies in.
    QRegion unzoomed(const QRegion &screenPixels, qreal zoom)
    {
        if (zoom == 1)
            return screenPixels;
        // At zoom 1.5, screen pixels 0, 1, 2 and 3 have their middles at 0.33, 1, 1.67 and 2.33,
        // so they belong to pixels 0, 1, 1 and 2.
        const auto own = [zoom](int screen) { return int(std::floor((screen + 0.5) / zoom)); };
        QRegion region;
        for (const QRect &rect : screenPixels) {
            const QPoint topLeft(own(rect.left()), own(rect.top()));
            // QRect's right() and bottom() are the last pixels inside, and the constructor from
            // two points takes both corners as inside, so no extra 1 is needed.
            region += QRect(topLeft, QPoint(own(rect.right()), own(rect.bottom())));
        }
        return region;
    }

    // The pixels that differ between two pictures of the window.
    QRegion changedPixels(const QImage &before, const QImage &after)
    {
        // Both pictures must have 32 bits per pixel, since their lines are read as QRgb;
        // snapshot() converts them to that.
        std::vector<QRect> runs;
        // Only the area common to both pictures is compared. A null picture has no size and so
        // yields an empty region.
        const int w = std::min(before.width(), after.width()), h = std::min(before.height(), after.height());
        for (int y = 0; y < h; ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
            for (int x = 0; x < w;) {
                if (a[x] == b[x]) {
                    ++x;
                    continue;
                }
                // A run goes on to the next equal pixel: if only pixels 3, 4 and 5 of a line
                // differ, it starts at 3 and is 3 wide.
                const int start = x;
                while (x < w && a[x] != b[x])
                    ++x;
                runs.emplace_back(start, y, x - start, 1);
            }
        }
        // setRects() wants rectangles that do not overlap, sorted by top and then left, with one
        // height per top. Scanning line by line into runs one pixel high gives just that, and is
        // far cheaper than uniting the runs one by one.
        QRegion region;
        if (!runs.empty())
            region.setRects(runs.data(), int(runs.size()));
        return region;
    }

    // The part of a box (in window coordinates) that no opaque widget in front of it hides: one created
    // later in the same parent, or in front of any parent on the way up.
    QRegion unhidden(const QWidget *widget, const QRect &box)
    {
        // Everything here is in window coordinates: the box passed in as well as the boxes of the
        // widgets subtracted from it.
        QRegion visible = box;
        for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
            const QObjectList &siblings = w->parentWidget()->children();
            // Qt keeps child widgets in stacking order, so those after w in the list lie in front
            // of it.
            for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
                if (!siblings[i]->isWidgetType())
                    continue;
                // Only widgets that declare they paint all their pixels are subtracted. Others may
                // let the box show through, so it still counts as visible beneath them.
                const auto *front = static_cast<const QWidget *>(siblings[i]);
                if (front->isVisible() && front->testAttribute(Qt::WA_OpaquePaintEvent))
                    visible -= visibleBox(front, front->rect());
            }
        }
        return visible;
    }

    // Two of these, from the snapshots before and after a step, are compared field by field. For
    // markers the content stays empty.
    struct WidgetState {
        QRegion box; // in window coordinates, empty while hidden
        // This is in the parent's coordinates and not clipped, so a move shows here even when the
        // clipped box stays the same.
        QRect geometry;
        QString content; // what a standard control shows: its text, value, check and enabled state
    };

    // The parts are joined into one string only to be compared, such as "enabled|Start|checked". A
    // changed picture does not show here; stepEnded() finds it by its pixels.
    QString contentOf(const QWidget *widget)
    {
        QString content = widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            content += QLatin1Char('|') + label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            content += QLatin1Char('|') + button->text()
                + (button->isChecked() ? QLatin1String("|checked") : QLatin1String());
        if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
            content += QLatin1Char('|') + QString::number(slider->value());
        return content;
    }

    // The pointers serve only as keys to match the two snapshots and are not dereferenced through
    // the hashes.
    struct Snapshot {
        QImage screen;
        QHash<const QObject *, WidgetState> markers;
        QHash<const QWidget *, WidgetState> leaves; // every other widget without visible children
    };

    // A panel painting windowless controls counts as a container, as it would with child widgets.
    bool hasVisibleChildren(const QWidget *widget)
    {
        // A child widget counts only while visible, but a windowless control counts even when
        // hidden.
        for (const QObject *child : widget->children()) {
            if (child->isWidgetType() ? static_cast<const QWidget *>(child)->isVisible()
                                      : qobject_cast<const tk::TGraphicControl *>(child) != nullptr)
                return true;
        }
        return false;
    }

    // Records the paint events of one window as a region per step, and what each step changed.
    class StepMeter : public QObject {
    public:
        StepMeter(TfrmMain &frm, qreal zoom)
            : frm_(frm)
            , zoom_(zoom)
        {
            // A filter on the application sees the events of all its widgets, so children created
            // later are metered too. QObject's destructor removes it.
            qApp->installEventFilter(this);
        }

        // Steps that end from now on are counted under this kind; an empty label stops counting.
        void setKind(const QString &label)
        {
            kind_ = label;
            // Repeated calls with the same label add to one entry, but a label that returns after
            // a different one starts a new entry.
            if (!label.isEmpty() && (kinds_.empty() || kinds_.back().label != label))
                kinds_.push_back({ label });
            // A fresh baseline keeps whatever was painted since the last measured action out of
            // the first step of this kind.
            begin();
        }

        // Called by the clock after each message processing. It compares the window with the
        // snapshot from the end of the previous step, then makes the new snapshot the baseline for
        // the next.
        void stepEnded()
        {
            // A label that is set also guarantees that kinds_ has an entry, which back() below
            // relies on.
            if (kind_.isEmpty())
                return;
            const Snapshot after = snapshot();
            const qint64 repainted = areaOf(repainted_ & frm_.rect());
            QRegion moved;
            int markersMoved = 0;
            for (auto it = after.markers.begin(); it != after.markers.end(); ++it) {
                // A marker missing from the earlier snapshot gets a default state with an empty
                // box, so only its new box is added.
                const WidgetState &old = before_.markers.value(it.key());
                // Only a changed geometry counts as a move. A marker that was merely covered or
                // uncovered is left to the pixel comparison below.
                if (old.geometry == it->geometry)
                    continue;
                ++markersMoved;
                // The old place must be cleared and the new one drawn, but their overlap counts
                // once: a 10x10 marker moved 2 pixels to the right needs 12x10 = 120 pixels, not
                // 200.
                moved += old.box;
                moved += it->box;
            }
            // The screen picture is at the zoom while the boxes are at 100 %, so the changed
            // pixels are scaled back before they are compared.
            const QRegion changed = unzoomed(changedPixels(before_.screen, after.screen), zoom_);
            // Shapes, pictures, labels and controls that moved, resized, showed, hid or changed what they
            // show; then the drawings whose pixels changed for no such reason.
            QRegion glyphs;
            for (auto it = after.leaves.begin(); it != after.leaves.end(); ++it) {
                const WidgetState old = before_.leaves.value(it.key());
                if (old.box != it->box || old.geometry != it->geometry || old.content != it->content) {
                    glyphs += old.box;
                    glyphs += it->box;
                }
            }
            // What is left are changes that no move or changed state accounts for, such as a
            // drawing that painted itself differently in place.
            const QRegion unexplained = changed - moved - glyphs;
            // One changed pixel adds the whole box of the leaf it lies in, so a 40x20 drawing adds
            // 800. Changes outside all leaves do not raise the minimum, but they still count for
            // covered.
            for (auto it = after.leaves.begin(); it != after.leaves.end(); ++it) {
                if (unexplained.intersects(it->box))
                    glyphs += it->box;
            }
            const qint64 minimum = areaOf((moved + glyphs) & frm_.rect());
            if (qEnvironmentVariableIsSet("BENCH_DEBUG")) {
                const QRegion least = (moved + glyphs) & frm_.rect();
                qWarning() << kind_ << "repainted" << repainted << "minimum" << minimum
                           << "\n  beyond minimum:" << (repainted_ - least)
                           << "\n  not repainted:" << (least - repainted_);
            }
            // A step that painted nothing and needed nothing is not counted. This drops the
            // closing message processing in measure() when the handler has already flushed its
            // last step.
            if (repainted > 0 || minimum > 0) {
                StepKind &kind = kinds_.back();
                ++kind.steps;
                kind.repaintedInAll += repainted;
                // The first step is taken whatever its ratio, because an empty entry already has
                // ratio 1. Later ones must be worse in ratio, not in pixels: 500 over 200 does not
                // replace 300 over 100.
                if (kind.steps == 1 || StepKind::ratioOf(repainted, minimum) > kind.ratio()) {
                    kind.repainted = repainted;
                    kind.minimum = minimum;
                }
                // Once true this stays true, just as covered stays false once a step has left a
                // changed pixel unpainted.
                kind.wholeWindow = kind.wholeWindow || (QRegion(frm_.rect()) - repainted_).isEmpty();
                kind.covered = kind.covered && (changed - repainted_).isEmpty();
                kind.markersMoved = std::max(kind.markersMoved, markersMoved);
            }
            before_ = after;
            // Each step starts with an empty region, so a pixel painted in two steps counts in
            // both, but one painted twice within a step counts once.
            repainted_ = {};
        }

        const std::vector<StepKind> &kinds() const { return kinds_; }

    protected:
        // Returns false on every path, so the widgets still receive their events and paint as
        // usual.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Paint || !watched->isWidgetType())
                return false;
            auto *widget = static_cast<QWidget *>(watched);
            // What a lens draws of the window is the lens's repaint, not the window's.
            if (widget->window() == &frm_ && !tk::TMagnifier::rendering())
                repainted_
                    += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(&frm_, QPoint()));
            return false;
        }

    private:
        void begin()
        {
            before_ = snapshot();
            repainted_ = {};
        }

        Snapshot snapshot() const
        {
            Snapshot shot;
            shot.screen
                = frm_.screen()->grabWindow(frm_.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            for (QWidget *widget : frm_.findChildren<QWidget *>()) {
                // A container's box encloses those of its children, so counting it as a leaf would
                // inflate the minimum.
                if (hasVisibleChildren(widget))
                    continue;
                // A hidden widget gets an empty box, so showing or hiding it appears as a change
                // of box.
                const QRect box = widget->isVisible() ? visibleBox(widget, widget->rect()) : QRect();
                shot.leaves.insert(widget, { box, widget->geometry(), contentOf(widget) });
            }
            // The markers are windowless: their boxes are parts of their panels.
            for (const TList *list : frm_.BubbleLists) {
                if (!list)
                    continue;
                for (const TBubble *bubble : *list) {
                    const QWidget *panel = bubble->parentWidget();
                    // The marker is cut to its panel, then to the panel's ancestors, then by
                    // opaque widgets in front, which leaves only pixels a repaint could show.
                    const QRegion box = panel->isVisible()
                        ? unhidden(panel, visibleBox(panel, bubble->geometry() & panel->rect()))
                        : QRegion();
                    // The hash is keyed by marker, so one that stands in several lists is still
                    // counted once.
                    shot.markers.insert(bubble, { box, bubble->geometry(), {} });
                }
            }
            return shot;
        }

        TfrmMain &frm_;
        qreal zoom_;
        QString kind_;
        std::vector<StepKind> kinds_;
        Snapshot before_;
        // The union of the paint events since the last step ended, in window coordinates.
        QRegion repainted_;
    };

    // The program's window on a step clock, shown offscreen, first activated and painted.
    struct ShownModel {
        StepClock clock;
        std::unique_ptr<TfrmMain> owner;
        TfrmMain *frm = nullptr;

        ShownModel()
        {
            // The virtual clock must be in place before the program is initialized and its forms
            // are created, so that they run on it from the start.
            tk::setClock(&clock);
            InitializeApplication();
            owner.reset(CreateForms().frmMain);
            frm = owner.get();
            frm->show();
            frm->FormActivate(frm);
            // Waits at most 200 rounds of up to 10 ms for the window to be exposed, then carries
            // on either way.
            for (int i = 0; i < 200 && !(frm->windowHandle() && frm->windowHandle()->isExposed()); ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::processEvents();
            clock.processMessages();
        }
        ~ShownModel()
        {
            // The window goes first, while the clock it runs on is still set; only then is the
            // clock taken away.
            owner.reset();
            tk::setClock(nullptr);
        }

        // Stops every timer, so that a step's pauses let no other animation into the count.
        void quiet()
        {
            // With the timers stopped, the measurements call the timer handlers directly. An
            // action may start timers again, so measure() calls this before each one.
            for (tk::TTimer *timer : { frm->TimerPump, frm->TimerBrake, frm->TimerBrakesOff, frm->HCTimer })
                timer->setEnabled(false);
        }
    };

} // namespace

// Drives the handlers one after another in a fixed order, each starting from the state the
// previous one left, and lets the step clock tell the meter where each animation step ends.
Economy measureRepaintEconomy(qreal zoom)
{
    ShownModel model;
    TfrmMain &frm = *model.frm;
    tk::setZoomFactor(zoom);
    // The repaint caused by the change of zoom is worked off before the meter exists, so it is not
    // charged to a step.
    QCoreApplication::processEvents();
    model.clock.processMessages();
    StepMeter meter(frm, zoom);
    model.clock.stepEnded = [&meter] { meter.stepEnded(); };
    // Each step of a handler ends in its own message processing; the last one is flushed here.
    const auto measure = [&](const QString &kind, const std::function<void()> &action) {
        // The timers are stopped before setKind() takes its baseline, and counting stops again
        // after the final flush, so work between two measurements is not counted.
        model.quiet();
        meter.setKind(kind);
        action();
        model.clock.processMessages();
        meter.setKind({});
    };

    act(frm, u"engine.start");
    for (int tick = 0; tick < 18; ++tick) {
        // The label is chosen from the pressure before the tick: a tick that starts at 2499 is
        // build-up even if it ends at 2500 or above.
        measure(frm.AccPressure < 2500 ? QStringLiteral("Pump tick, build-up")
                                       : QStringLiteral("Pump tick with return flow"),
            [&] { frm.TimerPumpTimer(frm.TimerPump); });
    }
    measure(QStringLiteral("Brake application step, Hard"), [&] { act(frm, u"brake = Hard"); });
    for (int step = 0; step < 4; ++step)
        measure(QStringLiteral("Vibration step, Hard"), [&] { frm.TimerBrakeTimer(frm.TimerBrake); });
    measure(QStringLiteral("Brake application step, Soft"), [&] { act(frm, u"brake = Soft"); });
    for (int step = 0; step < 4; ++step)
        measure(QStringLiteral("Vibration step, Soft"), [&] { frm.TimerBrakeTimer(frm.TimerBrake); });
    measure(QStringLiteral("Brake choice Off"), [&] { act(frm, u"brake = Off"); });
    for (int step = 0; step < 4; ++step)
        measure(QStringLiteral("Release step"), [&] { frm.TimerBrakesOffTimer(frm.TimerBrakesOff); });
    // Gear to "D/R" with the doors closed: slow levelling; back to "P/N": fast levelling.
    measure(QStringLiteral("Levelling pass"), [&] { act(frm, u"gear = D/R"); });
    // This has the same label as the pass before it, so both fall into one entry and the worse
    // step of the two is kept.
    measure(QStringLiteral("Levelling pass"), [&] { act(frm, u"gear = P/N"); });
    measure(QStringLiteral("Boot-load step"), [&] { act(frm, u"load = High"); });
    measure(QStringLiteral("Boot-load step"), [&] { act(frm, u"load = Empty"); });
    for (int step = 0; step < 4; ++step)
        measure(QStringLiteral("Signal trembling"), [&] { frm.HCTimerTimer(frm.HCTimer); });

    // The callback refers to the meter, which is destroyed before the model and its clock, so it
    // must be detached while the meter still exists.
    model.clock.stepEnded = nullptr;
    const Economy economy { meter.kinds(), qint64(frm.width()) * frm.height() };
    // The zoom factor outlives this window, so it is put back for whatever is measured next. The
    // window's size has been read by then.
    tk::setZoomFactor(1);
    return economy;
}

namespace {

    // Counts the pixels the lens and the window repaint.
    class LensMeter : public QObject {
    public:
        LensMeter(TfrmMain &frm, LensEconomy &economy)
            : frm_(frm)
            , economy_(economy)
        {
            qApp->installEventFilter(this);
        }

        // Chooses only which counter the lens's own repaints go to. Repaints of the window are
        // added to the same counters in both states.
        bool paused = false;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Paint || !watched->isWidgetType())
                return false;
            const auto *widget = static_cast<QWidget *>(watched);
            const QRegion region = static_cast<QPaintEvent *>(event)->region();
            // This is null while there is no lens; then only the window's repaints are counted.
            const tk::TMagnifier *lens = frm_.magnifier();
            if (lens && widget == lens) {
                (paused ? economy_.lensRepaintedPaused : economy_.lensRepainted) += areaOf(region);
            } else if (widget->window() == &frm_ && !tk::TMagnifier::rendering()) {
                // Areas are added event by event, so a pixel painted twice counts twice here,
                // unlike in StepMeter.
                economy_.windowRepainted += areaOf(region);
                if (lens) {
                    // Shifts the region from the widget's coordinates to the client area's: for a
                    // widget at (30, 70) in the window and a client area at (0, 20), the offset is
                    // (30, 50).
                    const QRegion inClient = region.translated(
                        widget->mapTo(&frm_, QPoint()) - frm_.clientArea()->mapTo(&frm_, QPoint()));
                    const qint64 scale = tk::TMagnifier::Magnification;
                    // Each window pixel fills a square of lens pixels: at a magnification of 3,
                    // 100 repainted pixels would need 900 in the lens.
                    economy_.lensLeast += areaOf(inClient & lens->shownPart()) * scale * scale;
                }
            }
            return false;
        }

    private:
        TfrmMain &frm_;
        LensEconomy &economy_;
    };

} // namespace

// Lets the model run until the pumps have filled the accumulators and the system.
static void runToFullPressure(ShownModel &model)
{
    const TfrmMain &frm = *model.frm;
    // All three conditions must hold at the same moment; pressure alone does not end the wait
    // before the accumulators are marked full.
    model.clock.advanceUntil(
        [&] { return frm.AccPressure >= 2500 && frm.SystemPressure >= 2500 && frm.AccumulatorsFull; },
        10'000);
}

LensEconomy measureLensEconomy(bool lensOpen)
{
    ShownModel model;
    TfrmMain &frm = *model.frm;
    const auto untilFull = [&] { runToFullPressure(model); };
    frm.btnStartEngine->click();
    untilFull();
    act(frm, u"brake = Hard");
    // Waits again, so that the measurement starts at full pressure with the brakes applied.
    untilFull();
    if (lensOpen) {
        frm.Magnifier1->trigger();
        frm.magnifier()->showAt(frm.GValve->mapToGlobal(frm.GValve->rect().center()));
    }
    // Works off the repaints of opening the lens before the meter is installed.
    QCoreApplication::processEvents();
    model.clock.processMessages();
    // Declared outside the block because the meter writes into it by reference; the meter is gone
    // before the result is returned.
    LensEconomy economy;
    {
        LensMeter meter(frm, economy);
        model.clock.advance(2000);
        QCoreApplication::processEvents();
        frm.Pause1->trigger();
        // The repaints that pausing itself causes still go to the running counter. Only after this
        // settling time does paused switch, so the next 1000 measures a window at rest.
        model.clock.advance(100);
        QCoreApplication::processEvents();
        meter.paused = true;
        model.clock.advance(1000);
        QCoreApplication::processEvents();
    }
    return economy;
}

SetupOpening measureSetupOpening(int runs)
{
    ShownModel model;
    TfrmMain &frm = *model.frm;
    model::Setup full;
    model::SetupState &s = full.state;
    s.engine = model::EngineState::Running;
    s.accPressure = s.systemPressure = s.accGauge = s.systemGauge = 2500;
    s.gearWireRed = true; // "P/N"
    // Both repaint what they changed before the clock stops.
    const auto repaint = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // Takes its own copy to sort. With an even count it picks the upper of the two middle values,
    // the third smallest of four, and with no runs it gives 0.
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    // Done once untimed, so that the first reset starts from the same full pressure as the later
    // ones.
    frm.PutSetupInForce(full);
    repaint();
    std::vector<double> resets, opens;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        frm.SetupInForce.reset(); // the reset goes to the program's start, from full pressure
        clock.start();
        frm.Reset1->trigger();
        repaint();
        // Nanoseconds become microseconds, with the fraction kept: 1,234,567 ns is 1234.567. The
        // time includes the repaint.
        resets.push_back(double(clock.nsecsElapsed()) / 1000);
        clock.start();
        frm.PutSetupInForce(full);
        repaint();
        opens.push_back(double(clock.nsecsElapsed()) / 1000);
    }
    return { median(resets), median(opens), runs };
}

ClassTableOpening measureClassTableOpening(int files, int runs)
{
    // Declared before the model, so the folder and its files exist until the window is gone;
    // QTemporaryDir then removes them.
    QTemporaryDir folder;
    for (int i = 0; i < files; ++i) {
        model::LessonResult result;
        result.lesson = QStringLiteral("1-storing-pressure");
        result.title = QStringLiteral("Storing pressure");
        result.student = QStringLiteral("Student %1").arg(i + 1);
        result.date = QDateTime(QDate(2026, 12, 18), QTime(9, 30));
        // The values vary with file and step but are the same on each call: for i = 4 and step = 2
        // they are 6000, 1, true, "2404", true and 1.
        for (int step = 0; step < 5; ++step)
            result.steps.push_back({ 1000 * (i + step), i % 3, step % 2 == 0,
                QStringLiteral("%1").arg(2400 + i), i % 2 == 0, 1 + i % 4 });
        QFile file(folder.filePath(QStringLiteral("%1.csv").arg(i)));
        // If a file cannot be written, the result is all zeros, with runs = 0 showing that nothing
        // was measured.
        if (!file.open(QIODevice::WriteOnly) || file.write(model::printResult(result)) < 0)
            return {};
    }
    ShownModel model;
    TfrmMain &frm = *model.frm;
    // Answers the question for the folder in code, so the menu action goes straight to the files.
    frm.AskResultsFolder = [&folder] { return folder.path(); };
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        frm.ClassResults1->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        // The table's window is closed outside the timed part, so each run opens it anew and
        // closing costs nothing in the result.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &frm && window->isVisible())
                window->close();
        }
        QCoreApplication::processEvents();
    }
    // Sorting puts the slowest run last and the median in the middle; for 20 runs that is the
    // eleventh smallest. At least one run is needed.
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], times.back(), files, runs };
}

// Start-up, filling and braking run before the instrumentation starts, so the count covers the one
// virtual second alone. Without CORVANE_CALLGRIND the same second runs unmarked.
void runBusySecond()
{
    ShownModel model;
    TfrmMain &frm = *model.frm;
    const auto untilFull = [&] { runToFullPressure(model); };
    act(frm, u"engine.start");
    untilFull();
    act(frm, u"brake = Hard");
    untilFull();
    model.clock.advance(500);
#ifdef CORVANE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    model.clock.advance(1000);
#ifdef CORVANE_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

} // namespace bench
