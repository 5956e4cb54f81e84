// Robustness: a close inside every loop that yields to the message queue, clicks that re-enter the levelling,
// bad sound files, a window closed at once, and a whole scripted session.
#include "support/files.h"
#include "support/markersnapshot.h"
#include "support/messageprobe.h"
#include "support/model.h"
#include "support/pipesets.h"
#include "support/script.h"

#include "clicksound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <memory>
#include <optional>

namespace {

QStringList enabledTimers(const TfrmMain *f)
{
    QStringList enabled;
    for (tk::TTimer *timer : f->Timers()) {
        if (timer->Enabled())
            enabled << timer->objectName();
    }
    return enabled;
}

// What the close sequence must leave: no marker reference and no list.
int listsLeft(const TfrmMain *f)
{
    return int(
        std::count_if(f->BubbleLists.begin(), f->BubbleLists.end(), [](const TList *list) { return list; }));
}

// The fields that any loop would change if it went on after a close.
struct Fields {
    std::int32_t accPressure, systemPressure, bootLoadLevel;
    int pistonHeight;
    bool engineRunning, fastLevelling, slowLevelling, gearInPark, doorsClosed;

    static Fields of(const TfrmMain *f)
    {
        return { f->AccPressure, f->SystemPressure, f->BootLoadLevel, f->RightRamPiston->Height(),
            f->EngineRunning, f->FastLevelling, f->SlowLevelling, f->GearInPark, f->DoorsClosed };
    }
    bool operator==(const Fields &) const = default;
};

// One loop that yields to the message queue, and how a close gets into it.
struct LoopCase {
    const char *name;
    QStringList setup;
    bool withSound; // the gear click's pauses
    QString action; // the step whose handler runs the loop
    // >= 0: the close is scheduled this many virtual ms after the action starts, and arrives with the first
    // message processing at or after then. < 0: no virtual time passes in the loop, and the close comes
    // from the first round of message processing that finds the loop running.
    qint64 closeAfterMs;
    // Holds while the loop runs and before it starts changing nothing; checked when the close arrives.
    std::function<bool(const TfrmMain *)> inLoop;
};

const std::vector<LoopCase> &loopCases()
{
    static const std::vector<LoopCase> cases = {
        { "bleed-down of the engine stop", { "engine.start", "wait = 3200" }, false, "engine.stop", 250,
            [](const TfrmMain *f) {
                return !f->EngineRunning && f->AccPressure > 1000 && f->AccPressure < 2500;
            } },
        { "Soft application", { "engine.start" }, false, "brake = Soft", 50,
            [](const TfrmMain *f) {
                return SelectedItem<BrakeItem>(f->BrakePedal) == BrakeItem::Soft && !f->TimerBrake->Enabled();
            } },
        { "Hard application", { "engine.start" }, false, "brake = Hard", -1,
            [](const TfrmMain *f) {
                return SelectedItem<BrakeItem>(f->BrakePedal) == BrakeItem::Hard && f->AccPressure == 500
                    && !f->TimerBrake->Enabled();
            } },
        { "fast levelling at engine start", {}, false, "engine.start", -1,
            [](const TfrmMain *f) {
                return f->EngineRunning && f->FastLevelling && !f->HCTimer->Enabled();
            } },
        { "fast levelling on opening a door", { "gear = D/R", "engine.start" }, false, "doors = Open", -1,
            [](const TfrmMain *f) { return f->FastLevelling && !f->HCTimer->Enabled(); } },
        { "slow levelling on a shift to D/R", { "engine.start" }, false, "gear = D/R", -1,
            [](const TfrmMain *f) { return f->SlowLevelling && !f->GearInPark; } },
        { "slow levelling on closing the doors in D/R", { "gear = D/R", "engine.start", "doors = Open" },
            false, "doors = Closed", -1,
            [](const TfrmMain *f) { return f->SlowLevelling && f->DoorsClosed; } },
        { "boot load Empty to High in slow levelling", { "gear = D/R", "engine.start" }, false, "load = High",
            700,
            [](const TfrmMain *f) {
                const int height = f->RightRamPiston->Height();
                return f->SlowLevelling && height > 0 && height < 22 && f->BootLoadLevel == 0;
            } },
        // The pauses block; the close arrives with the message processing that follows them.
        { "gear clicks' pauses, shift to D/R", { "engine.start" }, true, "gear = D/R", 100,
            [](const TfrmMain *f) { return f->GearInPark && f->FastLevelling; } },
        { "gear clicks' pauses, shift to P/N", { "gear = D/R", "engine.start" }, true, "gear = P/N", 100,
            [](const TfrmMain *f) { return f->GearInPark && f->FastLevelling && !f->HCTimer->Enabled(); } },
        { "message box of D/R with open doors", { "engine.start", "doors = Open" }, false, "gear = D/R", 250,
            [](const TfrmMain *f) {
                const QMessageBox *box = openMessageBox();
                return f->GearInPark && box && box->text() == QStringLiteral("Driving with open doors....?");
            } },
    };
    return cases;
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A click made inside a handler's message processing that starts or stops the trembling of the signal
// pressure. The later click decides: the outer handler goes on only where the nested one left it the
// levelling to decide, and no released solenoid trembles.
struct NestedClickCase {
    const char *name;
    QStringList setup;
    QString action; // the step whose handler processes messages
    // Made once the setup is done: true in the round of message processing that gets the nested click.
    std::function<std::function<bool()>(Model &)> round;
    std::function<bool(const TfrmMain *)> before; // holds in that round
    QString click; // the nested step
    bool startsTrembling; // the nested step enters fast levelling
    bool runningAfter;
    bool fastAfter; // the nested click's fast levelling stands, with the signal trembling
    std::function<bool(const TfrmMain *)> after; // the flags the items shown give
};

const std::vector<NestedClickCase> &nestedClickCases()
{
    static const std::vector<NestedClickCase> cases = {
        // The passes of fast levelling at engine start run on, but the stopped engine's solenoid must
        // not tremble afterwards.
        { "engine stop inside the fast levelling of engine start", {}, "engine.start",
            [](Model &model) { return [f = model.frm] { return f->EngineRunning && f->FastLevelling; }; },
            [](const TfrmMain *) { return true; }, "engine.stop", false, false, false,
            [](const TfrmMain *f) { return f->GearInPark && f->DoorsClosed; } },
        // Engine start with D/R and doors closed: the doors handler disables the trembling, processes
        // messages and then would enter slow levelling. A door opened in that message processing is the
        // later choice: the open doors keep the solenoid energised and the signal trembling. The gear
        // handler's slow levelling makes four drain passes; the round after them is the doors handler's
        // message processing, just before its own slow levelling.
        { "door opened before the slow levelling of engine start", { "gear = D/R" }, "engine.start",
            [](Model &model) {
                auto drain
                    = std::make_shared<std::vector<std::vector<int>>>(positionsOf(model, DrainOnlyPipes));
                auto drainPasses = std::make_shared<int>(0);
                return [&model, drain, drainPasses] {
                    auto now = positionsOf(model, DrainOnlyPipes);
                    const bool moved = now != *drain;
                    *drain = std::move(now);
                    *drainPasses += moved;
                    return !moved && *drainPasses == 4;
                };
            },
            [](const TfrmMain *f) { return f->SlowLevelling && f->DoorsClosed && !f->HCTimer->Enabled(); },
            "doors = Open", true, true, true,
            [](const TfrmMain *f) {
                return !f->DoorsClosed && !f->GearInPark && f->InteriorLightsOn->isVisible();
            } },
        // The same through the engine stop: stopping in D/R resets the gear group to P/N, so an engine start
        // clicked in the stop's message processing enters fast levelling; the start, being later, keeps it.
        { "engine start inside the stop", { "engine.start", "gear = D/R" }, "engine.stop",
            [](Model &model) { return [f = model.frm] { return !f->EngineRunning; }; },
            [](const TfrmMain *) { return true; }, "engine.start", true, true, true,
            [](const TfrmMain *f) { return f->GearInPark && f->DoorsClosed; } },
    };
    return cases;
}

// A test's data from a table of cases: a row for each, named by the case and carrying its index.
template <typename Case> void addRows(const std::vector<Case> &cases)
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

// The engine handlers are not part of these cases: the running engine is the state they leave.
void runEngineAt(Model &model, int pressure, bool slowLevelling)
{
    model.frm->EngineRunning = true;
    model.frm->AccPressure = pressure;
    model.frm->SystemPressure = pressure;
    model.frm->SlowLevelling = slowLevelling;
    model.frm->FastLevelling = !slowLevelling;
}

// The engine runs in fast levelling, and the signal markers tremble.
void verifyRunningFastAndTrembling(Model &model)
{
    const TfrmMain *f = model.frm;
    QVERIFY(f->EngineRunning);
    QVERIFY(f->FastLevelling);
    QCOMPARE(f->SolenoidColor, tk::clRed);
    QCOMPARE(f->lblLevelling->text(), QStringLiteral("Fast"));
    QVERIFY(f->HCTimer->Enabled());
    const auto signal = positionsOf(model, SignalPipes);
    model.clock.advance(100);
    QVERIFY(positionsOf(model, SignalPipes) != signal);
}

} // namespace

class tst_Robustness : public QObject {
    Q_OBJECT
private slots:
    void closeInsideLoop_data();
    void closeInsideLoop();
    void closeDuringBleedDown();
    void closeDuringSoftApplication();
    void closeDuringSlowLoad();
    void closeDuringLevelling_data();
    void closeDuringLevelling();
    void nestedClickDecidesTheLevelling_data();
    void nestedClickDecidesTheLevelling();
    void queuedClickAfterCloseStartsNothing_data();
    void queuedClickAfterCloseStartsNothing();
    void badSoundFile_data();
    void badSoundFile();
    void playableSoundWithoutAudioDevice();
    void closedAtOnce_data();
    void closedAtOnce();
    void chartGoesBeforeTheWindowIsTakenApart();
    void scriptedSession();
};

void tst_Robustness::closeInsideLoop_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("chartOpen");
    for (std::size_t i = 0; i < loopCases().size(); ++i) {
        QTest::newRow(loopCases()[i].name) << int(i) << false;
        QTest::addRow("%s, pressure chart open", loopCases()[i].name) << int(i) << true;
    }
}

