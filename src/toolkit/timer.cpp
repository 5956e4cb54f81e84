// Timers that register with the clock that was installed when they were made.
#include "toolkit/timer.h"

#include "toolkit/clock.h"

#include <QTimer>

namespace tk {

TTimer::TTimer(QObject *parent, int interval)
    : QObject(parent)
    , interval_(interval)
    , clock_(&clock())
{
    clock_->timerAdded(this);
}

TTimer::~TTimer()
{
    clock_->timerRemoved(this);
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    clock_->timerChanged(this);
}

void TTimer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    if (enabled_)
        clock_->timerChanged(this);
}

void TTimer::tick()
{
    if (enabled_)
        emit OnTimer();
}

QTimer *TTimer::qtTimer()
{
    if (!qtTimer_) {
        qtTimer_ = new QTimer(this);
        // Intervals of 50 to 200 ms pace the animations; coarse timers would stretch them.
        qtTimer_->setTimerType(Qt::PreciseTimer);
        // The real clock sets it anew for every interval, at the speed of that moment.
        qtTimer_->setSingleShot(true);
    }
    return qtTimer_;
}

} // namespace tk
