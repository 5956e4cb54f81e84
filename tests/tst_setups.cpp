// Set-ups in the window: saved at rest and opened in a fresh window as the same model (state, observables,
// picture, timers), opened as a reset, refused files leaving the model as it was, the locks, and the reset
// and close while a set-up is in force.
#include "support/fuzz.h"
#include "support/model.h"
#include "support/setups.h"

#include "app/commandline.h"
#include "app/translations.h"
#include "model/setupfile.h"
#include "window/performaction.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace model;

// The fields by name, for the messages of failed comparisons.
char *toString(const TModelState &m)
{
    const QString text = QStringLiteral(
        "engine %1, acc %2 (shown %3), system %4 (shown %5), lamps off %6, doors closed %7, park %8, "
        "slow %9, fast %10, full %11, level %12, pistons %13/%14, pump %15, wires %16/%17, solenoid "
        "%18, push %19, release %20, phases %21/%22")
                             .arg(m.EngineRunning)
                             .arg(m.AccPressure)
                             .arg(m.ShownAccPressure)
                             .arg(m.SystemPressure)
                             .arg(m.ShownSystemPressure)
                             .arg(m.WarningLampsOff)
                             .arg(m.DoorsClosed)
                             .arg(m.GearInPark)
                             .arg(m.SlowLevelling)
                             .arg(m.FastLevelling)
                             .arg(m.AccumulatorsFull)
                             .arg(m.BootLoadLevel)
                             .arg(m.PistonHeight)
                             .arg(m.RightPistonHeight)
                             .arg(m.PumpSize)
                             .arg(int(m.InteriorLightsWireColor), 0, 16)
                             .arg(int(m.GearShiftWireColor), 0, 16)
                             .arg(int(m.SolenoidColor), 0, 16)
                             .arg(m.PushStartTime)
                             .arg(m.BrakeReleaseTime)
                             .arg(m.BrakeVibratePhase)
                             .arg(m.HCVibratePhase);
    return qstrdup(qPrintable(text));
}

namespace model {
char *toString(const Observation &seen)
{
    return qstrdup(qPrintable(seen.print().replace(QLatin1Char('\n'), QStringLiteral(", "))));
}
}

Q_DECLARE_METATYPE(std::vector<QString>)

namespace {

// What a set-up keeps of the fields: the times of finished one-second windows, the phases of the vibrations
// whose markers the open puts back at their start, the pump circles' beat and the full accumulators' flag
// (read only in the pump's tick, which sets it first) are left out.
TModelState kept(TModelState m)
{
    m.PushStartTime = m.BrakeReleaseTime = 0;
    m.BrakeVibratePhase = m.HCVibratePhase = 0;
    m.PumpSize = PumpSizeLarge;
    m.AccumulatorsFull = false;
    return m;
}

struct TimerState {
    bool enabled;
    int interval;
    friend bool operator==(const TimerState &, const TimerState &) = default;
};

std::vector<TimerState> timersOf(const TfrmMain *frm)
{
    std::vector<TimerState> timers;
    for (const tk::TTimer *timer : frm->Timers())
        timers.push_back({ timer->Enabled(), timer->Interval() });
    return timers;
}

QString describe(const std::vector<TimerState> &timers)
{
    QStringList parts;
    // A stopped timer's interval is set anew before it starts.
    for (const TimerState &timer : timers)
        parts << (timer.enabled ? QString::number(timer.interval) : QStringLiteral("off"));
    return parts.join(QLatin1Char(' '));
}

// Lets time pass until the model is at rest: a pause is ended first, as the teacher would before saving.
std::optional<SetupState> settle(Model &model, QString *why)
{
    for (int round = 0; round < 30; ++round) {
        if (model.clock.paused())
            model.frm->Pause1->trigger();
        model.clock.advance(1000);
        // A pause delivered late holds the model again: the set-up's own pause is no part of its state.
        if (auto state = model.frm->StateAtRest(why); state && !model.clock.paused())
            return state;
    }
    return std::nullopt;
}

// A reading of everything the open puts in place, with the markers at their start places.
struct Snapshot {
    TModelState state;
    Observation seen;
    std::vector<TimerState> timers;
    QImage picture;
};

Snapshot snapshotOf(Model &model)
{
    QCoreApplication::sendPostedEvents();
    // The focus frame of the control last clicked is no part of the model.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    return { static_cast<const TModelState &>(*model.frm), model.frm->Observe(), timersOf(model.frm),
        model.grabClient() };
}

