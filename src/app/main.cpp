// Program entry: start the application, show the main window and run until it is closed.
#include "app/application.h"
#include "window/mainunit.h"

#include <QApplication>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (!HasGraphicalDisplay()) {
        std::fputs("corvane-hydraulics: needs a graphical display (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    InitializeApplication(app);
    const Forms forms = CreateForms();
    std::unique_ptr<TfrmMain> frmMain(forms.frmMain); // owns the About box too
    frmMain->show();
    return app.exec();
}
