// The pressure history: recording and trimming to the last minute.
#include "window/pressurehistory.h"

void TPressureHistory::record(quint32 nowMs, std::int32_t acc, std::int32_t system)
{
    if (!samples_.empty()) {
        Sample &last = samples_.back();
        if (last.acc == acc && last.system == system)
            return;
        if (last.atMs == nowMs) {
            last.acc = acc;
            last.system = system;
            changed(nowMs);
            return;
        }
    }
    samples_.push_back({ nowMs, acc, system });
    changed(nowMs);
}

void TPressureHistory::mark(quint32 nowMs, Event event, std::int32_t acc, std::int32_t system)
{
    marks_.push_back({ nowMs, event, acc, system });
    changed(nowMs);
}

void TPressureHistory::trim(quint32 nowMs)
{
    // The oldest sample stays while the next one is still inside the minute: it holds the pressures
    // from the minute's start up to that next one.
    while (samples_.size() >= 2 && age(samples_[1].atMs, nowMs) >= WindowMs)
        samples_.pop_front();
    while (!marks_.empty() && age(marks_.front().atMs, nowMs) > WindowMs)
        marks_.pop_front();
}

void TPressureHistory::changed(quint32 nowMs)
{
    trim(nowMs);
    if (OnChange)
        OnChange();
}
