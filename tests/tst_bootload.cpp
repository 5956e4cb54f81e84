// Boot load: the rams driven between the three loads, the pace of levelling, and clicks during a load.
#include "support/messageprobe.h"
#include "support/model.h"
#include "support/pipesets.h"

#include <QTest>

using enum Pipe;
using enum BootLoadItem;

namespace {

const PipeSet LoadingFlow = { RearValveToRatTrap1, RearAccToHCV, RearAccToRightHCV1, RearAccToRightHCV2,
    RightHCVToRam, RearAccToLeftHCV1, RearAccToLeftHCV2, LeftHCVToRam };
const PipeSet UnloadingFlow = { RightHCVToRam, LeftHCVToRam, RightHCVReturn1, RightHCVReturn2, LeftHCVReturn1,
    LeftHCVReturn2, HCVToReservoir, RearRatTrapToReservoir4 };
// Pipes of the unloading flow that the loading flow leaves alone, and the other way round.
const PipeSet ReturnOnly = { RightHCVReturn1, RightHCVReturn2, LeftHCVReturn1, LeftHCVReturn2, HCVToReservoir,
    RearRatTrapToReservoir4 };
const PipeSet SupplyOnly = { RearValveToRatTrap1, RearAccToHCV, RearAccToRightHCV1, RearAccToRightHCV2,
    RearAccToLeftHCV1, RearAccToLeftHCV2 };

constexpr int SlowPause = 300;
constexpr int FastPause = 20;

// The engine and levelling handlers are not part of this suite: set the state they leave.
void runEngine(Model &model, bool slowLevelling)
{
    model.frm->EngineRunning = true;
    model.frm->SlowLevelling = slowLevelling;
    model.frm->FastLevelling = !slowLevelling;
}

// A selection that BootLoadClick ignores, as made while the engine is stopped.
void chooseWithEngineStopped(Model &model, int load)
{
    const bool running = model.frm->EngineRunning;
    model.frm->EngineRunning = false;
    model.choose(model.frm->BootLoad, load);
    model.frm->EngineRunning = running;
}

int pistonHeight(const Model &model)
{
    return model.frm->RightRamPiston->Height();
}

bool movedAny(const PipeSet &moved, const PipeSet &pipes)
{
    return std::any_of(pipes.begin(), pipes.end(),
        [&](Pipe pipe) { return std::find(moved.begin(), moved.end(), pipe) != moved.end(); });
}

} // namespace

class tst_BootLoad : public QObject {
    Q_OBJECT
private slots:
    void changeOfLoad_data();
    void changeOfLoad();
    void flowDirections_data();
    void flowDirections();
    void engineStoppedIgnoresSelection_data();
    void engineStoppedIgnoresSelection();
    void sameLevelAgain_data();
    void sameLevelAgain();
    void doorOpenedDuringSlowLoad();
    void clickDuringLoad_data();
    void clickDuringLoad();
    void pistonsMoveStepByStep_data();
    void pistonsMoveStepByStep();
};

void tst_BootLoad::changeOfLoad_data()
{
    QTest::addColumn<QList<int>>("path"); // loads chosen before, from Empty
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("heightBefore");
    QTest::addColumn<int>("steps");
    QTest::addColumn<PipeSet>("flow");
    QTest::addColumn<int>("heightAfter");
    QTest::addColumn<bool>("slow");

    struct Row {
        const char *name;
        QList<int> path;
        int to, heightBefore, steps;
        PipeSet flow;
        int heightAfter;
    };
    const Row rows[] = {
        { "Empty to Light", {}, int(Light), 0, 6, LoadingFlow, 12 },
        { "Empty to High", {}, int(High), 0, 11, LoadingFlow, 22 },
        { "Light (12) to High", { int(Light) }, int(High), 12, 6, LoadingFlow, 22 },
        { "Light (10) to High", { int(High), int(Light) }, int(High), 10, 6, LoadingFlow, 22 },
        { "Light (12) to Empty", { int(Light) }, int(Empty), 12, 6, UnloadingFlow, 0 },
        { "Light (10) to Empty", { int(High), int(Light) }, int(Empty), 10, 6, UnloadingFlow, 0 },
        { "High to Light", { int(High) }, int(Light), 22, 6, UnloadingFlow, 10 },
        { "High to Empty", { int(High) }, int(Empty), 22, 11, UnloadingFlow, 0 },
    };
    for (const Row &row : rows) {
        for (bool slow : { true, false }) {
            QTest::addRow("%s, %s levelling", row.name, slow ? "slow" : "fast")
                << row.path << row.to << row.heightBefore << row.steps << row.flow << row.heightAfter << slow;
        }
    }
}

