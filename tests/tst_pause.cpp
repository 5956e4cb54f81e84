// Pause and step inside every kind of timed sequence: the model stands still, a step moves it one change on,
// and the resumed run ends as the run without a pause, at the same model times.
#include "support/script.h"
#include "support/sequences.h"
#include "support/shownstate.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <tuple>

namespace {

struct Outcome {
    int steps = 0;
    qint64 modelUs = 0; // from the trigger to the last step
    QStringList state;
    // Pausing: what changed over a long stretch while paused, and over one step.
    bool stoodStill = true;
    bool stepChangedSomething = false;
    int stepsInStep = 0; // the timer's ticks that one step brought
    qint64 stepModelUs = 0;
    bool stoodStillAfterStep = true;
    bool fieldSaidPaused = false;
    bool allDelivered = false;
};

constexpr qint64 LongStretchMs = 600'000; // ten minutes

// Runs a sequence; with pauseAtMs >= 0, the user pauses at that time after the trigger, waits long, steps
// once, waits long again and resumes.
Outcome run(const Sequence &sequence, qint64 pauseAtMs)
{
    SilentModel model(sequence.withSound);
    TfrmMain *f = model.frm;
    perform(model, sequence.setup);
    Outcome outcome;
    const qint64 triggerUs = model.clock.modelNowUs();
    bool done = false;
    auto countSleeps = [&] {
        int n = 0;
        for (int pause : model.clock.sleeps())
            n += pause == sequence.stepMs;
        return n;
    };
    if (sequence.timer) {
        tk::TTimer *timer = f->*sequence.timer;
        QObject::disconnect(timer, &tk::TTimer::OnTimer, f, nullptr);
        QObject::connect(timer, &tk::TTimer::OnTimer, f, [&, f, timer] {
            const QStringList before = shownPicture(model);
            (f->*sequence.tick)(timer);
            if (done)
                return;
            if (shownPicture(model) != before)
                ++outcome.steps;
            done = sequence.window ? !timer->Enabled() : outcome.steps == sequence.steps;
            outcome.modelUs = model.clock.modelNowUs() - triggerUs;
        });
    }
    if (pauseAtMs >= 0) {
        const qint64 at = model.clock.now() + pauseAtMs;
        auto paused = std::make_shared<QStringList>();
        auto stepped = std::make_shared<std::tuple<QStringList, qint64, int>>();
        model.clock.scheduleAt(at, [&, f, paused] {
            f->Pause1->trigger();
            *paused = shownState(model);
            outcome.fieldSaidPaused
                = f->SpeedField->isVisible() && f->SpeedField->text() == QLatin1String("Paused");
        });
        model.clock.scheduleAt(at + LongStretchMs, [&, f, paused, stepped] {
            outcome.stoodStill = shownState(model) == *paused;
            *stepped = { shownState(model), model.clock.modelNowUs(), outcome.steps };
            f->Step1->trigger();
        });
        model.clock.scheduleAt(at + LongStretchMs + 1, [&, paused, stepped] {
            const auto &[before, modelUs, steps] = *stepped;
            *paused = shownState(model);
            outcome.stepChangedSomething = *paused != before;
            outcome.stepModelUs = model.clock.modelNowUs() - modelUs;
            outcome.stepsInStep = outcome.steps - steps;
        });
        model.clock.scheduleAt(at + 2 * LongStretchMs, [&, f, paused] {
            outcome.stoodStillAfterStep = shownState(model) == *paused;
            f->Pause1->trigger();
        });
    }
    model.clock.clearSleeps();
    perform(model, { sequence.trigger });
    if (sequence.timer) {
        model.clock.advanceUntil([&done] { return done; }, 4 * LongStretchMs);
    } else {
        outcome.modelUs = model.clock.modelNowUs() - triggerUs;
        outcome.steps = countSleeps();
    }
    outcome.state = shownState(model);
    outcome.allDelivered = !model.clock.hasScheduledActions() && model.clock.pausesEndedByDefault() == 0;
    return outcome;
}

// Choices made together at one moment: while paused, or, without a pause, as a user makes them at once (each
// reaches the window when the handler before it next processes messages).
struct Choices {
    const char *name;
    QStringList setup;
    QStringList choices;
};

const Choices ChoiceCases[] = {
    { "engine started", {}, { "engine.start" } },
    { "engine stopped, then started again", { "engine.start", "wait = 3500" },
        { "engine.stop", "engine.start" } },
    { "\"Hard\" during the build-up", { "engine.start", "wait = 1000" }, { "brake = Hard" } },
    { "released and \"Soft\" at once", { "engine.start", "wait = 3500", "brake = Hard", "wait = 500" },
        { "brake = Off", "brake = Soft" } },
    { "high load, then D/R", { "engine.start", "wait = 3500" }, { "load = High", "gear = D/R" } },
    { "slow load, then doors open", { "engine.start", "gear = D/R", "wait = 3500" },
        { "load = Light", "doors = Open", "load = High" } },
    { "brakes pushed, then the engine started", {}, { "brakes.push30", "engine.start" } },
};

constexpr qint64 SettleMs = 10'000; // every sequence of the choices is over by then

// The pictures that move on their own while the engine runs: the pumps and their pipes, and the trembling
// signal. Where they stand depends on how many of their late ticks a handler's pauses let through, not on the
// choices.
const QSet<QString> &runningPictures()
{
    static const QSet<QString> names = [] {
        SilentModel model;
        perform(model, { "engine.start", "wait = 3500" });
        const QStringList before = shownPicture(model);
        QSet<QString> moved;
        for (int tick = 0; tick < 20; ++tick) { // a trembling comes back where it was
            model.clock.advance(50);
            const QStringList now = shownPicture(model);
            for (qsizetype i = 0; i < before.size(); ++i) {
                if (now[i] != before[i])
                    moved << before[i].section(QLatin1Char(' '), 0, 0);
            }
        }
        return moved;
    }();
    return names;
}

// The model after the choices have run their course: its state, the items and the markers that the choices
// move.
QStringList afterChoices(const Choices &choices, bool paused)
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, choices.setup);
    const qint64 endUs = model.clock.modelNowUs() + SettleMs * 1000;
    if (paused)
        f->Pause1->trigger();
    for (const QString &choice : choices.choices)
        model.clock.scheduleAfter(0, [&model, choice] { perform(model, { choice }); });
    if (paused)
        model.clock.scheduleAfter(LongStretchMs, [f] { f->Pause1->trigger(); });
    model.clock.advanceUntil(
        [&] { return model.clock.modelNowUs() >= endUs && !model.clock.hasScheduledActions(); },
        2 * LongStretchMs);
    QStringList state;
    for (const QString &line : shownState(model)) {
        if (!runningPictures().contains(line.section(QLatin1Char(' '), 0, 0)))
            state << line;
    }
    state << QStringLiteral("items %1 %2 %3 %4, paused %5, pauses ended by default %6")
                 .arg(f->BrakePedal->ItemIndex())
                 .arg(f->rgrGear->ItemIndex())
                 .arg(f->Doors->ItemIndex())
                 .arg(f->BootLoad->ItemIndex())
                 .arg(model.clock.paused())
                 .arg(model.clock.pausesEndedByDefault());
    return state;
}

