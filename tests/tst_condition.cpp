// The condition language: reading conditions, their errors, and their watch over the model's moments.
#include "model/condition.h"
#include "support/script.h"

#include <QTest>

using model::Condition;
using model::Observation;
using model::Quantity;

namespace {

// One moment a watch is told of: at ms, a quantity changes ("lamps.lit = yes"), an event takes effect
// ("happened engine.started"), the user acts ("did brake = Hard"), or time has passed ("").
struct Moment {
    // Model time in milliseconds, counted on the same scale as the start given to restart. Within
    // each row the times never go backwards.
    qint64 ms;
    const char *what;
    bool holds; // what the condition says after it
};

Condition parsed(const QString &text)
{
    const model::ParsedCondition read = Condition::parse(text);
    // qFatal ends the whole run instead of failing one row. QVERIFY is no help here, because on
    // failure it returns without a value and this function must return a Condition.
    if (!read.condition)
        qFatal("%s: %s at column %d", qPrintable(text), qPrintable(read.error), read.column);
    return *read.condition;
}

// The model at rest after the program starts.
Observation startObservation()
{
    // Quantities not set here keep whatever a fresh Observation gives them, and the rows rely on
    // that: doors = open, lamps.lit = yes and gear = D/R must all be false at the start.
    Observation start;
    start[Quantity::AccPressure] = 1000;
    start[Quantity::SystemPressure] = 1000;
    start[Quantity::Brake] = 2; // Off
    return start;
}

// Tells the watch of the moment; returns what the condition then says.
bool tell(Condition &condition, Observation &seen, const Moment &moment)
{
    const QString what = QString::fromUtf8(moment.what);
    // Nine is the length of "happened " with its space, as four is that of "did " below. An event
    // or action goes to the condition alone and leaves seen as it was, so "did brake = Hard" does
    // not make the brake Hard.
    if (what.startsWith(QLatin1String("happened "))) {
        const auto event = model::eventNamed(what.sliced(9));
        if (!event)
            qFatal("no event %s", moment.what);
        return condition.noteEvent(moment.ms, *event);
    }
    // This must come before the split at "=", since an action may carry a value of its own, as in
    // "did brake = Soft".
    if (what.startsWith(QLatin1String("did "))) {
        const model::ParsedAction action = model::parseAction(what.sliced(4));
        if (!action.action)
            qFatal("no action %s", moment.what);
        return condition.noteAction(moment.ms, *action.action);
    }
    if (!what.isEmpty()) {
        const QStringList sides = what.split(QLatin1Char('='));
        const auto quantity = model::quantityNamed(sides.at(0).trimmed());
        // The second side is read only once the quantity is known, so a misspelt name ends in the
        // message below. A change must contain "=", or there is no second side to read.
        const auto value = quantity ? model::parseValue(*quantity, sides.at(1).trimmed()) : std::nullopt;
        if (!value)
            qFatal("no change %s", moment.what);
        // The change stays in the caller's observation, so later moments are judged with all
        // earlier changes in place.
        seen[*quantity] = *value;
    }
    // An empty text arrives here with seen untouched: only the time moves on, which is how a span
    // can complete without a change.
    return condition.observe(moment.ms, seen);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data fills the table for
// the slot of the same name, which then runs once per row. Renaming one of a pair means renaming
// the other.
class tst_Condition : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }

    void watchFollowsTheMoments_data();
    void watchFollowsTheMoments();
    void spanSaysWhenToLookAgain();
    void errorsPointAtTheirColumn_data();
    void errorsPointAtTheirColumn();
    void valuesReadAsTheyPrint();
    void completesWithTheChangeThatSatisfiesIt_data();
    void completesWithTheChangeThatSatisfiesIt();
};

