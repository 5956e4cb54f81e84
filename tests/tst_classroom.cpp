// The "View" menu: slow motion, the reset of the model and the live pressure chart, on the virtual clock.
#include "chart/pressurechart.h"
#include "support/script.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QValueAxis>

namespace {

using Event = TPressureHistory::Event;

// Everything a user can see or the handlers read: the model's state whole, the phases of the two
// vibrations, what the widgets show as lines "name=value", and the drawn client area.
struct Observed {
    TModelState fields;
    std::array<int, 2> phases;
    QStringList shown;
    QImage picture;
};

Observed observe(Model &model)
{
    TfrmMain *f = model.frm;
    QStringList s;
    const auto add = [&s](const char *name, const auto &value) {
        s << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
    };
    add("FormClosed", f->FormClosed);
    for (tk::TTimer *timer : f->Timers())
        s << QStringLiteral("%1 enabled=%2 interval=%3")
                 .arg(timer->objectName())
                 .arg(timer->Enabled())
                 .arg(timer->Interval());
    add("btnStartEngine", f->btnStartEngine->text());
    for (tk::TLabel *label :
        { f->lblEngineRuns, f->lblLevelling, f->Label3, f->lblAccumulatorPressure, f->lblSystemPressure })
        add(qPrintable(label->objectName()), label->text());
    add("barAccPressure", f->barAccPressure->value());
    add("barSystemPressure", f->barSystemPressure->value());
    for (QWidget *control : std::initializer_list<QWidget *> {
             f->btnStartEngine, f->btnPushPedal, f->BrakePedal, f->BootLoad, f->Doors, f->rgrGear })
        s << QStringLiteral("%1 enabled=%2").arg(control->objectName()).arg(control->isEnabled());
    for (tk::TRadioGroup *group : { f->BrakePedal, f->BootLoad, f->Doors, f->rgrGear })
        s << QStringLiteral("%1 item=%2").arg(group->objectName()).arg(group->ItemIndex());
    for (tk::TImage *image : { f->InteriorLightsOn, f->InteriorLightsOff, f->FrontAccWarningLampOff,
             f->FrontAccWarningLampOn, f->RearAccWarningLampOff, f->RearAccWarningLampOn })
        s << QStringLiteral("%1 shown=%2").arg(image->objectName()).arg(!image->isHidden());
    for (tk::TShape *shape :
        { f->FrontAcc, f->RearAcc, f->RearPump, f->FrontPump, f->RightRamPiston, f->LeftRamPiston })
        s << QStringLiteral("%1 %2x%3").arg(shape->objectName()).arg(shape->Width()).arg(shape->Height());
    for (std::size_t i = 0; i < PipeCount; ++i) {
        QStringList positions;
        for (int position : model.markerPositions(Pipe(i)))
            positions << QString::number(position);
        s << QStringLiteral("%1 markers=%2")
                 .arg(QLatin1String(PipeTable[i].name), positions.join(QLatin1Char(',')));
    }
    add("modal dialog open", QApplication::activeModalWidget() != nullptr);
    // The keyboard focus and the mouse are the user's, not the model's: both leave the diagram.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    QApplication::setActiveWindow(f); // as after a message box closes on a desktop
    model.hover(QPoint(700, 515));
    return { *f, { f->BrakeVibratePhase, f->HCVibratePhase }, s, model.grabClient() };
}

void compareObserved(const Observed &actual, const Observed &expected)
{
    QVERIFY2(actual.fields == expected.fields, "a state field differs from a fresh window's");
    QCOMPARE(actual.phases, expected.phases);
    QCOMPARE(actual.shown, expected.shown);
    QVERIFY2(actual.picture == expected.picture, "the diagram is drawn differently from a fresh window's");
}

QAction *action(TfrmMain *f, const char *name)
{
    auto *found = f->findChild<QAction *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// The chart's step lines as the history gives them: each sample holds until the next, up to now.
QList<QPointF> expectedSteps(
    const TPressureHistory &history, quint32 now, std::int32_t TPressureHistory::Sample::*value)
{
    QList<QPointF> points;
    const auto &samples = history.samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = -std::min(60.0, double(now - samples[i].atMs) / 1000.0);
        if (i > 0)
            points << QPointF(x, samples[i - 1].*value);
        points << QPointF(x, samples[i].*value);
    }
    if (!samples.empty())
        points << QPointF(0, samples.back().*value);
    return points;
}

// What differs between the chart's series and the history at the current model time; empty if nothing.
QString mismatch(const TPressureChart &chart, const TPressureHistory &history)
{
    const quint32 now = tk::GetTickCount();
    if (chart.accSeries()->points() != expectedSteps(history, now, &TPressureHistory::Sample::acc))
        return QStringLiteral("the accumulator series");
    if (chart.systemSeries()->points() != expectedSteps(history, now, &TPressureHistory::Sample::system))
        return QStringLiteral("the system series");
    // Each mark at its moment; on the system line unless the chart stacked it clear of another.
    const auto &placed = chart.placedMarks();
    if (!std::equal(placed.begin(), placed.end(), history.marks().begin(), history.marks().end(),
            [now](const TPressureChart::PlacedMark &shown, const TPressureHistory::Mark &mark) {
                return shown.mark == mark && shown.at.x() == -double(now - mark.atMs) / 1000.0;
            }))
        return QStringLiteral("the placed marks");
    std::array<QList<QPointF>, TPressureChart::MarkKinds> marks;
    for (const TPressureChart::PlacedMark &shown : placed)
        marks[std::size_t(shown.mark.event)] << shown.at;
    for (std::size_t kind = 0; kind < TPressureChart::MarkKinds; ++kind) {
        if (chart.markSeries(kind)->points() != marks[kind])
            return QStringLiteral("the marks of kind %1").arg(kind);
    }
    return {};
}

} // namespace