// A sequence walked with Step or with Shift+F6 while paused.
struct Walk {
    const char *name;
    QStringList setup; // before the trigger
    QString trigger;
    bool withSound;
    qint64 pauseAtMs; // after the trigger
    bool toGauge; // Shift+F6: on to the next change of a gauge
    int presses; // all within the sequence, which goes on after the last
    int gaugeStep; // psi that each press moves the accumulator gauge by; 0: any change of a gauge
};

const Walk Walks[] = {
    { "build-up", {}, "engine.start", false, 300, false, 8, 0 },
    { "build-up, to the gauges", {}, "engine.start", false, 300, true, 8, 100 },
    { "bleed-down", { "engine.start", "wait = 3500" }, "engine.stop", false, 250, false, 8, 0 },
    { "bleed-down, to the gauges", { "engine.start", "wait = 3500" }, "engine.stop", false, 250, true, 8,
        -100 },
    { "\"Hard\" application and vibration", { "engine.start", "wait = 3500" }, "brake = Hard", false, 0,
        false, 12, 0 },
    { "\"Soft\" application", { "engine.start", "wait = 3500" }, "brake = Soft", false, 0, false, 6, 0 },
    { "release window", { "engine.start", "wait = 3500", "brake = Hard", "wait = 500" }, "brake = Off", false,
        100, false, 6, 0 },
    { "slow boot load", { "engine.start", "gear = D/R", "wait = 1000" }, "load = High", false, 700, false, 8,
        0 },
    { "fast boot load", { "engine.start", "wait = 3500" }, "load = High", false, 30, false, 8, 0 },
    { "boot load after a restart",
        { "engine.start", "load = High", "wait = 3500", "engine.stop", "wait = 3000" }, "engine.start", false,
        30, false, 8, 0 },
    { "levelling clicks", { "engine.start", "wait = 500" }, "gear = D/R", true, 100, false, 3, 0 },
    { "push brakes", {}, "brakes.push30", false, 0, false, 3, 0 },
};

