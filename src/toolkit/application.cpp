// The application title, the message box and the routing of hints to the status bar.
#include "toolkit/application.h"

#include "toolkit/clock.h"
#include "toolkit/controls.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tk {

namespace {
    // The function-local static is built on first use, so a caller that runs during static
    // initialisation still finds a constructed string.
    QString &titleStorage()
    {
        static QString title;
        return title;
    }
} // namespace

void setApplicationTitle(const QString &title)
{
    titleStorage() = title;
}

QString applicationTitle()
{
    return titleStorage();
}

void ShowMessage(const QString &text)
{
    // On the heap: the window the box belongs to may be closed and freed while the box is open, and frees the
    // box with it.
    QPointer<QMessageBox> box = new QMessageBox(
        QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("ShowMessageBox"));
    clock().runModal(box);
    // If the owner window freed the box during the modal run, the QPointer is null here and the
    // delete does nothing.
    delete box.data();
}

THintRouter::THintRouter(QWidget *window)
    : QObject(window)
    , window_(window)
{
    qApp->installEventFilter(this);
}

THintRouter::~THintRouter()
{
    // qApp is null once the application object is gone, and its filter list went with it.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool THintRouter::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // The filter sits on the application and sees the events of all its objects; this check also
    // guarantees that window_ is an ancestor, which mapTo needs.
    if (!widget || !window_ || widget->window() != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        pointerAt(widget->mapTo(window_, mouse->position().toPoint()));
        break;
    }
    case QEvent::Enter: {
        const auto *enter = static_cast<QEnterEvent *>(event);
        pointerAt(widget->mapTo(window_, enter->position().toPoint()));
        break;
    }
    case QEvent::Leave:
        // Leaving a child may just mean moving onto a sibling, so only the window's own Leave
        // clears the hint.
        if (widget == window_)
            pointerLeft();
        break;
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        recomputeLater();
        break;
    default:
        if (event->type() == HitAreaChanged)
            recomputeLater();
        break;
    }
    return false;
}

void THintRouter::recomputeLater()
{
    if (!pointer_ || recomputePending_)
        return;
    recomputePending_ = true;
    // Queued, so a burst of layout changes ends in one recompute; with this as context, Qt drops
    // the call if the router is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before pointerAt, so that a change made by OnHint can queue another pass.
            recomputePending_ = false;
            if (pointer_ && window_)
                pointerAt(*pointer_);
        },
        Qt::QueuedConnection);
}

void THintRouter::pointerAt(const QPoint &windowPos)
{
    pointer_ = windowPos;
    QWidget *under = componentAt(window_, windowPos);
    // The walk stops below window_, so a hint set on the window itself is not shown.
    for (QWidget *w = under; w && w != window_; w = w->parentWidget()) {
        const QString hint = hintOf(w);
        if (!hint.isEmpty()) {
            setHint(longHint(hint));
            return;
        }
    }
    setHint(QString());
}

void THintRouter::pointerLeft()
{
    pointer_.reset();
    setHint(QString());
}

void THintRouter::setHint(const QString &hint)
{
    if (hint == hint_)
        return;
    // Stored before the callback, so Hint() already returns the new text inside OnHint.
    hint_ = hint;
    if (OnHint)
        OnHint();
}

} // namespace tk
