// What a user can do with the model, by name and value: the words that scripts, recordings and lessons use.
// Each action prints as one line ("brake = Hard", "engine.start") that parses back to the same action.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <vector>

namespace model {

enum class Verb {
    EngineStart, // "Start engine", while the engine is stopped
    EngineStop, // "Stop engine", while it runs
    PushBrakes, // "Push brakes 30 times"
    Brake, // an item of the Brake group
    Gear,
    Doors,
    Load, // an item of the Boot Load group
    Speed, // View > Speed
    Pause, // View > Pause: pauses or resumes
    Step, // View > Step
    StepGauge, // View > Step to a gauge change
    Reset, // View > Reset
    ChartOpen, // View > Pressure chart
    ChartClose, // the chart window's close button
    ChartUnit, // the chart's Unit box
    ChartSpan, // the chart's Span box
    Fault, // an item of the Faults menu, "None" for "No fault"
    HiddenFault, // Faults > A hidden fault
    RevealFault, // Faults > Reveal the fault
};

struct Action {
    Verb verb;
    // The index of the value among the verb's values (actionValues), in the order its group or menu lists
    // them; 0 for a verb without a value.
    int value = 0;
    friend bool operator==(const Action &, const Action &) = default;
};

// The name of a verb as it is written ("brake", "view.pause").
QString verbName(Verb verb);
// The words a verb's value is written with, in order; empty for a verb that takes none.
std::span<const char *const> actionValues(Verb verb);

// "name" or "name = value".
QString printAction(const Action &action);

struct ParsedAction {
    std::optional<Action> action;
    QString error; // empty when an action was read
    int column = 0; // 1-based column of the error in the text
};
// Reads one action; blanks around the name, the '=' and the value are allowed, and the words are matched
// without regard to case. A text that is not an action gets an error with the column it points at.
ParsedAction parseAction(QStringView text);

// Every action with each of its values, in the order of the verbs.
std::vector<Action> everyAction();

} // namespace model
