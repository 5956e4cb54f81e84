// The pressure supply: build-up by the pump, bleed-down at engine stop, depletion by pushing the brakes.
#include "support/markersnapshot.h"
#include "support/messageprobe.h"
#include "support/model.h"
#include "support/pipesets.h"
#include "support/script.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

constexpr int PumpTickMs = 200;

const std::vector<Pipe> SupplyPipes = {
    Pipe::ReservoirToFrontPump1,
    Pipe::ReservoirToFrontPump2,
    Pipe::PumpToFrontValve1,
    Pipe::PumpToFrontValve2,
    Pipe::PumpToRearValve1,
    Pipe::PumpToRearValve2,
    Pipe::ReservoirToRearPump1,
    Pipe::ReservoirToRearPump2,
};

const std::vector<Pipe> ReturnPipes = {
    Pipe::FrontValveToReservoir1,
    Pipe::FrontValveToReservoir2,
    Pipe::FrontValveToReservoir3,
    Pipe::RearValveToReservoir1,
    Pipe::RearValveToReservoir2,
    Pipe::RearValveToReservoir3,
};

std::vector<Pipe> supplyAndReturnPipes()
{
    std::vector<Pipe> pipes = SupplyPipes;
    pipes.insert(pipes.end(), ReturnPipes.begin(), ReturnPipes.end());
    return sorted(pipes);
}

void setPressures(TfrmMain *f, int acc, int system)
{
    f->AccPressure = acc;
    f->SystemPressure = system;
    f->ShowAccPressure();
    f->ShowSystemPressure();
}

bool lampsLit(const TfrmMain *f)
{
    return !f->WarningLampsOff && f->FrontAccWarningLampOn->isVisible()
        && f->RearAccWarningLampOn->isVisible() && !f->FrontAccWarningLampOff->isVisible()
        && !f->RearAccWarningLampOff->isVisible();
}

bool lampsOut(const TfrmMain *f)
{
    return f->WarningLampsOff && !f->FrontAccWarningLampOn->isVisible()
        && !f->RearAccWarningLampOn->isVisible() && f->FrontAccWarningLampOff->isVisible()
        && f->RearAccWarningLampOff->isVisible();
}

// Gauges, bars and accumulator circles all show the pressures held in the fields.
void verifyDisplays(const TfrmMain *f, int acc, int system)
{
    QCOMPARE(f->AccPressure, acc);
    QCOMPARE(f->SystemPressure, system);
    QCOMPARE(f->lblAccumulatorPressure->text(), QString::number(acc));
    QCOMPARE(f->lblSystemPressure->text(), QString::number(system));
    QCOMPARE(f->barAccPressure->value(), std::clamp(acc / 100, 0, 30));
    QCOMPARE(f->barSystemPressure->value(), std::clamp(system / 100, 0, 30));
    for (const tk::TShape *circle : { f->FrontAcc, f->RearAcc }) {
        QCOMPARE(circle->Width(), acc / 100);
        QCOMPARE(circle->Height(), acc / 100);
    }
}

} // namespace

class tst_Supply : public QObject {
    Q_OBJECT
private slots:
    void buildUpFromStatic();
    void lampsGoOutAbove500_data();
    void lampsGoOutAbove500();
    void bleedDown_data();
    void bleedDown();
    void pushBrakesDuringBleedDown();
    void startEngineDuringBleedDown();
    void startBringsTheRamsToTheBootLoadItem_data();
    void startBringsTheRamsToTheBootLoadItem();
    void startOvertakesALoadUnderWay();
    void pushBrakes_data();
    void pushBrakes();
    void pushBrakesLeavesFloorsAlone();
    void returnFlowAfterPush_data();
    void returnFlowAfterPush();
    void pushBrakesWithEngineRunning();
    void controlsFollowTheEngine_data();
    void controlsFollowTheEngine();
    void pushLightsLampsBelow500_data();
    void pushLightsLampsBelow500();
    void spillOnlyWhileFull_data();
    void spillOnlyWhileFull();
};

