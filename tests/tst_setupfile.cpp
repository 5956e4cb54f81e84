// The set-up format without a window: golden files, printing and reading back, errors with their places, the
// rules of a state at rest, the hidden fault's disguise, the size limit and random text.
#include "model/actions.h"
#include "model/setupfile.h"
#include "support/files.h"
#include "support/setups.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace model;

// Lets Setup travel as a column type of the data tables, where goldenFiles_data and
// printsAndReadsBack_data store whole set-ups and QFETCH takes them out by type. The macro has to
// stand at global scope, so it comes before the unnamed namespace and spells out model::.
Q_DECLARE_METATYPE(model::Setup)

namespace {

// CORVANE_SOURCE_DIR is joined to the path by literal concatenation, so the build has to define it
// as a quoted string. The files are read from the source tree, which makes the result independent
// of the working directory.
QString goldenPath(const char *name)
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/tests/data/setups/") + QLatin1String(name);
}

// Joins the parser's errors one to a line, for use as the failure message where a set-up was
// expected. It gives an empty text when there are no errors.
QString printedErrors(const ParsedSetup &parsed)
{
    QStringList lines;
    for (const SetupError &error : parsed.errors)
        lines << error.print();
    return lines.join(QLatin1Char('\n'));
}

// A set-up over the whole state, for the printer's round trip.
Setup setupOf(SetupState state, QString title = {}, QString note = {})
{
    // The locks and the paused start keep their defaults here; a row that needs them sets them on
    // the result, as "texts and locks" does.
    Setup setup;
    setup.title = std::move(title);
    setup.note = std::move(note);
    setup.state = state;
    return setup;
}

} // namespace

// Qt Test runs the private slots as tests and takes a slot whose name ends in _data as the source
// of rows for the slot without that ending. The two names have to match exactly, and a new test
// has to be declared here to run at all.
class tst_SetupFile : public QObject {
    Q_OBJECT

private slots:
    void startStateIsTheDefault();
    void goldenFiles_data();
    void goldenFiles();
    void readmeExampleOpens();
    void printsAndReadsBack_data();
    void printsAndReadsBack();
    void refusesWithPlace_data();
    void refusesWithPlace();
    void unreachableStates_data();
    void unreachableStates();
    void everyErrorAtOnce();
    void headerErrorStandsAlone_data();
    void headerErrorStandsAlone();
    void printsReadably();
    void hiddenFaultIsNotNamed();
    void sizeLimit();
    void randomText();
    void schemaSaysTheSame();
};

void tst_SetupFile::startStateIsTheDefault()
{
    // A set-up that says nothing is the program's start; the fields follow the items with the engine running.
    QCOMPARE(modelStateOf(SetupState {}), TModelState {});
    // Only the fields that matter are set. The gear wire's flag stays at its default, so that wire
    // must come out black although the doors' wire is red, and the accumulators must count as full
    // at 2500 on their own pressure.
    SetupState running;
    running.engine = EngineState::Running;
    running.gear = GearItem::Drive;
    running.doors = DoorsItem::Open;
    running.doorsWireRed = true;
    running.accPressure = 2500;
    const TModelState m = modelStateOf(running);
    QVERIFY(m.EngineRunning && m.FastLevelling && !m.SlowLevelling && !m.DoorsClosed && !m.GearInPark);
    QCOMPARE(m.SolenoidColor, tk::clRed);
    QCOMPARE(m.InteriorLightsWireColor, tk::clRed);
    QCOMPARE(m.GearShiftWireColor, tk::clBlack);
    QVERIFY(m.AccumulatorsFull);
    // The fault is the one thing changed since the checks above, so the loss of fast levelling can
    // come from nothing else.
    running.fault = Fault::SolenoidStuck;
    QVERIFY(!modelStateOf(running).FastLevelling);
}

