// The run of a lesson over the model: steps complete at the change that satisfies them, questions come
// first, and jumps and restarts set the steps' states.
#include "model/lesson.h"
#include "support/script.h"

#include <QSignalSpy>
#include <QTest>

using model::LessonStep;
using model::StepState;
using model::TLessonRun;

namespace {

LessonStep stepOf(const char *condition, std::optional<model::Question> question = std::nullopt)
{
    const model::ParsedCondition read = model::Condition::parse(QString::fromUtf8(condition));
    if (!read.condition)
        qFatal("%s: %s", condition, qPrintable(read.error));
    LessonStep step { QString::fromUtf8(condition), QStringLiteral("a hint"), std::move(question),
        *read.condition, QStringLiteral("done") };
    return step;
}

model::Question brakeQuestion()
{
    return { QStringLiteral("Which brake holds the rear wheels back?"), { "Hard", "Soft" }, 0, 0, 0, {} };
}

std::vector<StepState> statesOf(const TLessonRun &run)
{
    std::vector<StepState> states;
    for (int i = 0; i < run.stepCount(); ++i)
        states.push_back(run.state(i));
    return states;
}

struct LessonModel : SilentModel {
    explicit LessonModel(std::vector<LessonStep> steps)
        : run(std::move(steps), frm->Observables, [this] { return clock.modelNowUs() / 1000; })
    {
    }
    TLessonRun run;
};

constexpr StepState ToCome = StepState::ToCome;
constexpr StepState Current = StepState::Current;
constexpr StepState Done = StepState::Done;

} // namespace

class tst_Lesson : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }

    void stepsCompleteAtTheChangeThatSatisfiesThem();
    void questionComesBeforeTheWatch();
    void spanCompletesWhenTheRunLooksAgain();
    void jumpsAndRestartSetTheStates();
    void lessonEndsWithEveryStepDone();
    void answersAreRightWithinTheirTolerance_data();
    void answersAreRightWithinTheirTolerance();
};

// Each step completes at the very change that satisfies it, not before and not later; its record holds the
// model time it took, and the next step begins then.
void tst_Lesson::stepsCompleteAtTheChangeThatSatisfiesThem()
{
    LessonModel model({ stepOf("happened engine.started"), stepOf("pressure.accumulator = 2500"),
        stepOf("did engine.stop and pressure.system = 1000") });
    TLessonRun &run = model.run;
    QCOMPARE(statesOf(run), (std::vector { Current, ToCome, ToCome }));
    perform(model, { "wait = 5000" });
    QCOMPARE(run.current(), 0);
    perform(model, { "engine.start" });
    QCOMPARE(statesOf(run), (std::vector { Done, Current, ToCome }));
    QCOMPARE(run.record(0).doneAfterMs, 5000);
    perform(model, { "wait = 2999" });
    QCOMPARE(run.current(), 1);
    perform(model, { "wait = 1" });
    QCOMPARE(model.frm->AccPressure, 2500);
    QCOMPARE(statesOf(run), (std::vector { Done, Done, Current }));
    QCOMPARE(run.record(1).doneAfterMs, 3000); // 15 ticks of the pump from 1000 psi
    // The bleed-down runs inside the stop's click: the lesson ends at the first change that shows the system
    // pressure at 1000 psi, not at a later one.
    std::vector<int> systemSeen;
    int seenAtFinish = -1;
    QObject::connect(&model.frm->Observables, &model::TObservables::changed,
        [&](const model::Observation &now) { systemSeen.push_back(now[model::Quantity::SystemPressure]); });
    QObject::connect(&run, &TLessonRun::finished, [&] { seenAtFinish = int(systemSeen.size()); });
    perform(model, { "engine.stop" });
    const auto reached = std::find(systemSeen.begin(), systemSeen.end(), 1000);
    QVERIFY(reached != systemSeen.end());
    // The run, made first, hears each change before this test's listener does.
    QCOMPARE(seenAtFinish, int(reached - systemSeen.begin()));
    QCOMPARE(run.current(), std::nullopt);
    QCOMPARE(statesOf(run), (std::vector { Done, Done, Done }));
}

// A step with a question watches nothing until the answer is given; the answer is kept, right or wrong.
void tst_Lesson::questionComesBeforeTheWatch()
{
    LessonModel model({ stepOf("did brake = Hard", brakeQuestion()), stepOf("did brake = Off") });
    TLessonRun &run = model.run;
    QVERIFY(run.awaitsAnswer());
    perform(model, { "brake = Hard" });
    QCOMPARE(run.state(0), Current);
    QCOMPARE(run.answer(QStringLiteral(" soft ")), false);
    QVERIFY(!run.awaitsAnswer());
    QCOMPARE(run.answer(QStringLiteral("Hard")), std::nullopt); // asked once
    QCOMPARE(run.record(0).answer, QStringLiteral(" soft "));
    QVERIFY(!run.record(0).answerRight);
    perform(model, { "brake = Soft" });
    QCOMPARE(run.state(0), Current);
    run.useHint();
    run.useHint();
    perform(model, { "brake = Hard" });
    QCOMPARE(statesOf(run), (std::vector { Done, Current }));
    QCOMPARE(run.record(0).hintsUsed, 1);
    QCOMPARE(run.record(1).hintsUsed, 0);
    run.restart();
    QCOMPARE(run.answer(QStringLiteral("HARD")), true);
    QVERIFY(run.record(0).answerRight);
}

