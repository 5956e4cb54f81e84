// The zoom: the whole window drawn at 150, 200 and 300 % and at the size of a window that is no whole
// multiple, its layout and its input reckoned at the scale, and the choice kept between runs.
#include "support/model.h"

#include "toolkit/application.h"
#include "toolkit/zoom.h"

#include <QAccessible>
#include <QActionGroup>
#include <QBackingStore>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformbackingstore.h>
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
    void zoomIsKeptForTheNextRun();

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
    press(QKeySequence(QKeySequence::ZoomOut)[0]);
    QCOMPARE(tk::zoomFactor(), 2.0);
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

QTEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
