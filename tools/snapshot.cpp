// Writes a PNG of the main window: corvane-snapshot OUT.png [running]
// Without a scenario the window is shown as it looks after start. "running" drives the model on a
// virtual clock first: engine started and at full pressure, doors open, boot loaded high, "Soft" held.
#include "app/application.h"
#include "toolkit/clock.h"
#include "window/mainunit.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <memory>

namespace {

void driveRunningScenario(TfrmMain &frm, tk::VirtualClock &clock)
{
    frm.btnStartEngine->click();
    clock.advance(3400);
    frm.Doors->setItemIndex(1);
    frm.BootLoad->setItemIndex(2);
    frm.BrakePedal->setItemIndex(1);
    clock.advance(150);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool running = argc == 3 && qstrcmp(argv[2], "running") == 0;
    if (argc < 2 || argc > 3 || (argc == 3 && !running)) {
        std::fputs("usage: corvane-snapshot OUT.png [running]\n", stderr);
        return 2;
    }
    if (!HasGraphicalDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeApplication();
    tk::VirtualClock clock;
    tk::setClock(&clock);
    std::unique_ptr<TfrmMain> frmMain(CreateForms().frmMain);
    frmMain->show();
    frmMain->FormActivate(frmMain.get());
    frmMain->MediaPlayer1.Close(); // a picture needs no click sound
    if (running)
        driveRunningScenario(*frmMain, clock);
    clock.processMessages();
    QApplication::processEvents();
    if (!frmMain->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "corvane-snapshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