// The same model in both: fields, observables, timers and picture.
void compareSnapshots(const Snapshot &actual, const Snapshot &expected)
{
    QCOMPARE(actual.state, expected.state);
    QCOMPARE(actual.seen, expected.seen);
    QCOMPARE(describe(actual.timers), describe(expected.timers));
    QCOMPARE(actual.picture, expected.picture);
}

// The fuzz's actions that a class does with the diagram and the menus, played at their moments: the
// window's own closing, the About box, the chart's window and the pointer are left out.
void play(Model &model, const std::vector<FuzzAction> &actions)
{
    TfrmMain *frm = model.frm;
    const auto perform = [frm, &model](const FuzzAction &action) {
        if (!action.action) {
            if (action.own == FuzzAction::Own::Advance)
                model.clock.advance(action.arg);
            return;
        }
        switch (action.action->verb) {
        case Verb::ChartOpen:
        case Verb::ChartClose:
        case Verb::ChartUnit:
        case Verb::ChartSpan:
            return;
        default:
            break;
        }
        if (!model.clickControlOf(*action.action) && !QApplication::activeModalWidget())
            PerformAction(*frm, *action.action);
    };
    for (const FuzzAction &action : actions) {
        if (action.delay > 0)
            model.clock.scheduleAfter(action.delay, [perform, action] { perform(action); });
        else
            perform(action);
    }
}

} // namespace

class tst_Setups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fuzzStatesRoundTrip_data();
    void fuzzStatesRoundTrip();
    void openingEqualsPlayingByHand_data();
    void openingEqualsPlayingByHand();
    void resetReturnsToTheSetupAndCloseToTheStart();
    void refusedFileLeavesTheModel_data();
    void refusedFileLeavesTheModel();
    void locksAndTexts();
    void saveWaitsForRest();
    void saveDialogAsks();
    void openEndsAHandler();
    void commandLineOpensAFile();
    void openingAnnouncesNoActionOfTheUser();
    void hiddenFaultNamedInNoLanguage();

private:
    QTemporaryDir folder_;
};

void tst_Setups::initTestCase()
{
    QVERIFY(folder_.isValid());
    // The recent files go to a settings folder of the suite's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("config"))));
    InitializeTestApplication();
}

void tst_Setups::fuzzStatesRoundTrip_data()
{
    QTest::addColumn<std::uint64_t>("seed");
    for (std::uint64_t seed = 1; seed <= 100; ++seed)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
}

// The model at rest after random play, saved and opened in a fresh window, is the same model: its fields,
// every observable and the picture; the window it was saved from, opened there, keeps what the set-up holds.
void tst_Setups::fuzzStatesRoundTrip()
{
    QFETCH(std::uint64_t, seed);
    std::vector<FuzzAction> actions = Fuzz::generate(seed, 80);
    Setup setup;
    setup.title = QStringLiteral("Seed %1").arg(seed);
    Snapshot reached, reopened;
    {
        Model a;
        play(a, actions);
        QString why;
        const std::optional<SetupState> state = settle(a, &why);
        QVERIFY2(state, qPrintable(why + QLatin1Char('\n') + Fuzz::listing(actions)));
        setup.state = *state;
        reached = snapshotOf(a);
        a.frm->PutSetupInForce(setup);
        reopened = snapshotOf(a);
        QCOMPARE(kept(reopened.state), kept(reached.state));
        QCOMPARE(reopened.seen, reached.seen);
        QCOMPARE(reopened.state, modelStateOf(*state));
    }
    const ParsedSetup parsed = parseSetup(printSetup(setup));
    QVERIFY(parsed.setup);
    QCOMPARE(*parsed.setup, setup);
    Model b;
    b.frm->PutSetupInForce(*parsed.setup);
    compareSnapshots(snapshotOf(b), reopened);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(b.frm->StateAtRest(), setup.state);
}

