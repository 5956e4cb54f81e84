// The observables: what a person sees, by name and value, and one signal per change of the model.
#include "chart/pressurehistory.h"
#include "model/observables.h"
#include "support/script.h"

#include <QSignalSpy>
#include <QTest>

using model::Action;
using model::Observation;
using model::Quantity;
using model::Verb;

namespace {

// The value of a named quantity as it is written, as the window's observables hold it now.
QString shown(const TfrmMain *f, const char *name)
{
    const std::optional<Quantity> quantity = model::quantityNamed(QString::fromLatin1(name));
    if (!quantity)
        qFatal("no quantity is named %s", name);
    return model::printValue(*quantity, f->Observables.value(*quantity));
}

// Every observation the window's observables report from now on.
struct Heard {
    explicit Heard(TfrmMain *f)
    {
        QObject::connect(&f->Observables, &model::TObservables::changed,
            [this](const Observation &now) { changes.push_back(now); });
        QObject::connect(&f->Observables, &model::TObservables::happened,
            [this](model::Event event, const Observation &before) {
                events.push_back({ event, before });
            });
    }
    std::vector<Observation> changes;
    std::vector<std::pair<model::Event, Observation>> events;
};

} // namespace

class tst_Observables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }

    void namesAndValuesReadAsWritten();
    void actionsShowInTheirQuantities_data();
    void actionsShowInTheirQuantities();
    void oneSignalPerChangeNoneForMarkerSteps();
    void eventsCarryTheModelBeforeThem();
    void historyRecordsWhatTheObservablesReport();
    void everyActionIsAnnouncedAsItself();
};

// Each quantity is found by its name in any case; values print as numbers, yes/no and the words of the
// actions that choose them.
void tst_Observables::namesAndValuesReadAsWritten()
{
    for (int i = 0; i < model::QuantityCount; ++i) {
        const auto quantity = Quantity(i);
        const QString name = model::quantityName(quantity);
        QCOMPARE(model::quantityNamed(name), quantity);
        QCOMPARE(model::quantityNamed(name.toUpper()), quantity);
    }
    QCOMPARE(model::quantityNamed(u"pressure"), std::nullopt);
    QCOMPARE(model::quantityNamed(u""), std::nullopt);

    const struct {
        Quantity quantity;
        int value;
        const char *written;
    } rows[] = {
        { Quantity::AccPressure, 2450, "2450" },
        { Quantity::SystemPressure, -50, "-50" },
        { Quantity::LampsLit, 1, "yes" },
        { Quantity::EngineRunning, 0, "no" },
        { Quantity::Brake, 0, "Hard" },
        { Quantity::Gear, 1, "D/R" },
        { Quantity::Load, 2, "High" },
        { Quantity::Fault, 4, "Right HCV jammed" },
        { Quantity::Fault, model::HiddenFaultShown, "hidden" },
        { Quantity::Speed, 2, "Quarter" },
        { Quantity::Brake, 3, "3" }, // past the last item
        { Quantity::Load, -1, "-1" }, // a group that shows no item
        { Quantity::Paused, 1, "yes" },
    };
    for (const auto &row : rows)
        QCOMPARE(model::printValue(row.quantity, row.value), QString::fromLatin1(row.written));

    Observation seen;
    seen[Quantity::AccPressure] = 1000;
    seen[Quantity::Doors] = 1;
    const QStringList lines = seen.print().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), model::QuantityCount);
    QCOMPARE(lines.first(), QStringLiteral("pressure.accumulator = 1000"));
    QVERIFY(lines.contains(QStringLiteral("doors = Open")));
    QCOMPARE(lines.last(), QStringLiteral("view.paused = no"));
}

