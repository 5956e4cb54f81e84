// A lesson played as the student plays it, through the panel, and what its run and panel must keep
// whatever the student and the model do.
#pragma once

#include "model/lesson.h"

#include <QPointer>
#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

class TfrmMain;
class TLessonPanel;
class TLessonSession;

// Answers the dialogs of a lesson's start and end as the student Ada does who keeps no results file.
void answerLessonDialogs(TfrmMain *frm);

// The right answer to a question as the student types or chooses it.
QString rightAnswer(const model::Question &question);
// Gives the answer through the panel, as the student does: the number typed, or the choice of that text
// chosen; then the Answer button.
void answerInPanel(TLessonPanel *panel, const model::Question &question, const QString &answer);

// Looks at the lesson in force after each action: a step done stays done unless the student moved (chose a
// step, restarted, opened or closed a lesson); exactly one step is current until every step is done; a
// waiting question keeps the model paused; the panel's list says each step's state, its text is the current
// step's, and its question shows exactly while the question waits.
class LessonWatch {
public:
    // The student chose this step or restarted (0): from it on, done steps may come again. Opening or closing
    // a lesson is a move from 0.
    void studentMovedFrom(int step) { againFrom_ = std::min(againFrom_.value_or(step), step); }
    // The lesson in force now (or none) against the last look; `paused` is the model's clock. Inside a
    // handler the question's pause is taken back only when the program next processes its messages:
    // checkPause false there.
    std::optional<QString> look(const TLessonSession *session, bool paused, bool checkPause);
    // Steps seen done that were not done at the look before, over all looks.
    int doneSeen() const { return doneSeen_; }

private:
    QPointer<const TLessonSession> session_;
    bool hadSession_ = false;
    std::vector<model::StepState> before_;
    std::optional<int> againFrom_;
    int doneSeen_ = 0;
};
