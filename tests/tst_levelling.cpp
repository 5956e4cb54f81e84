// The levelling mode: doors, gear, the solenoid valve, its wires and the trembling signal pressure.
#include "support/markersnapshot.h"
#include "support/messageprobe.h"
#include "support/model.h"
#include "support/pipesets.h"
#include "support/script.h"

#include "toolkit/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Drives the application's main window through scripted steps and checks how doors, gear and
// engine together decide between fast and slow levelling. Each test builds its own model, brings
// it to a starting state, takes what it needs to compare, makes the change under test and then
// checks flags, wire colours, light, timer, message boxes and marker positions. Time comes from
// the model's clock, so timer ticks and message boxes fall at exact moments. Probes that run
// during message processing watch the animation while a handler is still busy, and have to be in
// place before the step they observe. The metatype declaration lets pipes be used as values in
// data rows.
Q_DECLARE_METATYPE(Pipe)

namespace {

// The exact set of pipes a switch to slow levelling moves. The four solenoid signal pipes at the
// end move on a switch to fast levelling too, in the opposite direction, so movement there does
// not tell by itself which mode ran.
const std::vector<Pipe> DrainPipes = {
    Pipe::RearRatTrapToReservoir4,
    Pipe::HCVToReservoir,
    Pipe::HCVToLPRestrictor,
    Pipe::SolenoidToLPRestrictor,
    Pipe::SolenoidSignal1,
    Pipe::SolenoidSignal2,
    Pipe::SolenoidSignal3,
    Pipe::SolenoidSignal4,
};

// Both pictures are asked, so a half-done switch that shows the two at once does not count as lit.
bool interiorLightLit(const TfrmMain *f)
{
    return f->InteriorLightsOn->isVisible() && !f->InteriorLightsOff->isVisible();
}

tk::TColor doorWireColor(TfrmMain *f)
{
    return f->InteriorLightsWireColor;
}

tk::TColor gearWireColor(TfrmMain *f)
{
    return f->GearShiftWireColor;
}

// The levelling mode shows the same in flags, solenoid colour and caption.
void verifyMode(const TfrmMain *f, bool fast)
{
    // A failing QCOMPARE returns from this helper only. The calling test carries on with its next
    // line, although the failure is already recorded.
    QCOMPARE(f->FastLevelling, fast);
    // The two flags are stored separately and have to stay opposites, so a handler that sets one
    // must also set the other.
    QCOMPARE(f->SlowLevelling, !fast);
    QCOMPARE(f->SolenoidColor, fast ? tk::clRed : tk::clSilver);
    QCOMPARE(f->lblLevelling->text(), fast ? QStringLiteral("Fast") : QStringLiteral("Slow"));
}

// Every signal pipe's markers stand one step away in the middle snapshot and back where they were in
// the last. A marker that runs past an end of its pipe is put back beyond the other end, so a step
// of more than 2 pixels is that jump and the marker is left out; every pipe keeps some that tremble.
bool trembles(const std::vector<std::vector<int>> &first, const std::vector<std::vector<int>> &middle,
    const std::vector<std::vector<int>> &last)
{
    // All three snapshots must list the pipes in the order of SignalPipes, with the same number of
    // markers per pipe, as they are indexed side by side. A marker at 40, 42, 40 counts as
    // trembling; 40, 42, 44 fails because the second step does not undo the first; 40, 40, 40
    // fails because nothing moved.
    for (std::size_t k = 0; k < SignalPipes.size(); ++k) {
        int trembling = 0;
        for (std::size_t i = 0; i < first[k].size(); ++i) {
            const int out = middle[k][i] - first[k][i];
            const int back = last[k][i] - middle[k][i];
            if (std::abs(out) > 2 || std::abs(back) > 2)
                continue;
            if (std::abs(out) != 2 || back != -out)
                return false;
            ++trembling;
        }
        // Without this, a pipe whose markers were all left out as jumps would pass with nothing
        // checked.
        if (trembling == 0)
            return false;
    }
    return true;
}

// Counts the rounds of message processing in which any of the pipes' markers stand elsewhere than
// in the round before: one per pass of an animation that moves them.
class PassCounter {
public:
    // The start positions are read from the member pipes_, since the parameter has been moved from
    // by then. The probe's callback holds this, so the counter must stay where it was built for as
    // long as the probe runs.
    PassCounter(const Model &model, std::vector<Pipe> pipes)
        : model_(model)
        , pipes_(std::move(pipes))
        , last_(positionsOf(model, pipes_))
        , probe_([this] { look(); })
    {
    }
    int passes() const { return passes_; }
    // The tests call this before reading the count, so that message processing during the later
    // checks cannot add to it.
    void stop() { probe_.stop(); }

private:
    // Compares with the previous round and not with the start, so a marker that goes out and comes
    // back counts as two passes. Several moves between two rounds count as one, and a round
    // without movement adds nothing.
    void look()
    {
        auto now = positionsOf(model_, pipes_);
        if (now != last_)
            ++passes_;
        last_ = std::move(now);
    }