void tst_Setups::openingEqualsPlayingByHand_data()
{
    QTest::addColumn<std::vector<QString>>("lines");
    QTest::newRow("full pressure") << std::vector<QString> { "engine.start" };
    QTest::newRow("driving, doors open, high load, soft brake") << std::vector<QString> { "engine.start",
        "gear = D/R", "doors = Open", "load = High", "brake = Soft" };
    QTest::newRow("driving, hard brake")
        << std::vector<QString> { "engine.start", "gear = D/R", "brake = Hard" };
    QTest::newRow("light load, stopped with a door open")
        << std::vector<QString> { "engine.start", "load = Light", "doors = Open", "engine.stop" };
    QTest::newRow("stopped in D/R, pushed") << std::vector<QString> { "engine.start", "gear = D/R",
        "engine.stop", "brakes.push30", "brakes.push30", "brake = Soft" };
    QTest::newRow("jammed valve, high load") << std::vector<QString> { "engine.start", "load = Light",
        "fault = Right HCV jammed", "load = High", "gear = D/R" };
    QTest::newRow("stuck solenoid, half speed") << std::vector<QString> { "fault = Solenoid stuck",
        "view.speed = Half", "engine.start", "doors = Open" };
    QTest::newRow("no charge, stopped")
        << std::vector<QString> { "engine.start", "fault = No nitrogen charge", "engine.stop" };
    QTest::newRow("pumps failed, braked") << std::vector<QString> { "fault = Pump drive failed",
        "engine.start", "brake = Hard", "brake = Off" };
    QTest::newRow("hidden fault, never started")
        << std::vector<QString> { "fault.hidden", "brake = Hard", "gear = D/R", "load = High" };
}

// A set-up of a state reached by hand opens as that state, with the timers that run there.
void tst_Setups::openingEqualsPlayingByHand()
{
    QFETCH(std::vector<QString>, lines);
    Setup setup;
    Snapshot byHand;
    {
        Model hand;
        for (const QString &line : lines) {
            QVERIFY(PerformAction(*hand.frm, line).action);
            hand.clock.advance(5000);
        }
        QString why;
        const std::optional<SetupState> state = settle(hand, &why);
        QVERIFY2(state, qPrintable(why));
        setup.state = *state;
        byHand = snapshotOf(hand);
    }
    Model opened;
    opened.frm->PutSetupInForce(*parseSetup(printSetup(setup)).setup);
    const Snapshot open = snapshotOf(opened);
    QCOMPARE(kept(open.state), kept(byHand.state));
    QCOMPARE(open.seen, byHand.seen);
    QCOMPARE(describe(open.timers), describe(byHand.timers));
    // Both go on alike: five seconds later, the same again.
    opened.clock.advance(5000);
    QCOMPARE(kept(*opened.frm), kept(byHand.state));
}

void tst_Setups::resetReturnsToTheSetupAndCloseToTheStart()
{
    Model model;
    TfrmMain *frm = model.frm;
    // Run alone, the process's first window grabbed for the first time shows its gauges' ticks a little apart
    // from every later grab: the start is read from a window already grabbed once.
    snapshotOf(model);
    const Snapshot start = snapshotOf(model);
    Setup setup;
    setup.title = QStringLiteral("Driving");
    setup.state.engine = EngineState::Running;
    setup.state.accPressure = setup.state.systemPressure = 2500;
    setup.state.gear = GearItem::Drive;
    setup.state.fault = Fault::GValveStuckOpen;
    setup.state.speed = 2;
    setup.state.chartUnit = 1;
    frm->PutSetupInForce(setup);
    const Snapshot inForce = snapshotOf(model);
    QVERIFY(frm->EngineRunning && frm->TimerPump->Enabled());
    QCOMPARE(frm->Faults.inEffect(), Fault::GValveStuckOpen);
    QCOMPARE(tk::clock().slowdown(), 4);
    QVERIFY(frm->Quarter1->isChecked());
    QCOMPARE(frm->ChartUnit, PressureUnit::Bar);
    QVERIFY(frm->CloseSetup1->isEnabled() && frm->AboutSetup1->isEnabled());
    QVERIFY(frm->SetupField->isVisible());
    QCOMPARE(frm->SetupField->text(), QStringLiteral("Driving"));

    // Played on, then reset: back to the set-up, not to the program's start.
    PerformAction(*frm, QStringLiteral("doors = Open"));
    PerformAction(*frm, QStringLiteral("fault = None"));
    PerformAction(*frm, QStringLiteral("view.speed = Normal"));
    model.clock.advance(3000);
    frm->Reset1->trigger();
    compareSnapshots(snapshotOf(model), inForce);
    if (QTest::currentTestFailed())
        return;

    // Closed: the program's start, no fault, normal speed, no title.
    frm->CloseSetup1->trigger();
    compareSnapshots(snapshotOf(model), start);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!frm->SetupInForce);
    QVERIFY(!frm->SetupField->isVisible());
    QVERIFY(!frm->CloseSetup1->isEnabled() && !frm->AboutSetup1->isEnabled());
    QVERIFY(frm->Normal1->isChecked());
    QCOMPARE(frm->ChartUnit, PressureUnit::Psi);
}

