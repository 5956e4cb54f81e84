// Writes a PNG of the main window: corvane-snapshot OUT.png [running|chart]
// Without a scenario the window is shown as it looks after start. "running" drives the model on a
// virtual clock first: engine started and at full pressure, doors open, boot loaded high, "Soft" held.
// "chart" shows the pressure chart beside the window after the engine started, "Hard" and "Soft" were
// each held and released, and the engine stopped; the language follows the environment, as the program's.
#include "app/application.h"
#include "toolkit/clock.h"
#include "window/mainunit.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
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

void driveChartScenario(TfrmMain &frm, tk::VirtualClock &clock)
{
    frm.btnStartEngine->click();
    clock.advance(4000);
    for (int brake : { 0, 2, 1, 2 }) {
        frm.BrakePedal->setItemIndex(brake);
        clock.advance(3000);
    }
    frm.btnStartEngine->click();
    clock.advance(5000);
    frm.PressureChart1->trigger();
    clock.processMessages();
    QApplication::processEvents();
}

// The window and the chart side by side, tops aligned, on the window's background.
QImage besideEachOther(QWidget &left, QWidget &right)
{
    const QPixmap a = left.grab(), b = right.grab();
    const qreal ratio = a.devicePixelRatio();
    QImage both(QSize(a.width() + b.width(), std::max(a.height(), b.height())), QImage::Format_RGB32);
    both.fill(left.palette().window().color());
    QPainter painter(&both);
    painter.drawPixmap(0, 0, a);
    painter.drawPixmap(a.width(), 0, b);
    painter.end();
    both.setDevicePixelRatio(ratio);
    return both;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool running = argc == 3 && qstrcmp(argv[2], "running") == 0;
    const bool chart = argc == 3 && qstrcmp(argv[2], "chart") == 0;
    if (argc < 2 || argc > 3 || (argc == 3 && !running && !chart)) {
        std::fputs("usage: corvane-snapshot OUT.png [running|chart]\n", stderr);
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
    if (chart)
        driveChartScenario(*frmMain, clock);
    clock.processMessages();
    QApplication::processEvents();
    const QImage picture
        = chart ? besideEachOther(*frmMain, *frmMain->pressureChart()) : frmMain->grab().toImage();
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "corvane-snapshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