    const Model &model_;
    // Has to stay declared before last_, because members are initialised in declaration order and
    // last_ is computed from it.
    std::vector<Pipe> pipes_;
    std::vector<std::vector<int>> last_;
    int passes_ = 0;
    // Declared last so that it starts when the other members are ready and is destroyed before
    // them; its callback uses them all.
    MessageProbe probe_;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The two names have to be changed together, or the
// test loses its rows.
class tst_Levelling : public QObject {
    Q_OBJECT
private slots:
    void decisionTable_data();
    void decisionTable();
    void resultingMode_data();
    void resultingMode();
    void engineStartInParkWithDoorsClosed();
    void engineStartInDriveRunsSlowLevellingTwice();
    void engineStartInDriveWithDoorsRecordedOpen();
    void clicksWithEngineStopped_data();
    void clicksWithEngineStopped();
    void messageBoxWhileSignalTrembles();
    void gearClickSound_data();
    void gearClickSound();
    void trembling();
    void doorOpenedDuringSlowLevelling();
    void levellingFlowDirections_data();
    void levellingFlowDirections();
    void laterChoiceWins_data();
    void laterChoiceWins();
};

// Each row is one click: setup, handler and item say how to get there and what to choose,
// condition confirms the starting state, and the remaining columns are the expected outcome. Item
// 0 is Closed or P/N, item 1 is Open or D/R.
void tst_Levelling::decisionTable_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("condition"); // the flag the handler decides on, as found before the click
    QTest::addColumn<bool>("doorsClosed");
    QTest::addColumn<bool>("gearInPark");
    QTest::addColumn<bool>("lightLit");
    QTest::addColumn<tk::TColor>("doorWire");
    QTest::addColumn<tk::TColor>("gearWire");
    // Tells which pipes the click itself moves, whereas the next column is the mode afterwards. A
    // click can leave the mode fast and still have the action "none", because it was fast already.
    QTest::addColumn<QString>("modeAction"); // "fast", "slow" or "none"
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("hcTimer");
    QTest::addColumn<int>("messages");