void tst_Supply::buildUpFromStatic()
{
    Model model;
    TfrmMain *f = model.frm;
    // Gear in D/R with the doors closed: slow levelling, no trembling markers to mask the pump's.
    model.choose(f->rgrGear, GearItem::Drive);
    model.click(f->btnStartEngine);
    QVERIFY(f->TimerPump->Enabled());
    QVERIFY(!f->HCTimer->Enabled());

    struct Tick {
        int pressure; // both pressures
        bool full;
        int pumpSize;
    };
    static constexpr Tick Expected[] = {
        { 1100, false, 15 },
        { 1200, false, 17 },
        { 1300, false, 15 },
        { 1400, false, 17 },
        { 1500, false, 15 },
        { 1600, false, 17 },
        { 1700, false, 15 },
        { 1800, false, 17 },
        { 1900, false, 15 },
        { 2000, false, 17 },
        { 2100, false, 15 },
        { 2200, false, 17 },
        { 2300, false, 15 },
        { 2400, false, 17 },
        { 2500, false, 15 },
        { 2500, true, 17 },
    };
    for (int i = 0; i < int(std::size(Expected)); ++i) {
        const Tick &tick = Expected[i];
        const auto before = model.allMarkerPositions();
        model.clock.advance(PumpTickMs);
        const auto moved = Model::movedPipes(before, model.allMarkerPositions());
        const QByteArray where = "tick " + QByteArray::number(i + 1);
        QVERIFY2(f->AccumulatorsFull == tick.full, where);
        verifyDisplays(f, tick.pressure, tick.pressure);
        QVERIFY2(f->RearPump->Width() == tick.pumpSize && f->RearPump->Height() == tick.pumpSize, where);
        QVERIFY2(f->FrontPump->Width() == tick.pumpSize && f->FrontPump->Height() == tick.pumpSize, where);
        QVERIFY2(moved == (tick.full ? supplyAndReturnPipes() : sorted(SupplyPipes)), where);
    }
}

void tst_Supply::lampsGoOutAbove500_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("tickOut"); // 0: still lit after ten ticks

    QTest::newRow("from 0: sixth tick, 600") << 0 << 6;
    QTest::newRow("from 50: fifth tick, 550") << 50 << 5;
    QTest::newRow("from 400: 500 is not above") << 400 << 2;
    QTest::newRow("full system pressure: no lamp test") << 2500 << 0;
}

void tst_Supply::lampsGoOutAbove500()
{
    QFETCH(int, system);
    QFETCH(int, tickOut);
    Model model;
    TfrmMain *f = model.frm;
    setPressures(f, 1000, system);
    f->SwitchWarningLampsOn();
    model.click(f->btnStartEngine);

    int ticks = 0;
    while (!f->WarningLampsOff && ticks < 10) {
        QVERIFY(lampsLit(f));
        model.clock.advance(PumpTickMs);
        ++ticks;
    }
    if (tickOut == 0) {
        QVERIFY(lampsLit(f));
    } else {
        QCOMPARE(ticks, tickOut);
        QVERIFY(lampsOut(f));
    }
}

void tst_Supply::bleedDown_data()
{
    QTest::addColumn<int>("acc");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("pauses"); // of 100 ms each
    QTest::addColumn<int>("endAcc");
    QTest::addColumn<int>("endSystem");

    QTest::newRow("full: fifteen passes") << 2500 << 2500 << 15 << 1000 << 1000;
    QTest::newRow("static: no pass") << 1000 << 1000 << 0 << 1000 << 1000;
    QTest::newRow("accumulator only: no pauses") << 2000 << 1000 << 0 << 1000 << 1000;
    QTest::newRow("accumulator only, depleted system") << 1600 << 400 << 0 << 1000 << 400;
    QTest::newRow("odd pressure: 1050 ends at 950") << 1050 << 1050 << 1 << 950 << 950;
}

void tst_Supply::bleedDown()
{
    QFETCH(int, acc);
    QFETCH(int, system);
    QFETCH(int, pauses);
    QFETCH(int, endAcc);
    QFETCH(int, endSystem);
    Model model;
    TfrmMain *f = model.frm;
    model.click(f->btnStartEngine);
    setPressures(f, acc, system);
    model.clock.clearSleeps();

    // A pass that pauses lowers both gauges; each pause ends 100 ms after the last.
    const qint64 stopAt = model.clock.now();
    QList<QPair<int, int>> seen;
    for (int pass = 1; pass <= pauses; ++pass)
        model.clock.scheduleAt(stopAt + 100 * pass, [&] {
            seen.append({ f->AccPressure, f->SystemPressure });
        });
    model.click(f->btnStartEngine);

    QCOMPARE(model.clock.sleeps(), std::vector<int>(std::size_t(pauses), 100));
    for (int pass = 1; pass <= pauses; ++pass)
        QCOMPARE(seen.value(pass - 1), qMakePair(acc - 100 * pass, system - 100 * pass));
    verifyDisplays(f, endAcc, endSystem);
    QCOMPARE(f->btnStartEngine->text(), QStringLiteral("Start engine"));
    QCOMPARE(f->lblEngineRuns->text(), QStringLiteral("Engine stopped"));
    QVERIFY(!f->EngineRunning && !f->TimerPump->Enabled());
}

