// Program start shared by the program, the snapshot tool and the tests.
#include "app/application.h"

#include "app/aboutboxunit.h"
#include "app/translations.h"
#include "toolkit/application.h"
#include "window/mainunit.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Fusion, with Fusion's own palette on every desktop. The palette is the style's polish of the base
// palette rather than a palette set on the application: with an application palette set, Qt gives every
// widget a palette copy of its own, and Fusion names the pixmaps it caches by the palette, so every new
// window or message box would add cache entries, and Qt keeps their names for the life of the process.
class FixedPaletteStyle final : public QProxyStyle {
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;

    void polish(QPalette &palette) override
    {
        palette = baseStyle()->standardPalette();
        // Not a palette the user chose: the widgets then share the application's palette.
        palette.setResolveMask(0);
    }
};

} // namespace

void PrepareDisplayConnection()
{
    // The animation repaints a few dozen small boxes some thirty-five times a second. Through X shared
    // memory, every repaint that overlaps the previous one waits for the server to confirm it has read
    // the image: a round trip and two thread wake-ups each time. Sent in the request stream the small
    // boxes cost less, in the program and in the server alike; only the first frame is larger.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void InitializeApplication()
{
    // The name the desktop shows for the program; the message box takes it as its caption.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Corvane Hydraulics"));
    QApplication::setApplicationName(QStringLiteral("corvane-hydraulics"));
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.CorvaneHydraulics"));
    // One style on every desktop, so the diagram's controls look and measure the same everywhere.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new FixedPaletteStyle(fusion));
    // The texts in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English where we have none.
    InstallTranslations(QLocale::system());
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