    using namespace tk;
    const QStringList slowStart { "gear = D/R", "engine.start" }; // D/R, doors closed
    QTest::newRow("doors open, slow before") << slowStart << "doors" << 1 << "slow" << false << false << true
                                             << clRed << clBlack << "fast" << true << true << 0;
    QTest::newRow("doors open, fast before")
        << QStringList { "engine.start" } << "doors" << 1 << "fast" << false << true << true << clRed << clRed
        << "none" << true << true << 0;
    QTest::newRow("doors closed, gear in P/N")
        << QStringList { "engine.start", "doors = Open" } << "doors" << 0 << "park" << true << true << false
        << clBlack << clRed << "none" << true << true << 0;
    // Opening the doors in D/R had made the mode fast. Closing them removes the only reason for
    // it, so the mode drops to slow and the timer stops.
    QTest::newRow("doors closed, gear in D/R")
        << QStringList { "gear = D/R", "engine.start", "doors = Open" } << "doors" << 0 << "drive" << true
        << false << false << clBlack << clBlack << "slow" << false << false << 0;
    QTest::newRow("gear P/N, slow before") << slowStart << "gear" << 0 << "slow" << true << true << false
                                           << clBlack << clRed << "fast" << true << true << 0;
    // The doors are still open here, so the light stays lit and the door wire red while only the
    // gear wire changes.
    QTest::newRow("gear P/N, fast before")
        << QStringList { "gear = D/R", "engine.start", "doors = Open" } << "gear" << 0 << "fast" << false
        << true << true << clRed << clRed << "none" << true << true << 0;
    QTest::newRow("gear D/R, doors closed")
        << QStringList { "engine.start" } << "gear" << 1 << "closed" << true << false << false << clBlack
        << clBlack << "slow" << false << false << 0;
    // The one row where the mode is fast and the timer is off: the message interrupts the
    // trembling, the gear is applied, and no levelling run starts afterwards.
    QTest::newRow("gear D/R, doors open: message")
        << QStringList { "engine.start", "doors = Open" } << "gear" << 1 << "open" << false << false << true
        << clRed << clBlack << "none" << true << false << 1;
}

void tst_Levelling::decisionTable()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, handler);
    QFETCH(int, item);
    QFETCH(QString, condition);
    QFETCH(bool, doorsClosed);
    QFETCH(bool, gearInPark);
    QFETCH(bool, lightLit);
    QFETCH(tk::TColor, doorWire);
    QFETCH(tk::TColor, gearWire);
    QFETCH(QString, modeAction);
    QFETCH(bool, fast);
    QFETCH(bool, hcTimer);
    QFETCH(int, messages);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, setup);

    // Read before the click, since the handler under test changes these same flags.
    const QMap<QString, bool> conditionHolds {
        { "slow", !f->FastLevelling },
        { "fast", f->FastLevelling },
        { "park", f->GearInPark },
        { "drive", !f->GearInPark },
        { "closed", f->DoorsClosed },
        { "open", !f->DoorsClosed },
    };
    // A condition name that is not in the map yields false, so a misspelt row fails here and does
    // not pass unnoticed.
    QVERIFY(conditionHolds.value(condition));
    // The setup may have raised messages of its own, so only the growth from here on is compared.
    const int messagesBefore = model.clock.modalsClosedByDefault();
    const auto before = model.allMarkerPositions();

    model.choose(handler == QLatin1String("doors") ? f->Doors : f->rgrGear, item);

    QCOMPARE(f->DoorsClosed, doorsClosed);
    QCOMPARE(f->GearInPark, gearInPark);
    QCOMPARE(interiorLightLit(f), lightLit);
    QCOMPARE(doorWireColor(f), doorWire);
    QCOMPARE(gearWireColor(f), gearWire);
    // Vectors compare element by element, hence the sorting. Equality also proves that no other
    // pipe moved, and for "none" that nothing moved at all.
    const std::map<QString, std::vector<Pipe>> movedBy { { "fast", sorted(SignalPipes) },
        { "slow", sorted(DrainPipes) }, { "none", {} } };
    QVERIFY(Model::movedPipes(before, model.allMarkerPositions()) == movedBy.at(modeAction));
    verifyMode(f, fast);
    QCOMPARE(f->HCTimer->Enabled(), hcTimer);
    QCOMPARE(model.clock.modalsClosedByDefault() - messagesBefore, messages);
}