class tst_Classroom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void viewMenuHoldsTheAdditions();
    void speedChosenFromTheKeyboard();
    void pauseAndStepKeysWorkWhereverTheFocusIs();
    void buildUpFollowsTheSpeed_data();
    void buildUpFollowsTheSpeed();
    void releaseWindowIsOneSecondOfModelTime_data();
    void releaseWindowIsOneSecondOfModelTime();
    void speedChangeInsideALoopTakesEffectFromTheNextPause_data();
    void speedChangeInsideALoopTakesEffectFromTheNextPause();
    void statusBarShowsTheSpeed();

    void resetMatchesAFreshWindow_data();
    void resetMatchesAFreshWindow();
    void resetEndsARunningLoop_data();
    void resetEndsARunningLoop();
    void modelRunsOnAfterAReset();

    void historyKeepsTheLastMinute();
    void samplesAtModelTimes_data();
    void samplesAtModelTimes();
    void lastSampleFollowsChangesWithinOneMillisecond();
    void marksForEngineAndBrake();
    void noChartBeforeItIsOpened();
    void chartShowsTheHistory();
    void chartScrollsWithModelTime_data();
    void chartScrollsWithModelTime();
    void closingTheChartFreesIt();
    void chartReopenedBeforeItsDeletionStaysOpen();

private:
    Observed fresh_;
};

void tst_Classroom::initTestCase()
{
    // A window as the program starts it.
    SilentModel model;
    fresh_ = observe(model);
}

// ---- The menu ----

