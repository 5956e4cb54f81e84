// The class's results: a folder of results files as one table, a row per student, sorted by any column, and
// saved as one CSV.
#pragma once

#include "model/lessonresults.h"

#include <QDialog>
#include <functional>

class QStandardItemModel;
class QTableView;

class TClassResults : public QDialog {
    Q_OBJECT
public:
    TClassResults(QWidget *parent, const model::ClassTable &table, const QStringList &refused);

    QTableView *view() const { return view_; }
    QStandardItemModel *items() const { return items_; }
    // The table as it stands, in its present order.
    model::ClassTable shown() const;
    // Asks for the file (the tests answer it; empty: cancelled) and writes the table there.
    std::function<QString()> askFileName;
    void save();

private:
    QTableView *view_;
    QStandardItemModel *items_;
    model::ClassTable table_;
};