void tst_SetupFile::goldenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Setup>("expected");

    // A default Setup is the expected value, so this row also fails when a default in the model
    // changes and files that leave keys out begin to mean something else.
    QTest::newRow("minimal") << goldenPath("minimal.json") << Setup {};

    Setup full;
    full.title = QStringLiteral("Full pressure");
    full.note = QStringLiteral(
        "The engine runs and both circuits are charged.\nWhat happens when you open a door?");
    full.state.engine = EngineState::Running;
    // The gauges are set along with the pressures because a running engine's gauges have to show
    // the real pressure; the row "gauges behind turning pumps" shows the refusal otherwise.
    full.state.accPressure = full.state.systemPressure = full.state.accGauge = full.state.systemGauge = 2500;
    full.state.gearWireRed = true; // follows "P/N"
    full.state.speed = 1;
    QTest::newRow("full pressure") << goldenPath("full-pressure.json") << full;

    Setup hidden;
    hidden.title = QStringLiteral("Find the fault");
    hidden.note = QStringLiteral("The engine was stopped with a door open.\n\tLook at the lamps.");
    // The reference edits the state inside the set-up, so nothing has to be copied back before the
    // row is added.
    SetupState &h = hidden.state;
    h.engine = EngineState::Stopped;
    // With no nitrogen charge the accumulator may hold at most 0 while the engine is not running,
    // so its default of 1000 would be refused here. The system circuit lies one step of 50 below
    // zero, which covers a negative number in a file.
    h.accPressure = h.accGauge = 0;
    h.systemPressure = h.systemGauge = -50;
    h.lampsLit = true;
    h.brake = BrakeItem::Hard;
    h.gear = GearItem::Drive;
    h.doors = DoorsItem::Open;
    h.pistonLeft = h.pistonRight = 22;
    h.doorsWireRed = true;
    h.fault = Fault::NoNitrogenCharge;
    h.faultHidden = true;
    h.speed = 2;
    h.chartUnit = 1;
    hidden.lockFaults = hidden.lockSpeed = hidden.startPaused = true;
    QTest::newRow("stopped, hidden fault") << goldenPath("stopped-hidden-fault.json") << hidden;

    Setup jammed;
    jammed.title = QStringLiteral("Schräglage – ¿por qué?");
    jammed.note = QStringLiteral("Die rechte Seite bleibt unten.\n\"Load\" is High.");
    SetupState &j = jammed.state;
    j.engine = EngineState::Running;
    j.accPressure = j.accGauge = 2000;
    j.systemPressure = j.systemGauge = 1950;
    j.brake = BrakeItem::Soft;
    j.gear = GearItem::Drive;
    j.load = BootLoadItem::High;
    // The left ram stands at 22, the height of a High load, while the right one rests at 12. Rams
    // that differ are accepted only with the jammed valve set below; without that fault the parser
    // refuses the right piston.
    j.pistonLeft = 22;
    j.pistonRight = 12;
    j.fault = Fault::RightHCVJammed;
    QTest::newRow("jammed valve") << goldenPath("jammed-valve.json") << jammed;
}

// Files of version 1 as people wrote and saved them keep opening as they did.
void tst_SetupFile::goldenFiles()
{
    QFETCH(QString, file);
    QFETCH(Setup, expected);
    const ParsedSetup parsed = readSetupFile(file);
    // The check has to come before the dereference below: on failure the macro leaves the
    // function, so an empty optional is never read.
    QVERIFY2(parsed.setup, qPrintable(printedErrors(parsed)));
    QCOMPARE(*parsed.setup, expected);
    // The expected value, not the parsed one, goes through the printer here, so a fault in
    // printing shows up even where reading the golden file went well.
    QCOMPARE(parseSetup(printSetup(expected)).setup, expected);
}