void tst_Classroom::viewMenuHoldsTheAdditions()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    const auto caption = [](const QAction *a) { return a->text(); };
    QCOMPARE(f->menuBar()->actions().at(1), f->View1->menuAction());
    QCOMPARE(caption(f->View1->menuAction()), QStringLiteral("&View"));
    const QList<QAction *> items = f->View1->actions();
    QCOMPARE(items.size(), 10);
    QCOMPARE(items[0], f->Speed1->menuAction());
    QCOMPARE(caption(items[0]), QStringLiteral("&Speed"));
    QCOMPARE(items[1], f->Zoom1->menuAction());
    QCOMPARE(caption(items[1]), QStringLiteral("&Zoom"));
    QCOMPARE(items[2], f->FullScreen1);
    QCOMPARE(caption(items[2]), QStringLiteral("&Full screen"));
    QVERIFY(f->FullScreen1->isCheckable() && !f->FullScreen1->isChecked());
    QCOMPARE(f->FullScreen1->shortcut(), QKeySequence(Qt::Key_F11));
    QCOMPARE(items[3], f->Magnifier1);
    QCOMPARE(caption(items[3]), QStringLiteral("&Magnifier"));
    QVERIFY(f->Magnifier1->isCheckable() && !f->Magnifier1->isChecked());
    QCOMPARE(f->Magnifier1->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(items[4], f->Pause1);
    QCOMPARE(caption(items[4]), QStringLiteral("P&ause"));
    QVERIFY(f->Pause1->isCheckable() && !f->Pause1->isChecked());
    QCOMPARE(f->Pause1->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(items[5], f->Step1);
    QCOMPARE(caption(items[5]), QStringLiteral("S&tep"));
    QVERIFY(!f->Step1->isEnabled()); // only while paused
    QCOMPARE(f->Step1->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(items[6], f->StepGauge1);
    QCOMPARE(caption(items[6]), QStringLiteral("Step to a &gauge change"));
    QVERIFY(!f->StepGauge1->isEnabled());
    QCOMPARE(f->StepGauge1->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    QVERIFY(items[7]->isSeparator());
    QCOMPARE(caption(items[8]), QStringLiteral("&Reset"));
    QCOMPARE(caption(items[9]), QStringLiteral("&Pressure chart"));
    QStringList zooms;
    for (const QAction *zoom : f->Zoom1->actions())
        zooms << (zoom->isSeparator() ? QStringLiteral("-") : caption(zoom));
    QCOMPARE(zooms,
        QStringList(
            { "&Fit to window", "&100 %", "1&50 %", "&200 %", "&300 %", "-", "Zoom &in", "Zoom &out" }));
    QCOMPARE(f->ZoomGroup->checkedAction(), f->ZoomItems[0]);
    QCOMPARE(f->ZoomItems[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    const QList<QAction *> speeds = f->Speed1->actions();
    QCOMPARE(speeds.size(), 3);
    QCOMPARE(caption(speeds[0]), QStringLiteral("&Normal"));
    QCOMPARE(caption(speeds[1]), QStringLiteral("&Half"));
    QCOMPARE(caption(speeds[2]), QStringLiteral("&Quarter"));
    QCOMPARE(f->SpeedGroup->checkedAction(), f->Normal1);
    for (QAction *speed : speeds) {
        QVERIFY(speed->isCheckable());
        speed->trigger();
        QCOMPARE(f->SpeedGroup->checkedAction(), speed);
        int checked = 0;
        for (QAction *other : speeds)
            checked += other->isChecked();
        QCOMPARE(checked, 1);
    }
    QCOMPARE(model.clock.slowdown(), 4);
    // Screen readers name every item by its caption.
    f->View1->popup(QPoint(0, 0));
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(f->View1);
    QVERIFY(menu);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        names << menu->child(i)->text(QAccessible::Name);
    QCOMPARE(names,
        (QStringList { "Speed", "Zoom", "Full screen", "Magnifier", "Pause", "Step", "Step to a gauge change",
            "", "Reset", "Pressure chart" }));
    f->View1->hide();
}

void tst_Classroom::speedChosenFromTheKeyboard()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(f->View1->isVisible());
    QTest::keyClick(f->View1, Qt::Key_S);
    QTRY_VERIFY(f->Speed1->isVisible());
    QTest::keyClick(f->Speed1, Qt::Key_Q);
    QTRY_COMPARE(model.clock.slowdown(), 4);
    QVERIFY(f->Quarter1->isChecked());
}

// F5 pauses and resumes, F6 steps, wherever the focus is: on a control of the window, which its own keys
// still operate, or in the chart's window.
void tst_Classroom::pauseAndStepKeysWorkWhereverTheFocusIs()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model,
        { "engine.start", "gear = D/R", "wait = 400" }); // the build-up under way, only its timer ticking
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    QRadioButton *light = f->BootLoad->button(1);
    light->setFocus();
    QTest::keyClick(light, Qt::Key_F5);
    QVERIFY(model.clock.paused());
    QVERIFY(f->Pause1->isChecked() && f->Step1->isEnabled());
    const int pressure = f->AccPressure;
    model.clock.advance(10'000);
    QCOMPARE(f->AccPressure, pressure);
    QTest::keyClick(light, Qt::Key_F6);
    QCOMPARE(f->AccPressure, pressure + 100);
    QTest::keyClick(light, Qt::Key_Tab); // the window's own keys still move the focus
    QVERIFY(!light->hasFocus());
    QVERIFY(model.clock.paused());
    f->PressureChart1->trigger();
    auto *chart = qobject_cast<TPressureChart *>(f->pressureChart());
    QVERIFY(chart);
    QApplication::setActiveWindow(chart);
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart, Qt::Key_F6);
    QCOMPARE(f->AccPressure, pressure + 200);
    QTest::keyClick(chart, Qt::Key_F5);
    QVERIFY(!model.clock.paused());
    QVERIFY(!f->Pause1->isChecked() && !f->Step1->isEnabled());
    QTest::keyClick(chart, Qt::Key_F6); // running: a step does nothing
    QCOMPARE(f->AccPressure, pressure + 200);
}

// ---- Slow motion ----

void tst_Classroom::buildUpFollowsTheSpeed_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<qint64>("buildUpMs");
    QTest::newRow("Normal") << "Normal1" << qint64(3000);
    QTest::newRow("Half") << "Half1" << qint64(6000);
    QTest::newRow("Quarter") << "Quarter1" << qint64(12000);
}

void tst_Classroom::buildUpFollowsTheSpeed()
{
    QFETCH(QString, speed);
    QFETCH(qint64, buildUpMs);
    SilentModel model;
    TfrmMain *f = model.frm;
    action(f, qPrintable(speed))->trigger();
    const QSignalSpy ticks(f->TimerPump, &tk::TTimer::OnTimer);
    const qint64 start = model.clock.now();
    const quint32 startTick = tk::GetTickCount();
    model.click(f->btnStartEngine);
    QVERIFY(
        model.clock.advanceUntil([f] { return f->AccPressure == 2500 && f->SystemPressure == 2500; }, 20000));
    QCOMPARE(model.clock.now() - start, buildUpMs);
    QCOMPARE(ticks.count(), 15); // every step of the animation, only slower
    QCOMPARE(tk::GetTickCount() - startTick, 3000u); // three seconds of model time
}

void tst_Classroom::releaseWindowIsOneSecondOfModelTime_data()
{
    buildUpFollowsTheSpeed_data();
}

void tst_Classroom::releaseWindowIsOneSecondOfModelTime()
{
    QFETCH(QString, speed);
    QFETCH(qint64, buildUpMs);
    const qint64 slowdown = buildUpMs / 3000;
    SilentModel model;
    TfrmMain *f = model.frm;
    action(f, qPrintable(speed))->trigger();
    perform(model, { "brake = Hard", "wait = 100" });
    const std::vector<int> before = model.markerPositions(Pipe::FrontRatTrapToReservoir1);
    const qint64 released = model.clock.now();
    model.choose(f->BrakePedal, BrakeItem::Off);
    QVERIFY(model.clock.advanceUntil([f] { return !f->TimerBrakesOff->Enabled(); }, 10000));
    QCOMPARE(model.clock.now() - released, 1000 * slowdown);
    // Four release steps of 2 px, at every speed.
    const std::vector<int> after = model.markerPositions(Pipe::FrontRatTrapToReservoir1);
    QCOMPARE(after.front() - before.front(), 8);
}

void tst_Classroom::speedChangeInsideALoopTakesEffectFromTheNextPause_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<qint64>("handlerMs");
    // The change is made in the message processing after the first pause: the first pause at normal speed,
    // every later one at the new speed.
    QTest::newRow("slow boot load, to quarter")
        << QStringList { "engine.start", "gear = D/R", "wait = 1000" } << "load = High"
        << "Quarter1" << 300 << 11 << qint64(300 + 10 * 1200);
    QTest::newRow("bleed-down, to half") << QStringList { "engine.start", "wait = 3500" } << "engine.stop"
                                         << "Half1" << 100 << 15 << qint64(100 + 14 * 200);
    QTest::newRow("soft application, to quarter")
        << QStringList { "engine.start", "wait = 3500" } << "brake = Soft"
        << "Quarter1" << 40 << 4 << qint64(40 + 3 * 160);
}

