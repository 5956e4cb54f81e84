// The student's side of a lesson, and the rules its run and panel keep.
#include "support/lessonplay.h"

#include "lessons/lessonpanel.h"
#include "lessons/lessonsession.h"
#include "window/mainunit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using model::StepState;

// Plays a lesson through the widgets of its panel and checks that the run, the panel and the
// earlier looks agree. The helper functions fill in the dialogs and the answers. LessonWatch::look
// compares the step states with those it stored at the last look, then hands the session to
// checkPanel, which passes each step to checkListLine. A check returns the text of the first
// mismatch it meets, or nullopt when it finds none.
void answerLessonDialogs(TfrmMain *frm)
{
    frm->AskStudentName = [] { return QStringLiteral("Ada"); };
    frm->AskResultsFileName = [](const QString &) { return QString(); };
}

QString rightAnswer(const model::Question &question)
{
    return question.asksNumber() ? QString::number(question.number)
                                 : question.choices.at(question.rightChoice);
}

void answerInPanel(TLessonPanel *panel, const model::Question &question, const QString &answer)
{
    if (question.asksNumber()) {
        panel->numberAnswer()->setText(answer);
    } else {
        for (QAbstractButton *button : panel->choiceAnswers()->buttons()) {
            // Qt shows a single & in a button's text as a shortcut mark, so a literal one is
            // doubled there: "A && B" on the button matches the answer "A & B".
            if (button->text().replace(QStringLiteral("&&"), QStringLiteral("&")) == answer)
                button->click();
        }
    }
    // Pressed even when no choice matched; whatever was chosen before is then what gets answered.
    panel->answerButton()->click();
}

namespace {

// The line of the panel's list for a step, as shown and as a screen reader says it.
std::optional<QString> checkListLine(const TLessonPanel &panel, const model::TLessonRun &run, int i)
{
    // Both tables are indexed by the numeric value of StepState, so their order must follow that
    // enum: to come, current, done.
    static const char *const marks[] = { "\u2003", "\u25B6", "\u2713" };
    static const char *const said[] = { QT_TRANSLATE_NOOP("TLessonPanel", "to come"),
        QT_TRANSLATE_NOOP("TLessonPanel", "current"), QT_TRANSLATE_NOOP("TLessonPanel", "done") };
    const int state = int(run.state(i));
    // The list is held to the first line of a step's text only; "Open\nSlowly" is expected as
    // "Open".
    const QString text = run.step(i).text.section(QLatin1Char('\n'), 0, 0);
    const QListWidgetItem *item = panel.stepList()->item(i);
    const QString spoken
        = TLessonPanel::tr("Step %1, %2: %3").arg(i + 1).arg(TLessonPanel::tr(said[state]), text);
    const QString shown = QStringLiteral("%1 %2. ").arg(QString::fromUtf8(marks[state])).arg(i + 1);
    // The spoken text must match in full, the visible text only in its mark and number.
    if (item->data(Qt::AccessibleTextRole).toString() == spoken && item->text().startsWith(shown))
        return std::nullopt;
    return QStringLiteral("step %1 is %2, the list says \"%3\" (\"%4\")")
        .arg(i + 1)
        .arg(QLatin1String(said[state]), item->data(Qt::AccessibleTextRole).toString(), item->text());
}

// Exactly the current step is current, every step done once there is none; the panel says so.
std::optional<QString> checkPanel(const TLessonSession &session)
{
    const model::TLessonRun &run = session.run();
    const TLessonPanel &panel = *session.panel();
    // Compared first because checkListLine uses the list item of every step index without a null
    // check.
    if (panel.stepList()->count() != run.stepCount())
        return QStringLiteral("%1 steps, the list has %2")
            .arg(run.stepCount())
            .arg(panel.stepList()->count());
    int current = 0, done = 0;
    for (int i = 0; i < run.stepCount(); ++i) {
        current += run.state(i) == StepState::Current;
        done += run.state(i) == StepState::Done;
        // An empty current() also differs from i, and the message then names step 0, from -1 + 1.
        if (run.state(i) == StepState::Current && run.current() != i)
            return QStringLiteral("step %1 is current, the run says %2")
                .arg(i + 1)
                .arg(run.current().value_or(-1) + 1);
        if (auto wrong = checkListLine(panel, run, i))
            return wrong;
    }
    // With a current step the count must be 1. Without one it must be 0 and all steps done: a
    // finished run of three steps needs 0 current and 3 done.
    if (current != (run.current() ? 1 : 0) || (!run.current() && done != run.stepCount()))
        return QStringLiteral("%1 steps current and %2 of %3 done")
            .arg(current)
            .arg(done)
            .arg(run.stepCount());
    if (run.current() && panel.stepText()->text() != run.step(*run.current()).text)
        return QStringLiteral("step %1 is current, the panel shows \"%2\"")
            .arg(*run.current() + 1)
            .arg(panel.stepText()->text());
    // Visibility is asked relative to the panel, so a panel that is itself hidden does not make a
    // waiting question look absent.
    if (panel.questionBox()->isVisibleTo(&panel) != run.awaitsAnswer())
        return QStringLiteral("a question %1, the panel %2")
            .arg(run.awaitsAnswer() ? "waits" : "does not wait",
                panel.questionBox()->isVisibleTo(&panel) ? "asks one" : "asks none");
    return std::nullopt;
}

} // namespace

std::optional<QString> LessonWatch::look(const TLessonSession *session, bool paused, bool checkPause)
{
    // Taking the move out here lets it excuse this look only; the next one is strict again unless
    // the student moves once more.
    const std::optional<int> againFrom = std::exchange(againFrom_, std::nullopt);
    const bool sameLesson = session && session == session_;
    // The guarded session_ turns null when its session is destroyed, so hadSession_ is what still
    // tells a closed lesson from none at all. Only a move from 0 allows the change; choosing a
    // later step does not.
    if (!sameLesson && (session || hadSession_) && againFrom != 0)
        return QStringLiteral("another lesson (or none) is in force, but the student opened or closed none");
    session_ = session;
    hadSession_ = session != nullptr;
    if (!session) {
        before_.clear();
        return std::nullopt;
    }
    const model::TLessonRun &run = session->run();
    std::vector<StepState> now;
    for (int i = 0; i < run.stepCount(); ++i)
        now.push_back(run.state(i));
    // A newly opened lesson has nothing to be compared with, so the loop below is skipped and
    // steps already done in it are not counted.
    const std::vector<StepState> before = sameLesson ? before_ : std::vector<StepState> {};
    before_ = now;
    for (std::size_t i = 0; i < before.size() && i < now.size(); ++i) {
        const bool undone = before[i] == StepState::Done && now[i] != StepState::Done;
        // If the student chose the third step, againFrom is 2: indexes 0 and 1 must stay done,
        // while 2 and later may go back.
        if (undone && (!againFrom || int(i) < *againFrom))
            return QStringLiteral("step %1 went back from done%2")
                .arg(i + 1)
                .arg(againFrom ? QStringLiteral(" (the student chose step %1)").arg(*againFrom + 1)
                               : QString());
        doneSeen_ += now[i] == StepState::Done && before[i] != StepState::Done;
    }
    if (auto wrong = checkPanel(*session))
        return wrong;
    if (checkPause && run.awaitsAnswer() && !paused)
        return QStringLiteral("the question of step %1 waits, but the model runs").arg(*run.current() + 1);
    return std::nullopt;
}
