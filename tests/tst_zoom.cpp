// The zoom: the whole window drawn at 150, 200 and 300 % and at the size of a window that is no whole
// multiple, its layout and its input reckoned at the scale, and the choice kept between runs.
#include "support/lessonplay.h"
#include "support/model.h"
#include "support/screens.h"

#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "toolkit/magnifier.h"
#include "toolkit/placement.h"
#include "toolkit/zoom.h"

#include <QAccessible>
#include <QActionGroup>
#include <QBackingStore>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A window that "Fit to window" fills on the screen; its proportions are not the diagram's.
const QSize FitRoom(1000, 700);

// Zooms the window: a percentage, or 0 for "Fit to window" in a window of `room` on the screen.
void zoomTo(TfrmMain *f, int percent, QSize room = FitRoom)
{
    for (QAction *item : f->ZoomGroup->actions()) {
        if (item->data().toInt() == percent)
            item->trigger();
    }
    if (percent == 0)
        f->resize((QSizeF(room) / tk::zoomFactor()).toSize());
    QCoreApplication::processEvents();
}

void addZoomRows()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
    QTest::newRow("fit to 1000 x 700") << 0;
}

// The point on the screen, in the window's own screen pixels, of a point of a widget.
QPointF screenPoint(const QWidget *widget, QPointF local)
{
    const QWidget *window = widget->window();
    return QPointF(widget->mapTo(window, local.toPoint())) * window->devicePixelRatioF();
}

// A mouse event delivered at a point in screen pixels, as the display delivers it.
void mouseOnScreen(
    QWidget *window, QPointF screenPos, Qt::MouseButtons buttons, Qt::MouseButton button, QEvent::Type type)
{
    QWindow *handle = window->windowHandle();
    const QPointF global
        = QHighDpi::toNativeGlobalPosition(QPointF(window->mapToGlobal(QPoint())), handle) + screenPos;
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        handle, screenPos, global, buttons, button, type);
}

// A press and release of the left button.
void clickOnScreen(QWidget *window, QPointF screenPos)
{
    mouseOnScreen(window, screenPos, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    mouseOnScreen(window, screenPos, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void moveOnScreen(QWidget *window, QPointF screenPos)
{
    mouseOnScreen(window, screenPos, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
}

// The rows of a box with any ink in them: a pixel that is not the box's top-left one, the background.
int inkRows(const QImage &picture, const QRect &box)
{
    const QRgb background = picture.pixel(box.topLeft());
    int rows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        bool ink = false;
        for (int x = box.left(); x <= box.right() && !ink; ++x)
            ink = picture.pixel(x, y) != background;
        rows += ink;
    }
    return rows;
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The window's menu bar and status bar on the screen, as one region.
QRegion barsOf(const TfrmMain *f)
{
    QRegion bars;
    for (const QWidget *bar :
        { static_cast<const QWidget *>(f->menuBar()), static_cast<const QWidget *>(f->statusBar()) })
        bars += QRect(bar->mapToGlobal(QPoint()), bar->size());
    return bars;
}

// A screen of the size of a projector's, wider than the diagram's proportions.
const QSize WideScreen(1920, 1080);
// A screen smaller than the window at 150 %; the lens's cases are reckoned on it.
const QSize SmallScreen(800, 800);

} // namespace

class tst_Zoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void layoutKeepsItsPlacesAtTheScale_data() { addZoomRows(); }
    void layoutKeepsItsPlacesAtTheScale();
    void clickAtTheScaledPlaceWorksTheControl_data();
    void clickAtTheScaledPlaceWorksTheControl();
    void hintUnderAScaledPointIsTheComponents_data() { addZoomRows(); }
    void hintUnderAScaledPointIsTheComponents();
    void screenShowsTheWindowAtTheNewScale_data();
    void screenShowsTheWindowAtTheNewScale();
    void menuShownBeforeAZoomShowsAtTheNewScale();
    void diagramAt200IsTodaysPictureDoubled();
    void textAt200IsTwiceAsTall();
    void fitFollowsTheWindowThroughItsSizes();
    void keysStepTheZoomAndF11FillsTheScreen();
    void fitAfterFullScreenHoldsTheDiagram();
    void diagramScrollsInAWindowSmallerThanItsZoom();
    void zoomIsKeptForTheNextRun();
    void chartOpensBesideTheDiagram_data();
    void chartOpensBesideTheDiagram();
    void chartWindowKeepsClearOfTheDiagram();
    void chartInFullScreenSharesTheScreenWithTheDiagram_data();
    void chartInFullScreenSharesTheScreenWithTheDiagram();
    void lessonPanelSharesTheFitWithTheDiagram_data();
    void lessonPanelSharesTheFitWithTheDiagram();
    void lensFollowsThePointerOverHalfTheScreen_data();
    void lensFollowsThePointerOverHalfTheScreen();
    void windowStaysOnItsScreenAndScrolls();
    void lensFollowsThePointerOverWidgetsThatDoNotTrackIt();
    void lensStaysOnTheScreenAtItsCorners_data();
    void lensStaysOnTheScreenAtItsCorners();
    void lensIsTheDiagramDrawnAtTwiceTheScale();
    void lensIsLiveAndStillWhilePaused();
    void lensNeverTakesTheFocusAndClosesWithEscOrItsKey();

private:
    QTemporaryDir settingsFolder_;
};

void tst_Zoom::initTestCase()
{
    // The kept zoom goes to a folder of the suite's own, never to the user's settings.
    QVERIFY(settingsFolder_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder_.path()));
    InitializeTestApplication();
    QCOMPARE(tk::zoomFactor(), 1.0); // the program starts at 100 %, as the screens are
}

void tst_Zoom::cleanup()
{
    tk::setZoomFactor(1);
}

// At every zoom each component keeps its place in the layout, and lies on the screen (and for a screen
// reader) at that place scaled; the window on the screen is its size at 100 % scaled, or fills the room.
void tst_Zoom::layoutKeepsItsPlacesAtTheScale()
{
    QFETCH(int, percent);
    Model model;
    TfrmMain *f = model.frm;
    const QSize normalSize = f->size();
    zoomTo(f, percent);
    const qreal factor = percent ? percent / 100.0 : tk::fittingFactor(normalSize, FitRoom);
    QVERIFY2(
        qAbs(f->devicePixelRatioF() - factor) < 1e-3, qPrintable(QString::number(f->devicePixelRatioF())));
    if (percent) {
        QCOMPARE(tk::screenSize(f), (QSizeF(normalSize) * factor).toSize());
    } else {
        QCOMPARE(tk::screenSize(f), FitRoom);
        QVERIFY(f->width() >= normalSize.width() - 1 && f->height() >= normalSize.height() - 1);
    }
    const struct {
        const char *name;
        QRect place;
    } components[] = {
        { "btnStartEngine", { 40, 40, 81, 25 } },
        { "BootLoad", { 608, 32, 73, 65 } },
        { "barSystemPressure", { 360, 45, 73, 25 } },
        { "FrontAcc", { 316, 88, 10, 10 } },
        { "MasterCylinder", { 448, 322, 50, 25 } },
        { "RearAccWarningLampOff", { 424, 72, 17, 17 } },
        { "GroupBox1", { 8, 344, 153, 145 } },
        { "SolenoidSignal2", { 462, 248, 122, 7 } },
    };
    const QPoint clientOrigin = f->clientArea()->mapTo(f, QPoint());
    for (const auto &component : components) {
        auto *widget = f->clientArea()->findChild<QWidget *>(QLatin1String(component.name));
        QVERIFY2(widget, component.name);
        QCOMPARE(widget->geometry(), component.place);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        const QRect onScreen = QHighDpi::toNativePixels(accessible->rect(), f->windowHandle());
        const QRect expected
            = QRectF(QRectF(component.place.translated(clientOrigin)).topLeft() * factor,
                QSizeF(component.place.size()) * factor)
                  .toRect()
                  .translated(QHighDpi::toNativeGlobalPosition(f->mapToGlobal(QPoint()), f->windowHandle()));
        QVERIFY2(qAbs(onScreen.left() - expected.left()) <= 1 && qAbs(onScreen.top() - expected.top()) <= 1
                && qAbs(onScreen.width() - expected.width()) <= 1
                && qAbs(onScreen.height() - expected.height()) <= 1,
            qPrintable(QStringLiteral("%1 on the screen at %2,%3 %4x%5")
                           .arg(QLatin1String(component.name))
                           .arg(onScreen.x())
                           .arg(onScreen.y())
                           .arg(onScreen.width())
                           .arg(onScreen.height())));
    }
}

void tst_Zoom::clickAtTheScaledPlaceWorksTheControl_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("control");
    for (int percent : { 100, 150, 200, 300, 0 }) {
        const QByteArray zoom = percent ? QByteArray::number(percent) + " %" : QByteArray("fit");
        for (const char *control : { "btnStartEngine", "Doors/1", "BrakePedal/0" })
            QTest::newRow(zoom + ", " + control) << percent << QString::fromLatin1(control);
    }
}