void tst_Supply::pushBrakesDuringBleedDown()
{
    Model model;
    TfrmMain *f = model.frm;
    model.click(f->btnStartEngine);
    setPressures(f, 2500, 2500);
    model.clock.clearSleeps();

    QPair<int, int> beforePush, afterPush;
    model.clock.scheduleAfter(500, [&] {
        beforePush = { f->AccPressure, f->SystemPressure };
        model.click(f->btnPushPedal);
        afterPush = { f->AccPressure, f->SystemPressure };
    });
    model.click(f->btnStartEngine);

    QCOMPARE(beforePush, qMakePair(2000, 2000));
    QCOMPARE(afterPush, qMakePair(1700, 1700));
    // Five passes to 2000, seven more from 1700.
    QCOMPARE(model.clock.sleeps(), std::vector<int>(12, 100));
    verifyDisplays(f, 1000, 1000);
    QVERIFY(lampsOut(f));
}

void tst_Supply::startEngineDuringBleedDown()
{
    Model model;
    TfrmMain *f = model.frm;
    model.click(f->btnStartEngine);
    setPressures(f, 2500, 2500);

    bool restarted = false;
    model.clock.scheduleAfter(500, [&] {
        model.click(f->btnStartEngine);
        restarted = f->EngineRunning;
    });
    model.click(f->btnStartEngine);

    // The interrupted loop ran on against the pump until the accumulators were down to static.
    QVERIFY(restarted);
    QVERIFY(f->EngineRunning && f->TimerPump->Enabled());
    QCOMPARE(f->btnStartEngine->text(), QStringLiteral("Stop engine"));
    QCOMPARE(f->lblEngineRuns->text(), QStringLiteral("Engine running"));
    QVERIFY(!f->btnPushPedal->isEnabled());
    QVERIFY(f->AccPressure <= 1000);
    const int acc = f->AccPressure;
    model.clock.advance(PumpTickMs);
    QCOMPARE(f->AccPressure, acc + 100);
}

void tst_Supply::startBringsTheRamsToTheBootLoadItem_data()
{
    QTest::addColumn<QStringList>("before"); // ends with the engine stopped
    QTest::addColumn<int>("height"); // both pistons once the start has returned
    QTest::addColumn<std::vector<int>>("loadPauses");

    constexpr int Fast = 20, Slow = 300;
    // The stop puts the group on "Empty" and leaves the rams where they stood: the start lowers them.
    QTest::newRow("High, stopped, restarted at P/N")
        << QStringList { "engine.start", "load = High", "wait = 3500", "engine.stop", "wait = 3000" } << 0
        << std::vector<int>(11, Fast);
    QTest::newRow("Light, stopped, restarted at P/N")
        << QStringList { "engine.start", "load = Light", "wait = 3500", "engine.stop", "wait = 3000" } << 0
        << std::vector<int>(6, Fast);
    QTest::newRow("High, stopped, D/R chosen, restarted") << QStringList { "engine.start", "load = High",
        "wait = 3500", "engine.stop", "wait = 3000", "gear = D/R" }
                                                          << 0 << std::vector<int>(11, Slow);
    // The group takes a choice before the first start; the start drives the rams to it.
    QTest::newRow("High chosen before the first start")
        << QStringList { "load = High" } << 22 << std::vector<int>(11, Fast);
    QTest::newRow("Light chosen before the first start")
        << QStringList { "load = Light" } << 12 << std::vector<int>(6, Fast);
    // Rams that stand at the item: the start moves them not at all.
    QTest::newRow("Empty at rest") << QStringList {} << 0 << std::vector<int> {};
    QTest::newRow("Empty, stopped, restarted") << QStringList { "engine.start", "wait = 3500", "engine.stop",
        "wait = 3000" } << 0 << std::vector<int> {};
}

