// The "View" menu: the speed of the model, the reset, and the pressure chart with its history.
#include "window/mainunit.h"

#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "toolkit/modules.h"
#include "window/pressurechartmodule.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

using namespace tk;

namespace {

struct SpeedRow {
    QAction *TfrmMain::*member;
    const char *name;
    const char *caption;
    int slowdown; // how many times slower than real time
};

constexpr SpeedRow Speeds[] = {
    { &TfrmMain::Normal1, "Normal1", QT_TRANSLATE_NOOP("TfrmMain", "&Normal"), 1 },
    { &TfrmMain::Half1, "Half1", QT_TRANSLATE_NOOP("TfrmMain", "&Half"), 2 },
    { &TfrmMain::Quarter1, "Quarter1", QT_TRANSLATE_NOOP("TfrmMain", "&Quarter"), 4 },
};

// A new chart window from the chart module, which is loaded at the first call; null, after telling the
// user why, when the module cannot be loaded.
QWidget *createPressureChart(TfrmMain *frm)
{
    QString error;
    const auto create = reinterpret_cast<CreatePressureChartFn>(
        ModuleFunction(QLatin1String(PressureChartModule), CreatePressureChartFunction, &error));
    if (create)
        return create(frm);
    ShowMessage(TfrmMain::tr("The pressure chart cannot be opened: %1").arg(error));
    return nullptr;
}

} // namespace

void TfrmMain::CreateViewMenu()
{
    // Between "File" and "Help"; Alt+V opens it, and S, R and P choose its items.
    View1 = menuBar()->addMenu(tr("&View"));
    View1->setObjectName(QStringLiteral("View1"));
    Speed1 = View1->addMenu(tr("&Speed"));
    Speed1->setObjectName(QStringLiteral("Speed1"));
    SpeedGroup = new QActionGroup(this);
    SpeedGroup->setExclusive(true);
    for (const SpeedRow &row : Speeds) {
        QAction *item = Speed1->addAction(QCoreApplication::translate("TfrmMain", row.caption));
        item->setObjectName(QLatin1String(row.name));
        item->setCheckable(true);
        item->setChecked(tk::clock().slowdown() == row.slowdown);
        item->setData(row.slowdown);
        SpeedGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { SpeedClick(item); });
        this->*row.member = item;
    }
    Reset1 = View1->addAction(tr("&Reset"));
    Reset1->setObjectName(QStringLiteral("Reset1"));
    PressureChart1 = View1->addAction(tr("&Pressure chart"));
    PressureChart1->setObjectName(QStringLiteral("PressureChart1"));
    connect(Reset1, &QAction::triggered, this, [this] { Reset1Click(Reset1); });
    connect(PressureChart1, &QAction::triggered, this, [this] { PressureChart1Click(PressureChart1); });
}

void TfrmMain::SpeedClick(QObject *Sender)
{
    if (auto *item = qobject_cast<QAction *>(Sender))
        tk::clock().setSlowdown(item->data().toInt());
}

void TfrmMain::Reset1Click(QObject *)
{
    ResetModel();
}

void TfrmMain::PressureChart1Click(QObject *)
{
    // One chart at a time; choosing the item again brings it to the front.
    if (!pressureChart_)
        pressureChart_ = createPressureChart(this);
    if (!pressureChart_)
        return;
    pressureChart_->show();
    pressureChart_->raise();
    pressureChart_->activateWindow();
}

void TfrmMain::RecordPressures()
{
    PressureHistory.record(GetTickCount(), AccPressure, SystemPressure);
}

void TfrmMain::MarkPressureEvent(TPressureHistory::Event event)
{
    PressureHistory.mark(GetTickCount(), event, SystemPressure);
}
