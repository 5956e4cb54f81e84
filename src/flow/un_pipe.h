// The flow marker: a small arrow head that travels inside a pipe panel.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/controls.h"

#include <cstdint>

// Where a marker's arrow points along a straight pipe.
enum class FlowDirection : std::uint8_t { Down = 0, Up = 1, Left = 2, Right = 3 };

// The opposite direction along the same axis.
constexpr FlowDirection Reversed(FlowDirection direction)
{
    switch (direction) {
    case FlowDirection::Down:
        return FlowDirection::Up;
    case FlowDirection::Up:
        return FlowDirection::Down;
    case FlowDirection::Left:
        return FlowDirection::Right;
    case FlowDirection::Right:
        return FlowDirection::Left;
    }
    return direction;
}

constexpr bool IsVertical(FlowDirection direction)
{
    return direction == FlowDirection::Down || direction == FlowDirection::Up;
}

// A windowless control of its pipe panel that draws a filled three-point arrow head in the top-left
// corner of its box; the rest of the box shows the pipe. Its direction and colour never change.
class TBubble : public tk::TGraphicControl {
    Q_OBJECT
public:
    // The owner and the pipe length are not used: the parent panel owns and paints the marker (a parent
    // that is no panel shows nothing). Position is the leading edge's distance from the panel's top
    // (vertical pipe) or left edge (horizontal pipe).
    TBubble(QObject *owner, QWidget *parent, tk::TColor color, FlowDirection direction, int pipeLength,
        int crossSize, int position);

    FlowDirection Direction;
    tk::TColor MarkerColor;

    int Left() const { return x(); }
    int Top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }

    void Paint(QPainter &painter, const QRect &visible) override;
};
