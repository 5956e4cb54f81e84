// The magnifier's lens: the source drawn at the scale into a picture of the lens's pixels, part by part as
// the source repaints.
#include "toolkit/magnifier.h"

#include "toolkit/zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

    int renderingDepth = 0;

    // The lens's edge, so that a class sees where the enlargement ends.
    constexpr int FrameWidth = 3;
    const QColor FrameColor(64, 64, 64);

    // A rectangle of whole pixels divided by a whole factor: every pixel it touches.
    QRect divided(const QRect &rect, int factor)
    {
        const auto down = [factor](int v) { return v >= 0 ? v / factor : -((-v + factor - 1) / factor); };
        return QRect(
            QPoint(down(rect.left()), down(rect.top())), QPoint(down(rect.right()), down(rect.bottom())));
    }

} // namespace

TMagnifier::TMagnifier(QWidget *source)
    // A tooltip's kind of window: on top, placed where it is put, and never given the keyboard focus.
    : QWidget(source->window(),
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
    , source_(source)
{
    setObjectName(QStringLiteral("Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // A zoom changes the screen's size in the windows' coordinates: the lens takes half of it anew, over
    // the part of the source it showed.
    connect(&zoomChanges(), &ZoomSignal::changed, this, [this] {
        if (isVisible())
            follow(source_->mapToGlobal(sourcePoint_));
    });
}

TMagnifier::~TMagnifier()
{
    qApp->removeEventFilter(this);
}

bool TMagnifier::rendering()
{
    return renderingDepth > 0;
}

void TMagnifier::showAt(QPoint globalPointer)
{
    follow(globalPointer);
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    show();
    keepOnScreen();
    letPointerThrough();
}

void TMagnifier::letPointerThrough()
{
    // An X display keeps giving the pointer to a window that had the flag from its creation on; given once
    // the window exists, the flag lets clicks and moves through to the window beneath.
    windowHandle()->setFlag(Qt::WindowTransparentForInput, false);
    windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
}

void TMagnifier::follow(QPoint globalPointer)
{
    const QScreen *screen = source_->screen();
    const QRect room = screen ? screen->geometry() : QRect(QPoint(), size() * 2);
    QRect lens(QPoint(), room.size() / 2);
    lens.moveCenter(globalPointer);
    lens.moveLeft(std::clamp(lens.left(), room.left(), room.right() + 1 - lens.width()));
    lens.moveTop(std::clamp(lens.top(), room.top(), room.bottom() + 1 - lens.height()));
    sourcePoint_ = source_->mapFromGlobal(globalPointer);
    const QPoint origin = sourcePoint_ - (globalPointer - lens.topLeft()) / Magnification;
    if (lens == geometry() && origin == origin_)
        return;
    origin_ = origin;
    setGeometry(lens);
    keepOnScreen();
    update();
}

void TMagnifier::keepOnScreen()
{
    // At a zoom that is no whole factor the lens's place and size go to the screen's pixels each rounded on
    // its own: where the lens reaches beyond the screen there, it is made that much narrower or lower. A
    // hidden window takes its place in the screen's pixels only as it shows.
    if (!isVisible())
        return;
    const QRect screen = screenPixels(source_);
    const QRect onScreen = screenGeometry(this);
    if (screen.isEmpty() || screen.contains(onScreen))
        return;
    const auto logical = [](int pixels) { return int(std::ceil(std::max(0, pixels) / zoomFactor())); };
    QRect lens = geometry();
    lens.setWidth(lens.width() - logical(onScreen.right() - screen.right()));
    lens.setHeight(lens.height() - logical(onScreen.bottom() - screen.bottom()));
    setGeometry(lens);
}

bool TMagnifier::showsSource(const QWidget *widget) const
{
    return widget == source_ || source_->isAncestorOf(widget);
}

QRegion TMagnifier::magnified(const QRegion &sourceRegion) const
{
    QRegion lens;
    for (const QRect &rect : sourceRegion)
        lens += QRect((rect.topLeft() - origin_) * Magnification, rect.size() * Magnification);
    return lens;
}

bool TMagnifier::eventFilter(QObject *watched, QEvent *event)
{
    // The window gets every move of the pointer over it, also where no widget under the pointer tracks the
    // mouse and so none gets the move; a display that gives the lens the moves over it, though the lens lets
    // the pointer through, gives them to the lens's window.
    if (event->type() == QEvent::MouseMove
        && (watched == source_->window()->windowHandle() || watched == windowHandle())) {
        const QPoint pointer = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (source_->rect().contains(source_->mapFromGlobal(pointer)))
            follow(pointer);
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Paint:
        // What the window repaints of the part shown, the lens repaints, enlarged; nothing else.
        if (!rendering() && showsSource(widget)) {
            const QRegion repainted
                = static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(source_, QPoint()));
            const QRegion shown = repainted & shownPart();
            if (!shown.isEmpty())
                update(magnified(shown));
        }
        break;
    case QEvent::KeyPress:
        // Esc closes the lens wherever the focus is, unless a menu or a box is open, which Esc closes first.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !QApplication::activePopupWidget()
            && !QApplication::activeModalWidget()) {
            hide();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void TMagnifier::renderSource(const QRegion &lensRegion)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio * Magnification) {
        picture_ = QImage(pixels, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio * Magnification);
    }
    QRegion sourceRegion;
    for (const QRect &rect : lensRegion)
        sourceRegion += divided(rect, Magnification).translated(origin_);
    const QRegion inside = sourceRegion & source_->rect();
    const QRegion beyond = sourceRegion - inside;
    if (!beyond.isEmpty()) {
        QPainter painter(&picture_);
        painter.setClipRegion(beyond.translated(-origin_));
        painter.fillRect(QRect(QPoint(), size()), source_->palette().color(QPalette::Window));
    }
    if (inside.isEmpty())
        return;
    ++renderingDepth;
    source_->render(&picture_, inside.boundingRect().topLeft() - origin_, inside);
    --renderingDepth;
}

void TMagnifier::paintEvent(QPaintEvent *event)
{
    renderSource(event->region());
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    for (const QRect &rect : event->region())
        painter.drawImage(QRectF(rect), picture_,
            QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio));
    painter.setPen(QPen(FrameColor, FrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(rect()).adjusted(FrameWidth / 2.0, FrameWidth / 2.0, -FrameWidth / 2.0, -FrameWidth / 2.0));
}

void TMagnifier::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
    emit closed();
}

} // namespace tk