// The README's example for teachers opens.
void tst_SetupFile::readmeExampleOpens()
{
    QFile readme(QStringLiteral(CORVANE_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QByteArray text = readme.readAll();
    // The first json block of the README is taken. The 8 used below is the length of this marker:
    // three backticks, four letters and the line break. Searching for the closing backticks from
    // start + 8 keeps the opening ones from being found again.
    const qsizetype start = text.indexOf("```json\n");
    QVERIFY(start >= 0);
    const qsizetype end = text.indexOf("```", start + 8);
    const ParsedSetup parsed = parseSetup(text.mid(start + 8, end - start - 8));
    QVERIFY2(parsed.setup, qPrintable(printedErrors(parsed)));
    QCOMPARE(parsed.setup->state.fault, Fault::RightHCVJammed);
}

void tst_SetupFile::printsAndReadsBack_data()
{
    QTest::addColumn<Setup>("setup");
    // Every word of every key, and the texts' characters that need escapes.
    for (int fault = 0; fault <= FaultCount; ++fault) {
        // Fault 0 is None, which cannot be hidden, so it gets one row and each other fault gets
        // two, open and hidden. FaultCount leaves None out, which is why the outer loop runs up to
        // and including it.
        for (bool hidden : { false, true }) {
            if (hidden && fault == 0)
                continue;
            SetupState s;
            s.fault = Fault(fault);
            s.faultHidden = hidden;
            if (s.fault == Fault::NoNitrogenCharge)
                s.accPressure = s.systemPressure = s.accGauge = s.systemGauge = 0; // bled down to no charge
            QTest::addRow("fault %d%s", fault, hidden ? " hidden" : "") << setupOf(s);
        }
    }
    for (int brake = 0; brake < 3; ++brake) {
        for (int load = 0; load < 3; ++load) {
            SetupState s;
            s.engine = EngineState::Running;
            s.brake = BrakeItem(brake);
            s.load = BootLoadItem(load);
            // With the engine running the rams must rest at the boot load's height: 0 for the
            // first load, 10 for the second and 22 for the third. Any other pair would be refused
            // as a state no clicks reach, and the round trip would fail.
            s.pistonLeft = s.pistonRight = load == 0 ? 0 : load == 1 ? 10 : 22;
            s.gear = GearItem(load % 2);
            // While the engine runs the wire's colour follows the gear, red in P/N, so it is
            // derived from the item and not varied by itself.
            s.gearWireRed = s.gear == GearItem::Park;
            s.speed = brake;
            s.chartUnit = load % 2;
            // Loads 0, 1 and 2 give -1500, -500 and 500 in the accumulator, and brakes 0, 1 and 2
            // give 2550, 2500 and 2450 in the system. All are multiples of 50 inside the range for
            // a running engine; 2600 would already be outside. Each gauge gets its circuit's
            // value, as it must while the pumps turn.
            s.accPressure = s.accGauge = -1500 + 1000 * load;
            s.systemPressure = s.systemGauge = 2550 - 50 * brake;
            s.lampsLit = brake == 1;
            QTest::addRow("running, brake %d, load %d", brake, load) << setupOf(s);
        }
    }
    // Once the engine has stopped, the wires need no longer follow the items: the gear stays at
    // its default here while its wire takes both colours, and both must be accepted.
    for (bool doors : { false, true }) {
        for (bool gear : { false, true }) {
            SetupState s;
            s.engine = EngineState::Stopped;
            s.doorsWireRed = doors;
            s.gearWireRed = gear;
            s.doors = DoorsItem(!doors);
            // A stopped engine also frees the rams from the load's height: 12 is accepted with the
            // default load, which would call for 0 with the engine running.
            s.pistonLeft = s.pistonRight = 12;
            // A brake's drop that came with the engine running, which no gauge has shown since the stop.
            s.accPressure = 500;
            s.systemPressure = 600;
            // Each gauge either agrees with its pressure or stands 500 above it, as 1000 over 500
            // and 1100 over 600. The four rows thus cover no gauge, one gauge or both lagging
            // behind, a difference that is refused with the engine running.
            s.accGauge = doors ? 1000 : 500;
            s.systemGauge = gear ? 1100 : 600;
            QTest::addRow("stopped, wires %d %d", doors, gear) << setupOf(s);
        }
    }
    // Quotes, a backslash, a line break and a tab need JSON escapes, and the emoji takes two
    // UTF-16 units. The markup and the file address must come back as the plain characters they
    // are.
    Setup texts = setupOf({}, QStringLiteral("\"Quoted\" \\ back – ünï 😀"),
        QStringLiteral("Line one\nLine two\twith a tab\n\n<b>not bold</b> file:///etc/passwd"));
    texts.lockFaults = true;
    texts.startPaused = true;
    QTest::newRow("texts and locks") << texts;
}

void tst_SetupFile::printsAndReadsBack()
{
    QFETCH(Setup, setup);
    const QByteArray text = printSetup(setup);
    const ParsedSetup parsed = parseSetup(text);
    // The printed text goes into the message along with the errors, because their lines and
    // columns refer to it and it exists nowhere else.
    QVERIFY2(parsed.setup, qPrintable(printedErrors(parsed) + QLatin1Char('\n') + QString::fromUtf8(text)));
    QCOMPARE(*parsed.setup, setup);
    // Printed again, the same text: the printer has one order.
    QCOMPARE(printSetup(*parsed.setup), text);
}

void tst_SetupFile::refusesWithPlace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");

    const QByteArray head = "{\n  \"format\": \"corvane-hydraulics-setup\",\n  \"version\": 1,\n";
    QTest::newRow("empty") << QByteArray() << 1 << 1 << QString() << "ends where a value was expected";
    QTest::newRow("no object") << QByteArray("[1, 2]") << 1 << 1 << QString() << "JSON object";
    QTest::newRow("not JSON") << QByteArray("format = setup") << 1 << 1 << QString() << "a value is expected";
    // Dropping the last two characters removes the comma and the line break. The third line then
    // ends at column 14, and the error is placed just past the end, at column 15.
    QTest::newRow("truncated") << head.left(head.size() - 2) << 3 << 15 << QString()
                               << "text ends inside an object";
    QTest::newRow("trailing comma") << head + "}" << 4 << 1 << QString() << "key in double quotes";
    QTest::newRow("missing colon") << head + "  \"engine\" \"off\" }" << 4 << 12 << QString() << "colon";
    QTest::newRow("unterminated text") << head + "  \"title\": \"abc" << 4 << 12 << "title"
                                       << "ends inside a text";
    // Faults inside a text are placed at the character that breaks it, here the raw line break at
    // column 13, while an unterminated text is placed at its opening quote.
    QTest::newRow("line break in text") << head + "  \"note\": \"a\nb\" }" << 4 << 13 << "note"
                                        << "line break";
    QTest::newRow("bad escape") << head + "  \"note\": \"a\\q\" }" << 4 << 13 << "note"
                                << "unknown escape";
    QTest::newRow("garbage after") << head + "  \"title\": \"t\" } x" << 4 << 18 << QString()
                                   << "nothing may follow";
    // The place is that of the second "engine" at column 20, since the first one is valid by
    // itself.
    QTest::newRow("duplicate key") << head + "  \"engine\": \"off\", \"engine\": \"running\" }" << 4 << 20
                                   << "engine"
                                   << "twice";
    // The first bracket stands at column 14, so column 45 is the 32nd of the 40. Together with the
    // outer object that bracket would open level 33. The limit keeps long runs of brackets from
    // driving the parser ever deeper.
    QTest::newRow("too deep") << head + "  \"pistons\": " + QByteArray(40, '[') << 4 << 45 << "pistons"
                              << "nest too deeply";
    // The column is that of the lone byte e9, and no key is named although the fault lies within
    // the title's text.
    QTest::newRow("no UTF-8") << head + "  \"title\": \"caf\xe9\" }" << 4 << 16 << QString() << "UTF-8";
    // A required key that is absent has no place of its own, so the error points to the start of
    // the object and still names the key.
    QTest::newRow("no format") << QByteArray("{ \"version\": 1 }") << 1 << 1 << "format"
                               << "no Corvane";
    QTest::newRow("other format") << QByteArray("{ \"format\": \"lesson\", \"version\": 1 }") << 1 << 13
                                  << "format"
                                  << "no Corvane";
    QTest::newRow("no version") << QByteArray("{ \"format\": \"corvane-hydraulics-setup\" }") << 1 << 1
                                << "version"
                                << "missing";
    QTest::newRow("newer version") << QByteArray(
        "{ \"format\": \"corvane-hydraulics-setup\",\n\"version\": 2, \"engine\": \"flying\" }")
                                   << 2 << 12 << "version"
                                   << "version 2, written by a newer program";
    QTest::newRow("fractional version")
        << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1.5 }") << 1 << 52
        << "version"
        << "whole number";
    QTest::newRow("unknown key") << head + "  \"gears\": \"P/N\" }" << 4 << 3 << "gears"
                                 << "unknown key";
    QTest::newRow("unknown inner key")
        << head + "  \"pistons\": { \"middle\": 2 } }" << 4 << 16 << "pistons.middle"
        << "unknown key";
    QTest::newRow("unknown word") << head + "  \"gear\": \"Reverse\" }" << 4 << 11 << "gear"
                                  << "\"P/N\", \"D/R\"";
    QTest::newRow("escapes in a word")
        << head + "  \"gear\": \"\\u001b[2J\\n" + QByteArray(60, 'x') + "\" }" << 4 << 11 << "gear"
        << "\"\\u001b[2J\\u000axxxx";
    QTest::newRow("escape in a key") << head + "  \"\\u001bkey\": 1 }" << 4 << 3 << "\\u001bkey"
                                     << "unknown key";
    QTest::newRow("number for a word") << head + "  \"brake\": 2 }" << 4 << 12 << "brake"
                                       << "text in double quotes";
    QTest::newRow("text for a number")
        << head + "  \"pressures\": { \"system\": \"2500\" } }" << 4 << 28 << "pressures.system"
        << "whole number";
    QTest::newRow("word for a flag") << head + "  \"start paused\": \"yes\" }" << 4 << 19 << "start paused"
                                     << "true or false";
    QTest::newRow("title with a line break") << head + "  \"title\": \"a\\nb\" }" << 4 << 12 << "title"
                                             << "one line";
    QTest::newRow("long title") << head + "  \"title\": \"" + QByteArray(201, 'x') + "\" }" << 4 << 12
                                << "title"
                                << "at most 200";
    // Column 3 is where the second of the two keys starts, not its value: each fault entry is
    // acceptable alone and only the pair is refused.
    QTest::newRow("both faults") << head
            + "  \"fault\": \"None\",\n  \"hidden fault\": \"DQBSGAgaF08UABoNFhgiHRUT\" }"
                                 << 5 << 3 << "hidden fault"
                                 << "either";
    QTest::newRow("forged hidden fault")
        << head + "  \"hidden fault\": \"Solenoid stuck\" }" << 4 << 19 << "hidden fault"
        << "no hidden fault";
    // A wrong type or word is placed at the value, but a breach of the rules of a state at rest is
    // placed at the key, here column 18. 1025 has the right form and fails only because it lies
    // between two steps of 50.
    QTest::newRow("unreachable, at its key")
        << head + "  \"pressures\": { \"accumulator\": 1025 } }" << 4 << 18 << "pressures.accumulator"
        << "no multiple of 50";
}