// A click lands where the control shows on the screen, at its place scaled: the button starts the engine,
// a radio item is chosen.
void tst_Zoom::clickAtTheScaledPlaceWorksTheControl()
{
    QFETCH(int, percent);
    QFETCH(QString, control);
    Model model;
    TfrmMain *f = model.frm;
    zoomTo(f, percent);
    const QStringList path = control.split(QLatin1Char('/'));
    QWidget *target = f->clientArea()->findChild<QWidget *>(path[0]);
    QVERIFY(target);
    auto *group = qobject_cast<tk::TRadioGroup *>(target);
    if (group)
        target = group->button(path[1].toInt());
    // A radio item is clicked on its indicator, a button in its middle.
    const QPointF local = group ? QPointF(6.5, target->height() / 2.0) : QRectF(target->rect()).center();
    clickOnScreen(f, screenPoint(target, local));
    model.clock.processMessages();
    if (group)
        QCOMPARE(group->ItemIndex(), path[1].toInt());
    else
        QVERIFY(f->EngineRunning);
}

// The mouse resting on a component at its scaled place shows the component's explanation.
void tst_Zoom::hintUnderAScaledPointIsTheComponents()
{
    QFETCH(int, percent);
    Model model;
    TfrmMain *f = model.frm;
    zoomTo(f, percent);
    for (const char *name : { "MasterCylinder", "GValve", "RearAcc", "HCV_Right", "SolenoidValve" }) {
        auto *component = f->clientArea()->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(component, name);
        moveOnScreen(f, screenPoint(component, QRectF(component->rect()).center()));
        model.clock.processMessages();
        QCoreApplication::processEvents();
        QCOMPARE(f->StatusPanel0->text(), tk::longHint(tk::hintOf(component)));
    }
}

void tst_Zoom::screenShowsTheWindowAtTheNewScale_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
    QTest::newRow("fit to 1000 x 700") << 0;
}

// Right after the zoom the screen shows the whole window painted at the new scale: no part keeps the
// old scale's pixels or none. (The suites' screen is 800 x 600: its part of the window is compared.)
void tst_Zoom::screenShowsTheWindowAtTheNewScale()
{
    QFETCH(int, percent);
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    zoomTo(f, percent);
    const QImage onScreen
        = f->screen()->grabWindow(f->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage painted = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!onScreen.isNull());
    QCOMPARE(painted.devicePixelRatio(), f->devicePixelRatioF());
    const QRect compared = onScreen.rect() & painted.rect();
    QVERIFY(compared.width() >= 400 && compared.height() >= 300);
    for (int y = compared.top(); y <= compared.bottom(); ++y) {
        for (int x = compared.left(); x <= compared.right(); ++x) {
            if (onScreen.pixel(x, y) != painted.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("screen pixel (%1,%2) is not the window's").arg(x).arg(y)));
        }
    }
}

// A menu shown once before a zoom takes the new scale when it shows again: on the screen it is its whole
// logical size times the zoom, not the size it had at the old scale.
void tst_Zoom::menuShownBeforeAZoomShowsAtTheNewScale()
{
    // The fault shows only for a menu first shown while no screen of the process has ever been scaled: once
    // a zoom has made Qt's scaling active, a factor of 1 leaves it so, and the earlier cases zoom. There the
    // case runs in a process of its own.
    if (QHighDpiScaling::isActive()) {
        runAlone("menuShownBeforeAZoomShowsAtTheNewScale");
        return;
    }
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QMenu *menu = f->View1;
    const auto shownOnScreen = [menu] {
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCoreApplication::processEvents();
    };
    // The pixels the menu is painted into on the screen.
    const auto painted = [menu] { return menu->backingStore()->handle()->toImage(); };
    shownOnScreen();
    QCOMPARE(painted().size(), menu->size());
    menu->hide();
    zoomTo(f, 200);
    shownOnScreen();
    QCOMPARE(tk::screenSize(menu), menu->size() * 2);
    QCOMPARE(painted().size(), menu->size() * 2);
    menu->hide();
}