// A span that nothing interrupts completes when the run looks again at the time it names.
void tst_Lesson::spanCompletesWhenTheRunLooksAgain()
{
    LessonModel model({ stepOf("brake = Hard for 2 s") });
    TLessonRun &run = model.run;
    perform(model, { "wait = 300", "brake = Hard" });
    const std::optional<qint64> lookAt = run.nextLookMs();
    QCOMPARE(lookAt, model.clock.modelNowUs() / 1000 + 2000);
    perform(model, { "wait = 1999" });
    run.look();
    QCOMPARE(run.state(0), Current);
    perform(model, { "wait = 1" });
    run.look();
    QCOMPARE(run.state(0), Done);
    QCOMPARE(run.record(0).doneAfterMs, 2300);
}

// A jump makes the chosen step current and the later ones come again; what came before stays. A restart
// begins at the first step with nothing done.
void tst_Lesson::jumpsAndRestartSetTheStates()
{
    LessonModel model({ stepOf("did engine.start"), stepOf("did brake = Hard"), stepOf("did brake = Soft"),
        stepOf("did brake = Off") });
    TLessonRun &run = model.run;
    perform(model, { "engine.start", "brake = Hard" });
    QCOMPARE(statesOf(run), (std::vector { Done, Done, Current, ToCome }));
    run.jumpTo(3);
    QCOMPARE(statesOf(run), (std::vector { Done, Done, ToCome, Current }));
    perform(model, { "brake = Soft" });
    QCOMPARE(run.current(), 3); // the step jumped over does not watch
    run.jumpTo(1);
    QCOMPARE(statesOf(run), (std::vector { Done, Current, ToCome, ToCome }));
    QCOMPARE(run.record(1).doneAfterMs, std::nullopt);
    run.jumpTo(7);
    QCOMPARE(run.current(), 1);
    // A jump to the current step begins it again, with no other state shown meanwhile.
    QSignalSpy shown(&run, &TLessonRun::stateChanged);
    run.jumpTo(1);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().at(1).value<StepState>(), Current);
    run.restart();
    QCOMPARE(statesOf(run), (std::vector { Current, ToCome, ToCome, ToCome }));
    QCOMPARE(run.record(0).doneAfterMs, std::nullopt);
    // What happened before the restart does not count: the engine runs, but was not started since.
    perform(model, { "wait = 1000" });
    QCOMPARE(run.current(), 0);
}

// A lesson ends only once every step is done: a step done makes the next one not done current, and past the
// last step come those that a jump went over.
void tst_Lesson::lessonEndsWithEveryStepDone()
{
    LessonModel model({ stepOf("did engine.start"), stepOf("did brake = Hard"), stepOf("did brake = Soft"),
        stepOf("did brake = Off") });
    TLessonRun &run = model.run;
    QSignalSpy finished(&run, &TLessonRun::finished);
    perform(model, { "engine.start" });
    run.jumpTo(3);
    perform(model, { "brake = Hard", "brake = Off" });
    QCOMPARE(statesOf(run), (std::vector { Done, Current, ToCome, Done }));
    QCOMPARE(finished.size(), 0);
    perform(model, { "brake = Hard" });
    QCOMPARE(statesOf(run), (std::vector { Done, Done, Current, Done }));
    perform(model, { "brake = Soft" });
    QCOMPARE(statesOf(run), (std::vector { Done, Done, Done, Done }));
    QCOMPARE(run.current(), std::nullopt);
    QCOMPARE(finished.size(), 1);
}

void tst_Lesson::answersAreRightWithinTheirTolerance_data()
{
    QTest::addColumn<bool>("number"); // a number within 50 of 1000, else a choice of "Hard" and "Soft"
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<bool>("right");
    const auto english = QLocale::English;
    QTest::newRow("exact") << true << "1000" << english << true;
    QTest::newRow("blanks around") << true << " 1000 " << english << true;
    QTest::newRow("at the tolerance above") << true << "1050" << english << true;
    QTest::newRow("at the tolerance below") << true << "950" << english << true;
    QTest::newRow("beyond the tolerance") << true << "1050.5" << english << false;
    QTest::newRow("below the tolerance") << true << "949" << english << false;
    QTest::newRow("decimals") << true << "1000.25" << english << true;
    QTest::newRow("a decimal comma in German") << true << "1000,25" << QLocale::German << true;
    QTest::newRow("a decimal point in German") << true << "1000.25" << QLocale::German << true;
    QTest::newRow("a decimal comma in English") << true << "1000,25" << english << false;
    QTest::newRow("a word") << true << "thousand" << english << false;
    QTest::newRow("empty") << true << "" << english << false;
    QTest::newRow("not a number") << true << "nan" << english << false;
    QTest::newRow("infinite") << true << "inf" << english << false;
    QTest::newRow("the right choice in any case") << false << " hARD " << english << true;
    QTest::newRow("the other choice") << false << "Soft" << english << false;
    QTest::newRow("more than the choice") << false << "Harder" << english << false;
    QTest::newRow("less than the choice") << false << "Har" << english << false;
}

// A number is right within its tolerance, both ends included, written as the program's language writes it
// or with a point; a choice is right when it is the right word.
void tst_Lesson::answersAreRightWithinTheirTolerance()
{
    QFETCH(bool, number);
    QFETCH(QString, answer);
    QFETCH(QLocale::Language, language);
    QFETCH(bool, right);
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const model::Question question = number
        ? model::Question { QStringLiteral("Static charge?"), {}, 0, 1000, 50, QStringLiteral("psi") }
        : brakeQuestion();
    const bool judged = question.isRight(answer);
    QLocale::setDefault(before);
    QCOMPARE(judged, right);
}

QTEST_MAIN(tst_Lesson)
#include "tst_lesson.moc"