void tst_Condition::watchFollowsTheMoments_data()
{
    QTest::addColumn<QString>("text");
    // The column names must match the variable names in QFETCH, which looks them up as text while
    // the test runs.
    QTest::addColumn<std::vector<Moment>>("moments"); // the watch begins at 0 with the model at rest

    // A plain comparison is not remembered: it turns true at exactly 2500 and false again at 2400.
    QTest::newRow("comparison of a count")
        << "pressure.accumulator >= 2500"
        << std::vector<Moment> { { 0, "", false }, { 100, "pressure.accumulator = 2450", false },
               { 200, "pressure.accumulator = 2500", true }, { 300, "pressure.accumulator = 2400", false } };
    QTest::newRow("words in any case, quoted words, and/or/not")
        << "(gear = \"d/r\" or doors = open) and not lamps.lit = yes"
        << std::vector<Moment> { { 0, "", false }, { 10, "doors = Open", true },
               { 20, "lamps.lit = yes", false }, { 30, "lamps.lit = no", true },
               { 40, "doors = Closed", false }, { 50, "gear = D/R", true } };
    // Read as ((not running) and Hard) or stuck. Were "not" to cover the whole "and", the row
    // would be true at 0; were "or" to bind tighter than "and", the running engine would keep it
    // false at 3.
    QTest::newRow("not binds tighter than and, and than or")
        << "not engine.running = yes and brake = Hard or fault = \"Solenoid stuck\""
        << std::vector<Moment> { { 0, "", false }, { 1, "brake = Hard", true },
               { 2, "engine.running = yes", false }, { 3, "fault = Solenoid stuck", true } };
    // 1999 is one millisecond short of the span. The 600 at 2100 breaks it, so counting starts
    // again at 3000; the change to 200 at 4500 keeps the comparison true and does not restart it,
    // giving 3000 + 2000 = 5000.
    QTest::newRow("held for a span of unbroken truth")
        << "pressure.system < 500 for 2 s"
        << std::vector<Moment> { { 0, "pressure.system = 400", false }, { 1999, "", false },
               { 2100, "pressure.system = 600", false }, { 3000, "pressure.system = 300", false },
               { 4500, "pressure.system = 200", false }, { 5000, "", true } };
    // Neither another event nor the action engine.start counts as engine.started. Once that has
    // happened, only the pressure decides: the condition drops at 30 and returns at 40 without a
    // second event.
    QTest::newRow("an event during the watch stays happened")
        << "happened engine.started and pressure.accumulator = 2500"
        << std::vector<Moment> { { 0, "pressure.accumulator = 2500", false },
               { 10, "happened engine.stopped", false }, { 15, "did engine.start", false },
               { 20, "happened engine.started", true }, { 30, "pressure.accumulator = 2400", false },
               { 40, "pressure.accumulator = 2500", true } };
    // The value must match as well as the action. The observed brake going Off at 10 changes
    // nothing, because the condition asks what was done and not what is.
    QTest::newRow("an action, with its value")
        << "did brake = Soft"
        << std::vector<Moment> { { 0, "did brake = Hard", false }, { 5, "did brakes.push30", false },
               { 9, "did brake = Soft", true }, { 10, "brake = Off", true } };
    QTest::newRow("an action whose value is quoted")
        << "did fault = \"Solenoid stuck\""
        << std::vector<Moment> { { 0, "did fault = Pump drive failed", false },
               { 1, "did fault = Solenoid stuck", true } };
    // "ever" covers only the comparison next to it. If it took in the whole "and", yes and no
    // would have to be true at one moment, and the row could not hold at 20.
    QTest::newRow("ever: true at some moment")
        << "ever levelling.fast = yes and levelling.fast = no"
        << std::vector<Moment> { { 0, "", false }, { 10, "levelling.fast = yes", false },
               { 20, "levelling.fast = no", true } };
    // The first stretch lasts 400 ms and does not count. The second runs from 500 to 1000, and
    // after that the lamps may go out without undoing it.
    QTest::newRow("ever over a span")
        << "ever (lamps.lit = yes for 500 ms)"
        << std::vector<Moment> { { 0, "lamps.lit = yes", false }, { 400, "lamps.lit = no", false },
               { 500, "lamps.lit = yes", false }, { 1000, "", true }, { 1100, "lamps.lit = no", true } };
    // At 2 the value 500 passes "<=" but fails "<"; at 4 the value 2450 passes ">=" but fails ">".
    // Each is then moved by one to make the whole true again, before 22 fails "!=" at 6.
    QTest::newRow("each order at its boundary")
        << "pressure.system < 500 and pressure.system <= 500 and pressure.accumulator > 2450 and "
           "pressure.accumulator >= 2450 and piston.left != 22"
        << std::vector<Moment> { { 0, "pressure.accumulator = 2500", false },
               { 1, "pressure.system = 499", true }, { 2, "pressure.system = 500", false },
               { 3, "pressure.system = 499", true }, { 4, "pressure.accumulator = 2450", false },
               { 5, "pressure.accumulator = 2451", true }, { 6, "piston.left = 22", false } };
    // 86400 s is 86,400,000 ms, so the moment before last is one millisecond short. A span of
    // 86401 s is refused by the parser, as the error rows show.
    QTest::newRow("the longest span: a day") << "brake = Hard for 86400 s"
                                             << std::vector<Moment> { { 0, "brake = Hard", false },
                                                    { 86'399'999, "", false }, { 86'400'000, "", true } };
    QTest::newRow("the hidden fault as the menu shows it")
        << "fault = hidden" << std::vector<Moment> { { 0, "", false }, { 1, "fault = hidden", true } };
}