// Here only the end state after a whole sequence matters. Open doors with D/R appear in both
// orders, because the order decides the timer: opening the doors last leaves it running, shifting
// the gear last leaves it stopped.
void tst_Levelling::resultingMode_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("hcTimer");

    QTest::newRow("stopped after open doors and D/R")
        << QStringList { "engine.start", "doors = Open", "gear = D/R", "engine.stop" } << false << false;
    QTest::newRow("running, Closed, D/R") << QStringList { "gear = D/R", "engine.start" } << false << false;
    QTest::newRow("running, Closed, P/N") << QStringList { "engine.start" } << true << true;
    QTest::newRow("running, Open, P/N") << QStringList { "engine.start", "doors = Open" } << true << true;
    QTest::newRow("running, Open, D/R, doors opened last")
        << QStringList { "gear = D/R", "engine.start", "doors = Open" } << true << true;
    QTest::newRow("running, Open, D/R, gear shifted last")
        << QStringList { "engine.start", "doors = Open", "gear = D/R" } << true << false;
    // Going back to P/N does not start the timer again. The mode is still fast, so there is no
    // switch to fast levelling that would do it.
    QTest::newRow("gear shifted last, then P/N: stays without trembling")
        << QStringList { "engine.start", "doors = Open", "gear = D/R", "gear = P/N" } << true << false;
}

void tst_Levelling::resultingMode()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, fast);
    QFETCH(bool, hcTimer);
    SilentModel model;
    perform(model, steps);
    verifyMode(model.frm, fast);
    QCOMPARE(model.frm->HCTimer->Enabled(), hcTimer);
}

void tst_Levelling::engineStartInParkWithDoorsClosed()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    // Set up before the click, because the passes run inside the click handler and are over when
    // it returns.
    PassCounter signalPasses(model, SignalPipes);
    const auto before = model.allMarkerPositions();
    model.click(f->btnStartEngine);
    signalPasses.stop();

    QVERIFY(Model::movedPipes(before, model.allMarkerPositions()) == sorted(SignalPipes));
    // One levelling run takes four passes; the tests of slow levelling build on the same number.
    QCOMPARE(signalPasses.passes(), 4);
    QVERIFY(model.clock.sleeps().empty()); // no click sound
    verifyMode(f, true);
    QVERIFY(f->HCTimer->Enabled());
    QCOMPARE(gearWireColor(f), tk::clRed);
    QCOMPARE(doorWireColor(f), tk::clBlack);
    QVERIFY(f->GearInPark && f->DoorsClosed);
}

// Starting the engine applies the gear and then the doors. In D/R with the doors closed each of
// them levels slowly, which moves the drain pipes twice.
void tst_Levelling::engineStartInDriveRunsSlowLevellingTwice()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    model.choose(f->rgrGear, GearItem::Drive);
    PassCounter drainPasses(model, DrainPipes);
    model.click(f->btnStartEngine);
    drainPasses.stop();

    // Two runs of four passes. A single shift to D/R gives four, as doorOpenedDuringSlowLevelling
    // counts.
    QCOMPARE(drainPasses.passes(), 8);
    verifyMode(f, false);
    QVERIFY(!f->HCTimer->Enabled());
    QCOMPARE(gearWireColor(f), tk::clBlack);
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);
}

// Covers the state in which the doors group and the recorded flag disagree: the group shows Closed
// while DoorsClosed is still false. The next engine start has to bring the two together again.
void tst_Levelling::engineStartInDriveWithDoorsRecordedOpen()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "doors = Open", "engine.stop" });
    // The stop showed the groups as P/N and Closed but kept the doors recorded open.
    QCOMPARE(SelectedItem<DoorsItem>(f->Doors), DoorsItem::Closed);
    QVERIFY(!f->DoorsClosed);
    perform(model, { "gear = D/R" });
    // With the engine stopped the shift to D/R raises no message, even though the doors are
    // recorded open. The message comes only at the engine start below.
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);

    perform(model, { "engine.start" });

    // The gear judged the doors as recorded; then the doors handler closed them and levelled slowly.
    QCOMPARE(model.clock.modalsClosedByDefault(), 1);
    QVERIFY(f->DoorsClosed && !f->GearInPark);
    verifyMode(f, false);
    QVERIFY(!f->HCTimer->Enabled());
}

void tst_Levelling::clicksWithEngineStopped_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::newRow("fresh window") << QStringList {};
    QTest::newRow("after a run with the doors open")
        << QStringList { "engine.start", "doors = Open", "engine.stop" };
}