void tst_BootLoad::changeOfLoad()
{
    QFETCH(QList<int>, path);
    QFETCH(int, to);
    QFETCH(int, heightBefore);
    QFETCH(int, steps);
    QFETCH(PipeSet, flow);
    QFETCH(int, heightAfter);
    QFETCH(bool, slow);

    Model model;
    TfrmMain *f = model.frm;
    runEngine(model, slow);
    for (int load : path)
        model.choose(f->BootLoad, load);
    QCOMPARE(pistonHeight(model), heightBefore);
    model.clock.clearSleeps();
    const auto before = model.allMarkerPositions();

    model.choose(f->BootLoad, to);

    QCOMPARE(pipeNames(Model::movedPipes(before, model.allMarkerPositions())), pipeNames(flow));
    QCOMPARE(model.clock.sleeps(), std::vector<int>(std::size_t(steps), slow ? SlowPause : FastPause));
    QCOMPARE(pistonHeight(model), heightAfter);
    QCOMPARE(f->LeftRamPiston->Height(), heightAfter);
    QCOMPARE(f->BootLoadLevel, to);
}

void tst_BootLoad::flowDirections_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QList<int>>("directions"); // FlowDirection per pipe of the flow, in table order

    using enum FlowDirection;
    QTest::newRow("loading") << true
                             << QList<int> { int(Down), int(Right), int(Up), int(Left), int(Right), int(Down),
                                    int(Left), int(Right) };
    QTest::newRow("unloading") << false
                               << QList<int> { int(Left), int(Left), int(Left), int(Down), int(Left), int(Up),
                                      int(Left), int(Up) };
}

// One step of each flow from the markers' starting places.
void tst_BootLoad::flowDirections()
{
    QFETCH(bool, loading);
    QFETCH(QList<int>, directions);

    Model model;
    const auto before = model.allMarkerPositions();
    if (loading)
        model.frm->MoveHighPressureHCBubbles();
    else
        model.frm->ReverseHCBubbles();
    const auto after = model.allMarkerPositions();

    const PipeSet &flow = loading ? LoadingFlow : UnloadingFlow;
    QCOMPARE(pipeNames(Model::movedPipes(before, after)), pipeNames(flow));
    for (std::size_t i = 0; i < flow.size(); ++i)
        QVERIFY2(firstMarkerShift(before, after, flow[i]) == oneStep(FlowDirection(directions[qsizetype(i)])),
            rowOf(flow[i]).name);
}

void tst_BootLoad::engineStoppedIgnoresSelection_data()
{
    QTest::addColumn<int>("load");
    QTest::newRow("Light") << int(Light);
    QTest::newRow("High") << int(High);
}

void tst_BootLoad::engineStoppedIgnoresSelection()
{
    QFETCH(int, load);
    Model model;
    const auto before = model.allMarkerPositions();

    model.choose(model.frm->BootLoad, load);

    QCOMPARE(model.frm->BootLoad->ItemIndex(), load);
    QCOMPARE(model.frm->BootLoadLevel, 0);
    QCOMPARE(pistonHeight(model), 0);
    QVERIFY(model.clock.sleeps().empty());
    QVERIFY(Model::movedPipes(before, model.allMarkerPositions()).empty());
}