void tst_Setups::refusedFileLeavesTheModel_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray head = "{ \"format\": \"corvane-hydraulics-setup\",\n  \"version\": 1,\n";
    QTest::newRow("malformed") << head + "  \"engine\": running }"
                               << "line 3, column 13";
    QTest::newRow("truncated") << head + "  \"engine\": \"run"
                               << "line 3, column 13, key \"engine\"";
    QTest::newRow("newer version") << QByteArray(
        "{ \"format\": \"corvane-hydraulics-setup\", \"version\": 7 }")
                                   << "version 7";
    QTest::newRow("unreachable") << head + "  \"engine\": \"running\", \"load\": \"High\" }"
                                 << "line 1, column 1, key \"pistons.left\"";
    QTest::newRow("too large") << head + QByteArray(SetupMaxBytes, ' ') + "}"
                               << "larger than 1 MB";
    QTest::newRow("markup stays text") << head + "  \"gear\": \"<b>P</b>\" }"
                                       << "\"<b>P</b>\" is none of";
}

// A file that cannot be a set-up is refused with its message; the model, the set-up in force and the timers
// stay as they were.
void tst_Setups::refusedFileLeavesTheModel()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    Model model;
    TfrmMain *frm = model.frm;
    Setup before;
    before.title = QStringLiteral("In force");
    before.state.engine = EngineState::Running;
    before.state.brake = BrakeItem::Soft;
    frm->PutSetupInForce(before);
    model.clock.advance(2000);
    const Snapshot was = snapshotOf(model);
    const QString path = folder_.filePath(QStringLiteral("bad.corvane-setup"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    model.clock.scheduleAfter(0, [&shown, &format] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            format = box->textFormat();
            box->accept();
        }
    });
    QVERIFY(!frm->OpenSetupFile(path));
    QVERIFY2(shown.contains(message), qPrintable(shown));
    QCOMPARE(format, Qt::PlainText);
    const Snapshot is = snapshotOf(model);
    QCOMPARE(kept(is.state), kept(was.state));
    QCOMPARE(is.seen, was.seen);
    QCOMPARE(describe(is.timers), describe(was.timers));
    QCOMPARE(frm->SetupInForce, before);
}

// The locks hold the menus shut, the start may be paused, and the title and note show as written.
void tst_Setups::locksAndTexts()
{
    Model model;
    TfrmMain *frm = model.frm;
    Setup setup;
    setup.title = QStringLiteral("<a href=\"x\">link</a>");
    setup.note = QStringLiteral("First line\n<b>second</b>");
    setup.state.fault = Fault::PumpDriveFailed;
    setup.state.faultHidden = true;
    setup.lockFaults = setup.lockSpeed = setup.startPaused = true;
    const QString path = folder_.filePath(QStringLiteral("locked.corvane-setup"));
    QString why;
    QVERIFY2(frm->WriteSetupFile(path, setup, &why), qPrintable(why));
    QString note;
    model.clock.scheduleAfter(0, [&note] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (box->textFormat() == Qt::PlainText)
                note = box->text();
            box->accept();
        }
    });
    QVERIFY(frm->OpenSetupFile(path));
    QCOMPARE(note, setup.title + QStringLiteral("\n\n") + setup.note);
    QCOMPARE(frm->SetupField->textFormat(), Qt::PlainText);
    QCOMPARE(frm->SetupField->text(), setup.title);
    QVERIFY(model.clock.paused());
    QVERIFY(!frm->Faults1->menuAction()->isEnabled());
    QVERIFY(!frm->Speed1->menuAction()->isEnabled());
    // Triggered anyway (a key, a script): nothing changes.
    const Observation seen = frm->Observe();
    for (const char *line : { "fault = None", "fault.reveal", "fault.hidden", "view.speed = Half" })
        PerformAction(*frm, QString::fromLatin1(line));
    QCOMPARE(frm->Observe(), seen);
    QCOMPARE(frm->Faults.fault(), Fault::PumpDriveFailed);
    // The reset does not pause again; closing the set-up unlocks the menus.
    frm->Reset1->trigger();
    QVERIFY(!model.clock.paused());
    frm->CloseSetup1->trigger();
    QVERIFY(frm->Faults1->menuAction()->isEnabled() && frm->FaultGroup->isEnabled()
        && frm->RevealFault1->isEnabled());
    QVERIFY(frm->Speed1->menuAction()->isEnabled());
    QCOMPARE(frm->Faults.fault(), Fault::None);
    QCOMPARE(frm->RecentSetupFiles().value(0), QFileInfo(path).absoluteFilePath());
}