void tst_Robustness::closeInsideLoop()
{
    QFETCH(int, row);
    QFETCH(bool, chartOpen);
    const LoopCase &loop = loopCases()[std::size_t(row)];
    SilentModel model(loop.withSound);
    TfrmMain *f = model.frm;
    QCOMPARE(f->MediaPlayer1.IsOpen(), loop.withSound);
    perform(model, loop.setup);
    if (chartOpen) {
        f->PressureChart1->trigger();
        // As on a desktop: the chart just opened is the active window, and a message box takes it as its
        // parent.
        QApplication::setActiveWindow(f->pressureChart());
    }
    const QPointer<QWidget> chart = f->pressureChart();
    QCOMPARE(bool(chart), chartOpen);

    bool actionRunning = false;
    bool closedInLoop = false;
    std::unique_ptr<MarkerSnapshot> markersAtClose;
    std::optional<Fields> fieldsAtClose;
    const auto closeNow = [&] {
        closedInLoop = actionRunning && loop.inLoop(f);
        markersAtClose = std::make_unique<MarkerSnapshot>(*f);
        fieldsAtClose = Fields::of(f);
        model.closeWindow();
    };
    std::unique_ptr<MessageProbe> closer;
    if (loop.closeAfterMs >= 0) {
        model.clock.scheduleAfter(loop.closeAfterMs, closeNow);
    } else {
        closer = std::make_unique<MessageProbe>([&] {
            if (actionRunning && !f->FormClosed && loop.inLoop(f))
                closeNow();
        });
    }
    actionRunning = true;
    perform(model, { loop.action });
    actionRunning = false;
    if (closer)
        closer->stop();

    QVERIFY2(closedInLoop, "the close did not arrive inside the loop");
    QVERIFY(f->FormClosed);
    QVERIFY(!openMessageBox());
    // The chart went with the close, before anything of the window could: it reads the window's history.
    QVERIFY(chart.isNull());
    // Nothing listens to the history: there was no connection to undo.
    QVERIFY(!QObject::disconnect(&f->PressureHistory, &TPressureHistory::OnChange, nullptr, nullptr));
    QVERIFY(Fields::of(f) == *fieldsAtClose);
    QCOMPARE(markersAtClose->movedSince(), 0);
    QCOMPARE(enabledTimers(f), QStringList());
    QVERIFY(!f->LastBubble);
    QCOMPARE(listsLeft(f), 0);

    // Nothing is left to tick or to finish later.
    model.clock.advance(3000);
    QVERIFY(Fields::of(f) == *fieldsAtClose);
    QCOMPARE(markersAtClose->movedSince(), 0);
    QCOMPARE(enabledTimers(f), QStringList());
}