// A bad text is refused with the place of its first fault and nothing read.
void tst_SetupFile::refusesWithPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const ParsedSetup parsed = parseSetup(text);
    QVERIFY(!parsed.setup);
    QVERIFY(!parsed.errors.empty());
    // Only the first error is compared, so a row stays valid when its text leads to further ones.
    const SetupError &error = parsed.errors.front();
    QVERIFY2(error.message.contains(message), qPrintable(error.message));
    // What the file holds is quoted, never let through: no control character, at most 40 characters of it.
    for (const QString &shown : { error.message, error.key })
        QVERIFY(std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() >= 0x20; }));
    QVERIFY(error.message.size() < 200);
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    QCOMPARE(error.key, key);
    // The printed form has to open with the place, so it is built anew from the expected numbers
    // and not from the error's own fields.
    QVERIFY(error.print().startsWith(QStringLiteral("line %1, column %2").arg(line).arg(column)));
}

void tst_SetupFile::unreachableStates_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("reason");

    // Each body breaks one rule, since the test asks for exactly one error. Keys that a body
    // leaves out take their defaults: engine off, both pressures at 1000, rams at 0, P/N and doors
    // closed.
    QTest::newRow("pressure between steps")
        << QByteArray("\"pressures\": { \"system\": 1020 }") << "pressures.system"
        << "multiple of 50";
    QTest::newRow("pressure above the pumps")
        << QByteArray("\"engine\": \"running\", \"pressures\": { \"system\": 2600 }") << "pressures.system"
        << "outside";
    // Like 2600 above, -50050 is a multiple of 50, so the step rule lets it pass and the range
    // alone refuses it.
    QTest::newRow("pressure far below")
        << QByteArray("\"engine\": \"running\", \"pressures\": { \"accumulator\": -50050 }")
        << "pressures.accumulator"
        << "outside";
    QTest::newRow("gauges behind turning pumps")
        << QByteArray("\"engine\": \"running\", \"gauges\": { \"system\": 2000 }") << "gauges"
        << "pumps turn";
    QTest::newRow("gauge between steps")
        << QByteArray("\"gauges\": { \"accumulator\": 990 }") << "gauges.accumulator"
        << "multiple of 50";
    QTest::newRow("charged accumulator, engine off")
        << QByteArray("\"pressures\": { \"accumulator\": 1050 }") << "pressures.accumulator"
        << "at most their charge of 1000";
    // The body names no pressure. The accumulator's default of 1000 exceeds the charge of 0 that
    // this fault leaves, so the error carries a key that is not in the text and is placed at the
    // top.
    QTest::newRow("charge lost") << QByteArray("\"engine\": \"stopped\", \"fault\": \"No nitrogen charge\"")
                                 << "pressures.accumulator"
                                 << "charge of 0";
    QTest::newRow("piston between levels")
        << QByteArray("\"engine\": \"running\", \"pistons\": { \"left\": 16 }") << "pistons.left"
        << "come to rest";
    QTest::newRow("right piston apart") << QByteArray(
        "\"engine\": \"running\", \"load\": \"High\", \"pistons\": { "
        "\"left\": 22, \"right\": 20 }") << "pistons.right"
                                        << "jammed";
    // The jammed valve allows the right ram to differ from the left, which leaves the odd height
    // of 7 as the one thing wrong.
    QTest::newRow("right piston odd")
        << QByteArray("\"engine\": \"running\", \"fault\": \"Right HCV jammed\", "
                      "\"pistons\": { \"right\": 7 }")
        << "pistons.right"
        << "even";
    QTest::newRow("rams moved before the engine ran")
        << QByteArray("\"pistons\": { \"left\": 10 }") << "pistons"
        << "not yet run";
    QTest::newRow("red wire before the engine ran")
        << QByteArray("\"signal wires\": { \"gear\": \"red\" }") << "signal wires"
        << "black";
    QTest::newRow("load chosen after a stop")
        << QByteArray("\"engine\": \"stopped\", \"load\": \"Light\"") << "load"
        << "Empty";
    // A Light load calls for a height of 10, but the rams stay at their default of 0. The state is
    // judged as a whole, so choosing a load means giving the pistons too.
    QTest::newRow("rams away from the load")
        << QByteArray("\"engine\": \"running\", \"load\": \"Light\"") << "pistons.left"
        << "boot load's height";
    QTest::newRow("doors' wire against the doors")
        << QByteArray("\"engine\": \"running\", \"signal wires\": { \"doors\": \"red\" }")
        << "signal wires.doors"
        << "door is open";
    // The levelling follows from the rest of the state, so the key can only confirm it. Fast
    // levelling needs P/N or an open door; here the gear is D/R and the doors are closed. The next
    // two rows contradict the state in the other direction and with the engine off.
    QTest::newRow("fast levelling, doors closed, D/R")
        << QByteArray("\"engine\": \"running\", \"gear\": \"D/R\", \"levelling\": \"fast\"") << "levelling"
        << "fast levelling needs";
    QTest::newRow("slow levelling in P/N")
        << QByteArray("\"engine\": \"running\", \"levelling\": \"slow\"") << "levelling"
        << "the levelling is fast";
    QTest::newRow("fast levelling, engine off") << QByteArray("\"levelling\": \"fast\"") << "levelling"
                                                << "fast levelling needs";
}

