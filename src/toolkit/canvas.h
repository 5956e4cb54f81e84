// A drawing surface whose figures leave out their right and bottom edges: a rectangle from (x1, y1) to
// (x2, y2) covers columns x1..x2-1 and rows y1..y2-1, and a line leaves out its end point.
#pragma once

#include "toolkit/colors.h"

#include <QPoint>
#include <initializer_list>
#include <span>

class QPainter;

namespace tk {

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
};

// Pen, brush and pen position outlive one paint: a paint box keeps them between paints.
struct CanvasState {
    TPen Pen;
    TBrush Brush;
    QPoint PenPos;
};

// Draws on a QPainter (antialiasing off) with these rules, in the painter's coordinates:
// - Rectangle and Ellipse from (x1, y1) to (x2, y2) cover columns x1..x2-1 and rows y1..y2-1,
//   outlined with the pen and filled with the brush. FillRect fills the same area, brush only.
//   Rectangle and FillRect draw nothing unless x1 < x2 and y1 < y2; Ellipse takes its corners in
//   either order.
// - LineTo draws from the pen position to the point, the end point excluded, and moves the pen
//   position there. One-pixel lines are rasterised here, not by QPainter: the first pixel is
//   drawn, the last is not, and the minor axis is rounded to nearest with exact halves going to
//   the smaller coordinate.
// - Polyline is MoveTo to the first point and LineTo to each further point.
// - Polygon fills the closed figure with the brush and outlines it with the pen, each edge by the
//   line rule, the closing edge included, so every vertex is drawn; it leaves the pen position alone.
// - Wider pens (2 and 3 pixels) follow the same geometry as closely as QPainter allows.
class TCanvas {
public:
    TCanvas(QPainter &painter, CanvasState &state);

    TPen &Pen;
    TBrush &Brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(std::span<const QPoint> points);
    void Polygon(std::initializer_list<QPoint> points) { Polygon(std::span(points.begin(), points.size())); }
    void Polyline(std::span<const QPoint> points);
    void Polyline(std::initializer_list<QPoint> points)
    {
        Polyline(std::span(points.begin(), points.size()));
    }

    QPoint PenPos() const { return state_.PenPos; }

private:
    void drawLine(QPoint from, QPoint to);

    QPainter &painter_;
    CanvasState &state_;
};

} // namespace tk