// A close inside the bleed-down of an engine stop ends it in the round that closed the window.
void tst_Robustness::closeDuringBleedDown()
{
    Model model;
    TfrmMain *f = model.frm;
    model.click(f->btnStartEngine);
    f->AccPressure = f->SystemPressure = 2500;
    f->ShowAccPressure();
    f->ShowSystemPressure();
    model.clock.clearSleeps();

    std::unique_ptr<MarkerSnapshot> atClose;
    int roundsSeenClosed = 0;
    MessageProbe probe([&] { roundsSeenClosed += f->FormClosed; });
    model.clock.scheduleAfter(500, [&] {
        atClose = std::make_unique<MarkerSnapshot>(*f);
        model.closeWindow();
    });
    model.click(f->btnStartEngine);
    probe.stop();

    QVERIFY(f->FormClosed);
    QCOMPARE(roundsSeenClosed, 1); // the round that closed the window, and no further pass
    QCOMPARE(f->AccPressure, 2000);
    QCOMPARE(model.clock.sleeps(), std::vector<int>(5, 100));
    QVERIFY(atClose && !atClose->isEmpty());
    model.clock.advance(1000);
    QCOMPARE(atClose->movedSince(), 0);
}

// A close inside a "Soft" application leaves the markers where the close found them.
void tst_Robustness::closeDuringSoftApplication()
{
    Model model;
    TfrmMain *f = model.frm;
    runEngineAt(model, 2500, true);
    // A pipe long enough that its first marker does not wrap in a whole application.
    QPointer<TBubble> marker = f->listOf(Pipe::FrontValveToRatTrap1)->at(0);
    int topAtClose = -1;
    model.clock.scheduleAt(50, [&] {
        model.closeWindow();
        topAtClose = marker->Top();
    });

    perform(model, { "brake = Soft" }); // Soft

    QVERIFY(f->FormClosed);
    QCOMPARE(topAtClose, 10 + 2 * oneStep(FlowDirection::Down));
    QVERIFY(marker);
    QCOMPARE(marker->Top(), topAtClose);
    QCOMPARE(model.clock.sleeps(), (std::vector<int> { 40, 40 }));
    QVERIFY(!f->TimerBrake->Enabled());
}

