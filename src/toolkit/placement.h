// Where a second window opens beside a first one on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tk {

// The top-left corner for a window of `size` in `room` (the screen's free part) beside `owner` (the first
// window's frame), covering as little of `keepClear` (the part of the owner that must stay in sight) as the
// room allows: right of the owner, left of it, below it or above it, each shifted into the room where it
// reaches beyond it, or elsewhere in the room. Of places that cover equally little, the earlier wins.
QPoint placeBeside(const QRect &room, const QRect &owner, const QRect &keepClear, QSize size);

} // namespace tk