void tst_BootLoad::sameLevelAgain_data()
{
    QTest::addColumn<QList<int>>("path"); // loads chosen with the engine running, from Empty
    QTest::addColumn<int>("load"); // chosen again after a selection the stopped engine ignored
    QTest::addColumn<PipeSet>("flow");
    QTest::addColumn<int>("height");

    // Light at Light: the pauses only.
    QTest::newRow("Light at Light") << QList<int> { int(Light) } << int(Light) << PipeSet {} << 12;
    // The two counts the neighbouring cases leave open: six steps, as long as a change of one level.
    QTest::newRow("Empty at Empty") << QList<int> {} << int(Empty) << UnloadingFlow << 0;
    QTest::newRow("High at High") << QList<int> { int(High) } << int(High) << LoadingFlow << 22;
}

void tst_BootLoad::sameLevelAgain()
{
    QFETCH(QList<int>, path);
    QFETCH(int, load);
    QFETCH(PipeSet, flow);
    QFETCH(int, height);

    Model model;
    TfrmMain *f = model.frm;
    runEngine(model, true);
    for (int step : path)
        model.choose(f->BootLoad, step);
    // What an engine stop and restart leaves: the group moved on, the rams and the level did not.
    chooseWithEngineStopped(model, load == int(Light) ? int(Empty) : int(Light));
    QCOMPARE(f->BootLoadLevel, load);
    model.clock.clearSleeps();
    const auto before = model.allMarkerPositions();

    model.choose(f->BootLoad, load);

    QCOMPARE(model.clock.sleeps(), std::vector<int>(6, SlowPause));
    QCOMPARE(pipeNames(Model::movedPipes(before, model.allMarkerPositions())), pipeNames(flow));
    QCOMPARE(pistonHeight(model), height);
    QCOMPARE(f->BootLoadLevel, load);
}

void tst_BootLoad::doorOpenedDuringSlowLoad()
{
    Model model;
    TfrmMain *f = model.frm;
    runEngine(model, true);
    // Delivered in the message processing after the second pause: the switch to fast levelling, as an
    // opened door makes it.
    model.clock.scheduleAt(450, [f] {
        f->SlowLevelling = false;
        f->FastLevelling = true;
    });

    model.choose(f->BootLoad, High);

    std::vector<int> expected { SlowPause, SlowPause };
    expected.resize(11, FastPause);
    QCOMPARE(model.clock.sleeps(), expected);
    QCOMPARE(pistonHeight(model), 22);
    QCOMPARE(f->BootLoadLevel, 2);
}

void tst_BootLoad::clickDuringLoad_data()
{
    QTest::addColumn<QList<int>>("before"); // loads reached before, in slow levelling
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("heightAtInner"); // after the outer click's third step
    QTest::addColumn<int>("height"); // where the inner click leaves the pistons, and they stay
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("returnFlows");

    // The outer load ends at the inner click; the inner one runs from the heights the outer reached.
    QTest::newRow("Light inside Empty to High")
        << QList<int> {} << int(High) << int(Light) << 6 << 12 << 3 + 6 << false;
    QTest::newRow("High inside Empty to Light")
        << QList<int> {} << int(Light) << int(High) << 6 << 22 << 3 + 11 << false;
    QTest::newRow("Empty inside Empty to High")
        << QList<int> {} << int(High) << int(Empty) << 6 << 0 << 3 + 6 << true;
    QTest::newRow("Light inside High to Empty")
        << QList<int> { int(High) } << int(Empty) << int(Light) << 16 << 10 << 3 + 6 << true;
    QTest::newRow("High inside High to Empty")
        << QList<int> { int(High) } << int(Empty) << int(High) << 16 << 22 << 3 + 6 << true;
    // Above the heights of Light, the Light branch lowers the pistons as it does from High.
    QTest::newRow("Light inside Light to High")
        << QList<int> { int(Light) } << int(High) << int(Light) << 18 << 10 << 3 + 6 << true;
    QTest::newRow("Empty inside Light to High")
        << QList<int> { int(Light) } << int(High) << int(Empty) << 18 << 0 << 3 + 11 << true;
}

