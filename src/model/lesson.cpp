// The run of a lesson: the current step's watch over the model, its question, hints and records.
#include "model/lesson.h"

#include <QLocale>
#include <cmath>

namespace model {

// A choice is compared by its text, not its place, so `rightChoice` must be a valid index into
// `choices`. A number is right at the edge of the tolerance too: with 12 and a tolerance of 0.5,
// "12.5" is right and "12.6" is wrong.
bool Question::isRight(const QString &answer) const
{
    const QString given = answer.trimmed();
    if (!asksNumber())
        return given.compare(choices.value(rightChoice), Qt::CaseInsensitive) == 0;
    // The decimals are read as the program's language writes them, and with a point in every language.
    bool ok = false;
    double value = QLocale::c().toDouble(given, &ok);
    if (!ok)
        value = QLocale().toDouble(given, &ok);
    return ok && std::isfinite(value) && std::abs(value - number) <= tolerance;
}

// `observables` is kept by reference and must outlive the run. The three connections feed the
// current step only while `watching_` is set, and that flag is set only while `current_` holds a
// step, so the slots may dereference `current_` unchecked.
TLessonRun::TLessonRun(std::vector<LessonStep> steps, const TObservables &observables,
    std::function<qint64()> nowMs, QObject *parent)
    : QObject(parent)
    , steps_(std::move(steps))
    , states_(steps_.size(), StepState::ToCome)
    , records_(steps_.size())
    , observables_(observables)
    , nowMs_(std::move(nowMs))
{
    connect(&observables_, &TObservables::changed, this, [this](const Observation &now) {
        if (watching_)
            completeIfHolds(steps_[std::size_t(*current_)].condition.observe(nowMs_(), now));
    });
    connect(&observables_, &TObservables::happened, this, [this](Event event, const Observation &) {
        if (watching_)
            completeIfHolds(steps_[std::size_t(*current_)].condition.noteEvent(nowMs_(), event));
    });
    connect(&observables_, &TObservables::acted, this, [this](const Action &action) {
        if (watching_)
            completeIfHolds(steps_[std::size_t(*current_)].condition.noteAction(nowMs_(), action));
    });
    if (!steps_.empty())
        begin(0);
}

std::optional<int> TLessonRun::current() const
{
    return current_;
}

bool TLessonRun::awaitsAnswer() const
{
    return current_ && !watching_ && steps_[std::size_t(*current_)].question;
}

std::optional<bool> TLessonRun::answer(const QString &answer)
{
    if (!awaitsAnswer())
        return std::nullopt;
    const LessonStep &step = steps_[std::size_t(*current_)];
    StepRecord &record = records_[std::size_t(*current_)];
    record.answer = answer;
    record.answerRight = step.question->isRight(answer);
    ++record.attempts;
    // Copied before `beginWatch()`, which may complete the step and emit signals; a slot that
    // jumps back would clear the record.
    const bool right = record.answerRight;
    if (right || !step.question->untilRight)
        beginWatch();
    return right;
}

void TLessonRun::useHint()
{
    if (current_ && !steps_[std::size_t(*current_)].hint.isEmpty())
        records_[std::size_t(*current_)].hintsUsed = 1;
}

// With five steps, the current one 1, a jump to 3 sets step 1 to come, clears the records of 3 and
// 4, and leaves 0 and 2 untouched. An index out of range does nothing.
void TLessonRun::jumpTo(int index)
{
    if (index < 0 || index >= stepCount())
        return;
    // The step left, if it comes before, is to come again.
    if (current_ && *current_ < index) {
        states_[std::size_t(*current_)] = StepState::ToCome;
        emit stateChanged(*current_, StepState::ToCome);
    }
    for (int later = index + 1; later < stepCount(); ++later) {
        records_[std::size_t(later)] = {};
        if (std::exchange(states_[std::size_t(later)], StepState::ToCome) != StepState::ToCome)
            emit stateChanged(later, StepState::ToCome);
    }
    records_[std::size_t(index)] = {};
    begin(index);
}

void TLessonRun::restart()
{
    jumpTo(0);
}

std::optional<qint64> TLessonRun::nextLookMs() const
{
    if (!watching_)
        return std::nullopt;
    return steps_[std::size_t(*current_)].condition.nextLookMs();
}

void TLessonRun::look()
{
    if (watching_)
        completeIfHolds(steps_[std::size_t(*current_)].condition.observe(nowMs_(), observables_.current()));
}

void TLessonRun::begin(int index)
{
    current_ = index;
    watching_ = false;
    states_[std::size_t(index)] = StepState::Current;
    emit stateChanged(index, StepState::Current);
    if (!steps_[std::size_t(index)].question)
        beginWatch();
}

// The condition may hold from the outset, and then the step completes here and the next one begins
// within this call.
void TLessonRun::beginWatch()
{
    watching_ = true;
    stepStartMs_ = nowMs_();
    LessonStep &step = steps_[std::size_t(*current_)];
    step.condition.restart(stepStartMs_, observables_.current());
    completeIfHolds(step.condition.holds());
}

void TLessonRun::completeIfHolds(bool holds)
{
    if (!holds)
        return;
    // `begin()` moves `current_`, so the step's index is kept first. The watch ends before the
    // signal, so that a slot changing the model cannot complete the step twice.
    const int done = *current_;
    watching_ = false;
    records_[std::size_t(done)].doneAfterMs = nowMs_() - stepStartMs_;
    states_[std::size_t(done)] = StepState::Done;
    emit stateChanged(done, StepState::Done);
    if (const std::optional<int> next = nextToDo(done)) {
        begin(*next);
    } else {
        // Cleared before the signal, so that a slot of `finished()` already finds no current step.
        current_.reset();
        emit finished();
    }
}

// The search wraps round: of four steps with 0, 2 and 3 done, `done` = 3 tries 0, then 1, and
// returns 1. `done` itself is not tried, so a lesson of one step ends at once.
std::optional<int> TLessonRun::nextToDo(int done) const
{
    // After the step done; then, past the last, the steps a jump went over.
    for (int offset = 1; offset < stepCount(); ++offset) {
        const int index = (done + offset) % stepCount();
        if (states_[std::size_t(index)] != StepState::Done)
            return index;
    }
    return std::nullopt;
}

} // namespace model