// At 200 % the diagram is today's picture with each pixel doubled: the pipes and their markers, the
// figures and the frames lie at their places scaled, not shifted, and the glyphs too, but for their slanted
// lines and curves, which are drawn at the scale, finer than doubled pixels. The text and the controls'
// faces, which are laid out anew in a font of twice the size, and the pictures, which have sharp versions
// of their own, are left out.
void tst_Zoom::diagramAt200IsTodaysPictureDoubled()
{
    Model model;
    TfrmMain *f = model.frm;
    const QImage today = model.grabClient();
    zoomTo(f, 200);
    const QImage zoomed = model.grabClient();
    QCOMPARE(zoomed.size(), 2 * today.size());
    QRegion drawnAnew;
    for (QWidget *widget : f->clientArea()->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QSlider *>(widget) || qobject_cast<QGroupBox *>(widget)
            || qobject_cast<tk::TImage *>(widget))
            drawnAnew += QRect(widget->mapTo(f->clientArea(), QPoint()), widget->size());
    }
    QRegion glyphs;
    for (const tk::TPaintBox *box : f->clientArea()->findChildren<tk::TPaintBox *>())
        glyphs += box->geometry();
    // Along a glyph's slanted line or curve the finer pixels may fall on either side of today's: within two
    // of today's pixels of a change of colour there.
    const auto onAnEdge = [&today](QPoint p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (today.rect().contains(q) && today.pixel(q) != today.pixel(p))
                    return true;
            }
        return false;
    };
    int compared = 0;
    for (int y = 0; y < zoomed.height(); ++y) {
        for (int x = 0; x < zoomed.width(); ++x) {
            const QPoint at(x / 2, y / 2);
            if (drawnAnew.contains(at))
                continue;
            ++compared;
            if (zoomed.pixel(x, y) != today.pixel(at) && !(glyphs.contains(at) && onAnEdge(at)))
                QFAIL(qPrintable(QStringLiteral("device pixel (%1,%2) differs").arg(x).arg(y)));
        }
    }
    QVERIFY(compared > zoomed.width() * zoomed.height() / 2);
}

// The labels' text is set in a font of twice the size: its ink (antialiased edges included) reaches over at
// least twice as many rows.
void tst_Zoom::textAt200IsTwiceAsTall()
{
    Model model;
    TfrmMain *f = model.frm;
    const QImage today = model.grabClient();
    zoomTo(f, 200);
    const QImage zoomed = model.grabClient();
    for (const QLabel *label : { static_cast<QLabel *>(f->Label6), static_cast<QLabel *>(f->Label2),
             static_cast<QLabel *>(f->lblEngineRuns) }) {
        const int rowsToday = inkRows(today, label->geometry());
        const QRect zoomedBox(2 * label->geometry().topLeft(), 2 * label->geometry().size());
        QVERIFY2(rowsToday >= 6, qPrintable(label->objectName()));
        QVERIFY2(inkRows(zoomed, zoomedBox) >= 2 * rowsToday, qPrintable(label->objectName()));
    }
}

// At "Fit to window" the window may be made larger and smaller in turn: each time the diagram is as large
// as the window holds, and whole.
void tst_Zoom::fitFollowsTheWindowThroughItsSizes()
{
    Model model;
    TfrmMain *f = model.frm;
    const QSize normalSize = f->size();
    for (QSize room :
        { QSize(1000, 700), QSize(600, 900), QSize(1920, 1080), QSize(1000, 700), QSize(500, 350) }) {
        zoomTo(f, 0, room);
        const QString where = QStringLiteral("in %1 x %2: %3 x %4 at %5")
                                  .arg(room.width())
                                  .arg(room.height())
                                  .arg(f->width())
                                  .arg(f->height())
                                  .arg(tk::zoomFactor());
        const QSize onScreen = tk::screenSize(f);
        QVERIFY2(qAbs(onScreen.width() - room.width()) <= 2 && qAbs(onScreen.height() - room.height()) <= 2,
            qPrintable(where));
        // Whole, and as large as the room holds: it fills the room's width or its height (within two pixels,
        // as the window's size is whole pixels at each factor).
        QVERIFY2(f->width() >= normalSize.width() - 2 && f->height() >= normalSize.height() - 2,
            qPrintable(where));
        QVERIFY2(f->width() <= normalSize.width() + 2 || f->height() <= normalSize.height() + 2,
            qPrintable(where));
    }
}