void tst_Classroom::speedChangeInsideALoopTakesEffectFromTheNextPause()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, trigger);
    QFETCH(QString, speed);
    QFETCH(int, pauseMs);
    QFETCH(int, pauses);
    QFETCH(qint64, handlerMs);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, setup);
    model.clock.clearSleeps();
    QAction *newSpeed = action(f, qPrintable(speed));
    model.clock.scheduleAfter(1, [newSpeed] { newSpeed->trigger(); });
    const qint64 start = model.clock.now();
    perform(model, { trigger });
    QCOMPARE(model.clock.now() - start, handlerMs);
    // The handler asked for the same pauses; the clock stretched all but the first.
    QCOMPARE(model.clock.sleeps(), std::vector<int>(std::size_t(pauses), pauseMs));
}

// A class sees a slowed model in a field at the right of the status bar; at normal speed the bar is as it
// always was. A screen reader reads the field, and the hints keep their panel beside it.
void tst_Classroom::statusBarShowsTheSpeed()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    auto *field = f->StatusBar1->findChild<QLabel *>(QStringLiteral("SpeedField"));
    QVERIFY(field);
    QVERIFY(field->isHidden());
    const int hintPanelAtNormal = f->StatusPanel0->width();
    const struct {
        QAction *speed;
        bool paused;
        QString shown, spoken;
    } speeds[] = { { f->Quarter1, false, "Quarter speed", "Quarter speed" },
        { f->Half1, false, "Half speed", "Half speed" }, { f->Normal1, false, "", "" },
        { f->Half1, true, "Paused ½", "Paused, Half speed" },
        { f->Quarter1, true, "Paused ¼", "Paused, Quarter speed" }, { f->Normal1, true, "Paused", "Paused" },
        { f->Half1, false, "Half speed", "Half speed" }, { f->Normal1, false, "", "" } };
    for (const auto &[speed, paused, shown, spoken] : speeds) {
        speed->trigger();
        if (f->Pause1->isChecked() != paused)
            f->Pause1->trigger();
        model.clock.processMessages();
        QCOMPARE(field->isVisible(), !shown.isEmpty());
        if (shown.isEmpty()) {
            QCOMPARE(f->StatusPanel0->width(), hintPanelAtNormal);
            continue;
        }
        QCOMPARE(field->text(), shown);
        QVERIFY(field->font().bold()); // where a class sees it
        // Its text stays clear of the window's edge.
        QVERIFY(f->StatusBar1->width() - 1 - field->mapTo(f->StatusBar1, field->contentsRect().topRight()).x()
            >= 4);
        QVERIFY(field->geometry().left() > f->StatusPanel0->geometry().right());
        QCOMPARE(field->geometry().right(),
            f->StatusBar1->width() - 1 - f->StatusBar1->layout()->contentsMargins().right());
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(field);
        QVERIFY(access && access->isValid());
        QCOMPARE(access->role(), QAccessible::StaticText);
        QCOMPARE(access->text(QAccessible::Name), spoken);
        QVERIFY(!access->state().invisible);
        QCOMPARE(f->width(), 713);
    }
    model.hover(QPoint(320, 92));
    QVERIFY(f->StatusPanel0->text().startsWith(QLatin1String("Has a static nitrogen pressure")));
}