// A close inside a slow boot load (Empty to High) stops the piston where the close found it.
void tst_Robustness::closeDuringSlowLoad()
{
    Model model;
    TfrmMain *f = model.frm;
    runEngineAt(model, f->AccPressure, true);
    int heightAtClose = -1;
    model.clock.scheduleAt(450, [&] { // after the second pause
        model.closeWindow();
        heightAtClose = f->RightRamPiston->Height();
    });

    perform(model, { "load = High" }); // High

    QVERIFY(f->FormClosed);
    QCOMPARE(heightAtClose, 4);
    QCOMPARE(f->RightRamPiston->Height(), 4);
    constexpr int SlowLoadPause = 300;
    QCOMPARE(model.clock.sleeps(), (std::vector<int> { SlowLoadPause, SlowLoadPause }));
    QCOMPARE(f->BootLoadLevel, 0);
}

void tst_Robustness::closeDuringLevelling_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("action");
    QTest::addColumn<bool>("closeWhenFast"); // close in the first round that finds this mode

    QTest::newRow("fast passes at engine start, doors selected open")
        << QStringList { "doors = Open" } << QStringList { "engine.start" } << true;
    QTest::newRow("slow passes on a shift to D/R")
        << QStringList { "engine.start" } << QStringList { "gear = D/R" } << false;
    QTest::newRow("slow passes on closing the doors in D/R") << QStringList { "gear = D/R", "engine.start",
        "doors = Open" } << QStringList { "doors = Closed" } << false;
    QTest::newRow("slow passes at engine stop, before the bleed-down")
        << QStringList { "engine.start" } << QStringList { "engine.stop" } << false;
}

