// Placement and painting of the flow markers.
#include "flow/un_pipe.h"

#include "toolkit/canvas.h"

#include <QPainter>
#include <array>

TBubble::TBubble(QObject *, QWidget *parent, tk::TColor color, FlowDirection direction, int, int crossSize,
                 int position)
    : QWidget(parent)
    , Direction(direction)
    , MarkerColor(color)
{
    if (IsVertical(direction))
        setGeometry(1, position, crossSize - 2, 10);
    else
        setGeometry(position, 1, 10, crossSize - 2);
}

void TBubble::paintEvent(QPaintEvent *)
{
    static constexpr std::array<std::array<QPoint, 3>, 4> ArrowHeads = {{
        {QPoint(0, 0), QPoint(2, 2), QPoint(4, 0)}, // Down
        {QPoint(0, 2), QPoint(2, 0), QPoint(4, 2)}, // Up
        {QPoint(2, 0), QPoint(2, 4), QPoint(0, 2)}, // Left
        {QPoint(0, 0), QPoint(0, 4), QPoint(2, 2)}, // Right
    }};
    QPainter painter(this);
    tk::CanvasState state;
    state.Pen.Color = MarkerColor;
    state.Brush.Color = MarkerColor;
    tk::TCanvas canvas(painter, state);
    canvas.Polygon(ArrowHeads[std::size_t(Direction) & 3]);
}
