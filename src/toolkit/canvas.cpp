// Provisional canvas over QPainter's own rasterisation.
#include "toolkit/canvas.h"

#include <QPainter>
#include <QPolygon>

namespace tk {

TCanvas::TCanvas(QPainter &painter, CanvasState &state)
    : Pen(state.Pen), Brush(state.Brush), painter_(painter), state_(state)
{
}
void TCanvas::MoveTo(int x, int y) { state_.PenPos = QPoint(x, y); }
void TCanvas::LineTo(int x, int y)
{
    painter_.setPen(QPen(toQColor(Pen.Color), Pen.Width));
    painter_.drawLine(state_.PenPos, QPoint(x, y));
    state_.PenPos = QPoint(x, y);
}
void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    painter_.setPen(QPen(toQColor(Pen.Color), Pen.Width));
    painter_.setBrush(toQColor(Brush.Color));
    painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}
void TCanvas::FillRect(int x1, int y1, int x2, int y2) { painter_.fillRect(x1, y1, x2 - x1, y2 - y1, toQColor(Brush.Color)); }
void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    painter_.setPen(QPen(toQColor(Pen.Color), Pen.Width));
    painter_.setBrush(toQColor(Brush.Color));
    painter_.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}
void TCanvas::Polygon(std::span<const QPoint> points)
{
    painter_.setPen(QPen(toQColor(Pen.Color), Pen.Width));
    painter_.setBrush(toQColor(Brush.Color));
    painter_.drawPolygon(points.data(), int(points.size()));
}
void TCanvas::Polyline(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    MoveTo(points[0].x(), points[0].y());
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x(), points[i].y());
}

} // namespace tk