// Ctrl++ and Ctrl+- step through the fixed zooms, Ctrl+0 goes back to 100 %; F11 fills the screen with the
// window, drawn at the scale that fits it there, and F11 again brings the chosen zoom back.
void tst_Zoom::keysStepTheZoomAndF11FillsTheScreen()
{
    Model model;
    TfrmMain *f = model.frm;
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    const QSize normalSize = f->size();
    const auto press = [f](QKeyCombination key) {
        QTest::keyClick(f, key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    };
    press(QKeySequence(QKeySequence::ZoomIn)[0]);
    QCOMPARE(tk::zoomFactor(), 1.5);
    QVERIFY(f->ZoomItems[1]->isChecked());
    press(QKeySequence(QKeySequence::ZoomIn)[0]);
    press(QKeySequence(QKeySequence::ZoomIn)[0]);
    press(QKeySequence(QKeySequence::ZoomIn)[0]);
    QCOMPARE(tk::zoomFactor(), 3.0);
    // Ctrl+- steps down to 100 % and no further.
    for (qreal expected : { 2.0, 1.5, 1.0, 1.0 }) {
        press(QKeySequence(QKeySequence::ZoomOut)[0]);
        QCOMPARE(tk::zoomFactor(), expected);
    }
    press(QKeySequence(QKeySequence::ZoomIn)[0]);
    QCOMPARE(tk::zoomFactor(), 1.5);
    press(Qt::CTRL | Qt::Key_0);
    QCOMPARE(tk::zoomFactor(), 1.0);
    QCOMPARE(tk::screenSize(f), normalSize);

    press(Qt::Key_F11);
    QVERIFY(f->isFullScreen());
    const QSize screen = QHighDpi::toNativePixels(f->screen()->geometry(), f->screen()).size();
    QCOMPARE(tk::screenSize(f), screen);
    QCOMPARE(tk::zoomFactor(), tk::fittingFactor(normalSize, screen));
    press(Qt::Key_F11);
    QVERIFY(!f->isFullScreen());
    QCOMPARE(tk::zoomFactor(), 1.0);
}

// Full screen, "Fit to window" chosen and a size given in full screen, out of full screen, and "Fit to
// window" in a window of another size, twice over: the window stays full screen until it is left, then leaves
// it on the screen too, and holds the diagram whole, as large as the window allows.
void tst_Zoom::fitAfterFullScreenHoldsTheDiagram()
{
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const QSize normalSize = f->size();
    const QSize screen = QHighDpi::toNativePixels(f->screen()->geometry(), f->screen()).size();
    const std::pair<QSize, QSize> sizes[] = { { FitRoom, QSize(1920, 1080) }, { QSize(600, 900), FitRoom } };
    for (auto [inFullScreen, room] : sizes) {
        const QString where = QStringLiteral("%1 x %2 in full screen, then %3 x %4")
                                  .arg(inFullScreen.width())
                                  .arg(inFullScreen.height())
                                  .arg(room.width())
                                  .arg(room.height());
        f->FullScreen1->trigger();
        QCoreApplication::processEvents();
        zoomTo(f, 0, inFullScreen);
        QVERIFY2(f->isFullScreen(), qPrintable(where));
        QCOMPARE(tk::screenSize(f), screen);
        QCOMPARE(f->geometry(), f->screen()->geometry());
        f->FullScreen1->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(!f->isFullScreen() && !(f->windowHandle()->windowStates() & Qt::WindowFullScreen),
            qPrintable(where));
        zoomTo(f, 0, room);
        const QString size = where
            + QStringLiteral(": %1 x %2 at %3").arg(f->width()).arg(f->height()).arg(tk::zoomFactor());
        const QSize onScreen = tk::screenSize(f);
        QVERIFY2(qAbs(onScreen.width() - room.width()) <= 2 && qAbs(onScreen.height() - room.height()) <= 2,
            qPrintable(size));
        QVERIFY2(
            f->width() >= normalSize.width() - 2 && f->height() >= normalSize.height() - 2, qPrintable(size));
        QVERIFY2(
            f->width() <= normalSize.width() + 2 || f->height() <= normalSize.height() + 2, qPrintable(size));
    }
}

// At a fixed zoom above 100 % the window takes the diagram's zoomed size, and may be made smaller, as a
// window manager that keeps windows on the screen makes it: the diagram then scrolls, and each control can be
// brought into sight and worked where it shows. At 100 % the window keeps the diagram's size; at "Fit to
// window" nothing scrolls and the diagram lies in the window's middle.
void tst_Zoom::diagramScrollsInAWindowSmallerThanItsZoom()
{
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->move(0, 0);
    const QSize normalSize = f->size();
    auto *room = qobject_cast<QScrollArea *>(f->centralWidget());
    QVERIFY(room);
    const auto scrolls = [room] {
        QCoreApplication::processEvents();
        return room->horizontalScrollBar()->isVisible() || room->verticalScrollBar()->isVisible();
    };
    f->resize(400, 300);
    QCOMPARE(f->size(), normalSize);
    QVERIFY(!scrolls());
    zoomTo(f, 300);
    QCOMPARE(tk::screenSize(f), normalSize * 3);
    QVERIFY(!scrolls());
    // Made as large as the small screen's free part at 300 %, which holds a third of the diagram's width.
    const QSize onScreen = SmallScreen / 3;
    f->resize(onScreen);
    QVERIFY(scrolls());
    QCOMPARE(f->size(), onScreen);
    for (const char *name : { "btnStartEngine", "BrakePedal", "GroupBox1", "BootLoad" }) {
        auto *control = f->clientArea()->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control, name);
        room->ensureWidgetVisible(control, 0, 0);
        QCoreApplication::processEvents();
        const QRect shown(room->viewport()->mapTo(f, QPoint()), room->viewport()->size());
        QVERIFY2(shown.contains(QRect(control->mapTo(f, QPoint()), control->size())), name);
    }
    auto *pedal = qobject_cast<tk::TRadioGroup *>(f->BrakePedal);
    QVERIFY(pedal->ItemIndex() != 0);
    room->ensureWidgetVisible(pedal->button(0), 0, 0);
    clickOnScreen(f, screenPoint(pedal->button(0), QPointF(6.5, pedal->button(0)->height() / 2.0)));
    model.clock.processMessages();
    QCOMPARE(pedal->ItemIndex(), 0);
    // At "Fit to window" the diagram lies whole in the middle, also where the window's whole pixels leave it
    // a pixel short of the size fitted.
    zoomTo(f, 0, QSize(600, 900));
    QVERIFY(!scrolls());
    const QPoint middle = room->viewport()->rect().center();
    const QPoint diagramMiddle = f->clientArea()->mapTo(room->viewport(), f->clientArea()->rect().center());
    QVERIFY((middle - diagramMiddle).manhattanLength() <= 2);
    f->resize(f->width() - 1, f->height() - 1);
    QVERIFY(!scrolls());
    // From there to a fixed zoom, the diagram scrolls again in a smaller window.
    zoomTo(f, 200);
    f->resize(onScreen);
    QVERIFY(scrolls());
    zoomTo(f, 100);
    QCOMPARE(f->size(), normalSize);
    QCOMPARE(f->clientArea()->mapTo(f, QPoint()), QPoint(0, f->menuBar()->height()));
    QVERIFY(!scrolls());
    f->resize(400, 300);
    QCOMPARE(f->size(), normalSize);
}

// The zoom chosen is the zoom of the next run.
void tst_Zoom::zoomIsKeptForTheNextRun()
{
    {
        Model model;
        model.frm->RestoreZoom();
        QCOMPARE(tk::zoomFactor(), 1.0); // nothing kept yet: 100 %
        zoomTo(model.frm, 150);
    }
    tk::setZoomFactor(1);
    Model model;
    QVERIFY(model.frm->ZoomItems[0]->isChecked());
    model.frm->RestoreZoom();
    QVERIFY(model.frm->ZoomItems[1]->isChecked());
    QCOMPARE(tk::zoomFactor(), 1.5);
    zoomTo(model.frm, 0);
    QCOMPARE(QSettings(QStringLiteral("corvane-hydraulics"), QStringLiteral("corvane-hydraulics"))
                 .value(QStringLiteral("zoom"))
                 .toInt(),
        0);
}

namespace {

// The window at 100 %: its frame and the diagram in it, from its top-left corner.
const QSize NormalWindow(713, 577);
const QRect NormalDiagram(0, 18, 713, 540);
// The chart's opening size.
const QSize ChartSize(760, 460);

} // namespace