void tst_Observables::actionsShowInTheirQuantities_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // "name = value" of the quantities the steps changed

    QTest::newRow("start") << QStringList {}
                           << QStringList { "pressure.accumulator = 1000", "pressure.system = 1000",
                                  "engine.running = no", "lamps.lit = no", "brake = Off", "gear = P/N",
                                  "doors = Closed", "load = Empty", "fault = None", "view.speed = Normal",
                                  "view.paused = no", "piston.left = 0" };
    QTest::newRow("build-up") << QStringList { "engine.start", "wait = 60000" }
                              << QStringList { "engine.running = yes", "pressure.accumulator = 2500",
                                     "pressure.system = 2500", "lamps.lit = no" };
    QTest::newRow("doors open, engine running")
        << QStringList { "engine.start", "wait = 3000", "doors = Open", "wait = 5000" }
        << QStringList { "doors = Open", "levelling.fast = yes", "solenoid.energised = yes" };
    QTest::newRow("solenoid stuck") << QStringList {
        "fault = Solenoid stuck", "engine.start", "wait = 3000", "doors = Open", "wait = 5000"
    } << QStringList { "fault = Solenoid stuck", "levelling.fast = no", "solenoid.energised = no" };
    QTest::newRow("boot loaded") << QStringList { "engine.start", "wait = 3000", "load = High",
        "wait = 20000" } << QStringList { "load = High", "piston.left = 22", "piston.right = 22" };
    QTest::newRow("right valve jammed") << QStringList { "engine.start", "wait = 3000",
        "fault = Right HCV jammed", "load = High", "wait = 20000" }
                                        << QStringList { "piston.left = 22", "piston.right = 0" };
    QTest::newRow("brake and gear") << QStringList { "brake = Hard", "gear = D/R", "wait = 3000" }
                                    << QStringList { "brake = Hard", "gear = D/R" };
    QTest::newRow("hidden fault") << QStringList { "fault.hidden" } << QStringList { "fault = hidden" };
    QTest::newRow("speed and pause") << QStringList { "view.speed = Quarter", "view.pause" }
                                     << QStringList { "view.speed = Quarter", "view.paused = yes" };
    QTest::newRow("bleed-down, three pushes")
        << QStringList { "engine.start", "wait = 60000", "engine.stop", "wait = 60000", "brakes.push30",
               "brakes.push30", "brakes.push30" }
        << QStringList { "engine.running = no", "pressure.accumulator = 1000", "pressure.system = 100",
               "lamps.lit = yes" };
}

// What the user does shows in the quantities that name it, as the window shows it.
void tst_Observables::actionsShowInTheirQuantities()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, steps);
    for (const QString &line : expected) {
        const QString name = line.section(QStringLiteral(" = "), 0, 0);
        QCOMPARE(name + QStringLiteral(" = ") + shown(f, qPrintable(name)), line);
    }
    QCOMPARE(f->Observables.current(), f->Observe());
}

// During the build-up each pump tick that raises a pressure is one change, each differing from the last;
// with the accumulators full the markers go on moving and nothing is reported.
void tst_Observables::oneSignalPerChangeNoneForMarkerSteps()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    Heard heard(f);
    const std::size_t samplesBefore = f->PressureHistory.samples().size();
    perform(model, { "engine.start", "wait = 30000" });
    QCOMPARE(f->AccPressure, 2500);
    QVERIFY(heard.changes.size() > 10);
    // Each change differs from the one before; those that raised a pressure are the history's new samples.
    std::size_t pressureChanges = 0;
    for (std::size_t i = 1; i < heard.changes.size(); ++i) {
        const Observation &before = heard.changes[i - 1], &now = heard.changes[i];
        QVERIFY2(now != before, qPrintable(now.print()));
        pressureChanges += now[Quantity::AccPressure] != before[Quantity::AccPressure]
            || now[Quantity::SystemPressure] != before[Quantity::SystemPressure];
    }
    QCOMPARE(pressureChanges, f->PressureHistory.samples().size() - samplesBefore);
    QCOMPARE(heard.changes.front()[Quantity::EngineRunning], 1);

    heard.changes.clear();
    const auto markersBefore = model.allMarkerPositions();
    perform(model, { "wait = 5000" });
    QVERIFY(model.allMarkerPositions() != markersBefore);
    QCOMPARE(heard.changes.size(), std::size_t(0));

    // A bleed-down pass lowers both gauges together: one change each.
    perform(model, { "engine.stop", "wait = 60000" });
    for (std::size_t i = 2; i < heard.changes.size(); ++i) {
        const Observation &before = heard.changes[i - 1], &now = heard.changes[i];
        QCOMPARE(now[Quantity::AccPressure] - before[Quantity::AccPressure],
            now[Quantity::SystemPressure] - before[Quantity::SystemPressure]);
    }
}

