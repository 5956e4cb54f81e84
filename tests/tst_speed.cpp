// Speed changes in the middle of timed sequences: every window and pause keeps its steps and its model time.
#include "support/script.h"
#include "support/sequences.h"
#include "support/shownstate.h"

#include <QTest>
#include <tuple>

namespace {

// A speed from the trigger on, and changes at fractions of the sequence's model time.
struct Schedule {
    const char *name;
    int slowdown;
    std::vector<std::pair<double, int>> changes; // (fraction of the model time, new slowdown)
};

const Schedule Schedules[] = {
    { "quarter, normal after a quarter", 4, { { 0.25, 1 } } },
    { "normal, quarter at 0.3", 1, { { 0.3, 4 } } },
    { "half, quarter at 0.13, normal at 0.47, half at 0.71", 2, { { 0.13, 4 }, { 0.47, 1 }, { 0.71, 2 } } },
};

struct Outcome {
    int steps = 0;
    qint64 modelUs = 0; // from the trigger to the last step
    QStringList state;
    bool changesDelivered = false; // every change of the schedule came before the end
};

// What a step changes: a pressure or a marker.
auto pressuresAndMarkers(const Model &model)
{
    return std::tuple(model.frm->AccPressure, model.frm->SystemPressure, model.allMarkerPositions());
}

// Runs a sequence on a fresh window at the schedule's speeds; the changes arrive at virtual times that fall
// at the given fractions of the sequence's model time.
Outcome run(const Sequence &sequence, const Schedule &schedule)
{
    SilentModel model(sequence.withSound);
    TfrmMain *f = model.frm;
    perform(model, sequence.setup);
    Outcome outcome;
    const qint64 triggerUs = model.clock.modelNowUs();
    bool done = false;
    if (sequence.timer) {
        // The test's own connection runs the window's handler between a look before and one after.
        tk::TTimer *timer = f->*sequence.timer;
        QObject::disconnect(timer, &tk::TTimer::OnTimer, f, nullptr);
        QObject::connect(timer, &tk::TTimer::OnTimer, f, [&, f, timer] {
            const auto before = pressuresAndMarkers(model);
            (f->*sequence.tick)(timer);
            if (done)
                return;
            if (pressuresAndMarkers(model) != before)
                ++outcome.steps;
            done = sequence.window ? !timer->Enabled() : outcome.steps == sequence.steps;
            outcome.modelUs = model.clock.modelNowUs() - triggerUs;
        });
    }
    model.clock.setSlowdown(schedule.slowdown);
    qint64 atMs = 0;
    double fraction = 0;
    int slowdown = schedule.slowdown;
    for (const auto &[changeAt, newSlowdown] : schedule.changes) {
        atMs += qRound64((changeAt - fraction) * sequence.modelMs * slowdown);
        model.clock.scheduleAfter(atMs, [&model, newSlowdown] { model.clock.setSlowdown(newSlowdown); });
        fraction = changeAt;
        slowdown = newSlowdown;
    }
    model.clock.clearSleeps();
    perform(model, { sequence.trigger });
    if (sequence.timer) {
        model.clock.advanceUntil([&done] { return done; }, 100'000);
    } else {
        outcome.modelUs = model.clock.modelNowUs() - triggerUs;
        for (int pause : model.clock.sleeps())
            outcome.steps += pause == sequence.stepMs;
    }
    outcome.state = shownState(model);
    outcome.changesDelivered = !model.clock.hasScheduledActions();
    return outcome;
}

} // namespace

class tst_Speed : public QObject {
    Q_OBJECT
private slots:
    void sequenceKeepsItsStepsAcrossSpeedChanges_data();
    void sequenceKeepsItsStepsAcrossSpeedChanges();
};

void tst_Speed::sequenceKeepsItsStepsAcrossSpeedChanges_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("schedule");
    for (std::size_t i = 0; i < std::size(Sequences); ++i) {
        for (std::size_t k = 0; k < std::size(Schedules); ++k)
            QTest::addRow("%s, %s", Sequences[i].name, Schedules[k].name) << int(i) << int(k);
    }
}

void tst_Speed::sequenceKeepsItsStepsAcrossSpeedChanges()
{
    QFETCH(int, sequence);
    QFETCH(int, schedule);
    const Sequence &s = Sequences[sequence];
    const Outcome constant = run(s, { "normal", 1, {} });
    QCOMPARE(constant.steps, s.steps);
    QCOMPARE(constant.modelUs, s.modelMs * 1000);
    const Outcome changed = run(s, Schedules[schedule]);
    QVERIFY(changed.changesDelivered);
    QCOMPARE(changed.steps, s.steps);
    // Not only within a step of its nominal time: a timer's interval ends when model time reaches it, and a
    // pause is model time however the speed changes around it.
    QCOMPARE(changed.modelUs, s.modelMs * 1000);
    QCOMPARE(changed.state, constant.state);
}

QTEST_MAIN(tst_Speed)
#include "tst_speed.moc"