// A state that no sequence of clicks leaves at rest is refused with its reason, at the key that shows it.
void tst_SetupFile::unreachableStates()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, key);
    QFETCH(QString, reason);
    const QByteArray text = "{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1,\n" + body + " }";
    const ParsedSetup parsed = parseSetup(text);
    QVERIFY(!parsed.setup);
    QCOMPARE(parsed.errors.size(), std::size_t(1));
    const SetupError &error = parsed.errors.front();
    QCOMPARE(error.key, key);
    QVERIFY2(error.message.contains(QStringLiteral("no sequence of clicks")), qPrintable(error.message));
    QVERIFY2(error.message.contains(reason), qPrintable(error.message));
    // The place is the key's own when the file names it, the top otherwise.
    const int at = int(body.indexOf('"' + key.section(QLatin1Char('.'), -1).toUtf8() + '"'));
    QCOMPARE(error.line, at >= 0 ? 2 : 1);
    QCOMPARE(error.column, at >= 0 ? at + 1 : 1);
}

// Every fault of a file is listed, each at its place.
void tst_SetupFile::everyErrorAtOnce()
{
    const QByteArray text = "{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1,\n"
                            "  \"engine\": \"idle\",\n"
                            "  \"colour\": \"red\",\n"
                            "  \"pistons\": { \"left\": \"low\", \"right\": 2 },\n"
                            "  \"locks\": { \"speed\": 1 }\n"
                            "}";
    // The right piston's 2 has the right form and gets no entry. The rules of a state at rest add
    // nothing either while the form is wrong, as only the four faults below are expected.
    const ParsedSetup parsed = parseSetup(text);
    QVERIFY(!parsed.setup);
    QStringList where;
    for (const SetupError &error : parsed.errors)
        where << QStringLiteral("%1:%2 %3").arg(error.line).arg(error.column).arg(error.key);
    // The list is compared in order, so errors have to come in the order of the text. An unknown
    // key is placed at the key itself, as 3:3, and a wrong value at the value, as 2:13.
    QCOMPARE(where, QStringList({ "2:13 engine", "3:3 colour", "4:24 pistons.left", "5:23 locks.speed" }));
}