// With the engine stopped, choices may change what the groups show but nothing behind them. The
// test therefore compares with values taken just before the clicks and not with fixed ones, as the
// second row starts with the doors recorded open.
void tst_Levelling::clicksWithEngineStopped()
{
    QFETCH(QStringList, before);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, before);
    const bool doorsClosed = f->DoorsClosed;
    const bool gearInPark = f->GearInPark;
    const tk::TColor doorWire = doorWireColor(f);
    const tk::TColor gearWire = gearWireColor(f);
    model.clock.clearSleeps();
    const int messages = model.clock.modalsClosedByDefault();
    const auto positions = model.allMarkerPositions();

    // Chooses each item of both groups at least once and ends on D/R, so a handler that acted on
    // the last choice would leave GearInPark changed.
    perform(model, { "doors = Open", "gear = D/R", "doors = Closed", "gear = P/N", "gear = D/R" });

    QVERIFY(model.clock.sleeps().empty());
    QCOMPARE(model.clock.modalsClosedByDefault(), messages);
    QCOMPARE(f->DoorsClosed, doorsClosed);
    QCOMPARE(f->GearInPark, gearInPark);
    QCOMPARE(doorWireColor(f), doorWire);
    QCOMPARE(gearWireColor(f), gearWire);
    // In the second row the doors are recorded open at this point and the light is off all the
    // same, so the light cannot be derived from DoorsClosed while the engine is stopped.
    QVERIFY(!interiorLightLit(f));
    verifyMode(f, false);
    QVERIFY(!f->HCTimer->Enabled());
    QVERIFY(Model::movedPipes(positions, model.allMarkerPositions()).empty());
}

// The shift to D/R with open doors waits in a message box. Callbacks scheduled on the clock look
// at the window during that wait, which the test itself cannot do because its own call has not
// returned yet.
void tst_Levelling::messageBoxWhileSignalTrembles()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "doors = Open" }); // HCTimer ticks from now on, every 100 ms
    const qint64 start = model.clock.now();

    struct Sample {
        std::vector<std::vector<int>> signal;
        bool trembling;
        QString text;
        QString title;
    };
    std::vector<Sample> samples;
    for (int i = 0; i < 4; ++i) {
        // The samples fall at 50, 150, 250 and 350 ms, halfway between the ticks at 100, 200 and
        // 300. Exactly one tick lies between two neighbouring samples, as trembles needs.
        model.clock.scheduleAt(start + 50 + 100 * i, [&] {
            QMessageBox *box = openMessageBox();
            // If no box is open the texts stay empty, so the comparisons below report it and no
            // null pointer is followed.
            samples.push_back({ positionsOf(model, SignalPipes), f->HCTimer->Enabled(),
                box ? box->text() : QString(), box ? box->windowTitle() : QString() });
        });
    }
    // Later than the last sample at 350, so the box is still open for all four of them.
    model.clock.scheduleAt(start + 420, [&] {
        if (QMessageBox *box = openMessageBox())
            model.click(box->button(QMessageBox::Ok));
    });
    // Returns only once the box is closed. Everything that has to happen in the meantime must be
    // scheduled before this line, and the captured locals live long enough because the callbacks
    // run inside it.
    perform(model, { "gear = D/R" });

    QCOMPARE(model.clock.modalsClosedByDefault(), 0); // our click closed it
    // The handler waited for the click at 420 and spent no further time after it.
    QCOMPARE(model.clock.now(), start + 420);
    QCOMPARE(samples.size(), std::size_t(4));
    for (const Sample &sample : samples) {
        QVERIFY(sample.trembling);
        QCOMPARE(sample.text, QStringLiteral("Driving with open doors....?"));
        QCOMPARE(sample.title, QStringLiteral("Corvane Hydraulics"));
    }
    // One step out, one step back, while the box waits.
    QVERIFY(trembles(samples[0].signal, samples[1].signal, samples[2].signal));
    QVERIFY(trembles(samples[1].signal, samples[2].signal, samples[3].signal));
    // Closed: the trembling stops and the gear is applied.
    QVERIFY(!f->HCTimer->Enabled());
    QVERIFY(!f->GearInPark);
    QCOMPARE(gearWireColor(f), tk::clBlack);
    // The mode stays fast with the gear in D/R, since the doors are still open; only the trembling
    // has ended.
    verifyMode(f, true);
}

