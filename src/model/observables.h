// What a person can see of the model, by name and value: the quantities that the pressure history records
// and that lessons and recordings watch, and the signal that tells them of every change.
#pragma once

#include "model/actions.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace model {

enum class Quantity {
    AccPressure, // the accumulator gauge, psi
    SystemPressure, // the system gauge, psi
    EngineRunning,
    LampsLit, // the warning lamps
    SolenoidEnergised, // the solenoid valve drawn energised
    LevellingFast,
    PistonLeft, // the left ram piston's height, px
    PistonRight,
    Brake, // the item each radio group shows, in the order it lists them
    Gear,
    Doors,
    Load,
    Fault, // the fault as the Faults menu shows it: one of "fault"'s words, or "hidden"
    Speed, // Normal, Half, Quarter
    Paused,
};
inline constexpr int QuantityCount = int(Quantity::Paused) + 1;

// The Fault quantity of a hidden fault: the menu shows that one is set, not which.
inline constexpr int HiddenFaultShown = 6;

// The name a quantity is written with ("pressure.accumulator", "brake").
QString quantityName(Quantity quantity);
// The quantity of a name, matched without regard to case.
std::optional<Quantity> quantityNamed(QStringView name);
// A value as it is written: a number for a pressure or a height, "yes"/"no" for a condition, the word of
// an item ("Hard", "D/R", "hidden").
QString printValue(Quantity quantity, int value);

// A value as written, read back: a whole number, "yes"/"no", or one of the quantity's words (any case);
// nothing for a text the quantity cannot take.
std::optional<int> parseValue(Quantity quantity, QStringView text);
// Whether a quantity counts (pressures, heights) rather than naming a state; only counts are ordered.
bool isCount(Quantity quantity);

// One reading of every quantity at one moment.
class Observation {
public:
    int operator[](Quantity quantity) const { return values_[std::size_t(quantity)]; }
    int &operator[](Quantity quantity) { return values_[std::size_t(quantity)]; }
    // One line per quantity, "name = value", in the order of Quantity.
    QString print() const;
    friend bool operator==(const Observation &, const Observation &) = default;

private:
    std::array<int, QuantityCount> values_ {};
};

// The moments the pressure chart marks: each is noted before it takes effect, with what the gauges then
// show. The brake marks come in the order of the brake group's items.
enum class Event { EngineStarted, EngineStopped, BrakeHard, BrakeSoft, BrakeOff, FaultChanged, BrakesPushed };
inline constexpr int EventCount = int(Event::BrakesPushed) + 1;

// The name an event is written with ("engine.started"), and the event of a name in any case.
QString eventName(Event event);
std::optional<Event> eventNamed(QStringView name);

// The model's observable state as last observed. The window hands it each new observation; listeners hear
// of it once per change of the model, however many steps of the animation lie between two changes.
class TObservables : public QObject {
    Q_OBJECT
public:
    const Observation &current() const { return current_; }
    int value(Quantity quantity) const { return current_[quantity]; }
    // Takes an observation; `changed` follows when any quantity differs from the last one.
    void observe(const Observation &next);
    // An event is about to take effect; `now` is the model as it stands before it.
    void note(Event event, const Observation &now) { emit happened(event, now); }
    // The user takes an action: a click, a key or a menu item, before its handler runs.
    void noteAction(const Action &action) { emit acted(action); }

signals:
    void changed(const model::Observation &now);
    void happened(model::Event event, const model::Observation &before);
    void acted(const model::Action &action);

private:
    Observation current_;
    bool observed_ = false; // the first observation is a change whatever its values
};

} // namespace model