// What a condition says follows the model's moments: comparisons read the latest values, spans count
// unbroken stretches of model time, and events, actions and "ever" stay true once seen.
void tst_Condition::watchFollowsTheMoments()
{
    QFETCH(QString, text);
    QFETCH(std::vector<Moment>, moments);
    Condition condition = parsed(text);
    Observation seen = startObservation();
    condition.restart(0, seen);
    for (const Moment &moment : moments) {
        const bool holds = tell(condition, seen, moment);
        QVERIFY2(
            holds == moment.holds, qPrintable(QStringLiteral("%1 at %2 ms").arg(moment.what).arg(moment.ms)));
        // The answer returned for a moment and the one asked for afterwards must agree.
        QCOMPARE(condition.holds(), holds);
    }
    // A new watch forgets what happened in the last one.
    condition.restart(moments.back().ms, seen);
    // Rows of plain comparisons are left out because the values still in seen may satisfy them at
    // once, as gear = D/R does. A span has lasted 0 ms at the restart, even if its comparison is
    // true. The words are sought anywhere in the text, so a new row containing "for" or "did"
    // inside another word would be checked too.
    if (text.contains(QLatin1String("happened")) || text.contains(QLatin1String("did"))
        || text.contains(QLatin1String("for")))
        QVERIFY(!condition.holds());
}

// The watcher is told when a span under way would be complete, so that it looks then although nothing
// changes; a broken span starts again.
void tst_Condition::spanSaysWhenToLookAgain()
{
    Condition condition = parsed(QStringLiteral("brake = Hard for 3 s and doors = Open for 1500 ms"));
    Observation seen = startObservation();
    // Starting at 1000 shows that nextLookMs gives a point in model time, not a distance from the
    // start of the watch.
    condition.restart(1000, seen);
    QCOMPARE(condition.nextLookMs(), std::nullopt);
    QVERIFY(!tell(condition, seen, { 2000, "brake = Hard", false }));
    // Hard since 2000, plus 3000 ms.
    QCOMPARE(condition.nextLookMs(), 5000);
    QVERIFY(!tell(condition, seen, { 4000, "doors = Open", false }));
    // The doors' span would end at 4000 + 1500 = 5500, but the earlier of the two ends is the one
    // reported.
    QCOMPARE(condition.nextLookMs(), 5000);
    QVERIFY(!tell(condition, seen, { 5000, "", false }));
    // The brake's span is now complete, which leaves only the doors' end to wait for.
    QCOMPARE(condition.nextLookMs(), 5500);
    // Closing at 5200 comes 300 ms before the span would end, so reopening at 5300 counts afresh:
    // 5300 + 1500 = 6800. The brake's finished span is unaffected.
    QVERIFY(!tell(condition, seen, { 5200, "doors = Closed", false }));
    QVERIFY(!tell(condition, seen, { 5300, "doors = Open", false }));
    QCOMPARE(condition.nextLookMs(), 6800);
    QVERIFY(tell(condition, seen, { 6800, "", true }));
    QCOMPARE(condition.nextLookMs(), std::nullopt);
}

