// The observable quantities: one row per quantity, with the words of its values.
#include "model/observables.h"

#include "model/actions.h"
#include "model/rowtable.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace model {

namespace {

    // The kind of a row decides how its int is treated: printValue and parseValue each switch over
    // it, and isCount reports whether it is Number. The two switches have no default, so a new
    // kind needs its own branch in both, and in the same sense, or a printed value no longer reads
    // back.
    enum class Kind {
        Number, // written as it is
        Condition, // "yes" or "no"
        Words, // the words of an action's values
    };

    // The member words has a meaning only for Kind::Words. The other rows hold a zero-initialised
    // Verb, which looks like any other one, so the kind must be tested before words is used.
    struct QuantityRow {
        Quantity quantity;
        const char *name;
        Kind kind;
        Verb words; // for Kind::Words: the action whose values name the quantity's values
    };

    // In the order of Quantity. An item is written with the words that choose it.
    constexpr QuantityRow QuantityRows[] = {
        { Quantity::AccPressure, "pressure.accumulator", Kind::Number, {} },
        { Quantity::SystemPressure, "pressure.system", Kind::Number, {} },
        { Quantity::EngineRunning, "engine.running", Kind::Condition, {} },
        { Quantity::LampsLit, "lamps.lit", Kind::Condition, {} },
        { Quantity::SolenoidEnergised, "solenoid.energised", Kind::Condition, {} },
        { Quantity::LevellingFast, "levelling.fast", Kind::Condition, {} },
        { Quantity::PistonLeft, "piston.left", Kind::Number, {} },
        { Quantity::PistonRight, "piston.right", Kind::Number, {} },
        { Quantity::Brake, "brake", Kind::Words, Verb::Brake },
        { Quantity::Gear, "gear", Kind::Words, Verb::Gear },
        { Quantity::Doors, "doors", Kind::Words, Verb::Doors },
        { Quantity::Load, "load", Kind::Words, Verb::Load },
        { Quantity::Fault, "fault", Kind::Words, Verb::Fault },
        { Quantity::Speed, "view.speed", Kind::Words, Verb::Speed },
        { Quantity::Paused, "view.paused", Kind::Condition, {} },
    };

    // rowOf and eventName index their tables directly with the enumerator. A missing or misplaced
    // row would give a quantity the name and kind of its neighbour, so the build stops here
    // instead.
    static_assert(std::size(QuantityRows) == std::size_t(QuantityCount));
    static_assert(rowsInOrder(QuantityRows, &QuantityRow::quantity));

    const QuantityRow &rowOf(Quantity quantity)
    {
        return QuantityRows[std::size_t(quantity)];
    }

    // A hidden fault is tested before the list is consulted, so 6 prints as "hidden" whatever the
    // list holds at that index. Other values are plain indexes into the action's words.
    QString word(const QuantityRow &row, int value)
    {
        if (row.quantity == Quantity::Fault && value == HiddenFaultShown)
            return QStringLiteral("hidden");
        const auto words = actionValues(row.words);
        if (value < 0 || std::size_t(value) >= words.size())
            return QString::number(value); // no item: a group that shows none
        return QString::fromUtf8(words[std::size_t(value)]);
    }

    struct EventRow {
        Event event;
        const char *name;
    };

    // In the order of Event.
    constexpr EventRow EventRows[] = {
        { Event::EngineStarted, "engine.started" },
        { Event::EngineStopped, "engine.stopped" },
        { Event::BrakeHard, "brake.hard" },
        { Event::BrakeSoft, "brake.soft" },
        { Event::BrakeOff, "brake.off" },
        { Event::FaultChanged, "fault.changed" },
        { Event::BrakesPushed, "brakes.pushed" },
    };

    static_assert(std::size(EventRows) == std::size_t(EventCount));
    static_assert(rowsInOrder(EventRows, &EventRow::event));

    // The row whose name is the text, in any case.
    template <typename Row, std::size_t N> const Row *rowNamed(const Row (&rows)[N], QStringView name)
    {
        // Names are compared as Latin-1 here and written as Latin-1 by quantityName and eventName,
        // so the table's names have to stay within that character set.
        const auto row = std::find_if(std::begin(rows), std::end(rows),
            [name](const Row &r) { return name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0; });
        return row == std::end(rows) ? nullptr : row;
    }

} // namespace

QString quantityName(Quantity quantity)
{
    return QString::fromLatin1(rowOf(quantity).name);
}

std::optional<Quantity> quantityNamed(QStringView name)
{
    if (const QuantityRow *row = rowNamed(QuantityRows, name))
        return row->quantity;
    return std::nullopt;
}

QString eventName(Event event)
{
    return QString::fromLatin1(EventRows[std::size_t(event)].name);
}

std::optional<Event> eventNamed(QStringView name)
{
    if (const EventRow *row = rowNamed(EventRows, name))
        return row->event;
    return std::nullopt;
}

bool isCount(Quantity quantity)
{
    return rowOf(quantity).kind == Kind::Number;
}

std::optional<int> parseValue(Quantity quantity, QStringView text)
{
    const QuantityRow &row = rowOf(quantity);
    switch (row.kind) {
    case Kind::Number: {
        bool ok = false;
        // A failed conversion also returns 0, so only ok tells the text "0" from a text that is no
        // number. The range is not checked here.
        const int value = text.toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }
    case Kind::Condition:
        if (text.compare(u"yes", Qt::CaseInsensitive) == 0)
            return 1;
        if (text.compare(u"no", Qt::CaseInsensitive) == 0)
            return 0;
        return std::nullopt;
    case Kind::Words:
        break;
    }
    // This word stands outside the action's list, as it does in word(), and is therefore matched
    // before the list is searched.
    if (quantity == Quantity::Fault && text.compare(u"hidden", Qt::CaseInsensitive) == 0)
        return HiddenFaultShown;
    // The index of the matching word is the value itself: the third word gives 2, and word() turns
    // 2 back into that word.
    const auto words = actionValues(row.words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (text.compare(QString::fromUtf8(words[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return std::nullopt;
}

QString printValue(Quantity quantity, int value)
{
    const QuantityRow &row = rowOf(quantity);
    switch (row.kind) {
    case Kind::Number:
        return QString::number(value);
    case Kind::Condition:
        // Any value other than 0 prints as "yes", though parseValue gives 1 for it.
        return value ? QStringLiteral("yes") : QStringLiteral("no");
    case Kind::Words:
        return word(row, value);
    }
    // The switch returns for each enumerator of Kind; this line only serves a value outside them.
    return {};
}

QString Observation::print() const
{
    QStringList lines;
    for (const QuantityRow &row : QuantityRows)
        lines << QStringLiteral("%1 = %2").arg(
            QLatin1String(row.name), printValue(row.quantity, (*this)[row.quantity]));
    return lines.join(QLatin1Char('\n'));
}

void TObservables::observe(const Observation &next)
{
    if (observed_ && next == current_)
        return;
    // The state is stored before the signal goes out, so a listener that asks current() or value()
    // sees the new reading, and one that hands in the same observation again returns at the test
    // above.
    observed_ = true;
    current_ = next;
    emit changed(current_);
}

} // namespace model