// The start brings the rams in line with the boot-load item it finds, as it brings the levelling in line with
// the gear and doors items, at the pace of the levelling it has just set.
void tst_Supply::startBringsTheRamsToTheBootLoadItem()
{
    QFETCH(QStringList, before);
    QFETCH(int, height);
    QFETCH(std::vector<int>, loadPauses);
    Model model;
    TfrmMain *f = model.frm;
    perform(model, before);
    QVERIFY(!f->EngineRunning);
    const int item = f->BootLoad->ItemIndex();
    const auto markers = model.allMarkerPositions();
    model.clock.clearSleeps();

    perform(model, { "engine.start" });

    QCOMPARE(f->BootLoad->ItemIndex(), item);
    QCOMPARE(f->BootLoadLevel, item);
    QCOMPARE(f->RightRamPiston->Height(), height);
    QCOMPARE(f->LeftRamPiston->Height(), height);
    std::vector<int> pauses; // the levelling's own passes do not pause
    for (int pause : model.clock.sleeps()) {
        if (pause > 0)
            pauses.push_back(pause);
    }
    QCOMPARE(pauses, loadPauses);
    const auto moved = Model::movedPipes(markers, model.allMarkerPositions());
    QCOMPARE(std::find(moved.begin(), moved.end(), Pipe::RightHCVToRam) != moved.end(), !loadPauses.empty());
}

// A slow load still under way when a stop puts the group on "Empty": the restart, in the load's pauses,
// drives the rams down to the item, and the load gives way instead of ending at its own level.
void tst_Supply::startOvertakesALoadUnderWay()
{
    Model model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "gear = D/R", "wait = 3500" }); // slow levelling: 300 ms a step
    model.clock.scheduleAfter(400, [&] { model.click(f->btnStartEngine); }); // two steps in: stopped
    model.clock.scheduleAfter(1000, [&] { model.click(f->btnStartEngine); }); // inside the bleed-down
    perform(model, { "load = Light" });
    model.clock.advance(5000);
    QVERIFY(f->EngineRunning);
    QCOMPARE(f->BootLoad->ItemIndex(), 0);
    QCOMPARE(f->BootLoadLevel, 0);
    QCOMPARE(f->RightRamPiston->Height(), 0);
    QCOMPARE(f->LeftRamPiston->Height(), 0);
}

void tst_Supply::pushBrakes_data()
{
    QTest::addColumn<int>("acc");
    QTest::addColumn<int>("system");
    // After each click: accumulator, system pressure, lamps lit.
    QTest::addColumn<QList<int>>("accAfter");
    QTest::addColumn<QList<int>>("systemAfter");
    QTest::addColumn<QList<bool>>("litAfter");

    QTest::newRow("from static: lamps light below 500")
        << 1000 << 1000 << QList<int> { 1000, 1000, 1000, 1000, 1000 } << QList<int> { 700, 400, 100, 0, 0 }
        << QList<bool> { false, true, true, true, true };
    QTest::newRow("odd system pressure clamped at 0")
        << 1000 << 950 << QList<int> { 1000, 1000, 1000, 1000 } << QList<int> { 650, 350, 50, 0 }
        << QList<bool> { false, true, true, true };
    QTest::newRow("accumulator 1100 clamped at 1000")
        << 1100 << 2500 << QList<int> { 1000, 1000 } << QList<int> { 2200, 1900 }
        << QList<bool> { false, false };
    QTest::newRow("accumulator 1200 clamped at 1000")
        << 1200 << 2500 << QList<int> { 1000 } << QList<int> { 2200 } << QList<bool> { false };
    QTest::newRow("accumulator 1600 in two pushes")
        << 1600 << 2500 << QList<int> { 1300, 1000, 1000 } << QList<int> { 2200, 1900, 1600 }
        << QList<bool> { false, false, false };
}

