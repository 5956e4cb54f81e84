// Writes a PNG of the main window as it looks after start: corvane-snapshot OUT.png
#include "app/application.h"
#include "window/mainunit.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: corvane-snapshot OUT.png\n", stderr);
        return 2;
    }
    if (!HasGraphicalDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeApplication(app);
    std::unique_ptr<TfrmMain> frmMain(CreateForms().frmMain);
    frmMain->show();
    QApplication::processEvents();
    if (!frmMain->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "corvane-snapshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