void tst_Levelling::gearClickSound_data()
{
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<std::vector<int>>("pauses");
    QTest::newRow("no sound: no pauses") << false << std::vector<int> {};
    QTest::newRow("sound: three clicks, two pauses") << true << std::vector<int> { 180, 180 };
}

// Uses the plain Model because the click sound has to be open at the start; the silent row closes
// it by hand. The pauses belong to the sound, so without it the shift must not sleep at all.
void tst_Levelling::gearClickSound()
{
    QFETCH(bool, withSound);
    QFETCH(std::vector<int>, pauses);
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(model.frm->MediaPlayer1.IsOpen()); // the window opened the built click sound
    if (!withSound)
        f->MediaPlayer1.Close();
    perform(model, { "engine.start" });
    // Drops whatever the engine start slept, so that only the pauses of the gear shift are
    // compared.
    model.clock.clearSleeps();

    perform(model, { "gear = D/R" });

    QCOMPARE(model.clock.sleeps(), pauses);
    QVERIFY(!f->GearInPark);
    verifyMode(f, false);
}

void tst_Levelling::trembling()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start" }); // fast levelling: P/N, doors closed
    QVERIFY(f->HCTimer->Enabled());
    const int signal1Top = model.markerPositions(Pipe::SolenoidSignal1).at(0);
    const int restrictorTop = model.markerPositions(Pipe::AccToHPRestrictor).at(0);

    // Index 0 is the state before any tick and index n the state after n ticks, which the checks
    // below rely on.
    std::vector<std::vector<std::vector<int>>> snapshots { positionsOf(model, SignalPipes) };
    for (int tick = 1; tick <= 5; ++tick) {
        model.clock.advance(100);
        snapshots.push_back(positionsOf(model, SignalPipes));
    }
    // The first tick goes forward: SolenoidSignal1 flows down, AccToHPRestrictor up.
    QCOMPARE(snapshots[1][3].at(0), signal1Top + 2);
    QCOMPARE(snapshots[1][1].at(0), restrictorTop - 2);
    // Checks overlapping triples, from snapshots 0, 1, 2 up to 3, 4, 5, so every tick after the
    // first must undo the one before it.
    for (int tick = 2; tick <= 5; ++tick)
        QVERIFY2(
            trembles(snapshots[tick - 2], snapshots[tick - 1], snapshots[tick]), QByteArray::number(tick));
    QCOMPARE(f->HCVibratePhase, 1); // five ticks: the next one goes back

    // Five periods pass with the timer off and the markers must stay exactly where the fifth tick
    // left them, one step out.
    f->HCTimer->setEnabled(false);
    model.clock.advance(500);
    QVERIFY(positionsOf(model, SignalPipes) == snapshots[5]);
    f->HCTimer->setEnabled(true);
    model.clock.advance(100);
    // The phase survives the pause: the sixth tick goes back, completing the pair with the fifth.
    // Had enabling the timer reset the phase, the markers would have gone forward a second time
    // and this would fail.
    QVERIFY(trembles(snapshots[4], snapshots[5], positionsOf(model, SignalPipes)));
    QCOMPARE(f->HCVibratePhase, 0);
}

