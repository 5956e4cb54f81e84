// The "View" menu: the speed of the model and its field in the status bar, the reset, and the pressure chart
// with its history.
#include "window/mainunit.h"

#include "chart/pressurechartmodule.h"
#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "toolkit/modules.h"
#include "toolkit/placement.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <utility>

using namespace tk;

namespace {

struct SpeedRow {
    QAction *TfrmMain::*member;
    const char *name;
    const char *caption;
    const char *field; // what the status bar shows at this speed; nothing at normal speed
    const char *pausedField; // what it shows while paused: as short as the field, beside the hints
    int slowdown; // how many times slower than real time
};

constexpr SpeedRow Speeds[] = {
    { &TfrmMain::Normal1, "Normal1", QT_TRANSLATE_NOOP("TfrmMain", "&Normal"), nullptr,
        QT_TRANSLATE_NOOP("TfrmMain", "Paused"), 1 },
    { &TfrmMain::Half1, "Half1", QT_TRANSLATE_NOOP("TfrmMain", "&Half"),
        QT_TRANSLATE_NOOP("TfrmMain", "Half speed"), QT_TRANSLATE_NOOP("TfrmMain", "Paused ½"), 2 },
    { &TfrmMain::Quarter1, "Quarter1", QT_TRANSLATE_NOOP("TfrmMain", "&Quarter"),
        QT_TRANSLATE_NOOP("TfrmMain", "Quarter speed"), QT_TRANSLATE_NOOP("TfrmMain", "Paused ¼"), 4 },
};

const SpeedRow &currentSpeed()
{
    for (const SpeedRow &row : Speeds) {
        if (row.slowdown == tk::clock().slowdown())
            return row;
    }
    return Speeds[0];
}

// A speed row's status field in the user's language; nothing where the row has none.
QString fieldText(const char *text)
{
    return text ? TfrmMain::tr(text) : QString();
}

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
    // Between "File" and "Help"; Alt+V opens it, and S, Z, A, T, F, R and P choose its items. The zoom, Pause
    // and Step come beside the speed.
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
        ConnectItem(item, model::Verb::Speed, &TfrmMain::SpeedClick, int(&row - Speeds));
        this->*row.member = item;
    }
    CreateZoomItems();
    CreatePauseItems();
    Reset1 = View1->addAction(tr("&Reset"));
    Reset1->setObjectName(QStringLiteral("Reset1"));
    PressureChart1 = View1->addAction(tr("&Pressure chart"));
    PressureChart1->setObjectName(QStringLiteral("PressureChart1"));
    ConnectItem(Reset1, model::Verb::Reset, &TfrmMain::Reset1Click);
    ConnectItem(PressureChart1, model::Verb::ChartOpen, &TfrmMain::PressureChart1Click);
}

void TfrmMain::CreateSpeedField()
{
    // A permanent widget of the status bar, right of the hints' panel; bold, so that a class sees it.
    SpeedField = new QLabel(StatusBar1);
    SpeedField->setObjectName(QStringLiteral("SpeedField"));
    SpeedField->setFont(layoutFont(11, true));
    SpeedField->setContentsMargins(6, 0, 6, 0); // clear of the hint before it and the window's edge
    StatusBar1->addPermanentWidget(SpeedField);
    ShowSpeed();
    // The field follows the clock, whoever sets its speed.
    connect(&tk::clock(), &tk::Clock::slowdownChanged, this, [this] { ShowSpeed(); });
}

void TfrmMain::SpeedClick(QObject *Sender)
{
    if (auto *item = qobject_cast<QAction *>(Sender))
        tk::clock().setSlowdown(item->data().toInt());
}

int TfrmMain::SpeedIndex()
{
    return int(&currentSpeed() - Speeds);
}

void TfrmMain::ShowSpeed()
{
    const SpeedRow &row = currentSpeed();
    const QString speed = fieldText(row.field);
    const bool paused = tk::clock().paused();
    SpeedField->setText(paused ? fieldText(row.pausedField) : speed);
    // A screen reader reads the speed in words, also while paused.
    SpeedField->setAccessibleName(!paused ? speed
            : speed.isEmpty()             ? tr("Paused")
                                          : tr("Paused, %1").arg(speed));
    // Hidden, it takes no room: at normal speed the bar is the hints' panel alone.
    SpeedField->setVisible(!SpeedField->text().isEmpty());
    ModelChanged();
}

void TfrmMain::Reset1Click(QObject *)
{
    ResetModel();
}

void TfrmMain::PressureChart1Click(QObject *)
{
    if (Closing)
        return;
    // A chart that was closed waits for its deletion until the event loop is back at its own level; a new
    // one takes its place, and the old one goes now, before it could unhook the new one from the history.
    if (pressureChart_ && !pressureChart_->isVisible())
        ClosePressureChart();
    // One chart at a time; choosing the item again brings it to the front.
    if (!pressureChart_) {
        pressureChart_ = createPressureChart(this);
        ShareScreenWith(pressureChart_);
    }
    if (!pressureChart_)
        return;
    pressureChart_->show();
    pressureChart_->raise();
    pressureChart_->activateWindow();
}

QPoint TfrmMain::PlaceBesideDiagram(QSize size) const
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return pos();
    const auto onScreen
        = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); };
    QRect shown = onScreen(client_);
    if (const QWidget *panel = BesideDiagram(); panel && panel->isVisible())
        shown |= onScreen(panel);
    QRect room = shownOn->availableGeometry();
    // In full screen the window has the whole screen: the other window goes between its menu bar and its
    // status bar, which stay in reach.
    if (isFullScreen()) {
        room.setTop(std::max(room.top(), onScreen(menuBar()).bottom() + 1));
        room.setBottom(std::min(room.bottom(), onScreen(statusBar()).top() - 1));
    }
    return tk::placeBeside(room, frameGeometry(), shown, size);
}

void TfrmMain::ClosePressureChart()
{
    if (!pressureChart_)
        return;
    // A message box opened while the chart was the active window is the chart's child, yet it lives on
    // the stack of a handler that still runs: it closes and goes to the window; the handler frees it.
    for (QDialog *dialog : pressureChart_->findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        dialog->setParent(this, dialog->windowFlags());
    delete pressureChart_.data();
}
