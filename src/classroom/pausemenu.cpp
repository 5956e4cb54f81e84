// "View" > "Pause" and "Step": the model stands still at any moment, and moves on one change at a time.
#include "window/mainunit.h"

#include "toolkit/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <utility>

namespace {

// While a message box or the About box holds the window back, the menu's keys do not reach it; F5 and F6
// still pause, resume and step the model, so that a class can freeze what goes on behind the box.
class PauseKeysOverModalBoxes : public QObject {
public:
    PauseKeysOverModalBoxes(std::initializer_list<QAction *> items, QObject *parent)
        : QObject(parent)
        , items_(items)
    {
        qApp->installEventFilter(this);
    }
    ~PauseKeysOverModalBoxes() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !QApplication::activeModalWidget())
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (QAction *item : items_) {
            if (item->shortcut() == pressed) {
                if (item->isEnabled())
                    item->trigger();
                return true;
            }
        }
        return false;
    }

private:
    QList<QAction *> items_;
};

// A step goes on until the picture shows a change: a marker, a figure, a caption, a lamp.
std::function<bool()> PictureChanged()
{
    return [before = tk::shownChanges()] { return tk::shownChanges() != before; };
}

// ... or until a gauge shows another pressure (a pressure may change a while before its gauge shows it).
std::function<bool()> GaugeChanged(const TfrmMain &frm)
{
    const auto shown = [](const TfrmMain &frm) {
        return std::pair(frm.lblAccumulatorPressure->text(), frm.lblSystemPressure->text());
    };
    return [frm = QPointer<const TfrmMain>(&frm), before = shown(frm), shown] {
        return !frm || shown(*frm) != before;
    };
}

} // namespace

void TfrmMain::CreatePauseItems()
{
    // Function keys: Tab, Space, the arrows and Alt with a letter operate the controls and the menus.
    Pause1 = View1->addAction(tr("P&ause"));
    Pause1->setObjectName(QStringLiteral("Pause1"));
    Pause1->setCheckable(true);
    Pause1->setShortcut(QKeySequence(Qt::Key_F5));
    Step1 = View1->addAction(tr("S&tep"));
    Step1->setObjectName(QStringLiteral("Step1"));
    Step1->setShortcut(QKeySequence(Qt::Key_F6));
    StepGauge1 = View1->addAction(tr("Step to a &gauge change"));
    StepGauge1->setObjectName(QStringLiteral("StepGauge1"));
    StepGauge1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // The keys work wherever the focus is in the program, the chart's window included.
    for (QAction *item : { Pause1, Step1, StepGauge1 })
        item->setShortcutContext(Qt::ApplicationShortcut);
    View1->addSeparator();
    ConnectItem(Pause1, model::Verb::Pause, &TfrmMain::Pause1Click);
    ConnectItem(Step1, model::Verb::Step, &TfrmMain::Step1Click);
    ConnectItem(StepGauge1, model::Verb::StepGauge, &TfrmMain::StepGauge1Click);
    Step1->setEnabled(false);
    StepGauge1->setEnabled(false);
    new PauseKeysOverModalBoxes({ Pause1, Step1, StepGauge1 }, this);
    // The items and the speed field follow the clock, also where a reset ends the pause.
    connect(&tk::clock(), &tk::Clock::pausedChanged, this, [this] { ShowPause(); });
}

void TfrmMain::Pause1Click(QObject *)
{
    // Once the close has begun the model runs to its end: the item shows that again.
    if (!Closing)
        tk::clock().setPaused(Pause1->isChecked());
    ShowPause();
}

void TfrmMain::Step1Click(QObject *)
{
    if (Closing || !tk::clock().paused())
        return;
    tk::clock().step(PictureChanged());
}

void TfrmMain::StepGauge1Click(QObject *)
{
    if (Closing || !tk::clock().paused())
        return;
    tk::clock().step(GaugeChanged(*this));
}

void TfrmMain::ShowPause()
{
    const bool paused = tk::clock().paused();
    Pause1->setChecked(paused);
    Step1->setEnabled(paused);
    StepGauge1->setEnabled(paused);
    ShowSpeed();
}

void TfrmMain::EndPause()
{
    tk::clock().abandonWaits(); // the clock's pausedChanged shows the pause's end
}