// Nests one handler in another: the doors are opened from a probe while the gear handler is still
// in its slow passes. The outer run must finish its passes without putting the mode back to slow.
void tst_Levelling::doorOpenedDuringSlowLevelling()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start" }); // fast: P/N, doors closed
    bool doorOpened = false;
    MessageProbe opener([&] {
        if (!doorOpened && !f->FastLevelling) { // inside the slow passes of the shift to D/R
            // Set before the choice, because the fast levelling it starts processes messages too
            // and the probe may run again within it.
            doorOpened = true;
            model.choose(f->Doors, DoorsItem::Open);
        }
    });
    // The solenoid signal pipes are no use for this count, since the fast levelling started by the
    // door moves them as well and its passes would be added.
    PassCounter drainPasses(model, DrainOnlyPipes);
    perform(model, { "gear = D/R" });
    opener.stop();
    drainPasses.stop();

    // The door switched to fast levelling in the middle; the interrupted passes ran to their end.
    QVERIFY(doorOpened);
    QCOMPARE(drainPasses.passes(), 4);
    verifyMode(f, true);
    QVERIFY(f->HCTimer->Enabled());
    QVERIFY(!f->DoorsClosed && !f->GearInPark);
    QVERIFY(interiorLightLit(f));
}

// The rows give only the two choices and the expected timer state; the other expectations are
// worked out from the items the groups show in the end. The timer has its own column because a
// fast mode does not imply that it runs.
void tst_Levelling::laterChoiceWins_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // delivered by the first one's first message processing
    QTest::addColumn<bool>("hcTimer");

    // The only row with sound: the second choice arrives during the pauses between the clicks,
    // before the shift has been applied. The next row makes the same choices without those pauses.
    QTest::newRow("P/N again within the clicks of a shift to D/R")
        << QStringList { "engine.start" } << true << "gear = D/R"
        << "gear = P/N" << true;
    QTest::newRow("P/N again before a silent shift to D/R applies")
        << QStringList { "engine.start" } << false << "gear = D/R"
        << "gear = P/N" << true;
    QTest::newRow("D/R again during the passes of a shift to P/N")
        << QStringList { "gear = D/R", "engine.start" } << false << "gear = P/N"
        << "gear = D/R" << false;
    QTest::newRow("doors opened again while closing them in D/R")
        << QStringList { "gear = D/R", "engine.start", "doors = Open" } << false << "doors = Closed"
        << "doors = Open" << true;
    QTest::newRow("doors closed again during the passes of opening them")
        << QStringList { "gear = D/R", "engine.start" } << false << "doors = Open"
        << "doors = Closed" << false;
    // The second choice comes from the other group, so the doors handler must also notice a gear
    // that changed while it was running.
    QTest::newRow("gear to P/N while closing the doors in D/R")
        << QStringList { "gear = D/R", "engine.start", "doors = Open" } << false << "doors = Closed"
        << "gear = P/N" << true;
}

// A second choice that arrives while the first one's handler processes messages is the one the window shows:
// flags, mode, wires and light follow the items the groups show once both handlers have returned.
void tst_Levelling::laterChoiceWins()
{
    QFETCH(QStringList, setup);
    QFETCH(bool, withSound);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, hcTimer);
    SilentModel model(withSound);
    TfrmMain *f = model.frm;
    perform(model, setup);
    bool secondDelivered = false;
    // Scheduled after the setup, so that the setup's message processing cannot use it up. With a
    // delay of 0 it is due at once and runs nested inside the first choice.
    model.clock.scheduleAfter(0, [&] {
        secondDelivered = true;
        perform(model, { second });
    });

    perform(model, { first });

    QVERIFY(secondDelivered);
    const bool park = SelectedItem<GearItem>(f->rgrGear) == GearItem::Park;
    const bool closed = SelectedItem<DoorsItem>(f->Doors) == DoorsItem::Closed;
    QCOMPARE(f->GearInPark, park);
    QCOMPARE(f->DoorsClosed, closed);
    // The rule for a running engine: fast in P/N or with the doors open, slow only in D/R with the
    // doors closed.
    verifyMode(f, park || !closed);
    QCOMPARE(gearWireColor(f), park ? tk::clRed : tk::clBlack);
    QCOMPARE(doorWireColor(f), closed ? tk::clBlack : tk::clRed);
    QCOMPARE(interiorLightLit(f), !closed);
    QCOMPARE(f->HCTimer->Enabled(), hcTimer);
    // What the screen shows stays: the trembling goes on or stays still, and no handler is left to finish.
    model.clock.advance(1000);
    verifyMode(f, park || !closed);
    QCOMPARE(f->HCTimer->Enabled(), hcTimer);
}