void tst_Supply::pushBrakes()
{
    QFETCH(int, acc);
    QFETCH(int, system);
    QFETCH(QList<int>, accAfter);
    QFETCH(QList<int>, systemAfter);
    QFETCH(QList<bool>, litAfter);
    Model model;
    TfrmMain *f = model.frm;
    setPressures(f, acc, system);

    for (int push = 0; push < accAfter.size(); ++push) {
        model.click(f->btnPushPedal);
        verifyDisplays(f, accAfter[push], systemAfter[push]);
        QVERIFY2(litAfter[push] ? lampsLit(f) : lampsOut(f), QByteArray::number(push + 1));
    }
    QCOMPARE(f->btnPushPedal->text(), QStringLiteral("Push brakes 30 times"));
    QVERIFY(f->btnPushPedal->isEnabled());
}

void tst_Supply::pushBrakesLeavesFloorsAlone()
{
    Model model;
    TfrmMain *f = model.frm;
    // Pressures at or below their floors, with gauges that still show 1000: a rewrite would show.
    f->AccPressure = 900;
    f->SystemPressure = -200;
    model.click(f->btnPushPedal);

    QCOMPARE(f->AccPressure, 900);
    QCOMPARE(f->SystemPressure, -200);
    QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("1000"));
    QCOMPARE(f->lblSystemPressure->text(), QStringLiteral("1000"));
    QCOMPARE(f->FrontAcc->Width(), 10);
    QVERIFY(lampsOut(f)); // no lamp test either
}

void tst_Supply::returnFlowAfterPush_data()
{
    QTest::addColumn<quint32>("tickBase");

    QTest::newRow("tick counter from 0") << quint32(0);
    QTest::newRow("tick counter wraps inside the second") << quint32(0xFFFFFFFFu - 450);
    QTest::newRow("tick counter passes the signed limit") << quint32(0x7FFFFFFFu - 450);
}

void tst_Supply::returnFlowAfterPush()
{
    QFETCH(quint32, tickBase);
    Model model;
    TfrmMain *f = model.frm;
    model.clock.setTickBase(tickBase);
    model.click(f->btnPushPedal);
    QVERIFY(f->PushBrakesTimer->Enabled());
    QCOMPARE(quint32(f->PushStartTime), tickBase + quint32(model.clock.now()));

    // Ticks at 200 .. 800 ms step the return pipes; the tick at 1000 ms ends the animation.
    for (int tick = 1; tick <= 5; ++tick) {
        const auto before = model.allMarkerPositions();
        model.clock.advance(200);
        const auto moved = Model::movedPipes(before, model.allMarkerPositions());
        QVERIFY2(moved == (tick <= 4 ? sorted(ReturnPipes) : std::vector<Pipe> {}), QByteArray::number(tick));
    }
    QVERIFY(!f->PushBrakesTimer->Enabled());
    const auto after = model.allMarkerPositions();
    model.clock.advance(2000);
    QVERIFY(Model::movedPipes(after, model.allMarkerPositions()).empty());
}

void tst_Supply::pushBrakesWithEngineRunning()
{
    Model model;
    TfrmMain *f = model.frm;
    model.click(f->btnStartEngine);
    QVERIFY(!f->btnPushPedal->isEnabled());
    const qint32 startTime = f->PushStartTime;

    // The button is disabled; the handler itself must ignore a push too.
    model.clock.advance(100);
    f->btnPushPedalClick(f->btnPushPedal);
    QCOMPARE(f->AccPressure, 1000);
    QCOMPARE(f->SystemPressure, 1000);
    QVERIFY(lampsOut(f));
    QVERIFY(!f->PushBrakesTimer->Enabled());
    QCOMPARE(f->PushStartTime, startTime);
}

// The controls a user may work follow the engine: a start frees the brake and the boot load and locks the
// push button; a stop locks the boot load, frees the push button and shows every group at its first item.
void tst_Supply::controlsFollowTheEngine_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("pushEnabled");
    QTest::addColumn<bool>("brakeEnabled");
    QTest::addColumn<bool>("loadEnabled");
    QTest::addColumn<int>("loadItem");
    QTest::addColumn<int>("doorsItem");
    QTest::addColumn<int>("gearItem");

    QTest::newRow("started") << QStringList { "engine.start" } << "Stop engine"
                             << "Engine running" << false << true << true << 0 << 0 << 0;
    QTest::newRow("stopped with a high load, open doors and D/R")
        << QStringList { "engine.start", "load = High", "doors = Open", "gear = D/R", "engine.stop" }
        << "Start engine"
        << "Engine stopped" << true << true << false << 0 << 0 << 0;
    QTest::newRow("started again after a stop")
        << QStringList { "engine.start", "load = Light", "engine.stop", "engine.start" } << "Stop engine"
        << "Engine running" << false << true << true << 0 << 0 << 0;
    QTest::newRow("brake chosen while stopped, then started")
        << QStringList { "brake = Soft", "engine.start" } << "Stop engine"
        << "Engine running" << false << true << true << 0 << 0 << 0;
}