void tst_Robustness::closeDuringLevelling()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, action);
    QFETCH(bool, closeWhenFast);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, setup);
    f->AccPressure = 2000; // a bleed-down after the close would lower it
    const bool doorsClosed = f->DoorsClosed;

    std::unique_ptr<MarkerSnapshot> atClose;
    int roundsAfterClose = 0;
    MessageProbe closer([&] {
        if (f->FormClosed) {
            ++roundsAfterClose;
        } else if (f->FastLevelling == closeWhenFast) {
            atClose = std::make_unique<MarkerSnapshot>(*f);
            model.closeWindow();
        }
    });
    perform(model, action);
    closer.stop();

    QVERIFY(f->FormClosed);
    QCOMPARE(roundsAfterClose, 0); // no pass after the close
    QVERIFY(!f->HCTimer->Enabled());
    QCOMPARE(f->AccPressure, 2000);
    if (action == QStringList { "engine.start" })
        QCOMPARE(f->DoorsClosed, doorsClosed); // the doors were never applied
    model.clock.advance(1000);
    QVERIFY(atClose);
    QCOMPARE(atClose->movedSince(), 0);
}

void tst_Robustness::nestedClickDecidesTheLevelling_data()
{
    addRows(nestedClickCases());
}

void tst_Robustness::nestedClickDecidesTheLevelling()
{
    QFETCH(int, row);
    const NestedClickCase &nested = nestedClickCases()[std::size_t(row)];
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, nested.setup);
    const std::function<bool()> isTheRound = nested.round(model);
    bool clicked = false;
    bool asExpected = true;
    MessageProbe clicker([&] {
        if (clicked || !isTheRound())
            return;
        clicked = true;
        asExpected = nested.before(f);
        perform(model, { nested.click });
        if (nested.startsTrembling) // the nested click did start it
            asExpected = asExpected && f->FastLevelling && f->HCTimer->Enabled();
    });
    perform(model, { nested.action });
    clicker.stop();

    QVERIFY(clicked);
    QVERIFY2(asExpected, "the nested click did not find or leave the state the case describes");
    QCOMPARE(f->EngineRunning, nested.runningAfter);
    QVERIFY(nested.after(f));
    if (nested.fastAfter) {
        verifyRunningFastAndTrembling(model);
        return;
    }
    QVERIFY(f->SlowLevelling);
    QVERIFY(!f->HCTimer->Enabled());
    if (!nested.runningAfter)
        QCOMPARE(enabledTimers(f), QStringList());
    const auto signal = positionsOf(model, SignalPipes);
    model.clock.advance(1000);
    QVERIFY(positionsOf(model, SignalPipes) == signal);
}

void tst_Robustness::queuedClickAfterCloseStartsNothing_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("queued");

    QTest::newRow("Start engine") << QStringList {} << "engine.start";
    QTest::newRow("Push brakes") << QStringList {} << "brakes.push30";
    QTest::newRow("brake Off") << QStringList { "brake = Hard" } << "brake = Off";
    QTest::newRow("brake Hard, engine running") << QStringList { "engine.start" } << "brake = Hard";
    QTest::newRow("doors Open, engine running")
        << QStringList { "gear = D/R", "engine.start" } << "doors = Open";
    QTest::newRow("load High, engine running") << QStringList { "engine.start" } << "load = High";
    QTest::newRow("Stop engine") << QStringList { "engine.start", "wait = 1000" } << "engine.stop";
    QTest::newRow("View > Pressure chart") << QStringList { "engine.start" } << "chart.open";
    QTest::newRow("View > Reset") << QStringList { "engine.start" } << "view.reset";
}

