// A callback run once per round of message processing.
#include "support/messageprobe.h"

// Queues a callback on a context object and queues it again after each run until stopped.
MessageProbe::MessageProbe(std::function<void()> onRound)
    : onRound_(std::move(onRound))
    , context_(std::make_unique<QObject>())
{
    post();
}

MessageProbe::~MessageProbe() = default;

void MessageProbe::stop()
{
    active_ = false;
}

void MessageProbe::post()
{
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
            if (!active_)
                return;
            onRound_();
            // Read again because the callback itself may have called stop().
            if (active_)
                post();
        },
        Qt::QueuedConnection);
}