void tst_Zoom::chartOpensBesideTheDiagram_data()
{
    // In the screen's logical pixels at the zoom: the screen's pixels divided by it, the windows at their
    // logical sizes. Where the chart should go when the screen has room for it beside the window, else "".
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("side");
    QTest::newRow("1920 x 1080, 100 %, room right")
        << QSize(1920, 1080) << 1.0 << QPoint(203, 120) << false << "right";
    QTest::newRow("1920 x 1080, 100 %, at the right edge")
        << QSize(1920, 1080) << 1.0 << QPoint(1150, 60) << false << "left";
    QTest::newRow("1600 x 1200, 100 %, centred")
        << QSize(1600, 1200) << 1.0 << QPoint(443, 40) << false << "below";
    QTest::newRow("1600 x 1200, 100 %, at the bottom")
        << QSize(1600, 1200) << 1.0 << QPoint(443, 600) << false << "above";
    QTest::newRow("2560 x 1440, 150 %") << QSize(2560, 1440) << 1.5 << QPoint(100, 100) << false << "right";
    QTest::newRow("3840 x 2160, 200 %") << QSize(3840, 2160) << 2.0 << QPoint(1000, 300) << false << "left";
    QTest::newRow("1920 x 1080, 150 %, no room")
        << QSize(1920, 1080) << 1.5 << QPoint(300, 50) << false << "";
    QTest::newRow("1280 x 800, 100 %, no room") << QSize(1280, 800) << 1.0 << QPoint(200, 100) << false << "";
    QTest::newRow("1920 x 1080, full screen") << QSize(1920, 1080) << 1920 / 1026.0 << QPoint() << true << "";
    QTest::newRow("1280 x 1024, full screen") << QSize(1280, 1024) << 1280 / 713.0 << QPoint() << true << "";
}

// The chart opens beside the window where the screen has room, covering nothing of the diagram (right of
// it first, then left, below, above); where it has none, and in full screen, where it covers least of it.
void tst_Zoom::chartOpensBesideTheDiagram()
{
    QFETCH(QSize, screen);
    QFETCH(double, zoom);
    QFETCH(QPoint, window);
    QFETCH(bool, fullScreen);
    QFETCH(QString, side);
    const QRect room(QPoint(), (QSizeF(screen) / zoom).toSize());
    QRect owner(window, NormalWindow), diagram = NormalDiagram.translated(window);
    if (fullScreen) {
        // The diagram in its proportions, in the middle of the screen.
        owner = room;
        diagram.setSize(NormalDiagram.size());
        diagram.moveCenter(room.center());
    }
    const QRect chart(tk::placeBeside(room, owner, diagram, ChartSize), ChartSize);
    QVERIFY(room.contains(chart.topLeft()));
    QVERIFY(room.contains(chart) || ChartSize.width() > room.width() || ChartSize.height() > room.height());
    const auto covered = [&diagram](const QRect &place) {
        const QRect part = place & diagram;
        return part.isEmpty() ? 0 : qint64(part.width()) * part.height();
    };
    if (!side.isEmpty()) {
        QCOMPARE(covered(chart), 0);
        const QPoint expected = side == QLatin1String("right") ? QPoint(owner.right() + 1, owner.top())
            : side == QLatin1String("left")  ? QPoint(owner.left() - ChartSize.width(), owner.top())
            : side == QLatin1String("below") ? QPoint(owner.left(), owner.bottom() + 1)
                                             : QPoint(owner.left(), owner.top() - ChartSize.height());
        QCOMPARE(chart.topLeft(), expected);
        return;
    }
    // No place in the room covers less.
    qint64 least = covered(chart);
    for (int y = room.top(); y + ChartSize.height() <= room.bottom() + 1; ++y) {
        for (int x = room.left(); x + ChartSize.width() <= room.right() + 1; ++x)
            least = std::min(least, covered(QRect(QPoint(x, y), ChartSize)));
    }
    QCOMPARE(covered(chart), least);
    QVERIFY(least > 0);
}

// The chart window itself takes its place that way: beside a small window at "Fit to window", below it
// where the screen has room only there; after a zoom, anew.
void tst_Zoom::chartWindowKeepsClearOfTheDiagram()
{
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->move(0, 0);
    zoomTo(f, 0, QSize(400, 300));
    f->PressureChart1->trigger();
    QWidget *chart = f->pressureChart();
    QVERIFY(chart);
    const QRect diagram(f->clientArea()->mapToGlobal(QPoint()), f->clientArea()->size());
    QVERIFY2(!chart->frameGeometry().intersects(diagram),
        qPrintable(QStringLiteral("chart at %1,%2 %3x%4, diagram at %5,%6 %7x%8 on a screen of %9x%10")
                       .arg(chart->x())
                       .arg(chart->y())
                       .arg(chart->width())
                       .arg(chart->height())
                       .arg(diagram.x())
                       .arg(diagram.y())
                       .arg(diagram.width())
                       .arg(diagram.height())
                       .arg(f->screen()->availableGeometry().width())
                       .arg(f->screen()->availableGeometry().height())));
    QVERIFY(f->screen()->availableGeometry().contains(chart->frameGeometry()));
    // A place the chart is given afterwards (by hand, say) stays when it shows again, to the pixel the
    // screen's pixels at this zoom round it to.
    const QPoint elsewhere = f->screen()->availableGeometry().topLeft() + QPoint(10, 10);
    chart->move(elsewhere);
    chart->hide();
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QVERIFY2((chart->pos() - elsewhere).manhattanLength() <= 2,
        qPrintable(QStringLiteral("%1,%2").arg(chart->x()).arg(chart->y())));
    // In full screen the open chart, drawn larger, takes its place anew, on the screen.
    f->FullScreen1->trigger();
    QCoreApplication::processEvents();
    const QRect room = f->screen()->availableGeometry();
    QVERIFY(room.contains(chart->frameGeometry().topLeft()));
    QCOMPARE(chart->pos(), f->PlaceBesideDiagram(chart->frameGeometry().size()));
    f->ClosePressureChart();
}

void tst_Zoom::chartInFullScreenSharesTheScreenWithTheDiagram_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("wide screen") << WideScreen << true;
    QTest::newRow("tall screen") << QSize(1080, 1920) << false;
}