// ---- Reset ----

void tst_Classroom::resetMatchesAFreshWindow_data()
{
    QTest::addColumn<QStringList>("session");
    QTest::newRow("at rest") << QStringList {};
    QTest::newRow("after a busy session")
        << QStringList { "engine.start", "wait = 3500", "brake = Hard", "wait = 300", "doors = Open",
               "wait = 200", "load = High", "wait = 1500", "brake = Off", "wait = 300", "doors = Closed",
               "gear = D/R", "wait = 800", "load = Light", "wait = 2000", "brake = Soft", "wait = 250" };
    QTest::newRow("engine stopped after depletion")
        << QStringList { "engine.start", "wait = 3500", "doors = Open", "load = Light", "wait = 500",
               "engine.stop", "brake = Hard", "brake = Off", "wait = 1500" };
}

void tst_Classroom::resetMatchesAFreshWindow()
{
    QFETCH(QStringList, session);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, session);
    if (!session.isEmpty())
        f->btnPushPedal->click(); // lamps and pressures away from their start, where the engine allows
    f->Reset1->trigger();
    model.clock.advance(5000); // nothing left ticks or moves
    compareObserved(observe(model), fresh_);
}

void tst_Classroom::resetEndsARunningLoop_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("paused"); // the trigger is chosen while paused
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("resetAfterMs");
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<bool>("messageBox");
    QTest::newRow("bleed-down") << QStringList { "engine.start", "wait = 3500" } << false << "engine.stop"
                                << 350 << false << false;
    QTest::newRow("brake application")
        << QStringList { "engine.start", "wait = 3500" } << false << "brake = Soft" << 50 << false << false;
    QTest::newRow("levelling passes") << QStringList {} << false << "engine.start" << 0 << false << false;
    QTest::newRow("doors closed, slow levelling")
        << QStringList { "engine.start", "gear = D/R", "doors = Open", "wait = 300" } << false
        << "doors = Closed" << 0 << false << false;
    QTest::newRow("boot load") << QStringList { "engine.start", "gear = D/R", "wait = 1000" } << false
                               << "load = High" << 700 << false << false;
    QTest::newRow("gear-click pauses")
        << QStringList { "engine.start", "wait = 500" } << false << "gear = D/R" << 100 << true << false;
    QTest::newRow("message box open") << QStringList { "engine.start", "doors = Open", "wait = 500" } << false
                                      << "gear = D/R" << 10 << false << true;
    // The gear's clicks wait for the model to move on: a reset meanwhile ends the shift there.
    QTest::newRow("gear clicks held by a pause, D/R")
        << QStringList { "engine.start", "wait = 500" } << true << "gear = D/R" << 10 << true << false;
    QTest::newRow("gear clicks held by a pause, P/N")
        << QStringList { "engine.start", "gear = D/R", "wait = 3500" } << true << "gear = P/N" << 10 << true
        << false;
}

void tst_Classroom::resetEndsARunningLoop()
{
    QFETCH(QStringList, setup);
    QFETCH(bool, paused);
    QFETCH(QString, trigger);
    QFETCH(int, resetAfterMs);
    QFETCH(bool, withSound);
    QFETCH(bool, messageBox);
    SilentModel model(withSound);
    TfrmMain *f = model.frm;
    perform(model, setup);
    if (paused)
        f->Pause1->trigger();
    bool handlerReturned = false;
    bool resetInsideHandler = false;
    bool boxOpenAtReset = false;
    model.clock.scheduleAfter(resetAfterMs, [&] {
        resetInsideHandler = !handlerReturned;
        boxOpenAtReset = QApplication::activeModalWidget() != nullptr;
        f->Reset1->trigger();
    });
    perform(model, { trigger });
    handlerReturned = true;
    QVERIFY(resetInsideHandler);
    QCOMPARE(boxOpenAtReset, messageBox);
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);
    model.clock.advance(5000);
    compareObserved(observe(model), fresh_);
}