void tst_SetupFile::headerErrorStandsAlone_data()
{
    QTest::addColumn<QByteArray>("text");
    // Each row also carries the unknown key "gears", which would become a second error if the
    // parser went on past the header.
    QTest::newRow("no version") << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"gears\": 1 }");
    QTest::newRow("newer version") << QByteArray(
        "{ \"format\": \"corvane-hydraulics-setup\", \"version\": 2, \"gears\": 1 }");
    QTest::newRow("other format") << QByteArray("{ \"format\": \"lesson\", \"version\": 1, \"gears\": 1 }");
    QTest::newRow("version no number")
        << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": \"1\", \"gears\": 1 }");
}

// Without the format and a version this program reads, the other keys are not judged: a newer version's keys
// are its own.
void tst_SetupFile::headerErrorStandsAlone()
{
    QFETCH(QByteArray, text);
    const ParsedSetup parsed = parseSetup(text);
    QVERIFY(!parsed.setup);
    QCOMPARE(parsed.errors.size(), std::size_t(1));
    QVERIFY(parsed.errors.front().key == QLatin1String("version")
        || parsed.errors.front().key == QLatin1String("format"));
}

// What the program writes reads as it was written: a key to a line, texts in UTF-8 with only the escapes JSON
// needs, whole numbers at the bounds of 32 bits read as such.
void tst_SetupFile::printsReadably()
{
    Setup setup;
    setup.title = QStringLiteral("Two words, Größe");
    setup.note = QStringLiteral("First line\nSecond \"line\"");
    const QByteArray text = printSetup(setup);
    // The line breaks and the two blanks around the key are part of the check, so a change of
    // indentation or of the line layout fails here as well.
    QVERIFY2(text.contains("\n  \"title\": \"Two words, Größe\",\n"), text.constData());
    QVERIFY2(text.contains("\n  \"note\": \"First line\\nSecond \\\"line\\\"\",\n"), text.constData());
    QVERIFY2(
        text.contains("\n  \"pressures\": { \"accumulator\": 1000, \"system\": 1000 },\n"), text.constData());
    // The head stops after "pressures", so each text below adds the inner object and closes both
    // braces.
    const QByteArray head = "{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1, \"pressures\": ";
    // The outermost values of 32 bits must be read as numbers and then fail as states, which the
    // one message about clicks proves. One step further, in the next loop, they must fail as
    // numbers instead of wrapping round into range.
    for (const char *psi : { "-2147483648", "2147483647" }) {
        const ParsedSetup lowest = parseSetup(head + "{ \"accumulator\": " + psi + " } }");
        QCOMPARE(lowest.errors.size(), std::size_t(1));
        QVERIFY2(lowest.errors.front().message.contains(QStringLiteral("no sequence of clicks")),
            qPrintable(lowest.errors.front().message));
    }
    for (const char *psi : { "-2147483649", "2147483648", "1000.5" }) {
        const ParsedSetup beyond = parseSetup(head + "{ \"accumulator\": " + psi + " } }");
        QCOMPARE(beyond.errors.size(), std::size_t(1));
        QVERIFY2(beyond.errors.front().message.contains(QStringLiteral("whole number")),
            qPrintable(beyond.errors.front().message));
    }
    // What counts is the value, not the spelling: 1e3 is whole and is accepted, while 1000.5 above
    // is not.
    QCOMPARE(parseSetup(head + "{ \"accumulator\": 1e3 } }").setup->state.accPressure, 1000);
}

