// A second window's place beside a first: the least covered of the first's important part.
#include "toolkit/placement.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {

    // The place moved into the room as far as the room is large enough; a window larger than the room keeps
    // its top-left corner in it.
    QPoint intoRoom(QPoint at, QSize size, const QRect &room)
    {
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
        return at;
    }

    qint64 areaOf(const QRect &rect)
    {
        return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
    }

} // namespace

QPoint placeBeside(const QRect &room, const QRect &owner, const QRect &keepClear, QSize size)
{
    std::vector<QPoint> candidates = {
        { owner.right() + 1, owner.top() },
        { owner.left() - size.width(), owner.top() },
        { owner.left(), owner.bottom() + 1 },
        { owner.left(), owner.top() - size.height() },
    };
    // The part covered is its width times its height, each least at an end of the room or just clear of an
    // edge of the part kept clear: one of these places covers least.
    const int lefts[] = { room.left(), room.right() + 1 - size.width(), keepClear.left() - size.width(),
        keepClear.right() + 1 };
    const int tops[] = { room.top(), room.bottom() + 1 - size.height(), keepClear.top() - size.height(),
        keepClear.bottom() + 1 };
    for (int left : lefts) {
        for (int top : tops)
            candidates.emplace_back(left, top);
    }
    QPoint best;
    qint64 leastCovered = -1;
    for (const QPoint &candidate : candidates) {
        const QPoint at = intoRoom(candidate, size, room);
        const qint64 covered = areaOf(QRect(at, size) & keepClear);
        if (leastCovered < 0 || covered < leastCovered) {
            best = at;
            leastCovered = covered;
        }
    }
    return best;
}

} // namespace tk