// In full screen the pressure chart shares the screen with the diagram rather than covering it: at the
// largest zoom at which both fit, side by side on a wide screen and one above the other on a tall one, where
// together they fill its width or its height. A chart made smaller by hand leaves the diagram more; hidden
// or closed, it leaves the diagram the whole screen.
void tst_Zoom::chartInFullScreenSharesTheScreenWithTheDiagram()
{
    QFETCH(QSize, screenSize);
    QFETCH(bool, sideBySide);
    const QByteArray row
        = QByteArray("chartInFullScreenSharesTheScreenWithTheDiagram:") + QTest::currentDataTag();
    if (!onScreenOf(screenSize, row.constData()))
        return;
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const QSize normalSize = f->size();
    f->FullScreen1->trigger();
    QCoreApplication::processEvents();
    const qreal wholeScreen = tk::fittingFactor(normalSize, screenSize);
    QCOMPARE(tk::zoomFactor(), wholeScreen);
    const QRect screen = f->screen()->geometry();
    const auto diagram
        = [f] { return QRect(f->clientArea()->mapToGlobal(QPoint()), f->clientArea()->size()); };
    const auto centred = [&] {
        return qAbs(diagram().center().x() - screen.center().x()) <= 1
            && (!sideBySide || diagram().left() > screen.left() + 100);
    };
    QVERIFY2(centred(), qPrintable(rectText(diagram())));
    f->PressureChart1->trigger();
    QWidget *chart = f->pressureChart();
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    const auto sharesTheScreen = [&](const char *when) {
        const QRect room = f->screen()->availableGeometry();
        const QRect frame = chart->frameGeometry();
        const QString where
            = QStringLiteral("%1: the chart at %2, the diagram at %3 on %4")
                  .arg(QLatin1String(when), rectText(frame), rectText(diagram()), rectText(room));
        QVERIFY2(room.contains(frame) && !frame.intersects(diagram()), qPrintable(where));
        QVERIFY2(!barsOf(f).intersects(frame), qPrintable(where));
        if (sideBySide)
            QVERIFY2(
                frame.left() > diagram().right() && diagram().width() + frame.width() >= room.width() - 4,
                qPrintable(where));
        else
            QVERIFY2(frame.top() > diagram().bottom()
                    && qAbs(frame.width() - diagram().width()) < room.width() / 4,
                qPrintable(where));
    };
    sharesTheScreen("opened");
    const qreal shared = tk::zoomFactor();
    QVERIFY2(shared > 1 && shared < wholeScreen, qPrintable(QString::number(shared)));
    chart->resize(chart->minimumSize());
    QCoreApplication::processEvents();
    QVERIFY2(tk::zoomFactor() > shared, qPrintable(QString::number(tk::zoomFactor())));
    sharesTheScreen("made smaller");
    // A display gives a full-screen window its size after the zoom changed, when the chart has taken a place
    // for the window as it was: it takes its place anew once the window has its size.
    chart->move(diagram().topLeft());
    QResizeEvent sizeFromTheDisplay(f->size(), f->size());
    QCoreApplication::sendEvent(f, &sizeFromTheDisplay);
    QCoreApplication::processEvents();
    sharesTheScreen("given its size by the display");
    // Hidden, it leaves the diagram the whole screen at once; shown again, it takes its part again.
    chart->hide();
    QCOMPARE(tk::zoomFactor(), wholeScreen);
    QVERIFY2(centred(), qPrintable(rectText(diagram())));
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QCoreApplication::processEvents();
    sharesTheScreen("shown again");
    f->ClosePressureChart();
    QCoreApplication::processEvents();
    QCOMPARE(tk::zoomFactor(), wholeScreen);
    QVERIFY2(centred(), qPrintable(rectText(diagram())));
}

void tst_Zoom::lessonPanelSharesTheFitWithTheDiagram_data()
{
    QTest::addColumn<int>("percent"); // 0: "Fit to window", -1: full screen
    QTest::addColumn<int>("chart"); // 0: none, 1: opened before the lesson, 2: after it
    QTest::newRow("100 %, the chart opened before") << 100 << 1;
    QTest::newRow("100 %, the chart opened after") << 100 << 2;
    QTest::newRow("fit to window") << 0 << 0;
    QTest::newRow("full screen") << -1 << 0;
    QTest::newRow("full screen with the chart") << -1 << 1;
}

// "Fit to window" and full screen fit the diagram and the lesson panel beside it into the window together:
// the diagram stays whole in its room, clear of the panel, and the pressure chart opens clear of both, also
// at 100 % where the screen has no room for the chart right of the window. Closing the lesson gives the
// diagram the room back.
void tst_Zoom::lessonPanelSharesTheFitWithTheDiagram()
{
    QFETCH(int, percent);
    QFETCH(int, chart);
    const bool fullScreen = percent < 0;
    const QByteArray row = QByteArray("lessonPanelSharesTheFitWithTheDiagram:") + QTest::currentDataTag();
    if (percent != 0 && !onScreenOf(WideScreen, row.constData()))
        return;
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    answerLessonDialogs(f);
    // Here the screen has room for the chart right of the window without the panel, and with it only below.
    f->move(f->screen()->availableGeometry().topLeft() + QPoint(300, 0));
    if (fullScreen)
        f->FullScreen1->trigger();
    else
        zoomTo(f, percent);
    if (chart == 1)
        f->PressureChart1->trigger();
    QCoreApplication::processEvents();
    const qreal without = tk::zoomFactor();
    QVERIFY(f->OpenBuiltInLesson(QStringLiteral("1-storing-pressure")));
    QCoreApplication::processEvents();
    if (chart == 2)
        f->PressureChart1->trigger();
    QCoreApplication::processEvents();
    const auto onScreen
        = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint()), widget->size()); };
    auto *room = qobject_cast<QScrollArea *>(f->centralWidget());
    const QRect diagram = onScreen(f->clientArea());
    const QRect panel = onScreen(f->BesideDiagram());
    const QString where = QStringLiteral("the diagram at %1 in its room at %2, the panel at %3")
                              .arg(rectText(diagram), rectText(onScreen(room->viewport())), rectText(panel));
    QVERIFY2(onScreen(room->viewport()).contains(diagram), qPrintable(where));
    QVERIFY2(!diagram.intersects(panel) && onScreen(f).contains(panel), qPrintable(where));
    if (percent != 100)
        QVERIFY2(tk::zoomFactor() < without, qPrintable(QString::number(tk::zoomFactor())));
    if (chart != 0) {
        const QRect frame = f->pressureChart()->frameGeometry();
        QVERIFY2(!frame.intersects(diagram) && !frame.intersects(panel) && !barsOf(f).intersects(frame),
            qPrintable(QStringLiteral("the chart at %1; ").arg(rectText(frame)) + where));
    }
    f->CloseLesson();
    QCoreApplication::processEvents();
    QCOMPARE(tk::zoomFactor(), without);
}

void tst_Zoom::lensFollowsThePointerOverHalfTheScreen_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
    QTest::newRow("fit to 1000 x 700") << 0;
}

