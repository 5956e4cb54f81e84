// Watches a handler from inside: a callback that runs once in every round of message processing.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

// Each round of message processing (a handler's ProcessMessages, a step of the virtual clock, a
// modal loop) delivers the probe once and it posts itself again for the next round, until stopped
// or destroyed. Qt defers events posted during delivery to the next round, so the probe runs
// exactly once per round.
class MessageProbe {
public:
    explicit MessageProbe(std::function<void()> onRound);
    ~MessageProbe();
    MessageProbe(const MessageProbe &) = delete;
    MessageProbe &operator=(const MessageProbe &) = delete;

    void stop();

private:
    void post();

    std::function<void()> onRound_;
    std::unique_ptr<QObject> context_; // destroying it drops a pending delivery
    bool active_ = true;
};
