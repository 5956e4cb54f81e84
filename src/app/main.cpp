// Program entry: start the application, show the main window and run until it is closed.
#include "app/application.h"
#include "app/commandline.h"
#include "window/mainunit.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr const char *NoDisplayMessage
    = "corvane-hydraulics: needs a graphical display (set DISPLAY or WAYLAND_DISPLAY to a running one)\n";

// What Qt has said so far while connecting to the display.
QStringList &connectionMessages()
{
    static QStringList messages;
    return messages;
}

// While the application connects to the display, Qt's messages are held back. If it cannot connect, the
// user gets one line that keeps Qt's reasons (a display that refuses, a platform plugin that is missing)
// and exit status 1 instead of an abort.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    connectionMessages() << message.simplified();
    if (type != QtFatalMsg)
        return;
    const QString line = QStringLiteral("corvane-hydraulics: cannot open the graphical display: %1\n")
                             .arg(connectionMessages().join(QStringLiteral("; ")));
    std::fputs(qPrintable(line), stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    // Checking set-ups needs no display.
    if (argc >= 2 && std::strcmp(argv[1], "--check") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout), err(stderr);
        return CheckFiles(app.arguments().mid(2), out, err);
    }
    if (!HasGraphicalDisplay()) {
        std::fputs(NoDisplayMessage, stderr);
        return 1;
    }
    const QtMessageHandler previousHandler = qInstallMessageHandler(startupMessageHandler);
    const std::jthread fontConfiguration = ReadFontConfigurationAhead();
    PrepareDisplayConnection();
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    const CommandLine commandLine = ParseCommandLine(app.arguments().mid(1));
    if (!commandLine.error.isEmpty()) {
        std::fputs(
            qPrintable(QStringLiteral("corvane-hydraulics: %1\nusage: corvane-hydraulics [FILE] | --check "
                                      "FILE...\n")
                           .arg(commandLine.error)),
            stderr);
        return 2;
    }
    InitializeApplication();
    const Forms forms = CreateForms();
    std::unique_ptr<TfrmMain> frmMain(forms.frmMain); // owns the About box too
    frmMain->RestoreZoom();
    frmMain->show();
    // The set-up or lesson opens once the window is on the screen, its markers made, so that its note and its
    // questions show over it.
    if (!commandLine.setupFile.isEmpty()) {
        TfrmMain *frm = frmMain.get();
        QTimer::singleShot(0, frm, [frm, file = commandLine.setupFile] { OpenNamedFile(*frm, file); });
    }
    return app.exec();
}