QImage pictureOf(const Model &model)
{
    return model.frm->clientArea()->grab().toImage();
}

} // namespace

class tst_Pause : public QObject {
    Q_OBJECT
private slots:
    void pauseStepAndResumeInsideASequence_data();
    void pauseStepAndResumeInsideASequence();
    void choicesWhilePausedEndAsWithoutAPause_data();
    void choicesWhilePausedEndAsWithoutAPause();
    void everyStepShowsAChange_data();
    void everyStepShowsAChange();
    void stepToAGaugeStopsAfterASecond();
    void keysPauseAndStepBehindAMessageBox();
    void resetAndCloseEndAPauseInsideAWait_data();
    void resetAndCloseEndAPauseInsideAWait();
    void otherKeysReachTheMessageBox();
    void pauseOnceTheCloseHasBegun();
};

void tst_Pause::pauseStepAndResumeInsideASequence_data()
{
    QTest::addColumn<int>("sequence");
    for (std::size_t i = 0; i < std::size(Sequences); ++i)
        QTest::addRow("%s", Sequences[i].name) << int(i);
}

void tst_Pause::pauseStepAndResumeInsideASequence()
{
    QFETCH(int, sequence);
    const Sequence &s = Sequences[sequence];
    const Outcome plain = run(s, -1);
    QCOMPARE(plain.steps, s.steps);
    QCOMPARE(plain.modelUs, s.modelMs * 1000);
    const Outcome paused = run(s, qRound64(s.modelMs * 0.4));
    QVERIFY(paused.allDelivered);
    QVERIFY(paused.fieldSaidPaused);
    QVERIFY(paused.stoodStill);
    QVERIFY(paused.stepChangedSomething);
    QVERIFY(paused.stepsInStep <= 1); // other timers may come first
    QVERIFY(paused.stepModelUs >= 0);
    QVERIFY(paused.stepModelUs <= s.stepMs * 1000);
    QVERIFY(paused.stoodStillAfterStep);
    QCOMPARE(paused.steps, s.steps);
    QCOMPARE(paused.modelUs, s.modelMs * 1000);
    QCOMPARE(paused.state, plain.state);
}

void tst_Pause::choicesWhilePausedEndAsWithoutAPause_data()
{
    QTest::addColumn<int>("choices");
    for (std::size_t i = 0; i < std::size(ChoiceCases); ++i)
        QTest::addRow("%s", ChoiceCases[i].name) << int(i);
}

// A choice made while paused is taken: its handler runs up to its first wait and the rest follows on resume,
// so that the model ends where the same choices made at the same model time without a pause lead.
void tst_Pause::choicesWhilePausedEndAsWithoutAPause()
{
    QFETCH(int, choices);
    // The pumps, their pipes and the signal; pressures and the other pipes are compared.
    QVERIFY(runningPictures().contains(QStringLiteral("FrontPump")));
    QVERIFY(runningPictures().contains(QStringLiteral("SolenoidSignal1")));
    const QStringList plain = afterChoices(ChoiceCases[choices], false);
    const QStringList paused = afterChoices(ChoiceCases[choices], true);
    for (qsizetype i = 0; i < plain.size(); ++i)
        QCOMPARE(paused.value(i), plain[i]);
}