void tst_Classroom::modelRunsOnAfterAReset()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 3500", "doors = Open", "wait = 200" });
    model.clock.scheduleAfter(150, [f] { f->Reset1->trigger(); });
    perform(model, { "engine.stop" }); // reset during the bleed-down
    const std::vector<std::vector<int>> atRest = model.allMarkerPositions();
    const qint64 start = model.clock.now();
    perform(model, { "engine.start" });
    QVERIFY(model.clock.advanceUntil([f] { return f->AccPressure == 2500; }, 10000));
    QCOMPARE(model.clock.now() - start, qint64(3000));
    QVERIFY(f->FastLevelling && f->HCTimer->Enabled());
    QVERIFY(!Model::movedPipes(atRest, model.allMarkerPositions()).empty());
}

// ---- The pressure history and the chart ----

void tst_Classroom::historyKeepsTheLastMinute()
{
    TPressureHistory history;
    // A reader's view of the last minute is what the trim then leaves.
    const auto trim = [&history](quint32 nowMs) {
        const std::vector samples(
            history.lastMinuteSamples(nowMs).begin(), history.lastMinuteSamples(nowMs).end());
        const std::vector marks(history.lastMinuteMarks(nowMs).begin(), history.lastMinuteMarks(nowMs).end());
        history.trim(nowMs);
        QCOMPARE(std::vector(history.samples().begin(), history.samples().end()), samples);
        QCOMPARE(std::vector(history.marks().begin(), history.marks().end()), marks);
    };
    const quint32 t0 = 0xFFFF0000u; // the minute crosses the wrap of the tick count
    history.record(t0, 1000, 1000);
    history.record(t0, 1000, 1000); // no change: nothing new
    history.record(t0 + 200, 1100, 1100);
    history.record(t0 + 200, 1100, 1000); // the same moment: replaced
    history.mark(t0 + 300, Event::BrakeHard, 1100, 1000);
    QCOMPARE(history.samples().size(), std::size_t(2));
    QCOMPARE(history.samples().back().system, 1000);
    history.record(t0 + 40'000, 1200, 1200);
    history.record(t0 + 60'150, 1300, 1300);
    // At t0 + 60150 the first sample's successor (t0 + 200) is still inside the minute.
    QCOMPARE(history.samples().size(), std::size_t(4));
    QCOMPARE(history.marks().size(), std::size_t(1));
    trim(t0 + 60'199);
    QCOMPARE(history.samples().size(), std::size_t(4));
    // A minute after t0 + 200 that sample gives the pressures at the minute's start: the one before it goes.
    trim(t0 + 60'200);
    QCOMPARE(history.samples().size(), std::size_t(3));
    trim(t0 + 60'400);
    // Now the sample of t0 + 200 holds the pressure at the minute's start; the one before it goes, and so
    // does the mark of t0 + 300.
    QCOMPARE(history.samples().size(), std::size_t(3));
    QCOMPARE(history.samples().front().atMs, t0 + 200);
    QVERIFY(history.marks().empty());
    trim(t0 + 200'000);
    QCOMPARE(history.samples().size(), std::size_t(1)); // the pressures that still hold
    QCOMPARE(history.samples().front().acc, 1300);
}

void tst_Classroom::samplesAtModelTimes_data()
{
    buildUpFollowsTheSpeed_data();
}

void tst_Classroom::samplesAtModelTimes()
{
    QFETCH(QString, speed);
    SilentModel model;
    TfrmMain *f = model.frm;
    action(f, qPrintable(speed))->trigger();
    model.clock.advance(1000);
    const quint32 start = tk::GetTickCount();
    model.click(f->btnStartEngine);
    model.clock.advance(20000);
    const auto &all = f->PressureHistory.samples();
    QVERIFY(!all.empty());
    // The window's start, before the engine started.
    QCOMPARE(all.front().acc, 1000);
    QCOMPARE(all.front().system, 1000);
    QVERIFY(qint32(start - all.front().atMs) > 0);
    std::vector<std::vector<qint64>> samples, expected;
    for (std::size_t i = 1; i < all.size(); ++i)
        samples.push_back({ qint64(all[i].atMs - start), all[i].acc, all[i].system });
    // One sample a pump tick, 200 ms of model time apart at every speed.
    for (int tick = 1; tick <= 15; ++tick)
        expected.push_back({ 200 * tick, 1000 + 100 * tick, 1000 + 100 * tick });
    QCOMPARE(samples, expected);
}

// A bleed-down whose system pressure is already down at the static pressure lowers the accumulator pass after
// pass without a pause, so several changes fall in one millisecond of model time: the sample of that
// millisecond follows each, and the chart with it.
void tst_Classroom::lastSampleFollowsChangesWithinOneMillisecond()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    for (int push = 0; push < 4; ++push)
        model.click(f->btnPushPedal);
    perform(model, { "wait = 1000", "engine.start", "wait = 3000" });
    QCOMPARE(f->AccPressure, 2500);
    QCOMPARE(f->SystemPressure, 1500);
    f->PressureChart1->trigger();
    auto *chart = qobject_cast<TPressureChart *>(f->pressureChart());
    QVERIFY(chart);
    const quint32 stop = tk::GetTickCount();
    perform(model, { "engine.stop" });
    // Five passes with a pause while the system pressure falls, then ten at the same moment.
    QCOMPARE(tk::GetTickCount() - stop, 500u);
    QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("1000"));
    QCOMPARE(f->lblSystemPressure->text(), QStringLiteral("1000"));
    const TPressureHistory::Sample &last = f->PressureHistory.samples().back();
    QCOMPARE(last.atMs - stop, 500u);
    QCOMPARE(QPoint(last.acc, last.system), QPoint(1000, 1000));
    QCOMPARE(chart->accSeries()->points().back(), QPointF(0, 1000));
    QCOMPARE(chart->systemSeries()->points().back(), QPointF(0, 1000));
}

void tst_Classroom::marksForEngineAndBrake()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    const quint32 start = tk::GetTickCount();
    perform(model,
        { "engine.start", "wait = 3500", "brake = Hard", "wait = 500", "brake = Off", "wait = 2000",
            "engine.stop", "brake = Soft" });
    std::vector<std::vector<qint64>> marks;
    for (const TPressureHistory::Mark &mark : f->PressureHistory.marks())
        marks.push_back({ qint64(mark.atMs - start), qint64(mark.event), mark.system });
    const std::vector<std::vector<qint64>> expected {
        { 0, qint64(Event::EngineStarted), 1000 }, { 3500, qint64(Event::BrakeHard), 2500 },
        { 4000, qint64(Event::BrakeOff), 2300 }, // three pump ticks after the drop to 2000
        { 6000, qint64(Event::EngineStopped), 2500 },
        { 6000 + 1500, qint64(Event::BrakeSoft), 1000 }, // after the bleed-down's 15 pauses
    };
    QCOMPARE(marks, expected);
    // The drop of a brake applied with the engine running shows on no gauge until the next pump tick, and
    // the history records what the gauges show: the drop to 2000 first shows at 3600, as 2100.
    std::vector<std::vector<qint64>> around;
    for (const TPressureHistory::Sample &sample : f->PressureHistory.samples()) {
        if (sample.atMs - start >= 3400 && sample.atMs - start <= 3600)
            around.push_back({ qint64(sample.atMs - start), sample.acc, sample.system });
    }
    QCOMPARE(around, (std::vector<std::vector<qint64>> { { 3600, 2100, 2100 } }));
}

void tst_Classroom::noChartBeforeItIsOpened()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    QVERIFY(!f->pressureChart());
    QVERIFY(f->findChildren<QChartView *>().isEmpty());
    // Nothing listens to the history: there was no connection to undo.
    QVERIFY(!QObject::disconnect(&f->PressureHistory, &TPressureHistory::OnChange, nullptr, nullptr));
}

void tst_Classroom::chartShowsTheHistory()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 1000" });
    f->PressureChart1->trigger();
    auto *chart = qobject_cast<TPressureChart *>(f->pressureChart());
    QVERIFY(chart && chart->isVisible() && chart->isWindow() && !chart->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(chart->accessibleName(), QStringLiteral("Pressure chart"));

    // Every pressure change redraws at once: right after the last change the series match the history of
    // this moment.
    perform(model, { "wait = 200" }); // a pump tick
    QVERIFY2(
        mismatch(*chart, f->PressureHistory).isEmpty(), qPrintable(mismatch(*chart, f->PressureHistory)));
    QCOMPARE(chart->accSeries()->points().back(), QPointF(0, 1600));
    perform(
        model, { "wait = 3000", "brake = Hard" }); // a brake choice: its drop shows with the next pump tick
    QVERIFY2(
        mismatch(*chart, f->PressureHistory).isEmpty(), qPrintable(mismatch(*chart, f->PressureHistory)));
    QCOMPARE(chart->systemSeries()->points().back(), QPointF(0, 2500));
    perform(model, { "wait = 200" });
    QCOMPARE(chart->systemSeries()->points().back(), QPointF(0, 2100));
    QCOMPARE(f->lblSystemPressure->text(), QStringLiteral("2100"));
    QCOMPARE(chart->markSeries(std::size_t(Event::BrakeHard))->count(), 1);
    f->Quarter1->trigger();
    perform(model, { "brake = Off", "wait = 1000", "engine.stop", "wait = 2000" });
    chart->refresh();
    QVERIFY2(
        mismatch(*chart, f->PressureHistory).isEmpty(), qPrintable(mismatch(*chart, f->PressureHistory)));

    // Closed, the history goes on; opened again, the chart shows what happened meanwhile.
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f->Normal1->trigger();
    perform(model, { "engine.start", "wait = 1000" });
    f->PressureChart1->trigger();
    chart = qobject_cast<TPressureChart *>(f->pressureChart());
    QVERIFY(chart);
    QVERIFY2(
        mismatch(*chart, f->PressureHistory).isEmpty(), qPrintable(mismatch(*chart, f->PressureHistory)));
    QCOMPARE(chart->accSeries()->points().back(), QPointF(0, 1500));
    QCOMPARE(chart->markSeries(std::size_t(Event::EngineStopped))->count(), 1);
    QCOMPARE(chart->markSeries(std::size_t(Event::EngineStarted))->count(), 2);
    // Braking below zero widens the pressure axis downwards.
    perform(model,
        { "brake = Hard", "brake = Soft", "brake = Hard", "brake = Soft", "brake = Hard", "wait = 200" });
    QVERIFY(f->SystemPressure < 0);
    QCOMPARE(f->lblSystemPressure->text().toInt(), f->SystemPressure); // the gauges show it, so the chart
    // Its lowest label, a multiple of 500, lies at or below the pressure, with only a mark's room beneath it.
    const double bottom = chart->pressureAxis()->min();
    const double lowestLabel = 500 * std::ceil(bottom / 500);
    QVERIFY(lowestLabel <= f->SystemPressure && lowestLabel > f->SystemPressure - 500);
    QVERIFY(bottom < lowestLabel && bottom > lowestLabel - 250);
}

void tst_Classroom::chartScrollsWithModelTime_data()
{
    buildUpFollowsTheSpeed_data();
}

void tst_Classroom::chartScrollsWithModelTime()
{
    QFETCH(QString, speed);
    QFETCH(qint64, buildUpMs);
    const qint64 slowdown = buildUpMs / 3000;
    SilentModel model;
    TfrmMain *f = model.frm;
    action(f, qPrintable(speed))->trigger();
    model.clock.advance(1000 * slowdown);
    f->PressureChart1->trigger();
    auto *chart = qobject_cast<TPressureChart *>(f->pressureChart());
    QVERIFY(chart);
    // The pressures stand still since the window's start, a second of model time ago.
    QCOMPARE(chart->accSeries()->points(), (QList<QPointF> { { -1.0, 1000 }, { 0, 1000 } }));
    model.clock.advance(500 * slowdown);
    QCOMPARE(chart->accSeries()->points(), (QList<QPointF> { { -1.5, 1000 }, { 0, 1000 } }));
    model.clock.advance(60'000 * slowdown);
    QCOMPARE(chart->accSeries()->points(), (QList<QPointF> { { -60.0, 1000 }, { 0, 1000 } }));
}

void tst_Classroom::closingTheChartFreesIt()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    f->PressureChart1->trigger();
    QPointer<QWidget> chart = f->pressureChart();
    QVERIFY(chart);
    f->PressureChart1->trigger(); // one chart: the item brings it to the front
    QCOMPARE(f->pressureChart(), chart.data());
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chart.isNull());
    QVERIFY(!f->pressureChart());
    // Nothing listens to the history: there was no connection to undo.
    QVERIFY(!QObject::disconnect(&f->PressureHistory, &TPressureHistory::OnChange, nullptr, nullptr));
    QVERIFY(f->findChildren<QChartView *>().isEmpty());
    // The history goes on without a chart, and the chart's timer left the clock with it.
    perform(model, { "engine.start", "wait = 1000", "engine.stop" });
    QCOMPARE(f->PressureHistory.samples().back().acc, 1000);
}

// A chart closed inside a handler's message processing is deleted only once the event loop gets back to its
// own level; opened again before that, the chart the user sees is a new one, which stays open and follows the
// history after the old one is gone.
void tst_Classroom::chartReopenedBeforeItsDeletionStaysOpen()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    f->PressureChart1->trigger();
    QPointer<QWidget> closed = f->pressureChart();
    closed->close();
    f->PressureChart1->trigger();
    QPointer<QWidget> reopened = f->pressureChart();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QVERIFY(reopened && reopened->isVisible());
    QCOMPARE(f->pressureChart(), reopened.data());
    perform(model, { "engine.start", "wait = 1000" });
    auto *chart = qobject_cast<TPressureChart *>(reopened.data());
    QVERIFY2(
        mismatch(*chart, f->PressureHistory).isEmpty(), qPrintable(mismatch(*chart, f->PressureHistory)));
    QCOMPARE(chart->accSeries()->points().back(), QPointF(0, 1500));
}

QTEST_MAIN(tst_Classroom)
#include "tst_classroom.moc"
