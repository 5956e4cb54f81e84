// The events of the pressure history as a table: what a screen reader reads of the chart's marks.
#pragma once

#include "chart/pressurehistory.h"
#include "chart/pressureunit.h"

#include <QAbstractTableModel>
#include <vector>

// A text of the chart's window and files in the user's language.
QString ChartText(const char *text);

// The name of an event as the chart's legend, its table and its saved table show it, in the user's language.
QString PressureEventName(TPressureHistory::Event event);

// One row per mark of the history, oldest first: seconds before now, the event, and both pressures the
// event found. The time is computed when a row is read, so the rows change only when marks come or go.
class TPressureEventTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, EventColumn, AccColumn, SystemColumn, ColumnCount };

    TPressureEventTable(const TPressureHistory &history, QObject *parent);

    // Takes the marks of the history's last minute: rows of older marks are removed and new marks appended.
    void sync();
    void setUnit(PressureUnit unit);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TPressureHistory &history_;
    std::vector<TPressureHistory::Mark> rows_;
    PressureUnit unit_ = PressureUnit::Psi;
};