// A click still queued when the window closes runs in the close sequence's message processing: it starts
// no timer and steps no pipe.
void tst_Robustness::queuedClickAfterCloseStartsNothing()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, queued);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, setup);
    model.clock.advance(3000); // every animation of the setup has ended
    const MarkerSnapshot markers(*f);
    const Fields fields = Fields::of(f);
    bool delivered = false;
    model.clock.scheduleAfter(0, [&] {
        delivered = !f->FormClosed && !enabledTimers(f).contains(QStringLiteral("TimerPump"));
        // The engine button is clicked in whatever state the close has left the engine.
        if (queued.startsWith(QLatin1String("engine.")))
            model.click(f->btnStartEngine);
        else
            perform(model, { queued });
    });

    model.closeWindow();

    QVERIFY2(delivered, "the click did not arrive in the close sequence");
    QVERIFY(f->FormClosed);
    QVERIFY(!f->pressureChart());
    QCOMPARE(enabledTimers(f), QStringList());
    QCOMPARE(markers.movedSince(), 0);
    model.clock.advance(2000);
    QCOMPARE(enabledTimers(f), QStringList());
    QCOMPARE(markers.movedSince(), 0);
    QCOMPARE(f->AccPressure, fields.accPressure);
    QCOMPARE(f->RightRamPiston->Height(), fields.pistonHeight);
}

void tst_Robustness::badSoundFile_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray wav = clickSoundWav();
    QByteArray floatFormat = wav;
    floatFormat[20] = 3; // format tag 3: IEEE float, not PCM
    QByteArray noData = wav.left(36); // RIFF header and format chunk only
    noData.replace(4, 4, littleEndian32(quint32(noData.size() - 8)));
    QByteArray dataTooLong = wav;
    dataTooLong.replace(40, 4, littleEndian32(quint32(wav.size()) * 2)); // the data chunk runs past the end

    QTest::newRow("missing") << true << QByteArray();
    QTest::newRow("empty") << false << QByteArray();
    QTest::newRow("text") << false << QByteArray("this is not a sound\n");
    QTest::newRow("header cut short") << false << wav.left(10);
    QTest::newRow("format chunk only") << false << noData;
    QTest::newRow("data chunk longer than the file") << false << dataTooLong;
    QTest::newRow("float samples") << false << floatFormat;
}

// Without a playable sound the gear changes are silent and run without the click's pauses.
void tst_Robustness::badSoundFile()
{
    QFETCH(bool, missing);
    QFETCH(QByteArray, bytes);
    QVERIFY(clickSoundWav().mid(36, 4) == "data"); // the offsets used above
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(f->MediaPlayer1.IsOpen()); // the window opened the built sound
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clickerx.wav"));
    if (!missing)
        QVERIFY(writeFile(path, bytes));
    QVERIFY(!f->MediaPlayer1.Open(path));
    QVERIFY(!f->MediaPlayer1.IsOpen());
    QVERIFY(!f->MediaPlayer1.Play());

    perform(model, { "engine.start" });
    model.clock.clearSleeps();
    perform(model, { "gear = D/R" });
    QCOMPARE(model.clock.sleeps(), std::vector<int>());
    QVERIFY(!f->GearInPark && f->SlowLevelling);
    perform(model, { "gear = P/N" });
    QCOMPARE(model.clock.sleeps(), std::vector<int>());
    QVERIFY(f->GearInPark && f->FastLevelling && f->HCTimer->Enabled());
}

// A playable sound and no sound device to play it on (as on this test machine): every gear change plays
// its three clicks with the two pauses between them and returns.
void tst_Robustness::playableSoundWithoutAudioDevice()
{
    qInfo() << "audio outputs:" << QMediaDevices::audioOutputs().size();
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(f->MediaPlayer1.IsOpen()); // the built sound, opened by the window
    perform(model, { "engine.start" });
    model.clock.clearSleeps();

    perform(model, { "gear = D/R", "gear = P/N", "gear = D/R" });

    QCOMPARE(model.clock.sleeps(), std::vector<int>({ 180, 180, 180, 180, 180, 180 }));
    QVERIFY(!f->GearInPark && f->SlowLevelling);
    QVERIFY(f->MediaPlayer1.IsOpen());
}