void tst_Condition::errorsPointAtTheirColumn_data()
{
    QTest::addColumn<QString>("text");
    // Columns count from 1. Where something is missing at the end, the column is one past the last
    // character: "(brake = Hard" has 13 characters and reports 14.
    QTest::addColumn<int>("column");
    // Only a part of the message, so the wording around it may change without breaking the row.
    QTest::addColumn<QString>("says");

    QTest::newRow("empty") << "" << 1 << "a quantity";
    QTest::newRow("unknown quantity") << "lamps = yes" << 1 << "\"lamps\" is no quantity";
    QTest::newRow("no comparison") << "brake Hard" << 7 << "a comparison";
    QTest::newRow("value the quantity cannot take") << "brake = Firm" << 9 << "\"brake\" cannot be Firm";
    // The column is that of the "<" and not of the value, since D/R itself is a value gear can
    // take.
    QTest::newRow("words are not ordered") << "gear < D/R" << 6 << "no count";
    QTest::newRow("a count needs a number") << "pressure.system >= high" << 20 << "cannot be high";
    QTest::newRow("unclosed bracket") << "(brake = Hard" << 14 << "\")\"";
    QTest::newRow("unclosed quote") << "fault = \"Pump drive" << 9 << "closing quote";
    QTest::newRow("lone !") << "brake ! Hard" << 7 << "\"!=\"";
    QTest::newRow("dangling and") << "brake = Hard and" << 17 << "a quantity";
    QTest::newRow("two comparisons without a word") << "brake = Hard gear = D/R" << 14 << "\"and\", \"or\"";
    QTest::newRow("span without unit") << "brake = Hard for 2" << 19 << "\"s\" or \"ms\"";
    QTest::newRow("span of nothing") << "brake = Hard for 0 s" << 18 << "a whole number";
    QTest::newRow("span beyond a day") << "brake = Hard for 86401 s" << 18 << "a day";
    QTest::newRow("unknown event") << "happened engine.exploded" << 10 << "engine.started";
    QTest::newRow("unknown action") << "did brake.slam" << 5 << "no action";
    // Points at the action that lacks its value, not at the end of the text where the value would
    // stand.
    QTest::newRow("action without its value") << "did brake" << 5 << "needs one of";
    QTest::newRow("markup is only text") << "fault = \"<b>x</b>\"" << 9 << "cannot be <b>x</b>";
}

// A text that is no condition is refused with the reason and the column it points at.
void tst_Condition::errorsPointAtTheirColumn()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, says);
    const model::ParsedCondition read = Condition::parse(text);
    QVERIFY(!read.condition);
    QVERIFY2(read.error.contains(says), qPrintable(read.error));
    QCOMPARE(read.column, column);
}

// Every value a quantity shows reads back from the way it prints; events read back from their names.
void tst_Condition::valuesReadAsTheyPrint()
{
    // Covers a negative count, yes and no values, worded values and both kinds of fault, since a
    // fault may also be shown as hidden.
    const struct {
        Quantity quantity;
        int value;
    } rows[] = {
        { Quantity::AccPressure, 2500 },
        { Quantity::SystemPressure, -50 },
        { Quantity::PistonRight, 22 },
        { Quantity::LampsLit, 0 },
        { Quantity::Paused, 1 },
        { Quantity::Brake, 0 },
        { Quantity::Gear, 1 },
        { Quantity::Doors, 1 },
        { Quantity::Load, 2 },
        { Quantity::Fault, 5 },
        { Quantity::Fault, model::HiddenFaultShown },
        { Quantity::Speed, 2 },
    };
    for (const auto &row : rows)
        QCOMPARE(model::parseValue(row.quantity, model::printValue(row.quantity, row.value)), row.value);
    // Relies on the events being numbered from 0 to EventCount - 1 without gaps. Upper case shows
    // that names are read in any case.
    for (int i = 0; i < model::EventCount; ++i)
        QCOMPARE(model::eventNamed(model::eventName(model::Event(i)).toUpper()), model::Event(i));
    // The refusals: a word that is neither yes nor no, a number with the letter O in place of
    // zeros, and "hidden", which Fault accepts but Gear does not.
    QCOMPARE(model::parseValue(Quantity::LampsLit, u"maybe"), std::nullopt);
    QCOMPARE(model::parseValue(Quantity::AccPressure, u"25OO"), std::nullopt);
    QCOMPARE(model::parseValue(Quantity::Gear, u"hidden"), std::nullopt);
}

