// A lesson's steps and their run: each step has a text, maybe a question to answer first, and a condition
// over the observables that completes it; the run follows the model and ticks the steps off as they
// complete, at the very change that completes them.
#pragma once

#include "model/condition.h"
#include "model/observables.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace model {

// A question asked before a step's action, so that the student predicts first: a choice among words, or a
// number in a unit, right within a tolerance.
struct Question {
    QString text;
    QStringList choices; // empty for a number
    int rightChoice = 0;
    double number = 0;
    double tolerance = 0;
    QString unit;
    // Asked again after a wrong answer until the answer is right (naming a fault); each answer counts as an
    // attempt.
    bool untilRight = false;
    // Once it is done with (answered right, or answered at all when not asked until right), the program
    // reveals the fault in force as Faults > Reveal the fault does.
    bool revealsFault = false;

    bool asksNumber() const { return choices.isEmpty(); }
    // Whether an answer is right: one of the choices in any case and without blanks around it, or a number
    // within the tolerance.
    bool isRight(const QString &answer) const;
};

struct LessonStep {
    QString text;
    QString hint; // empty: none
    std::optional<Question> question;
    Condition condition;
    QString doneText; // shown once the step is done
};

enum class StepState { ToCome, Current, Done };

// What the student did in a step, for the results.
struct StepRecord {
    std::optional<qint64> doneAfterMs; // model time from the step's start to its completion
    int hintsUsed = 0;
    std::optional<QString> answer; // the last answer given
    bool answerRight = false;
    int attempts = 0; // answers given
};

class TLessonRun : public QObject {
    Q_OBJECT
public:
    // Follows the observables from now on; nowMs gives the model time in milliseconds. The first step is
    // current at once.
    TLessonRun(std::vector<LessonStep> steps, const TObservables &observables, std::function<qint64()> nowMs,
        QObject *parent = nullptr);

    int stepCount() const { return int(steps_.size()); }
    const LessonStep &step(int index) const { return steps_.at(std::size_t(index)); }
    StepState state(int index) const { return states_.at(std::size_t(index)); }
    const StepRecord &record(int index) const { return records_.at(std::size_t(index)); }
    // The current step, or nothing once every step is done.
    std::optional<int> current() const;
    // The current step asks its question and waits for the answer before its watch begins.
    bool awaitsAnswer() const;

    // Keeps the answer to the current step's question, right or wrong, and begins the step's watch; returns
    // whether it was right. A question asked until right waits on after a wrong answer. Nothing while no
    // question waits.
    std::optional<bool> answer(const QString &answer);
    // The student asks for the current step's hint; counted once per step.
    void useHint();
    // Makes a step the current one: the steps after it come again, and so does the step left; the steps
    // before it keep what they had.
    void jumpTo(int index);
    // Begins the lesson again: every step to come, the first current, the records cleared.
    void restart();
    // Watches nothing until the next jump or restart: the model is being put somewhere else meanwhile (a
    // set-up put in force), and what that changes completes no step.
    void standBy() { watching_ = false; }

    // The model time at which a span under way completes the current step if nothing changes before; the
    // window looks again then (look()).
    std::optional<qint64> nextLookMs() const;
    void look();

signals:
    // A step's state changed (a step done, a step made current).
    void stateChanged(int index, model::StepState state);
    // Every step is done.
    void finished();

private:
    void begin(int index);
    // The step to begin once `done` is done: the next one not done, or none once every step is.
    std::optional<int> nextToDo(int done) const;
    void beginWatch();
    void completeIfHolds(bool holds);

    std::vector<LessonStep> steps_;
    std::vector<StepState> states_;
    std::vector<StepRecord> records_;
    const TObservables &observables_;
    std::function<qint64()> nowMs_;
    std::optional<int> current_;
    bool watching_ = false;
    qint64 stepStartMs_ = 0;
};

} // namespace model