void tst_Robustness::closedAtOnce_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("chartOpen");

    QTest::newRow("never shown") << false << QStringList() << false;
    QTest::newRow("shown") << true << QStringList() << false;
    QTest::newRow("engine started") << true << QStringList { "engine.start" } << false;
    QTest::newRow("engine started, just before the first pump tick")
        << true << QStringList { "engine.start", "wait = 199" } << false;
    QTest::newRow("engine started, pressure chart open") << true << QStringList { "engine.start" } << true;
}

// A window closed before any timer ticked: the close frees everything and nothing runs afterwards.
void tst_Robustness::closedAtOnce()
{
    QFETCH(bool, shown);
    QFETCH(QStringList, before);
    QFETCH(bool, chartOpen);
    SilentModel model(false, shown);
    TfrmMain *f = model.frm;
    perform(model, before);
    if (chartOpen)
        f->PressureChart1->trigger();
    const QPointer<QWidget> chart = f->pressureChart();
    QCOMPARE(f->AccPressure, 1000); // no pump tick yet
    QCOMPARE(bool(f->LastBubble), shown);
    const MarkerSnapshot markers(*f);

    model.closeWindow();

    QVERIFY(f->FormClosed);
    QVERIFY(chart.isNull());
    // Nothing listens to the history: there was no connection to undo.
    QVERIFY(!QObject::disconnect(&f->PressureHistory, &TPressureHistory::OnChange, nullptr, nullptr));
    QVERIFY(!f->LastBubble);
    QCOMPARE(listsLeft(f), 0);
    QCOMPARE(enabledTimers(f), QStringList());
    model.clock.advance(3000);
    QCOMPARE(f->AccPressure, 1000);
    QCOMPARE(markers.movedSince(), 0);
    // A later activation creates no markers on the freed lists.
    f->FormActivate(f);
    QVERIFY(!f->LastBubble);
}

// A window destroyed without its close sequence (as a test or an embedding program may do) takes the chart
// down while it is still whole: the chart reads the window's history to the last.
void tst_Robustness::chartGoesBeforeTheWindowIsTakenApart()
{
    auto model = std::make_unique<SilentModel>();
    TfrmMain *f = model->frm;
    f->PressureChart1->trigger();
    QWidget *chart = f->pressureChart();
    QVERIFY(chart);
    // Being taken apart, the window is no longer a TfrmMain once its own destructor has run.
    QObject *owner = f;
    bool ownerWhole = false;
    QObject::connect(
        chart, &QObject::destroyed, [&] { ownerWhole = qobject_cast<TfrmMain *>(owner) != nullptr; });
    model.reset();
    QVERIFY(ownerWhole);
}

// Every control in turn on the virtual clock, ending with a close; also the session run under valgrind.
void tst_Robustness::scriptedSession()
{
    Model model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 3200" });
    QCOMPARE(f->AccPressure, 2500);
    perform(
        model, { "brake = Hard", "wait = 300", "brake = Soft", "wait = 300", "brake = Off", "wait = 1200" });
    QCOMPARE(enabledTimers(f), QStringList({ QStringLiteral("TimerPump"), QStringLiteral("HCTimer") }));
    perform(model,
        { "doors = Open", "gear = D/R", "doors = Closed", "load = Light", "load = High", "gear = P/N",
            "load = Empty", "wait = 3200" });
    QCOMPARE(f->AccPressure, 2500);
    QCOMPARE(f->RightRamPiston->Height(), 0);
    QVERIFY(f->FastLevelling);
    perform(model, { "engine.stop", "brake = Hard", "brake = Off", "wait = 1200" });
    QCOMPARE(f->AccPressure, 1000);
    QCOMPARE(enabledTimers(f), QStringList());

    model.closeWindow();
    QVERIFY(!f->LastBubble);
    QCOMPARE(listsLeft(f), 0);
}

QTEST_MAIN(tst_Robustness)
#include "tst_robustness.moc"