// Reading a set-up with a hidden fault does not name the fault, in any of its words; the program reads it.
void tst_SetupFile::hiddenFaultIsNotNamed()
{
    const auto words = actionValues(Verb::Fault);
    for (int fault = 1; fault <= FaultCount; ++fault) {
        // The whole printed set-up is searched, title and note included, for the words of all
        // faults and not just the one concealed, regardless of case. The search skips the first
        // word of the list, just as the outer loop starts at 1 and skips None.
        const QByteArray text = printSetup(hiddenFaultSetup(Fault(fault)));
        for (const char *word : words.subspan(1))
            QVERIFY2(
                !text.toLower().contains(QByteArray(word).toLower()), qPrintable(QString::fromUtf8(text)));
        // Concealing and revealing have to be inverse for each fault, both directly and by way of
        // the printed file, or a saved lesson would open with another fault.
        QCOMPARE(revealFault(concealFault(Fault(fault))), Fault(fault));
        QCOMPARE(parseSetup(text).setup->state.fault, Fault(fault));
    }
    QCOMPARE(revealFault(u"not base64!"), std::nullopt);
    QCOMPARE(revealFault(concealFault(Fault::None)), std::nullopt); // "None" is no hidden fault
}

void tst_SetupFile::sizeLimit()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A valid set-up padded with blanks to the limit still opens; one byte more is refused unread.
    const QByteArray body = printSetup(Setup {});
    const QString atLimit = dir.filePath(QStringLiteral("at-limit.json"));
    // Blanks after the closing brace are allowed, so the padding changes the size and nothing
    // else. The file holds exactly SetupMaxBytes bytes.
    QVERIFY(writeFile(atLimit, body + QByteArray(SetupMaxBytes - body.size(), ' ')));
    QVERIFY(readSetupFile(atLimit).setup);
    const QString over = dir.filePath(QStringLiteral("over.json"));
    QVERIFY(writeFile(over, body + QByteArray(SetupMaxBytes - body.size() + 1, ' ')));
    const ParsedSetup refused = readSetupFile(over);
    QVERIFY(!refused.setup);
    QVERIFY(refused.errors.front().message.contains(QStringLiteral("larger than 1 MB")));
    // A device without a size is read no further than the limit.
    if (QFile::exists(QStringLiteral("/dev/zero"))) {
        const ParsedSetup endless = readSetupFile(QStringLiteral("/dev/zero"));
        QVERIFY(!endless.setup);
        QVERIFY(endless.errors.front().message.contains(QStringLiteral("larger than 1 MB")));
    }
    // A file that cannot be opened is reported through the same errors list as a bad text, with a
    // message of its own that tells it from one too large.
    const ParsedSetup missing = readSetupFile(dir.filePath(QStringLiteral("none.json")));
    QVERIFY(!missing.setup);
    QVERIFY(missing.errors.front().message.contains(QStringLiteral("cannot be read")));
}

// Random bytes, every cut of a valid file and mutations of it: each is read or refused, never a crash, and a
// refusal names a place inside the text.
void tst_SetupFile::randomText()
{
    QFile golden(goldenPath("stopped-hidden-fault.json"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QByteArray valid = golden.readAll();
    // A text without a line break still has one line, hence the one added.
    const int lines = int(valid.count('\n')) + 1;
    // QVERIFY and QCOMPARE leave only the lambda when they fail, not the test, so the loops below
    // ask currentTestFailed to stop and to show the input at fault.
    const auto check = [lines](const QByteArray &text) {
        const ParsedSetup parsed = parseSetup(text);
        if (parsed.setup) {
            QVERIFY(parsed.errors.empty());
            // A damaged text may still be valid. What was read from it must then survive printing
            // and reading again, so the parser may accept nothing that the printer cannot express.
            QCOMPARE(parseSetup(printSetup(*parsed.setup)).setup, parsed.setup);
            return;
        }
        QVERIFY(!parsed.errors.empty());
        for (const SetupError &error : parsed.errors) {
            // The upper bound is the larger of two line counts, that of the undamaged file and
            // that of the text itself, since an edit can add line breaks.
            QVERIFY(error.line >= 1 && error.line <= std::max(lines, int(text.count('\n')) + 1));
            QVERIFY(error.column >= 1);
            QVERIFY(!error.message.isEmpty());
        }
    };
    // The cuts run from the empty text to the file without its last byte; the whole file is left
    // to goldenFiles.
    for (qsizetype cut = 0; cut < valid.size(); ++cut) {
        check(valid.left(cut));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("cut at %1").arg(cut)));
    }
    // The fixed seed gives the same sequence in each run, so a failure can be repeated. Adding or
    // reordering calls to random changes all the texts that follow.
    QRandomGenerator random(7);
    static constexpr char Tokens[] = "{}[]\":,\\ \n0123456789-.eEtrufalsn";
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = valid;
        // Between one and four edits are made, each removing at most 8 bytes. That is 32 bytes at
        // the most, less than the file holds, so the text never becomes empty and there is always
        // a position to choose.
        for (int edits = 1 + random.bounded(4); edits > 0; --edits) {
            const qsizetype at = random.bounded(text.size());
            switch (random.bounded(3)) {
            case 0:
                // sizeof counts the terminating zero of the array, and the 1 taken off keeps it
                // from being drawn. The characters are ones JSON gives a meaning to, which leads
                // deeper into the parser than arbitrary bytes.
                text[at] = Tokens[random.bounded(int(sizeof Tokens) - 1)];
                break;
            case 1:
                text.remove(at, 1 + random.bounded(8));
                break;
            default:
                text.insert(at, char(random.bounded(256)));
                break;
            }
        }
        check(text);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString::fromUtf8(text)));
    }
    for (int round = 0; round < 500; ++round) {
        // The length is 0 to 199, and the loop fills the uninitialised bytes before anything reads
        // them.
        QByteArray bytes(random.bounded(200), Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        check(bytes);
        // Random bytes mostly fail at the first character; the brace in front takes the parser
        // into an object.
        check("{" + bytes);
    }
}

