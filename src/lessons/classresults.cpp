// The class's results window: the table of every student's results, each cell plain text, numbers sorted as
// numbers.
#include "lessons/classresults.h"

#include "window/mainunit.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// Builds a window over a finished table of text cells: a summary of the files read and refused, a
// sortable grid, and a button that saves the grid as CSV. The constructor puts every cell into the
// model twice: a display value that sorting compares, and the text as written. shown() reads the
// written text back in the row order of the moment, and save() prints that, so the file follows
// the sorting on screen.
TClassResults::TClassResults(QWidget *parent, const model::ClassTable &table, const QStringList &refused)
    : QDialog(parent)
    , table_(table)
{
    setObjectName(QStringLiteral("ClassResults"));
    setWindowTitle(tr("Class results"));
    auto *layout = new QVBoxLayout(this);
    auto *summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("ClassResultsSummary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    QString text = tr("Results read: %1.").arg(table.rows.size());
    if (!refused.isEmpty())
        text += QLatin1Char('\n') + tr("Files that are no results:") + QLatin1Char('\n')
            + refused.join(QLatin1Char('\n'));
    summary->setText(text);
    layout->addWidget(summary);

    items_ = new QStandardItemModel(int(table.rows.size()), int(table.header.size()), this);
    items_->setHorizontalHeaderLabels(table.header);
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        // The header decides the width: a row that is too short gives empty cells, and cells
        // beyond the header are left out.
        for (qsizetype c = 0; c < table.header.size(); ++c) {
            const QString cell = table.rows[r].value(c);
            auto *item = new QStandardItem;
            bool number = false;
            // The C locale reads "1.5" with a point whatever language the program runs in; on text
            // or an empty cell number stays false.
            const double value = QLocale::c().toDouble(cell, &number);
            // A number sorts as one; an empty cell of a number column sorts first.
            if (table.numeric.at(std::size_t(c)) && number)
                item->setData(value, Qt::DisplayRole);
            else
                item->setData(cell, Qt::DisplayRole);
            item->setData(cell, Qt::UserRole); // as written, for the saved table
            item->setEditable(false);
            items_->setItem(int(r), int(c), item);
        }
    }
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("ClassResultsTable"));
    view_->setModel(items_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(0, Qt::AscendingOrder); // by the students' names
    view_->horizontalHeader()->setSortIndicatorShown(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->resizeColumnsToContents();
    view_->setAccessibleName(tr("Class results"));
    layout->addWidget(view_, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role neither accepts nor rejects the dialog, so it stays open after saving.
    QPushButton *saveButton = buttons->addButton(tr("&Save as CSV..."), QDialogButtonBox::ActionRole);
    saveButton->setObjectName(QStringLiteral("ClassResultsSave"));
    connect(saveButton, &QPushButton::clicked, this, &TClassResults::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(720, 420);
}

// Sorting moves the rows inside the model itself, so walking it from row 0 gives the order on
// screen. Everything but the rows comes from the table the window was opened with.
model::ClassTable TClassResults::shown() const
{
    model::ClassTable table = table_;
    table.rows.clear();
    for (int r = 0; r < items_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < items_->columnCount(); ++c) {
            // The constructor sets an item in every cell, so item() is not null here.
            row << items_->item(r, c)->data(Qt::UserRole).toString();
        }
        table.rows << row;
    }
    return table;
}

void TClassResults::save()
{
    QString path = askFileName ? askFileName()
                               : QFileDialog::getSaveFileName(this, tr("Save class results"), QString(),
                                   tr("CSV tables (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // "results" becomes "results.csv", while "results.txt" keeps its own ending.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // saveText() gives a value only when writing failed: the reason, shown with the file's bare
    // name.
    if (const auto why = model::saveText(path, model::printClassTable(shown())))
        TfrmMain::ShowPlainMessage(
            tr("The class results cannot be written to \"%1\": %2").arg(QFileInfo(path).fileName(), *why));
}