void tst_Supply::controlsFollowTheEngine()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(bool, pushEnabled);
    QFETCH(bool, brakeEnabled);
    QFETCH(bool, loadEnabled);
    QFETCH(int, loadItem);
    QFETCH(int, doorsItem);
    QFETCH(int, gearItem);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, steps);

    QCOMPARE(f->btnStartEngine->text(), button);
    QCOMPARE(f->lblEngineRuns->text(), caption);
    QCOMPARE(f->btnPushPedal->isEnabled(), pushEnabled);
    QCOMPARE(f->BrakePedal->isEnabled(), brakeEnabled);
    QCOMPARE(f->BootLoad->isEnabled(), loadEnabled);
    QCOMPARE(f->BootLoad->ItemIndex(), loadItem);
    QVERIFY(f->BootLoad->button(loadItem)->isChecked());
    QCOMPARE(f->Doors->ItemIndex(), doorsItem);
    QVERIFY(f->Doors->button(doorsItem)->isChecked());
    QCOMPARE(f->rgrGear->ItemIndex(), gearItem);
    QVERIFY(f->rgrGear->button(gearItem)->isChecked());
}

// A push lights the lamps only when it leaves the system pressure below 500: exactly 500 keeps them dark.
void tst_Supply::pushLightsLampsBelow500_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("systemAfter");
    QTest::addColumn<bool>("lit");

    QTest::newRow("leaves 501") << 801 << 501 << false;
    QTest::newRow("leaves exactly 500") << 800 << 500 << false;
    QTest::newRow("leaves 499") << 799 << 499 << true;
}

void tst_Supply::pushLightsLampsBelow500()
{
    QFETCH(int, system);
    QFETCH(int, systemAfter);
    QFETCH(bool, lit);
    Model model;
    TfrmMain *f = model.frm;
    setPressures(f, 1000, system);
    model.click(f->btnPushPedal);
    verifyDisplays(f, 1000, systemAfter);
    QVERIFY(lit ? lampsLit(f) : lampsOut(f));
}

// Full accumulators spill back to the reservoir on each tick; once a brake has drawn the pressure below
// 2500 the next tick raises it again and nothing spills.
void tst_Supply::spillOnlyWhileFull_data()
{
    QTest::addColumn<QStringList>("afterFull");
    QTest::addColumn<int>("acc");
    QTest::addColumn<bool>("full");

    QTest::newRow("held full") << QStringList {} << 2500 << true;
    QTest::newRow("after hard braking") << QStringList { "brake = Hard" } << 2100 << false;
    QTest::newRow("after soft braking") << QStringList { "brake = Soft" } << 2300 << false;
    QTest::newRow("braked and released") << QStringList { "brake = Hard", "brake = Off" } << 2100 << false;
}

void tst_Supply::spillOnlyWhileFull()
{
    QFETCH(QStringList, afterFull);
    QFETCH(int, acc);
    QFETCH(bool, full);
    SilentModel model;
    TfrmMain *f = model.frm;
    // Gear in D/R: slow levelling, no trembling signal markers.
    perform(model, { "gear = D/R", "engine.start" });
    const qint64 started = model.clock.now();
    for (int tick = 0; tick < 16; ++tick)
        model.clock.advance(PumpTickMs);
    QVERIFY(f->AccumulatorsFull);
    perform(model, afterFull);

    // Up to the 17th pump tick (a soft application's pauses end before it).
    const auto before = model.allMarkerPositions();
    model.clock.advance(started + 17 * PumpTickMs - model.clock.now());
    QCOMPARE(f->AccPressure, acc);
    QCOMPARE(f->AccumulatorsFull, full);
    const auto moved = Model::movedPipes(before, model.allMarkerPositions());
    for (Pipe pipe : ReturnPipes)
        QVERIFY2((std::find(moved.begin(), moved.end(), pipe) != moved.end()) == full, rowOf(pipe).name);
}

QTEST_MAIN(tst_Supply)
#include "tst_supply.moc"