// A later choice wins: the group, BootLoadLevel and the pistons agree once both clicks have returned.
void tst_BootLoad::clickDuringLoad()
{
    QFETCH(QList<int>, before);
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, heightAtInner);
    QFETCH(int, height);
    QFETCH(int, pauses);
    QFETCH(bool, returnFlows);

    Model model;
    TfrmMain *f = model.frm;
    runEngine(model, true);
    for (int load : before)
        model.choose(f->BootLoad, load);
    model.clock.clearSleeps();
    const auto markersBefore = model.allMarkerPositions();
    int heightAfterInner = -1;
    int seenAtInner = -1;
    model.clock.scheduleAfter(700, [&] { // after the third pause, which ends 900 ms after the outer click
        seenAtInner = pistonHeight(model);
        model.choose(f->BootLoad, inner);
        heightAfterInner = pistonHeight(model);
    });

    model.choose(f->BootLoad, outer);

    QCOMPARE(seenAtInner, heightAtInner);
    QCOMPARE(heightAfterInner, height);
    QCOMPARE(f->BootLoad->ItemIndex(), inner);
    QCOMPARE(f->BootLoadLevel, inner);
    QCOMPARE(pistonHeight(model), height);
    QCOMPARE(model.clock.sleeps(), std::vector<int>(std::size_t(pauses), SlowPause));
    const PipeSet moved = Model::movedPipes(markersBefore, model.allMarkerPositions());
    QCOMPARE(movedAny(moved, ReturnOnly), returnFlows);
    // Nothing is left to finish: choosing the inner load's neighbour runs from where the pistons stand.
    model.clock.advance(2000);
    QCOMPARE(pistonHeight(model), height);
    QCOMPARE(f->BootLoadLevel, inner);
}

// The pistons move 2 pixels a step, both together, so that the rams rise and sink visibly: each height in
// turn, from the one the change starts at.
void tst_BootLoad::pistonsMoveStepByStep_data()
{
    QTest::addColumn<QList<int>>("path"); // loads chosen before, from Empty
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("heights");

    QTest::newRow("Empty to Light") << QList<int> {} << int(Light) << QList<int> { 2, 4, 6, 8, 10, 12 };
    QTest::newRow("Empty to High") << QList<int> {} << int(High)
                                   << QList<int> { 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22 };
    QTest::newRow("Light to High") << QList<int> { int(Light) } << int(High)
                                   << QList<int> { 14, 16, 18, 20, 22 };
    QTest::newRow("High to Light") << QList<int> { int(High) } << int(Light)
                                   << QList<int> { 20, 18, 16, 14, 12, 10 };
    QTest::newRow("Light to Empty") << QList<int> { int(Light) } << int(Empty)
                                    << QList<int> { 10, 8, 6, 4, 2, 0 };
    QTest::newRow("High to Empty") << QList<int> { int(High) } << int(Empty)
                                   << QList<int> { 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0 };
}

void tst_BootLoad::pistonsMoveStepByStep()
{
    QFETCH(QList<int>, path);
    QFETCH(int, to);
    QFETCH(QList<int>, heights);
    Model model;
    TfrmMain *f = model.frm;
    runEngine(model, false);
    for (int load : path)
        model.choose(f->BootLoad, load);
    QList<int> seen { pistonHeight(model) };
    bool together = true;
    const auto look = [&] {
        const int height = pistonHeight(model);
        together = together && f->LeftRamPiston->Height() == height;
        if (height != seen.last())
            seen << height;
    };
    MessageProbe probe(look);
    model.choose(f->BootLoad, to);
    probe.stop();
    look(); // the height the change ended at
    seen.removeFirst();
    QCOMPARE(seen, heights);
    QVERIFY(together);
}

QTEST_MAIN(tst_BootLoad)
#include "tst_bootload.moc"