// The schema in the tree accepts what the parser reads and refuses what it refuses for its form; the rules of
// a state at rest beyond the form are the parser's alone. Checked with Python's jsonschema where it is
// installed.
void tst_SetupFile::schemaSaysTheSame()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The empty path is tested first, so no process is started without a program. A failed import
    // gives a nonzero exit code and skips the test in the same way.
    if (python.isEmpty()
        || QProcess::execute(python, { QStringLiteral("-c"), QStringLiteral("import jsonschema") }) != 0)
        QSKIP("python3 with jsonschema is not installed (Debian package python3-jsonschema)");
    // The object is left open, and each body below brings its own leading comma, so the empty body
    // gives a file of the header alone.
    const QByteArray head = "{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1";
    QList<QByteArray> texts;
    for (const char *golden :
        { "minimal.json", "full-pressure.json", "stopped-hidden-fault.json", "jammed-valve.json" }) {
        QFile file(goldenPath(golden));
        QVERIFY(file.open(QIODevice::ReadOnly));
        texts << file.readAll();
    }
    // Add only well-formed JSON here: the script loads each file with json.load, which raises an
    // exception on anything else, and the exit code is then no longer 0. Differences in syntax
    // therefore cannot be compared this way.
    for (const char *body : { "", ", \"colour\": 1", ", \"gear\": \"d/r\"", ", \"gear\": 1",
             ", \"engine\": \"idle\"", ", \"pistons\": { \"left\": 16 }", ", \"pistons\": { \"right\": 3 }",
             ", \"pressures\": { \"system\": 1020 }", ", \"pressures\": { \"system\": 2600 }",
             ", \"gauges\": { \"system\": -50050 }", ", \"locks\": { \"speed\": 1 }",
             ", \"start paused\": true",
             ", \"fault\": \"None\", \"hidden fault\": \"DQBSGAgaF08UABoNFhgiHRUT\"",
             ", \"hidden fault\": \"not base64!\"", ", \"title\": \"a\\u0007b\"",
             ", \"speed\": \"Quarter\", \"chart unit\": \"bar\"" })
        texts << head + body + " }";
    texts << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 2 }");
    texts << QByteArray("{ \"version\": 1 }");
    QTemporaryDir dir;
    QStringList files;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The files are numbered and passed in the order of the texts, which is what ties the
        // verdict at index i to the text at index i.
        files << dir.filePath(QStringLiteral("%1.json").arg(i));
        QVERIFY(writeFile(files.back(), texts[i]));
    }
    QProcess validator;
    // One Python process checks all files. With -c the first argument after the script is the
    // schema, and the rest are the set-ups, each answered by one line.
    validator.start(python,
        QStringList { QStringLiteral("-c"),
            QStringLiteral(
                "import json, sys, jsonschema\n"
                "v = jsonschema.Draft202012Validator(json.load(open(sys.argv[1])))\n"
                "for f in sys.argv[2:]: print('valid' if v.is_valid(json.load(open(f))) else 'invalid')"),
            QStringLiteral(CORVANE_SOURCE_DIR "/data/corvane-setup.schema.json") }
            + files);
    // The wait is limited to 60000 ms, one minute, so a validator that hangs fails the test and
    // does not block the run.
    QVERIFY(validator.waitForFinished(60000));
    QCOMPARE(validator.exitCode(), 0);
    // Trimming removes the last line break, which would otherwise add an empty verdict to the
    // split. The size check below then guards the shared index.
    const QList<QByteArray> verdicts = validator.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(verdicts.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ParsedSetup parsed = parseSetup(texts[i]);
        // Beyond its form, the parser refuses states no clicks reach; none of these texts is one.
        QVERIFY2((verdicts[i] == "valid") == parsed.setup.has_value(),
            qPrintable(QString::fromUtf8(texts[i] + " schema: " + verdicts[i] + ", parser: ")
                + printedErrors(parsed)));
    }
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc output is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_SetupFile)
#include "tst_setupfile.moc"