void tst_Condition::completesWithTheChangeThatSatisfiesIt_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whenItHolds"); // the quantity's value at the change that satisfied it

    QTest::newRow("build-up to full pressure") << QStringList { "engine.start", "wait = 10000" }
                                               << "happened engine.started and pressure.accumulator >= 2500"
                                               << "pressure.accumulator = 2500";
    // The first push already satisfies "did", but 1000 - 300 = 700 psi leaves the lamps dark. The
    // third push checks that the value kept is the one from the second.
    QTest::newRow("the pushes that light the lamps")
        << QStringList { "engine.start", "wait = 10000", "engine.stop", "wait = 10000", "brakes.push30",
               "brakes.push30", "brakes.push30" }
        << "did brakes.push30 and lamps.lit = yes"
        << "pressure.system = 400"; // the second push: 1000 - 2 x 300 psi, below the lamps' 500 psi
    // The span is counted in model time, which the steps move on while the view is paused: 1200
    // psi at the first tick, 1300 after 200 ms, 1400 after 400 ms.
    QTest::newRow("held while paused and stepped")
        << QStringList { "engine.start", "wait = 1000", "view.pause", "view.step", "view.step", "view.step",
               "view.step", "view.step", "view.step", "view.step", "view.step", "view.step", "view.step" }
        << "pressure.accumulator >= 1200 for 400 ms"
        << "pressure.accumulator = 1400"; // two ticks of 200 ms after 1200 psi
}

// Watching the window's observables, a condition holds at the very change that satisfies it, not later:
// the value at that change is the first that satisfies it.
void tst_Condition::completesWithTheChangeThatSatisfiesIt()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(QString, whenItHolds);
    SilentModel model;
    TfrmMain *f = model.frm;
    Condition condition = parsed(text);
    condition.restart(0, f->Observables.current());
    QString seenWhenItHeld;
    // Keeps the quantity's value only the first time the condition holds; later changes must not
    // overwrite it. The text is built in the form of the whenItHolds column, as the two are
    // compared as strings.
    const auto look = [&](bool holds, const Observation &now) {
        if (holds && seenWhenItHeld.isEmpty()) {
            const QString name = whenItHolds.section(QLatin1Char(' '), 0, 0);
            const Quantity quantity = *model::quantityNamed(name);
            seenWhenItHeld = QStringLiteral("%1 = %2").arg(name, model::printValue(quantity, now[quantity]));
        }
    };
    // The lambda runs while the signal is being emitted, so now is the state at that very change.
    // The clock counts microseconds and the condition milliseconds, hence the division.
    QObject::connect(&f->Observables, &model::TObservables::changed,
        [&](const Observation &now) { look(condition.observe(model.clock.modelNowUs() / 1000, now), now); });
    QObject::connect(
        &f->Observables, &model::TObservables::happened, [&](model::Event event, const Observation &) {
            look(condition.noteEvent(model.clock.modelNowUs() / 1000, event), f->Observables.current());
        });
    for (const QString &step : steps) {
        // The action is noted before it is performed, so that the changes it causes already find
        // "did" satisfied. The answer of noteAction is not passed to look, so a row here must be
        // completed by a change or an event, not by the action alone.
        if (const auto action = model::parseAction(step).action)
            condition.noteAction(model.clock.modelNowUs() / 1000, *action);
        perform(model, { step });
    }
    // The condition must still hold after the last step, so a row's later steps may not undo it.
    QVERIFY(condition.holds());
    QCOMPARE(seenWhenItHeld, whenItHolds);
}

QTEST_MAIN(tst_Condition)
#include "tst_condition.moc"
