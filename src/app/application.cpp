// Program start shared by the program, the snapshot tool and the tests.
#include "app/application.h"

#include "app/translations.h"
#include "toolkit/application.h"
#include "toolkit/deferredicon.h"
#include "window/aboutboxunit.h"
#include "window/mainunit.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <dlfcn.h>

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

    // The keyboard focus shows as a solid outline two pixels wide in the highlight colour, round a button, a
    // radio item's text and a gauge, so that a class sees from afar where the keys go. It shows once
    // the keyboard has moved the focus, not after a click.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect) {
            if (showsKeyboardFocus(option))
                drawFocusMark(option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && showsKeyboardFocus(option))
            drawFocusMark(option, painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_Slider && showsKeyboardFocus(option))
            drawFocusMark(option, painter);
    }

    // A menu bar takes its extension button's arrow from the style when it is made, and shows it only when
    // its menus do not fit. The arrow is an image file, whose reading loads every image-format plugin:
    // it is read when it is first shown.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The arrow points the way of the text, as the option or else the application has it now.
        QStyleOption direction;
        direction.direction = option ? option->direction : QGuiApplication::layoutDirection();
        return tk::DeferredIcon([style = QPointer<const QStyle>(baseStyle()), icon, direction] {
            return style ? style->standardIcon(icon, &direction) : QIcon();
        });
    }

private:
    static bool showsKeyboardFocus(const QStyleOption *option)
    {
        return option->state.testFlags(State_HasFocus | State_KeyboardFocusChange);
    }

    static void drawFocusMark(const QStyleOption *option, QPainter *painter)
    {
        constexpr int markWidth = 2;
        const QColor mark = option->palette.color(QPalette::Highlight);
        const QRect r = option->rect;
        painter->fillRect(r.left(), r.top(), r.width(), markWidth, mark);
        painter->fillRect(r.left(), r.bottom() + 1 - markWidth, r.width(), markWidth, mark);
        painter->fillRect(r.left(), r.top(), markWidth, r.height(), mark);
        painter->fillRect(r.right() + 1 - markWidth, r.top(), markWidth, r.height(), mark);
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

std::jthread ReadFontConfigurationAhead()
{
    // Qt finds its fonts through fontconfig, whose first use parses every configuration file and loads the
    // font caches; later uses, from any thread, share what the first one read. fontconfig is a library Qt
    // itself links, so it is looked up among those loaded rather than linked; where there is none,
    // nothing is read ahead.
    using FcInitFunction = int (*)();
    const auto fcInit = reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!fcInit)
        return {};
    return std::jthread(fcInit);
}

void InitializeApplication()
{
    // The message box's caption. The main window's caption stays its own: a display name set in Qt would be
    // appended to it.
    tk::setApplicationTitle(QStringLiteral("Corvane Hydraulics"));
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