// A save chosen while a sequence is under way says why it cannot save yet and writes nothing; at rest it
// writes the model as it stands, which opens as that model.
void tst_Setups::saveWaitsForRest()
{
    Model model;
    TfrmMain *frm = model.frm;
    const QString path = folder_.filePath(QStringLiteral("saved.corvane-setup"));
    QFile::remove(path);
    bool asked = false;
    frm->AskSetupToSave = [&asked, path](const Setup &proposal) {
        asked = true;
        Setup setup = proposal;
        setup.title = QStringLiteral("Saved");
        setup.note = QStringLiteral("Two\nlines");
        return std::optional(std::pair { path, setup });
    };
    PerformAction(*frm, QStringLiteral("engine.start"));
    model.clock.advance(5000);
    QString refusal;
    // Inside the engine stop's bleed-down.
    model.clock.scheduleAfter(150, [frm, &model, &refusal] {
        model.clock.scheduleAfter(0, [&refusal] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                refusal = box->text();
                box->accept();
            }
        });
        frm->SaveSetup1->trigger();
    });
    PerformAction(*frm, QStringLiteral("engine.stop"));
    QVERIFY2(refusal.contains(QStringLiteral("sequence is still under way")), qPrintable(refusal));
    QVERIFY(!asked);
    QVERIFY(!QFile::exists(path));
    model.clock.advance(10000);
    frm->SaveSetup1->trigger();
    QVERIFY(asked);
    const ParsedSetup saved = readSetupFile(path);
    QVERIFY(saved.setup);
    QCOMPARE(saved.setup->note, QStringLiteral("Two\nlines"));
    QCOMPARE(saved.setup->state, *frm->StateAtRest());
    QCOMPARE(saved.setup->state.engine, EngineState::Stopped);
}

// The save's dialog asks for the title, the note and the locks; what a set-up cannot hold (a control
// character pasted in) is left out, so the file opens again.
void tst_Setups::saveDialogAsks()
{
    Model model;
    TfrmMain *frm = model.frm;
    const QString path = folder_.filePath(QStringLiteral("dialog.corvane-setup"));
    frm->AskSetupFileName = [path] { return path; };
    model.clock.scheduleAfter(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("SetupSaveDialog"))
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("SetupTitle"))->setText(QStringLiteral("Bell\a here"));
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("SetupNote"))
            ->setPlainText(QStringLiteral("One\n\tTwo\x1b[2J"));
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->setChecked(true);
        dialog->accept();
    });
    frm->SaveSetup1->trigger();
    const ParsedSetup saved = readSetupFile(path);
    QVERIFY(saved.setup);
    QCOMPARE(saved.setup->title, QStringLiteral("Bell here"));
    QCOMPARE(saved.setup->note, QStringLiteral("One\n\tTwo[2J"));
    QVERIFY(saved.setup->lockFaults && saved.setup->lockSpeed && saved.setup->startPaused);
    QCOMPARE(saved.setup->state, *frm->StateAtRest());
}

// An open inside a handler's loop ends the handler as a reset does: nothing of the old sequence runs on.
void tst_Setups::openEndsAHandler()
{
    Model model;
    TfrmMain *frm = model.frm;
    PerformAction(*frm, QStringLiteral("engine.start"));
    PerformAction(*frm, QStringLiteral("gear = D/R")); // slow levelling: the load takes over three seconds
    model.clock.advance(1000);
    Setup setup;
    setup.state.engine = EngineState::Running;
    setup.state.accPressure = setup.state.systemPressure = 2000;
    setup.state.accGauge = setup.state.systemGauge = 2000;
    setup.state.gear = GearItem::Drive;
    // Inside the boot load's steps to "High".
    model.clock.scheduleAfter(500, [frm, setup] { frm->PutSetupInForce(setup); });
    PerformAction(*frm, QStringLiteral("load = High"));
    QCOMPARE(kept(*frm), kept(modelStateOf(setup.state)));
    model.clock.advance(5000);
    QCOMPARE(frm->PistonHeight, 0);
    QCOMPARE(frm->BootLoad->ItemIndex(), int(BootLoadItem::Empty));
}

