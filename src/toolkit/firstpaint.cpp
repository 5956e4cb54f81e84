// Running deferred work once a window's first frame is painted.
#include "toolkit/firstpaint.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tk {

namespace {

    // Watches the window for its first paint event. A window paints itself before its children within one
    // frame, so the action, posted from there, runs once the whole frame is painted and flushed.
    class FirstPaintWatch final : public QObject {
    public:
        FirstPaintWatch(QWidget *window, std::function<void()> action)
            : QObject(window)
            , action_(std::move(action))
        {
            window->installEventFilter(this);
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        action_();
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }

    private:
        std::function<void()> action_;
    };

} // namespace

void AfterFirstPaint(QWidget *window, std::function<void()> action)
{
    new FirstPaintWatch(window, std::move(action));
}

} // namespace tk