// The lens, opened at 100 % and kept through a zoom, takes half the screen's width and height and shows
// the part of the diagram around the pointer at twice the window's scale: the point under the pointer is
// the same in the lens and beneath it.
void tst_Zoom::lensFollowsThePointerOverHalfTheScreen()
{
    QFETCH(int, percent);
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->move(0, 0);
    f->Magnifier1->trigger();
    zoomTo(f, percent);
    tk::TMagnifier *lens = f->magnifier();
    QVERIFY(lens);
    QVERIFY(QTest::qWaitForWindowExposed(lens));
    const QSize screen = QHighDpi::toNativePixels(f->screen()->geometry(), f->screen()).size();
    // The zoom alone gives the lens half the screen again, before the pointer moves.
    QVERIFY(qAbs(tk::screenSize(lens).width() - screen.width() / 2) <= 1
        && qAbs(tk::screenSize(lens).height() - screen.height() / 2) <= 1);
    // Parts of the diagram that lie on the suites' screen at every zoom, with the window in its top-left
    // corner: near the screen's edge, where the lens stops at it, and away from it.
    for (QWidget *component : { static_cast<QWidget *>(f->Reservoir), static_cast<QWidget *>(f->RearAccValve),
             static_cast<QWidget *>(f->RightRearCaliper) }) {
        const QPointF local = QRectF(component->rect()).center();
        moveOnScreen(f, screenPoint(component, local));
        const QString where = component->objectName();
        QVERIFY2(qAbs(tk::screenSize(lens).width() - screen.width() / 2) <= 1
                && qAbs(tk::screenSize(lens).height() - screen.height() / 2) <= 1,
            qPrintable(where));
        QVERIFY2(QRect(QPoint(), screen).contains(QHighDpi::toNativePixels(lens->geometry(), lens->screen())),
            qPrintable(where));
        const QPoint pointer = component->mapTo(f->clientArea(), local.toPoint());
        const QPoint inLens = lens->mapFromGlobal(f->clientArea()->mapToGlobal(pointer));
        const QPoint shown = lens->shownPart().topLeft() + inLens / tk::TMagnifier::Magnification;
        QVERIFY2((shown - pointer).manhattanLength() <= 2,
            qPrintable(where
                + QStringLiteral(": shows %1,%2 under the pointer at %3,%4")
                      .arg(shown.x())
                      .arg(shown.y())
                      .arg(pointer.x())
                      .arg(pointer.y())));
        QVERIFY2(lens->shownPart().contains(component->geometry().center()), qPrintable(where));
        QCOMPARE(lens->shownPart().size(), lens->size() / tk::TMagnifier::Magnification);
    }
}

// The lens follows the pointer over widgets that do not track the mouse, which get no moves of a pointer
// that no button holds; the window gets them. With every mouse event kept from the widgets, the pointer put
// elsewhere on the diagram, the lens shows the part around it, the point under the pointer the same in the
// lens and beneath it.
void tst_Zoom::lensFollowsThePointerOverWidgetsThatDoNotTrackIt()
{
    if (!onScreenOf(SmallScreen, "lensFollowsThePointerOverWidgetsThatDoNotTrackIt"))
        return;
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->move(0, 0);
    QWidget *client = f->clientArea();
    const auto globalCentre
        = [client](QWidget *component) { return client->mapToGlobal(component->geometry().center()); };
    QCursor::setPos(globalCentre(f->Reservoir));
    QCoreApplication::processEvents();
    f->Magnifier1->trigger();
    tk::TMagnifier *lens = f->magnifier();
    QVERIFY(lens);
    QVERIFY(QTest::qWaitForWindowExposed(lens));
    QVERIFY(lens->shownPart().contains(f->Reservoir->geometry().center()));
    // Installed after the lens's own filter, this one sees every event first.
    struct NoMouse : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::HoverMove:
            case QEvent::HoverEnter:
            case QEvent::HoverLeave:
                return watched->isWidgetType();
            default:
                return false;
            }
        }
    } noMouse;
    qApp->installEventFilter(&noMouse);
    const auto removeFilter = qScopeGuard([&noMouse] { qApp->removeEventFilter(&noMouse); });
    for (QWidget *component : { static_cast<QWidget *>(f->RightRearCaliper),
             static_cast<QWidget *>(f->MasterCylinder), static_cast<QWidget *>(f->Reservoir) }) {
        const QString where = component->objectName();
        const QPoint pointer = component->geometry().center();
        QVERIFY2(!lens->shownPart().contains(pointer), qPrintable(where));
        QCursor::setPos(globalCentre(component));
        QCoreApplication::processEvents();
        QVERIFY2(lens->shownPart().contains(pointer), qPrintable(where));
        const QPoint inLens = lens->mapFromGlobal(client->mapToGlobal(pointer));
        const QPoint shown = lens->shownPart().topLeft() + inLens / tk::TMagnifier::Magnification;
        QVERIFY2((shown - pointer).manhattanLength() <= 2, qPrintable(where));
    }
}

void tst_Zoom::lensStaysOnTheScreenAtItsCorners_data()
{
    QTest::addColumn<QSize>("room");
    QTest::newRow("fit to 600 x 900") << QSize(600, 900);
    QTest::newRow("fit to 1000 x 700") << FitRoom;
    QTest::newRow("fit to 1920 x 1080") << QSize(1920, 1080);
}

// At a zoom that is no whole factor, the lens over each corner of the screen lies on the screen's pixels.
// (On the small screen, whose size at these zooms is an odd number of logical pixels.)
void tst_Zoom::lensStaysOnTheScreenAtItsCorners()
{
    const QByteArray row = QByteArray("lensStaysOnTheScreenAtItsCorners:") + QTest::currentDataTag();
    if (!onScreenOf(SmallScreen, row.constData()))
        return;
    QFETCH(QSize, room);
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    zoomTo(f, 0, room);
    tk::TMagnifier lens(f->clientArea());
    const QRect screen = f->screen()->geometry();
    const QRect screenPixels = f->screen()->handle()->geometry();
    for (QPoint corner : { screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight() }) {
        lens.showAt(corner);
        QVERIFY(QTest::qWaitForWindowExposed(&lens));
        const QRect onScreen = lens.windowHandle()->handle()->geometry();
        QVERIFY2(screenPixels.contains(onScreen),
            qPrintable(QStringLiteral("at %1,%2 the lens covers %3 at %4")
                           .arg(corner.x())
                           .arg(corner.y())
                           .arg(rectText(onScreen))
                           .arg(tk::zoomFactor())));
        QVERIFY(qAbs(onScreen.width() - screenPixels.width() / 2) <= 1);
        QVERIFY(qAbs(onScreen.height() - screenPixels.height() / 2) <= 1);
    }
}

