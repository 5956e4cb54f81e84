// Program entry: start the application, show the main window and run until it is closed.
#include "app/application.h"
#include "window/mainunit.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char *NoDisplayMessage
    = "corvane-hydraulics: needs a graphical display (set DISPLAY or WAYLAND_DISPLAY to a running one)\n";

// While the application connects to the display, Qt's complaints are held back: if it cannot connect,
// the user gets one clear line and exit status 1 instead of an abort.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayMessage, stderr);
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (!HasGraphicalDisplay()) {
        std::fputs(NoDisplayMessage, stderr);
        return 1;
    }
    const QtMessageHandler previousHandler = qInstallMessageHandler(startupMessageHandler);
    PrepareDisplayConnection();
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    InitializeApplication(app);
    const Forms forms = CreateForms();
    std::unique_ptr<TfrmMain> frmMain(forms.frmMain); // owns the About box too
    frmMain->show();
    return app.exec();
}
