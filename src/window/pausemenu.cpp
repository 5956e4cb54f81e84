// "View" > "Pause" and "Step": the model stands still at any moment, and moves on one change at a time.
#include "window/mainunit.h"

#include "toolkit/clock.h"

#include <QMenu>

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
}

void TfrmMain::Pause1Click(QObject *)
{
    if (Closing)
        return;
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
    tk::clock().abandonWaits();
    ShowPause();
}
