// The pressure history: recording and trimming to the last minute.
#include "chart/pressurehistory.h"

#include "toolkit/clock.h"

void TPressureHistory::listenTo(const model::TObservables &observables)
{
    using model::Quantity;
    // The history is the context object, so the connection ends with it and the lambda cannot run
    // on a destroyed history.
    connect(&observables, &model::TObservables::changed, this, [this](const model::Observation &now) {
        record(tk::GetTickCount(), now[Quantity::AccPressure], now[Quantity::SystemPressure]);
    });
    connect(&observables, &model::TObservables::happened, this,
        [this](model::Event event, const model::Observation &before) {
            mark(tk::GetTickCount(), event, before[Quantity::AccPressure], before[Quantity::SystemPressure]);
        });
}

void TPressureHistory::record(quint32 nowMs, std::int32_t acc, std::int32_t system)
{
    if (!samples_.empty()) {
        Sample &last = samples_.back();
        // A sample holds until the next one, so unchanged pressures need no new sample, and no
        // change is signalled.
        if (last.acc == acc && last.system == system)
            return;
        // Several changes within one tick leave a single sample with the last pressures.
        if (last.atMs == nowMs) {
            last.acc = acc;
            last.system = system;
            changedAt(nowMs);
            return;
        }
    }
    samples_.push_back({ nowMs, acc, system });
    changedAt(nowMs);
}

void TPressureHistory::mark(quint32 nowMs, Event event, std::int32_t acc, std::int32_t system)
{
    marks_.push_back({ nowMs, event, acc, system });
    changedAt(nowMs);
}

TPressureHistory::Samples TPressureHistory::samplesWithin(quint32 nowMs, quint32 spanMs) const
{
    // The oldest sample stays while the next one is still inside the span: it holds the pressures
    // from the span's start up to that next one.
    auto first = samples_.begin();
    // With nowMs 100,000, a span of 60,000 and samples at 10,000, 35,000 and 50,000, the first is
    // skipped because the second is already 65,000 old. The second stays, as the third is only
    // 50,000 old.
    while (samples_.end() - first >= 2 && age(first[1].atMs, nowMs) >= spanMs)
        ++first;
    return { first, samples_.end() };
}

TPressureHistory::Marks TPressureHistory::marksWithin(quint32 nowMs, quint32 spanMs) const
{
    auto first = marks_.begin();
    // A mark holds for no time after its moment, so none from before the span is kept; one exactly
    // spanMs old still counts.
    while (first != marks_.end() && age(first->atMs, nowMs) > spanMs)
        ++first;
    return { first, marks_.end() };
}

void TPressureHistory::trim(quint32 nowMs)
{
    // The newest sample always survives, however old it is, so the current pressures are not lost.
    samples_.erase(samples_.cbegin(), lastMinuteSamples(nowMs).begin());
    marks_.erase(marks_.cbegin(), lastMinuteMarks(nowMs).begin());
}

void TPressureHistory::changedAt(quint32 nowMs)
{
    // Trimming comes before the signal, so listeners find the history already cut to the minute.
    trim(nowMs);
    emit OnChange();
}
