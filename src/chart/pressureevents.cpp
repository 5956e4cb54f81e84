// The table of the pressure history's events.
#include "chart/pressureevents.h"

#include "toolkit/clock.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {

using Event = TPressureHistory::Event;

// In the order of TPressureHistory::Event.
const char *const EventNames[] = {
    QT_TRANSLATE_NOOP("PressureChart", "Engine started"),
    QT_TRANSLATE_NOOP("PressureChart", "Engine stopped"),
    QT_TRANSLATE_NOOP("PressureChart", "Brake: Hard"),
    QT_TRANSLATE_NOOP("PressureChart", "Brake: Soft"),
    QT_TRANSLATE_NOOP("PressureChart", "Brake: Off"),
    QT_TRANSLATE_NOOP("PressureChart", "Fault set or cleared"),
    QT_TRANSLATE_NOOP("PressureChart", "Brakes pushed"),
};
// PressureEventName uses an event's value as an index here without a check of its own, so the
// build stops when the number of names no longer reaches exactly up to BrakesPushed.
static_assert(std::size(EventNames) == std::size_t(Event::BrakesPushed) + 1);

} // namespace

// The literals are marked with QT_TRANSLATE_NOOP where they are used. The context here must be the
// one named there, or the lookup finds nothing and returns the text untranslated.
QString ChartText(const char *text)
{
    return QCoreApplication::translate("PressureChart", text);
}

QString PressureEventName(Event event)
{
    return ChartText(EventNames[std::size_t(event)]);
}

TPressureEventTable::TPressureEventTable(const TPressureHistory &history, QObject *parent)
    : QAbstractTableModel(parent)
    , history_(history)
{
    setObjectName(QStringLiteral("PressureEventTable"));
    // Takes in the marks recorded before the table existed, so it is filled from the start.
    sync();
}

void TPressureEventTable::sync()
{
    // A view into the history's own deque, not a copy. rows_ keeps copies, because the history may
    // trim its marks between two syncs while a view still reads the rows.
    const auto marks = history_.lastMinuteMarks(tk::GetTickCount());
    // With the same marks no signal goes out, so sync can be called at every change of the history
    // without disturbing the views.
    if (std::equal(rows_.begin(), rows_.end(), marks.begin(), marks.end()))
        return;
    // Marks leave the history at its front and come at its back. New marks alone append rows, so that a
    // screen reader stays where it is in the table; when marks have left, the table is read anew.
    const bool onlyAppended = marks.size() > rows_.size()
        && std::equal(
            rows_.begin(), rows_.end(), marks.begin(), marks.begin() + std::ptrdiff_t(rows_.size()));
    if (onlyAppended) {
        // The range is inclusive and must be announced before rows_ changes: with 2 rows and 5
        // marks, rows 2 to 4 are new.
        beginInsertRows({}, int(rows_.size()), int(marks.size()) - 1);
        rows_.insert(rows_.end(), marks.begin() + std::ptrdiff_t(rows_.size()), marks.end());
        endInsertRows();
    } else {
        // Rows A, B against marks B, C, D come here: there are more marks than rows, but the first
        // one differs.
        beginResetModel();
        rows_.assign(marks.begin(), marks.end());
        endResetModel();
    }
}

void TPressureEventTable::setUnit(PressureUnit unit)
{
    if (unit == unit_)
        return;
    unit_ = unit;
    // The rows keep their pressures in psi and data() converts them when read, so a new unit only
    // needs the two pressure columns, with their headers, to be read again.
    emit headerDataChanged(Qt::Horizontal, AccColumn, SystemColumn);
    if (!rows_.empty())
        emit dataChanged(index(0, AccColumn), index(int(rows_.size()) - 1, SystemColumn));
}

int TPressureEventTable::rowCount(const QModelIndex &parent) const
{
    // Only the root has rows; a cell has no children, as Qt expects of a table model.
    return parent.isValid() ? 0 : int(rows_.size());
}

int TPressureEventTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TPressureEventTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const TPressureHistory::Mark &mark = rows_[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == EventColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // A screen reader gets the same text as the screen.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    QLocale locale;
    // A pressure of 1000 psi reads 1000, without a thousands separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const int decimals = rowOf(unit_).decimals;
    switch (index.column()) {
    case TimeColumn:
        // Negative because the event lies before now: a mark 12,345 ms old shows as -12.3, with
        // the decimal sign of the user's language.
        return locale.toString(
            -double(TPressureHistory::age(mark.atMs, tk::GetTickCount())) / 1000.0, 'f', 1);
    case EventColumn:
        return PressureEventName(mark.event);
    case AccColumn:
        return locale.toString(inUnit(mark.acc, unit_), 'f', decimals);
    case SystemColumn:
        return locale.toString(inUnit(mark.system, unit_), 'f', decimals);
    default:
        return {};
    }
}

QVariant TPressureEventTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn:
        return ChartText(QT_TRANSLATE_NOOP("PressureChart", "Time (s, 0 = now)"));
    case EventColumn:
        return ChartText(QT_TRANSLATE_NOOP("PressureChart", "Event"));
    case AccColumn:
        return ChartText(QT_TRANSLATE_NOOP("PressureChart", "Accumulator (%1)")).arg(symbolOf(unit_));
    case SystemColumn:
        return ChartText(QT_TRANSLATE_NOOP("PressureChart", "System (%1)")).arg(symbolOf(unit_));
    default:
        return {};
    }
}
