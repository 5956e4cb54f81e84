// The action vocabulary: one row per verb, with the words of its values.
#include "model/actions.h"

#include "model/rowtable.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace model {

namespace {

    // A word's position in its list is the number kept in Action::value, so "Soft" is brake value
    // 1 and "Off" is 2. Moving a word changes what that number prints as.
    constexpr const char *BrakeWords[] = { "Hard", "Soft", "Off" };
    constexpr const char *GearWords[] = { "P/N", "D/R" };
    constexpr const char *DoorsWords[] = { "Closed", "Open" };
    constexpr const char *LoadWords[] = { "Empty", "Light", "High" };
    constexpr const char *SpeedWords[] = { "Normal", "Half", "Quarter" };
    constexpr const char *UnitWords[] = { "psi", "bar" };
    constexpr const char *SpanWords[] = { "10 s", "30 s", "60 s" };
    constexpr const char *FaultWords[] = { "None", "No nitrogen charge", "Pump drive failed",
        "Solenoid stuck", "Right HCV jammed", "G-valve stuck open" };

    // An empty values span marks a verb without a value; printing and parsing both branch on that.
    struct VerbRow {
        Verb verb;
        const char *name;
        std::span<const char *const> values;
    };

    // In the order of Verb.
    constexpr VerbRow VerbRows[] = {
        { Verb::EngineStart, "engine.start", {} },
        { Verb::EngineStop, "engine.stop", {} },
        { Verb::PushBrakes, "brakes.push30", {} },
        { Verb::Brake, "brake", BrakeWords },
        { Verb::Gear, "gear", GearWords },
        { Verb::Doors, "doors", DoorsWords },
        { Verb::Load, "load", LoadWords },
        { Verb::Speed, "view.speed", SpeedWords },
        { Verb::Pause, "view.pause", {} },
        { Verb::Step, "view.step", {} },
        { Verb::StepGauge, "view.step.gauge", {} },
        { Verb::Reset, "view.reset", {} },
        { Verb::ChartOpen, "chart.open", {} },
        { Verb::ChartClose, "chart.close", {} },
        { Verb::ChartUnit, "chart.unit", UnitWords },
        { Verb::ChartSpan, "chart.span", SpanWords },
        { Verb::Fault, "fault", FaultWords },
        { Verb::HiddenFault, "fault.hidden", {} },
        { Verb::RevealFault, "fault.reveal", {} },
    };

    // rowOf finds a row by the verb's number alone, so a row out of place would give a verb
    // another one's name and values.
    static_assert(rowsInOrder(VerbRows, &VerbRow::verb));

    const VerbRow &rowOf(Verb verb)
    {
        return VerbRows[std::size_t(verb)];
    }

    QString joined(std::span<const char *const> words)
    {
        QStringList list;
        for (const char *word : words)
            list << QString::fromUtf8(word);
        return list.join(QStringLiteral(", "));
    }

    // The 1-based column of a position in the text.
    int columnOf(qsizetype position)
    {
        return int(position) + 1;
    }

    // Takes the 0-based position the parser works with and stores it as a 1-based column. A
    // position equal to the text's length is allowed and points just past its end.
    ParsedAction failure(QString error, qsizetype position)
    {
        return { std::nullopt, std::move(error), columnOf(position) };
    }

    // The first position at or after `from` that is not a blank.
    qsizetype skipBlanks(QStringView text, qsizetype from)
    {
        while (from < text.size() && text[from].isSpace())
            ++from;
        return from;
    }

    // The end of the text between `from` and `to` without its trailing blanks.
    qsizetype trimEnd(QStringView text, qsizetype from, qsizetype to)
    {
        // The bound at `from` makes a range of blanks alone come out empty instead of running back
        // before its start.
        while (to > from && text[to - 1].isSpace())
            --to;
        return to;
    }

} // namespace

QString verbName(Verb verb)
{
    return QString::fromLatin1(rowOf(verb).name);
}

std::span<const char *const> actionValues(Verb verb)
{
    return rowOf(verb).values;
}

QString printAction(const Action &action)
{
    const VerbRow &row = rowOf(action.verb);
    if (row.values.empty())
        return verbName(action.verb);
    // The value must be a valid index among the row's words, since it is used unchecked. Brake
    // with value 1 prints as "brake = Soft".
    return QStringLiteral("%1 = %2").arg(verbName(action.verb), QString::fromUtf8(row.values[action.value]));
}

ParsedAction parseAction(QStringView text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    const qsizetype nameStart = skipBlanks(text, 0);
    // The name ends at the first '=' or, without one, at the end of the text. For "= Hard" both
    // ends are 0, so the name is empty and the error points at column 1.
    const qsizetype nameEnd = trimEnd(text, nameStart, equals < 0 ? text.size() : equals);
    const QStringView name = text.sliced(nameStart, nameEnd - nameStart);
    if (name.isEmpty())
        return failure(QStringLiteral("an action's name is missing"), nameStart);
    const auto row = std::find_if(std::begin(VerbRows), std::end(VerbRows),
        [name](const VerbRow &r) { return name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0; });
    if (row == std::end(VerbRows))
        return failure(QStringLiteral("\"%1\" is no action").arg(name), nameStart);
    // The column is that of the '=' itself: "engine.start = 1" fails at column 14.
    if (row->values.empty()) {
        if (equals >= 0)
            return failure(QStringLiteral("\"%1\" takes no value").arg(QLatin1String(row->name)), equals);
        return { Action { row->verb, 0 }, {}, 0 };
    }
    // A missing value and an unknown one share this message and differ only in column: "brake"
    // points at column 6, just past the end, and "brake = Firm" at column 9, where the value
    // starts.
    const QString expected
        = QStringLiteral("\"%1\" needs one of: %2").arg(QLatin1String(row->name), joined(row->values));
    if (equals < 0)
        return failure(expected, text.size());
    const qsizetype valueStart = skipBlanks(text, equals + 1);
    // The value runs to the end of the text, blanks inside it included, so that "chart.span = 10
    // s" finds its word.
    const QStringView value = text.sliced(valueStart, trimEnd(text, valueStart, text.size()) - valueStart);
    for (std::size_t i = 0; i < row->values.size(); ++i) {
        if (value.compare(QString::fromUtf8(row->values[i]), Qt::CaseInsensitive) == 0)
            return { Action { row->verb, int(i) }, {}, 0 };
    }
    return failure(expected, valueStart);
}

std::vector<Action> everyAction()
{
    std::vector<Action> actions;
    for (const VerbRow &row : VerbRows) {
        // A verb without values still yields one action, with value 0, while Brake yields three.
        const int values = std::max(1, int(row.values.size()));
        for (int value = 0; value < values; ++value)
            actions.push_back({ row.verb, value });
    }
    return actions;
}

} // namespace model
