// The zoom, through Qt's high-DPI scaling: each screen gets the zoom as its scale factor.
#include "toolkit/zoom.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <utility>
#include <vector>

namespace tk {

namespace {

    qreal currentFactor = 1;

    // Gives a window the logical size at the factor now in force. Its backing store is sized anew even
    // where the logical size stays, as its pixels are the factor's, and every widget paints into it again.
    void resizeToScale(QWidget *window, QSize logicalSize)
    {
        QWindow *handle = window->windowHandle();
        handle->resize(logicalSize);
        // A window whose size on the screen stays (one fitted to the screen or to its frame, one the display
        // keeps at the screen's size in full screen) hears of no change from the display, yet its logical
        // size is another at the new factor: it is told its place on the screen again, which Qt reckons anew.
        const QRect onScreen = handle->handle()->geometry();
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            handle, onScreen);
        // A size just given to the window and not yet reported back is the size it has on the screen.
        const QSize expected = (QSizeF(logicalSize) * currentFactor).toSize();
        if (window->size() != logicalSize && qAbs(expected.width() - onScreen.width()) <= 1
            && qAbs(expected.height() - onScreen.height()) <= 1)
            window->resize(logicalSize);
        if (QBackingStore *store = window->backingStore())
            store->resize(logicalSize);
        for (QWidget *widget : window->findChildren<QWidget *>())
            widget->update();
        window->repaint(); // at once, so that no part shows the old scale meanwhile
    }

    // A window that exists but is hidden when the zoom changes (a menu shown before, a closed dialog) keeps
    // the pixels it had at the old factor: it is given its size at the new one when it shows again.
    constexpr char StaleZoom[] = "corvaneStaleZoom";

    class RescaleOnShow : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->property(StaleZoom).toBool()) {
                auto *window = static_cast<QWidget *>(watched);
                window->setProperty(StaleZoom, QVariant());
                resizeToScale(window, window->size());
            }
            return false;
        }
    };

    void markHiddenWindowsStale()
    {
        static RescaleOnShow *const filter = [] {
            auto *made = new RescaleOnShow(qApp);
            qApp->installEventFilter(made);
            return made;
        }();
        Q_UNUSED(filter);
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() && window->windowHandle() && window->windowHandle()->handle())
                window->setProperty(StaleZoom, true);
        }
    }

} // namespace

qreal zoomFactor()
{
    return currentFactor;
}

QSize screenSize(const QWidget *window)
{
    return screenGeometry(window).size();
}

QRect screenGeometry(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle || !handle->handle())
        return QRect((QPointF(window->pos()) * currentFactor).toPoint(),
            (QSizeF(window->size()) * currentFactor).toSize());
    return handle->handle()->geometry();
}

QRect screenPixels(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->handle()->geometry() : QRect();
}

QSize roomOnScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QWindow *handle = window->windowHandle();
    const QMargins frame = handle && handle->handle() ? handle->handle()->frameMargins() : QMargins();
    const QSize free = QHighDpi::toNativePixels(screen->availableGeometry(), screen).size()
        - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return QSize(int(std::floor(free.width() / currentFactor + 1e-9)),
        int(std::floor(free.height() / currentFactor + 1e-9)));
}

void setZoomFactor(qreal factor, QWidget *keepScreenSize)
{
    if (factor == currentFactor)
        return;
    std::vector<std::pair<QWidget *, QSize>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->handle())
            continue;
        // The size just given to a window may not have reached the display yet: its size on the screen is
        // reckoned from its own.
        const QSize logicalSize = window == keepScreenSize
            ? (QSizeF(window->size()) * currentFactor / factor).toSize()
            : window->size();
        windows.emplace_back(window, logicalSize);
    }
    for (QScreen *screen : QGuiApplication::screens())
        QHighDpiScaling::setScreenFactor(screen, factor);
    currentFactor = factor;
    for (auto [window, logicalSize] : windows)
        resizeToScale(window, logicalSize);
    markHiddenWindowsStale();
    emit zoomChanges().changed();
}

ZoomSignal &zoomChanges()
{
    static ZoomSignal signal;
    return signal;
}

qreal fittingFactor(QSize content, QSize room)
{
    if (content.isEmpty() || room.isEmpty())
        return 1;
    return std::min(qreal(room.width()) / content.width(), qreal(room.height()) / content.height());
}

SharedRoom sharingFactor(QSize first, QSize second, QSize room)
{
    const qreal sideBySide = fittingFactor(
        QSize(first.width() + second.width(), std::max(first.height(), second.height())), room);
    const qreal stacked = fittingFactor(
        QSize(std::max(first.width(), second.width()), first.height() + second.height()), room);
    return sideBySide >= stacked ? SharedRoom { sideBySide, true } : SharedRoom { stacked, false };
}

} // namespace tk