// An event comes with the model as it stood before the event took effect.
void tst_Observables::eventsCarryTheModelBeforeThem()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    Heard heard(f);
    perform(model, { "engine.start", "wait = 60000", "brake = Hard", "wait = 2000", "engine.stop" });
    QCOMPARE(int(heard.events.size()), 3);
    const auto &[started, beforeStart] = heard.events[0];
    QCOMPARE(started, model::Event::EngineStarted);
    QCOMPARE(beforeStart[Quantity::EngineRunning], 0);
    QCOMPARE(beforeStart[Quantity::AccPressure], 1000);
    const auto &[hard, beforeHard] = heard.events[1];
    QCOMPARE(hard, model::Event::BrakeHard);
    QCOMPARE(beforeHard[Quantity::AccPressure], 2500);
    QCOMPARE(beforeHard[Quantity::EngineRunning], 1);
    const auto &[stopped, beforeStop] = heard.events[2];
    QCOMPARE(stopped, model::Event::EngineStopped);
    QCOMPARE(beforeStop[Quantity::EngineRunning], 1);
    QCOMPARE(beforeStop[Quantity::Brake], 0);
}

// A history listening to observables of its own records their pressures and events at the model's time.
void tst_Observables::historyRecordsWhatTheObservablesReport()
{
    tk::VirtualClock clock;
    tk::setClock(&clock);
    model::TObservables observables;
    TPressureHistory history;
    history.listenTo(observables);
    QSignalSpy changes(&observables, &model::TObservables::changed);
    Observation seen;
    seen[Quantity::AccPressure] = 1000;
    seen[Quantity::SystemPressure] = 1000;
    observables.observe(seen);
    clock.advance(250);
    seen[Quantity::EngineRunning] = 1; // no pressure changed: no sample
    observables.observe(seen);
    observables.note(model::Event::BrakeSoft, seen);
    clock.advance(250);
    seen[Quantity::SystemPressure] = 950;
    observables.observe(seen);
    observables.observe(seen); // the same again: nothing
    tk::setClock(nullptr);
    QCOMPARE(changes.size(), 3);

    const std::deque<TPressureHistory::Sample> expected { { 0, 1000, 1000 }, { 500, 1000, 950 } };
    QCOMPARE(history.samples(), expected);
    const std::deque<TPressureHistory::Mark> marks { { 250, model::Event::BrakeSoft, 1000, 1000 } };
    QCOMPARE(history.marks(), marks);
}

QTEST_MAIN(tst_Observables)
#include "tst_observables.moc"

// Each action the user takes is announced once, as itself, before its handler runs, whether it comes by the
// mouse or through the vocabulary; nothing the handlers then do on their own is announced as the user's.
void tst_Observables::everyActionIsAnnouncedAsItself()
{
    // What each verb needs before its control can be worked.
    const auto before = [](const Action &action) {
        QStringList steps;
        switch (action.verb) {
        case Verb::EngineStop:
            steps << "engine.start";
            break;
        case Verb::Step:
        case Verb::StepGauge:
            steps << "view.pause";
            break;
        case Verb::ChartClose:
        case Verb::ChartUnit:
        case Verb::ChartSpan:
            steps << "chart.open";
            break;
        case Verb::RevealFault:
            steps << "fault.hidden";
            break;
        default:
            break;
        }
        // Another value first, so that the one chosen is a change.
        const auto values = model::actionValues(action.verb);
        if (!values.empty())
            steps << model::printAction({ action.verb, (action.value + 1) % int(values.size()) });
        return steps;
    };
    for (const Action &action : model::everyAction()) {
        for (const bool byMouse : { false, true }) {
            SilentModel model;
            TfrmMain *f = model.frm;
            perform(model, before(action));
            std::vector<Action> announced;
            std::vector<Observation> seenWhenAnnounced;
            QObject::connect(&f->Observables, &model::TObservables::acted, [&](const Action &taken) {
                announced.push_back(taken);
                seenWhenAnnounced.push_back(f->Observe());
            });
            const Observation beforeAction = f->Observe();
            if (byMouse) {
                if (!model.clickControlOf(action))
                    continue; // not a control of the diagram
            } else {
                PerformAction(*f, action);
            }
            const QString line = model::printAction(action);
            QVERIFY2(announced == std::vector<Action> { action }, qPrintable(line));
            // Announced before the handler changed anything but the item the click checks.
            Observation expected = beforeAction;
            for (const Quantity group : { Quantity::Brake, Quantity::Gear, Quantity::Doors, Quantity::Load })
                expected[group] = seenWhenAnnounced.front()[group];
            QVERIFY2(seenWhenAnnounced.front() == expected, qPrintable(line));
        }
    }
}
