// "View" > "Pause" and "Step": the model stands still at any moment, and moves on one change at a time.
#include "window/mainunit.h"

#include "toolkit/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {

// While a message box or the About box holds the window back, the menu's keys do not reach it; F5 and F6
// still pause, resume and step the model, so that a class can freeze what goes on behind the box.
class PauseKeysOverModalBoxes : public QObject {
public:
    PauseKeysOverModalBoxes(QAction *pause, QAction *step, QObject *parent)
        : QObject(parent)
        , pause_(pause)
        , step_(step)
    {
        qApp->installEventFilter(this);
    }
    ~PauseKeysOverModalBoxes() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !QApplication::activeModalWidget())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() != Qt::NoModifier)
            return false;
        for (QAction *item : { pause_, step_ }) {
            if (item->shortcut() == QKeySequence(key->key())) {
                if (item->isEnabled())
                    item->trigger();
                return true;
            }
        }
        return false;
    }

private:
    QAction *pause_, *step_;
};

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
    // The keys work wherever the focus is in the program, the chart's window included.
    for (QAction *item : { Pause1, Step1 })
        item->setShortcutContext(Qt::ApplicationShortcut);
    View1->addSeparator();
    connect(Pause1, &QAction::triggered, this, [this] { Pause1Click(Pause1); });
    connect(Step1, &QAction::triggered, this, [this] { Step1Click(Step1); });
    Step1->setEnabled(false);
    new PauseKeysOverModalBoxes(Pause1, Step1, this);
    // The items and the speed field follow the clock, also where a reset ends the pause.
    tk::clock().setPauseObserver([frm = QPointer<TfrmMain>(this)] {
        if (frm)
            frm->ShowPause();
    });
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
    tk::clock().step();
}

void TfrmMain::ShowPause()
{
    const bool paused = tk::clock().paused();
    Pause1->setChecked(paused);
    Step1->setEnabled(paused);
    ShowSpeed();
}

void TfrmMain::EndPause()
{
    tk::clock().abandonWaits(); // the clock's observer shows the pause's end
}
