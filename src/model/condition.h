// Conditions over what a person sees of the model and what happens to it: what completes a lesson's step.
//
// A condition is a small expression, read from text:
//
//     pressure.accumulator >= 2500 and lamps.lit = no
//     brake = Hard for 2 s                      a comparison held for a span of model time
//     happened engine.started                   an event during the watch
//     did fault.reveal                          an action the user took during the watch
//     ever levelling.fast = yes                 true at some moment of the watch
//     not (doors = Open or gear = "D/R")
//
// Quantities and their values are those of the observables; values of several words stand in double quotes.
// Only counts (pressures, heights) are ordered with < <= > >=; every quantity takes = and !=. "for" binds
// tighter than "not", "not" tighter than "and", "and" tighter than "or". Nothing in a condition runs code: it
// only compares.
#pragma once

#include "model/actions.h"
#include "model/observables.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace model {

struct ParsedCondition;

class Condition {
public:
    // Reads a condition; a text that is none gets the reason and the column it points at.
    static ParsedCondition parse(QStringView text);

    // Begins a watch at model time nowMs with the model as it stands: nothing has happened yet, and a span
    // is held from now at the earliest.
    void restart(qint64 nowMs, const Observation &now);
    // The model as it stands at nowMs, later than anything before; returns whether the condition holds.
    bool observe(qint64 nowMs, const Observation &now);
    // An event took effect, or the user took an action, at nowMs; returns whether the condition holds.
    bool noteEvent(qint64 nowMs, Event event);
    bool noteAction(qint64 nowMs, const Action &action);
    // Whether the condition held at the last moment it was told of.
    bool holds() const { return holds_; }
    // The model time at which a span that is being held will be complete if nothing changes before: the
    // watcher looks again then. Nothing while no span is under way.
    std::optional<qint64> nextLookMs() const;

    enum class Kind { Compare, Held, Happened, Did, Ever, Not, And, Or };
    enum class Relation { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    struct Node {
        Kind kind;
        std::vector<int> operands; // indices of other nodes: one for Held, Ever, Not; two or more for And, Or
        Quantity quantity {}; // Compare
        Relation relation {};
        int value = 0;
        qint64 spanMs = 0; // Held
        Event event {}; // Happened
        Action action {}; // Did
        // What the watch has seen so far: Happened, Did and Ever once true stay true; Held since when.
        bool latched = false;
        std::optional<qint64> trueSinceMs;
    };

private:
    Condition() = default;
    friend class ConditionParser;

    // What the node reads at nowMs; a note's event or action, when there is one, latches the nodes it
    // satisfies. Every node is evaluated, so that each span and latch follows the model.
    struct Moment {
        qint64 nowMs;
        const Event *event;
        const Action *action;
    };
    bool evaluate(int node, const Moment &moment);
    bool evaluateAll(const Moment &moment);

    std::vector<Node> nodes_; // the root is the last
    Observation seen_;
    bool holds_ = false;
    qint64 lastMs_ = 0;
};

struct ParsedCondition {
    std::optional<Condition> condition;
    QString error; // empty when a condition was read
    int column = 0; // 1-based column of the error in the text
};

} // namespace model