void tst_Pause::everyStepShowsAChange_data()
{
    QTest::addColumn<int>("walk");
    for (std::size_t i = 0; i < std::size(Walks); ++i)
        QTest::addRow("%s", Walks[i].name) << int(i);
}

// Paused inside a sequence, every press of F6 shows the model's next change of the picture, and every press
// of Shift+F6 the next change of a gauge; resumed, the sequence ends as it does without a pause.
void tst_Pause::everyStepShowsAChange()
{
    QFETCH(int, walk);
    const Walk &w = Walks[walk];
    SilentModel model(w.withSound);
    TfrmMain *f = model.frm;
    perform(model, w.setup);
    const auto gauges
        = [f] { return std::pair(f->lblAccumulatorPressure->text(), f->lblSystemPressure->text()); };
    QAction *key = w.toGauge ? f->StepGauge1 : f->Step1;
    QCOMPARE(key->shortcut(), QKeySequence(w.toGauge ? Qt::SHIFT | Qt::Key_F6 : Qt::Key_F6));

    QStringList unchanged; // the presses that showed nothing they should
    int pressed = 0;
    QImage picture;
    std::pair<QString, QString> shown;
    // Each press is delivered in the message processing after the one before has shown its change: as a
    // user presses it again.
    std::function<void()> press = [&] {
        if (pressed > 0) {
            const bool changed = w.toGauge ? gauges() != shown : pictureOf(model) != picture;
            const int moved = f->lblAccumulatorPressure->text().toInt() - shown.first.toInt();
            if (!changed || (w.gaugeStep != 0 && moved != w.gaugeStep))
                unchanged << QStringLiteral("press %1: gauges %2 / %3 -> %4 / %5")
                                 .arg(pressed)
                                 .arg(shown.first, shown.second, gauges().first, gauges().second);
        }
        if (pressed == w.presses) {
            f->Pause1->trigger(); // resume
            return;
        }
        picture = pictureOf(model);
        shown = gauges();
        ++pressed;
        QTest::keyClick(f, Qt::Key_F6, w.toGauge ? Qt::ShiftModifier : Qt::NoModifier);
        model.clock.scheduleAfter(1, press);
    };
    QApplication::setActiveWindow(f); // the keys go to the active window
    model.clock.scheduleAfter(w.pauseAtMs, [&] {
        f->Pause1->trigger();
        model.clock.scheduleAfter(1, press);
    });
    perform(model, { w.trigger });
    model.clock.advanceUntil([&] { return pressed == w.presses && !model.clock.paused(); }, 10'000);
    model.clock.advance(10'000);

    QCOMPARE(pressed, w.presses);
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QLatin1Char('\n'))));
    QVERIFY(!model.clock.paused());
    QCOMPARE(model.clock.pausesEndedByDefault(), 0);
}

// At full pressure with nothing braking no gauge changes: Shift+F6 moves the model a second on, to the first
// change at or after it, and leaves it paused there.
void tst_Pause::stepToAGaugeStopsAfterASecond()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 3500" });
    f->Pause1->trigger();
    const quint32 before = tk::GetTickCount();
    const QString acc = f->lblAccumulatorPressure->text();
    f->StepGauge1->trigger();
    const quint32 moved = tk::GetTickCount() - before;
    QVERIFY2(moved >= 1000 && moved < 1100, qPrintable(QString::number(moved)));
    QCOMPARE(f->lblAccumulatorPressure->text(), acc);
    QVERIFY(model.clock.paused());
    f->Pause1->trigger();
}