// The first step of each levelling pipe's markers goes the way the fluid runs: on a switch to fast levelling
// (an engine start in P/N, with the markers where the layout put them) the signal pressure out to the HCVs,
// on a switch to slow levelling the drained signal line back to the reservoir.
void tst_Levelling::levellingFlowDirections_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("change");
    QTest::addColumn<Pipe>("pipe");
    QTest::addColumn<int>("step"); // pixels along the pipe's axis: + right or down, - left or up

    struct Row {
        const char *name;
        Pipe pipe;
        int step;
    };
    static const Row FastRows[] = {
        { "rear accumulator supply", Pipe::RearValveToRatTrap1, 2 },
        { "up to the high pressure restrictor", Pipe::AccToHPRestrictor, -2 },
        { "into the solenoid", Pipe::HPRestrictorToSolenoid, 2 },
        { "down out of the solenoid", Pipe::SolenoidSignal1, 2 },
        { "along to the left HCV", Pipe::SolenoidSignal2, 2 },
        { "up towards the right HCV", Pipe::SolenoidSignal3, -2 },
        { "into the right HCV", Pipe::SolenoidSignal4, 2 },
    };
    static const Row SlowRows[] = {
        { "return into the reservoir", Pipe::RearRatTrapToReservoir4, -2 },
        { "return line from the HCVs", Pipe::HCVToReservoir, -2 },
        { "up from the low pressure restrictor", Pipe::HCVToLPRestrictor, -2 },
        { "out of the solenoid to the restrictor", Pipe::SolenoidToLPRestrictor, 2 },
        { "up into the solenoid", Pipe::SolenoidSignal1, -2 },
        { "back from the left HCV", Pipe::SolenoidSignal2, -2 },
        { "down from the right HCV", Pipe::SolenoidSignal3, 2 },
        { "back from the right HCV", Pipe::SolenoidSignal4, -2 },
    };
    for (const Row &row : FastRows)
        QTest::addRow("fast: %s", row.name) << QStringList {} << "engine.start" << row.pipe << row.step;
    // The slow rows start the engine in P/N first, so the shift to D/R is a real change from fast
    // to slow.
    for (const Row &row : SlowRows)
        QTest::addRow("slow: %s", row.name)
            << QStringList { "engine.start" } << "gear = D/R" << row.pipe << row.step;
}

void tst_Levelling::levellingFlowDirections()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, change);
    QFETCH(Pipe, pipe);
    QFETCH(int, step);
    SilentModel model;
    perform(model, setup);
    const std::vector<int> before = model.markerPositions(pipe);
    std::vector<int> firstMove;
    MessageProbe probe([&] {
        // Keeps the first change only. After later passes the distance from the start would no
        // longer be a single step.
        if (firstMove.empty() && model.markerPositions(pipe) != before)
            firstMove = model.markerPositions(pipe);
    });
    perform(model, { change });
    probe.stop();

    // If the pipe never moved, firstMove is empty and the test ends here, before the loop would
    // index into it.
    QCOMPARE(firstMove.size(), before.size());
    int stepped = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A marker that ran past the end of its pipe starts again beyond the other end.
        if (std::abs(firstMove[i] - before[i]) > 2)
            continue;
        QCOMPARE(firstMove[i] - before[i], step);
        ++stepped;
    }
    // Fails when each marker was skipped as a jump, since no direction would have been checked
    // then.
    QVERIFY(stepped > 0);
}

// Supplies main and runs the tests. The moc output is included below the class because Q_OBJECT is
// used in a source file and the generated code needs the full class definition.
QTEST_MAIN(tst_Levelling)
#include "tst_levelling.moc"
