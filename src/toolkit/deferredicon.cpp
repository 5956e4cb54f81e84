// An icon engine that makes its icon at the first use and forwards everything to it.
#include "toolkit/deferredicon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>

namespace tk {

namespace {

    // The icon to be made, shared by the copies of one deferred icon, so that it is made once.
    struct Pending {
        std::function<QIcon()> make;
        std::optional<QIcon> made;

        const QIcon &icon()
        {
            if (!made)
                made = make();
            return *made;
        }
    };

    class DeferredIconEngine final : public QIconEngine {
    public:
        explicit DeferredIconEngine(std::shared_ptr<Pending> pending)
            : pending_(std::move(pending))
        {
        }

        // The rectangle is the one QIcon has already fitted to the icon's size: the picture fills it, in
        // the painter's device pixels.
        void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
        {
            const QPaintDevice *device = painter->device();
            const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
            painter->drawPixmap(rect, icon().pixmap(rect.size(), scale, mode, state));
        }

        QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().pixmap(size, 1.0, mode, state);
        }

        // QIcon asks for the device pixels of a size at a scale; the icon made is asked the same question.
        QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
        {
            return icon().pixmap(size / scale, scale, mode, state);
        }

        QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().actualSize(size, mode, state);
        }

        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
        {
            return icon().availableSizes(mode, state);
        }

        QString iconName() override { return icon().name(); }

        // Asked when the icon is set on a widget: a deferred icon is one that will have pixels.
        bool isNull() override { return pending_->made && pending_->made->isNull(); }

        QString key() const override { return QStringLiteral("tk::DeferredIcon"); }

        QIconEngine *clone() const override { return new DeferredIconEngine(pending_); }

    private:
        const QIcon &icon() { return pending_->icon(); }

        std::shared_ptr<Pending> pending_;
    };

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::make_shared<Pending>(Pending { std::move(make), {} })));
}

} // namespace tk