namespace {

// The lens as it stands on the screen.
QImage lensOnScreen(tk::TMagnifier *lens)
{
    QCoreApplication::processEvents();
    return lens->screen()->grabWindow(lens->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Opens the lens with the pointer on a component's middle.
tk::TMagnifier *openLensOver(TfrmMain *f, QWidget *component)
{
    f->Magnifier1->trigger();
    moveOnScreen(f, screenPoint(component, QRectF(component->rect()).center()));
    tk::TMagnifier *lens = f->magnifier();
    if (lens && !QTest::qWaitForWindowExposed(lens))
        return nullptr;
    return lens;
}

} // namespace

// At 100 % the lens shows its part of the diagram exactly as the window shows it at 200 %: drawn at the
// scale, text and controls included, not a blown-up picture. (Its frame is left out.)
void tst_Zoom::lensIsTheDiagramDrawnAtTwiceTheScale()
{
    if (!onScreenOf(SmallScreen, "lensIsTheDiagramDrawnAtTwiceTheScale"))
        return;
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    tk::TMagnifier *lens = openLensOver(f, f->GValve);
    QVERIFY(lens);
    const QImage inLens = lensOnScreen(lens);
    const QPoint origin = lens->shownPart().topLeft() * 2;
    f->Magnifier1->trigger();
    QVERIFY(!f->magnifier());
    zoomTo(f, 200);
    const QImage at200 = model.grabClient();
    constexpr int Frame = 3;
    int compared = 0;
    for (int y = Frame; y < inLens.height() - Frame; ++y) {
        for (int x = Frame; x < inLens.width() - Frame; ++x) {
            const QPoint there = origin + QPoint(x, y);
            if (!at200.rect().contains(there))
                continue;
            ++compared;
            if (inLens.pixel(x, y) != at200.pixel(there))
                QFAIL(qPrintable(QStringLiteral("lens pixel (%1,%2) differs").arg(x).arg(y)));
        }
    }
    QVERIFY(compared > inLens.width() * inLens.height() / 2);
}

// With the engine running the lens shows the markers move, and after every step it is the diagram drawn
// anew; paused, it repaints nothing.
void tst_Zoom::lensIsLiveAndStillWhilePaused()
{
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    model.click(f->btnStartEngine);
    model.choose(f->BrakePedal, BrakeItem::Hard);
    tk::TMagnifier *lens = openLensOver(f, f->MasterCylinder);
    QVERIFY(lens);
    QImage before = lensOnScreen(lens);
    for (int step = 0; step < 5; ++step) {
        model.clock.advance(100);
        const QImage now = lensOnScreen(lens);
        QVERIFY2(now != before, "the lens stood still");
        QCOMPARE(now, lens->grab().toImage().convertToFormat(QImage::Format_RGB32));
        before = now;
    }
    f->Pause1->trigger();
    model.clock.advance(100);
    lensOnScreen(lens);
    int repaints = 0;
    struct PaintCounter : QObject {
        int *count;
        explicit PaintCounter(int *c)
            : count(c)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            *count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(&repaints);
    lens->installEventFilter(&counter);
    model.clock.advance(1000);
    lensOnScreen(lens);
    QCOMPARE(repaints, 0);
    f->Pause1->trigger();
    model.clock.advance(200);
    lensOnScreen(lens);
    QVERIFY(repaints > 0);
    lens->removeEventFilter(&counter);
}

// F8 opens the lens and leaves the keyboard focus where it was; Esc closes it, and so does F8.
void tst_Zoom::lensNeverTakesTheFocusAndClosesWithEscOrItsKey()
{
    Model model;
    TfrmMain *f = model.frm;
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->btnPushPedal->setFocus();
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    };
    for (Qt::Key closing : { Qt::Key_Escape, Qt::Key_F8 }) {
        press(Qt::Key_F8);
        QVERIFY(f->magnifier());
        QVERIFY(QTest::qWaitForWindowExposed(f->magnifier()));
        QVERIFY(f->Magnifier1->isChecked());
        QCOMPARE(QApplication::activeWindow(), f);
        QCOMPARE(QApplication::focusWidget(), f->btnPushPedal);
        press(closing);
        QVERIFY(!f->magnifier());
        QVERIFY(!f->Magnifier1->isChecked());
        QCOMPARE(QApplication::focusWidget(), f->btnPushPedal);
    }
}

// At a fixed zoom the window takes its zoomed size up to the free part of its screen, where the diagram
// scrolls; back at 100 % it has the diagram's size again. (On a screen smaller than the window at 150 %.)
void tst_Zoom::windowStaysOnItsScreenAndScrolls()
{
    if (!onScreenOf(SmallScreen, "windowStaysOnItsScreenAndScrolls"))
        return;
    const QSize smallScreen = SmallScreen;
    Model model;
    TfrmMain *f = model.frm;
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->move(100, 50);
    const QSize normalSize = f->size();
    auto *room = qobject_cast<QScrollArea *>(f->centralWidget());
    QVERIFY(room);
    for (const int percent : { 150, 200, 300 }) {
        zoomTo(f, percent);
        const QString at = QStringLiteral("%1 %").arg(percent);
        const QSize onScreen = tk::screenSize(f);
        QVERIFY2(onScreen.width() <= smallScreen.width() && onScreen.height() <= smallScreen.height(),
            qPrintable(at));
        // As large as the screen's free part, short of it only by the rounding to whole logical pixels.
        QVERIFY2(onScreen.width() >= smallScreen.width() * 0.99
                && onScreen.height() >= smallScreen.height() * 0.99,
            qPrintable(at));
        QVERIFY2(room->horizontalScrollBar()->isVisible() && room->verticalScrollBar()->isVisible(),
            qPrintable(at));
    }
    zoomTo(f, 100);
    QCOMPARE(f->size(), normalSize);
    QVERIFY(!room->horizontalScrollBar()->isVisible() && !room->verticalScrollBar()->isVisible());
}

// The suite's screen holds the window whole at 300 %, so that the sizes are the zoom's own; the cases that
// need a screen of another size run on one of their own.
const QSize SuiteScreen(2400, 2400);

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile=")))
        qputenv("QT_QPA_PLATFORM", screenSetting(folder, SuiteScreen).toUtf8());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_Zoom suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_zoom.moc"