// "corvane-hydraulics FILE" names the set-up the window opens; options it does not know are refused.
// Opening a set-up, and the reset to it, are no actions of the user's: nothing they set is announced as one,
// also where the chart's unit changes with the chart open.
void tst_Setups::openingAnnouncesNoActionOfTheUser()
{
    Model model;
    TfrmMain *frm = model.frm;
    PerformAction(*frm, QStringLiteral("chart.open"));
    std::vector<model::Action> announced;
    QObject::connect(&frm->Observables, &model::TObservables::acted,
        [&](const model::Action &action) { announced.push_back(action); });
    Setup setup;
    setup.state.speed = 1;
    setup.state.chartUnit = 1;
    setup.state.fault = Fault::PumpDriveFailed;
    frm->PutSetupInForce(setup);
    QVERIFY(announced.empty());
    QCOMPARE(frm->ChartUnit, PressureUnit::Bar);
    PerformAction(*frm, QStringLiteral("chart.unit = psi"));
    frm->Reset1->trigger();
    QCOMPARE(
        announced, (std::vector<model::Action> { { model::Verb::ChartUnit, 0 }, { model::Verb::Reset, 0 } }));
    QCOMPARE(frm->ChartUnit, PressureUnit::Bar);
}

void tst_Setups::commandLineOpensAFile()
{
    const QString path = folder_.filePath(QStringLiteral("-dash.corvane-setup"));
    Setup setup;
    setup.state.engine = EngineState::Running;
    QString why;
    Model model;
    QVERIFY2(model.frm->WriteSetupFile(path, setup, &why), qPrintable(why));
    const CommandLine line = ParseCommandLine({ path });
    QCOMPARE(line.setupFile, path);
    QVERIFY(line.error.isEmpty() && !line.check);
    QVERIFY(model.frm->OpenSetupFile(line.setupFile));
    QVERIFY(model.frm->EngineRunning);
    QCOMPARE(ParseCommandLine({ QStringLiteral("--"), QStringLiteral("-dash") }).setupFile,
        QStringLiteral("-dash"));
    QVERIFY(!ParseCommandLine({ QStringLiteral("--open") }).error.isEmpty());
    QVERIFY(!ParseCommandLine({ QStringLiteral("a"), QStringLiteral("b") }).error.isEmpty());
    const CommandLine check
        = ParseCommandLine({ QStringLiteral("--check"), QStringLiteral("a"), QStringLiteral("b") });
    QVERIFY(check.check);
    QCOMPARE(check.checkFiles, QStringList({ "a", "b" }));
}

// A saved hidden fault appears in its file under none of its names: the menu's in each language, nor the
// vocabulary's word.
void tst_Setups::hiddenFaultNamedInNoLanguage()
{
    QStringList names;
    for (const char *language : { "en", "de", "es" }) {
        const QString installed = InstallTranslations(QLocale(QString::fromLatin1(language)));
        if (qstrcmp(language, "en") != 0)
            QCOMPARE(installed, QString::fromLatin1(language));
        Model model;
        for (int fault = 1; fault <= FaultCount; ++fault)
            names << model.frm->FaultItems[std::size_t(fault)]->text().remove(QLatin1Char('&'));
    }
    InstallTranslations(QLocale(QLocale::English));
    for (int fault = 1; fault <= FaultCount; ++fault)
        names << QString::fromUtf8(actionValues(Verb::Fault)[std::size_t(fault)]);
    QCOMPARE(names.size(), 4 * FaultCount);
    for (int fault = 1; fault <= FaultCount; ++fault) {
        const Setup setup = hiddenFaultSetup(Fault(fault));
        Model model;
        const QString path = folder_.filePath(QStringLiteral("hidden%1.corvane-setup").arg(fault));
        QString why;
        QVERIFY(model.frm->WriteSetupFile(path, setup, &why));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &name : names)
            QVERIFY2(!text.contains(name, Qt::CaseInsensitive), qPrintable(name + QLatin1Char('\n') + text));
        QVERIFY(model.frm->OpenSetupFile(path));
        QCOMPARE(model.frm->Faults.fault(), Fault(fault));
        QVERIFY(model.frm->Faults.hidden());
    }
}

QTEST_MAIN(tst_Setups)
#include "tst_setups.moc"