// The message box about open doors holds the window back while the build-up goes on behind it: F5 in the box
// freezes the model, F6 steps it, F5 again resumes, and the box's OK then lets the gear handler go on.
void tst_Pause::keysPauseAndStepBehindAMessageBox()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "doors = Open", "wait = 400" });
    int pressureWhenPaused = 0;
    bool boxSeen = false;
    model.clock.scheduleAfter(100, [&] {
        QWidget *box = QApplication::activeModalWidget();
        boxSeen = box != nullptr;
        if (!box)
            return;
        QTest::keyClick(box, Qt::Key_F5);
        pressureWhenPaused = f->AccPressure;
    });
    model.clock.scheduleAfter(10'000, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box && model.clock.paused() && f->Step1->isEnabled());
        QCOMPARE(f->AccPressure, pressureWhenPaused);
        // The signal trembles too: within 200 ms of model time the pump's tick comes.
        const qint64 pausedAtUs = model.clock.modelNowUs();
        for (int step = 0; step < 3 && f->AccPressure == pressureWhenPaused; ++step)
            QTest::keyClick(box, Qt::Key_F6);
        QCOMPARE(f->AccPressure, pressureWhenPaused + 100);
        QVERIFY(model.clock.modelNowUs() - pausedAtUs <= 200'000);
        QTest::keyClick(box, Qt::Key_F5);
        QVERIFY(!model.clock.paused());
    });
    model.clock.scheduleAfter(10'300, [&] {
        QVERIFY(f->AccPressure >= pressureWhenPaused + 200); // running again behind the box
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
    });
    perform(model, { "gear = D/R" });
    QVERIFY(boxSeen);
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);
    QCOMPARE(model.clock.pausesEndedByDefault(), 0);
    QVERIFY(!f->GearInPark);
    QCOMPARE(f->rgrGear->ItemIndex(), 1);
}

void tst_Pause::resetAndCloseEndAPauseInsideAWait_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("reset") << false;
    QTest::newRow("close") << true;
}

void tst_Pause::resetAndCloseEndAPauseInsideAWait()
{
    QFETCH(bool, close);
    SilentModel model;
    TfrmMain *f = model.frm;
    model.clock.setSlowdown(2);
    perform(model, { "engine.start", "wait = 8000" });
    // Paused in the bleed-down's third step; the reset or the close comes long after, and ends the wait at
    // once.
    model.clock.scheduleAfter(250, [f] { f->Pause1->trigger(); });
    model.clock.scheduleAfter(LongStretchMs, [&model, close] {
        if (close)
            model.closeWindow();
        else
            model.frm->Reset1->trigger();
    });
    const qint64 before = model.clock.now();
    perform(model, { "engine.stop" });
    QCOMPARE(model.clock.now() - before, LongStretchMs); // no part of the bleed-down ran after it
    QVERIFY(!tk::clock().paused());
    QCOMPARE(model.clock.pausesEndedByDefault(), 0);
    if (close)
        return;
    QVERIFY(!f->Pause1->isChecked());
    QVERIFY(f->Step1->isEnabled() == false);
    QCOMPARE(f->SpeedField->text(), QStringLiteral("Half speed")); // running, at the chosen speed
    QCOMPARE(f->AccPressure, 1000);
    QVERIFY(!f->EngineRunning);
}

// Behind a message box, F5 and F6 with a modifier are other keys, and every other key reaches the box:
// Ctrl+F5 pauses nothing, Enter answers the box.
void tst_Pause::otherKeysReachTheMessageBox()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "doors = Open", "wait = 400" });
    bool answered = false;
    model.clock.scheduleAfter(100, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        for (const auto modifier : { Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier })
            QTest::keyClick(box, Qt::Key_F5, modifier);
        QVERIFY(!model.clock.paused() && !f->Pause1->isChecked());
        QTest::keyClick(box, Qt::Key_Return);
        answered = !box->isVisible();
    });
    perform(model, { "gear = D/R" });
    QVERIFY(answered);
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);
}

// Once the close has begun the model runs to its end: Pause neither pauses the clock nor shows as chosen.
void tst_Pause::pauseOnceTheCloseHasBegun()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    model.closeWindow();
    QVERIFY(f->Closing);
    f->Pause1->trigger();
    QVERIFY(!model.clock.paused());
    QVERIFY(!f->Pause1->isChecked() && !f->Step1->isEnabled());
}

QTEST_MAIN(tst_Pause)
#include "tst_pause.moc"
