// The pressures of the last minute of model time, and the moments that explain them.
#pragma once

#include "model/observables.h"

#include <QObject>
#include <cstdint>
#include <deque>
#include <ranges>

// What the pressure chart shows: both pressures whenever one changes, and when the engine started or
// stopped and a brake item was chosen. Times are the model's tick counts (GetTickCount), so the history
// follows the speed. Recording is a push onto a deque; the chart only reads. Only the last minute is
// kept, and of what came before only the newest sample, which gives the pressures at the minute's start.
// The history trims itself when it records; a reader at a later moment takes the last minute's view.
class TPressureHistory : public QObject {
    Q_OBJECT
public:
    static constexpr quint32 WindowMs = 60'000;

    struct Sample {
        quint32 atMs;
        std::int32_t acc;
        std::int32_t system;
        friend bool operator==(const Sample &, const Sample &) = default;
    };
    using Event = model::Event;
    // The pressures are those just before the event took effect: the chart puts the mark on the system
    // line where the event found it.
    struct Mark {
        quint32 atMs;
        Event event;
        std::int32_t acc;
        std::int32_t system;
        friend bool operator==(const Mark &, const Mark &) = default;
    };

    // From now on records what the observables report, at the model time they report it.
    void listenTo(const model::TObservables &observables);
    // Both pressures at model time nowMs; a sample of the same moment replaces the one before.
    void record(quint32 nowMs, std::int32_t acc, std::int32_t system);
    void mark(quint32 nowMs, Event event, std::int32_t acc, std::int32_t system);
    // Drops what lies more than a minute before nowMs.
    void trim(quint32 nowMs);

    const std::deque<Sample> &samples() const { return samples_; }
    const std::deque<Mark> &marks() const { return marks_; }
    // What trim(nowMs) would leave, read without changing the history.
    using Samples = std::ranges::subrange<std::deque<Sample>::const_iterator>;
    using Marks = std::ranges::subrange<std::deque<Mark>::const_iterator>;
    Samples lastMinuteSamples(quint32 nowMs) const { return samplesWithin(nowMs, WindowMs); }
    Marks lastMinuteMarks(quint32 nowMs) const { return marksWithin(nowMs, WindowMs); }
    // The same for the last spanMs (at most the minute): the samples begin with the one that holds at the
    // span's start.
    Samples samplesWithin(quint32 nowMs, quint32 spanMs) const;
    Marks marksWithin(quint32 nowMs, quint32 spanMs) const;
    // Milliseconds from a moment of the history to nowMs, right across a wrap of the tick count.
    static quint32 age(quint32 atMs, quint32 nowMs) { return nowMs - atMs; }

signals:
    // After every change; the open chart refreshes itself here.
    void OnChange();

private:
    void changedAt(quint32 nowMs);

    std::deque<Sample> samples_;
    std::deque<Mark> marks_;
};
