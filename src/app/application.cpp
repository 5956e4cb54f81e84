// Program start shared by the program, the snapshot tool and the tests.
#include "app/application.h"

#include "app/aboutboxunit.h"
#include "toolkit/application.h"
#include "window/mainunit.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void InitializeApplication(QApplication &app)
{
    tk::setApplicationTitle(QStringLiteral("Corvane Hydraulics"));
    QApplication::setApplicationName(QStringLiteral("corvane-hydraulics"));
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.CorvaneHydraulics"));
    // One style on every desktop, so the diagram's controls look and measure the same everywhere.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
        QApplication::setPalette(fusion->standardPalette());
    }
    Q_UNUSED(app);
}

Forms CreateForms()
{
    auto *frmMain = new TfrmMain;
    auto *aboutBox = new TAboutBox(frmMain);
    frmMain->setAboutBox(aboutBox);
    return { frmMain, aboutBox };
}

bool HasGraphicalDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
