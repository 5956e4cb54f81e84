// The canvas's raster rules on top of an aliased QPainter.
#include "toolkit/canvas.h"

#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tk {

namespace {

    // Saves the painter on entry and restores it on exit, so a canvas leaves no state on a shared painter.
    class AliasedScope {
    public:
        explicit AliasedScope(QPainter &painter)
            : painter_(painter)
        {
            painter_.save();
            painter_.setRenderHint(QPainter::Antialiasing, false);
        }
        ~AliasedScope() { painter_.restore(); }
        AliasedScope(const AliasedScope &) = delete;
        AliasedScope &operator=(const AliasedScope &) = delete;

    private:
        QPainter &painter_;
    };

    // num / den (den > 0) rounded to nearest, an exact half going to the smaller value: ceil(num/den - 1/2).
    int roundHalfDown(int num, int den)
    {
        const int twiceOver = 2 * num - den;
        const int twiceDen = 2 * den;
        return twiceOver >= 0 ? (twiceOver + twiceDen - 1) / twiceDen : -(-twiceOver / twiceDen);
    }

    // The pixels of a one-pixel line: one per step along the major axis, the start drawn and the end not.
    // Computing each pixel from the start point (not by accumulated error) keeps the rounding rule the same
    // whichever way the line runs.
    std::vector<QPoint> linePixels(QPoint from, QPoint to)
    {
        const int dx = to.x() - from.x();
        const int dy = to.y() - from.y();
        const int steps = std::max(std::abs(dx), std::abs(dy));
        std::vector<QPoint> pixels;
        pixels.reserve(steps);
        for (int i = 0; i < steps; ++i)
            pixels.emplace_back(
                from.x() + roundHalfDown(i * dx, steps), from.y() + roundHalfDown(i * dy, steps));
        return pixels;
    }

    // How wide pens are placed. A pen of odd width is centred on the pixels of the one-pixel figure. An even
    // width cannot be centred on a pixel: it covers the one-pixel figure and the pixels right of and below
    // it. Lines and polygon outlines are stroked by QPainter with a round-capped, round-joined pen along the
    // pixel centres (odd widths) or the pixel corners (even widths, so no pixel centre lies on the stroke's
    // edge and the aliased rasteriser has no ties to break); a line runs from its first to its last drawn
    // pixel, so a wide line reaches at most its end point. Rectangle outlines are bands of the pen's width
    // around the one-pixel outline (for widths up to 3 a round pen covers the whole corner square), and
    // ellipse outlines are the one-pixel outline with the round pen's footprint put on each pixel.
    int penBandBefore(int width)
    {
        return (width - 1) / 2;
    }
    int penBandAfter(int width)
    {
        return width / 2;
    }

    QPointF penPathPoint(QPoint pixel, int width)
    {
        const qreal offset = width % 2 ? 0.5 : 1.0;
        return QPointF(pixel.x() + offset, pixel.y() + offset);
    }

    int effectiveWidth(const TPen &pen)
    {
        return std::max(1, pen.Width);
    }

    QPen widePen(const TPen &pen)
    {
        QPen qpen(toQColor(pen.Color), effectiveWidth(pen));
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        return qpen;
    }

    void fillPixels(QPainter &painter, const std::vector<QPoint> &pixels, const QColor &color)
    {
        for (const QPoint &pixel : pixels)
            painter.fillRect(QRect(pixel, QSize(1, 1)), color);
    }

    // Cells over a rectangle of the canvas, for the figures rasterised here; drawn as horizontal runs.
    class PixelGrid {
    public:
        enum Cell : std::uint8_t { Unset, Outside, Inside, Outline };

        explicit PixelGrid(QRect area)
            : area_(area)
            , cells_(std::size_t(area.width()) * area.height(), Unset)
        {
        }

        QRect area() const { return area_; }
        bool contains(QPoint pixel) const { return area_.contains(pixel); }
        Cell at(QPoint pixel) const { return cells_[index(pixel)]; }
        void set(QPoint pixel, Cell cell)
        {
            if (contains(pixel))
                cells_[index(pixel)] = cell;
        }

        void fillRuns(QPainter &painter, Cell cell, const QColor &color) const
        {
            for (int y = area_.top(); y <= area_.bottom(); ++y) {
                for (int x = area_.left(); x <= area_.right();) {
                    if (at(QPoint(x, y)) != cell) {
                        ++x;
                        continue;
                    }
                    const int start = x;
                    while (x <= area_.right() && at(QPoint(x, y)) == cell)
                        ++x;
                    painter.fillRect(QRect(start, y, x - start, 1), color);
                }
            }
        }

    private:
        std::size_t index(QPoint pixel) const
        {
            return std::size_t(pixel.y() - area_.top()) * area_.width() + (pixel.x() - area_.left());
        }

        QRect area_;
        std::vector<Cell> cells_;
    };

    QRect boundsOf(const std::vector<QPoint> &pixels)
    {
        QRect bounds;
        for (const QPoint &pixel : pixels)
            bounds |= QRect(pixel, QSize(1, 1));
        return bounds;
    }

    // Marks what a closed one-pixel outline encloses: everything that cannot be reached from outside its
    // bounding box by left, right, up and down steps without crossing an outline pixel. The outline is
    // 8-connected, so these steps cannot slip through it, and the fill neither leaks past the outline nor
    // leaves a gap inside it.
    PixelGrid enclosedBy(const std::vector<QPoint> &outline)
    {
        PixelGrid grid(boundsOf(outline).adjusted(-1, -1, 1, 1));
        for (const QPoint &pixel : outline)
            grid.set(pixel, PixelGrid::Outline);

        std::vector<QPoint> pending { grid.area().topLeft() };
        grid.set(pending.back(), PixelGrid::Outside);
        while (!pending.empty()) {
            const QPoint cell = pending.back();
            pending.pop_back();
            for (const QPoint step : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                const QPoint next = cell + step;
                if (grid.contains(next) && grid.at(next) == PixelGrid::Unset) {
                    grid.set(next, PixelGrid::Outside);
                    pending.push_back(next);
                }
            }
        }
        for (int y = grid.area().top(); y <= grid.area().bottom(); ++y)
            for (int x = grid.area().left(); x <= grid.area().right(); ++x)
                if (grid.at(QPoint(x, y)) == PixelGrid::Unset)
                    grid.set(QPoint(x, y), PixelGrid::Inside);
        return grid;
    }

    // How far the ellipse curve stays inside the covered area on the line at `offset` from the centre,
    // measured along the other axis: `radius` is the half-extent along the measured axis, `crossRadius`
    // the one along the offset. Exact halves round outwards, so two-pixel-wide ellipses stay solid.
    int ellipseInset(double radius, double crossRadius, double offset)
    {
        if (crossRadius == 0)
            return 0;
        const double ratio = offset / crossRadius;
        const double halfChord = radius * std::sqrt(std::max(0.0, 1 - ratio * ratio));
        return std::max(0, int(std::ceil(radius - halfChord - 0.5 - 1e-9)));
    }

    // The one-pixel outline of the ellipse inscribed in `area` runs through the centres of its extreme
    // pixels. It is sampled once per row and once per column (each catches the steep parts the other misses)
    // and is symmetric by construction, since every sample is an inset from the area's edges. The interior is
    // what lies between the row samples.
    void markEllipse(PixelGrid &grid, QRect area)
    {
        const double xRadius = (area.width() - 1) / 2.0;
        const double yRadius = (area.height() - 1) / 2.0;
        std::vector<QPoint> outline;
        for (int row = 0; row < area.height(); ++row) {
            const int inset = ellipseInset(xRadius, yRadius, row - yRadius);
            const int y = area.top() + row;
            for (int x = area.left() + inset; x <= area.right() - inset; ++x)
                grid.set(QPoint(x, y), PixelGrid::Inside);
            outline.emplace_back(area.left() + inset, y);
            outline.emplace_back(area.right() - inset, y);
        }
        for (int column = 0; column < area.width(); ++column) {
            const int inset = ellipseInset(yRadius, xRadius, column - xRadius);
            const int x = area.left() + column;
            outline.emplace_back(x, area.top() + inset);
            outline.emplace_back(x, area.bottom() - inset);
        }
        for (const QPoint &pixel : outline)
            grid.set(pixel, PixelGrid::Outline);
    }

    // The pixels a round pen covers around one pixel of a one-pixel figure (see penPathPoint).
    std::vector<QPoint> penFootprint(int width)
    {
        const double centreOffset = width % 2 ? 0.0 : 0.5;
        const double radius = width / 2.0;
        std::vector<QPoint> footprint;
        for (int dy = -penBandBefore(width); dy <= penBandAfter(width); ++dy)
            for (int dx = -penBandBefore(width); dx <= penBandAfter(width); ++dx)
                if (std::hypot(dx - centreOffset, dy - centreOffset) < radius)
                    footprint.emplace_back(dx, dy);
        return footprint;
    }

    void widenOutline(PixelGrid &grid, int width)
    {
        std::vector<QPoint> outline;
        for (int y = grid.area().top(); y <= grid.area().bottom(); ++y)
            for (int x = grid.area().left(); x <= grid.area().right(); ++x)
                if (grid.at(QPoint(x, y)) == PixelGrid::Outline)
                    outline.emplace_back(x, y);
        const std::vector<QPoint> footprint = penFootprint(width);
        for (const QPoint &pixel : outline)
            for (const QPoint &offset : footprint)
                grid.set(pixel + offset, PixelGrid::Outline);
    }

} // namespace

TCanvas::TCanvas(QPainter &painter, CanvasState &state)
    : Pen(state.Pen)
    , Brush(state.Brush)
    , painter_(painter)
    , state_(state)
{
}

void TCanvas::MoveTo(int x, int y)
{
    state_.PenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = state_.PenPos;
    state_.PenPos = QPoint(x, y);
    drawLine(from, state_.PenPos);
}

void TCanvas::drawLine(QPoint from, QPoint to)
{
    const std::vector<QPoint> pixels = linePixels(from, to);
    if (pixels.empty())
        return;
    AliasedScope scope(painter_);
    const int width = effectiveWidth(Pen);
    if (width == 1) {
        fillPixels(painter_, pixels, toQColor(Pen.Color));
        return;
    }
    painter_.setPen(widePen(Pen));
    painter_.setBrush(Qt::NoBrush);
    const QPointF first = penPathPoint(pixels.front(), width);
    const QPointF last = penPathPoint(pixels.back(), width);
    if (pixels.size() == 1)
        painter_.drawPoint(first);
    else
        painter_.drawLine(first, last);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const int width = effectiveWidth(Pen);
    const int before = penBandBefore(width);
    const int after = penBandAfter(width);
    const QRect outline(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const QRect penArea = outline.adjusted(-before, -before, after, after);
    const QRect brushArea = outline.adjusted(after + 1, after + 1, -before - 1, -before - 1);

    AliasedScope scope(painter_);
    painter_.fillRect(penArea, toQColor(Pen.Color));
    if (brushArea.isValid())
        painter_.fillRect(brushArea, toQColor(Brush.Color));
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    AliasedScope scope(painter_);
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), toQColor(Brush.Color));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    // The corners may come in either order: the figure is the one they bound.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    const int width = effectiveWidth(Pen);
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    PixelGrid grid(area.adjusted(
        -penBandBefore(width), -penBandBefore(width), penBandAfter(width), penBandAfter(width)));
    markEllipse(grid, area);
    if (width > 1)
        widenOutline(grid, width);

    AliasedScope scope(painter_);
    grid.fillRuns(painter_, PixelGrid::Inside, toQColor(Brush.Color));
    grid.fillRuns(painter_, PixelGrid::Outline, toQColor(Pen.Color));
}

void TCanvas::Polygon(std::span<const QPoint> points)
{
    std::vector<QPoint> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<QPoint> edge = linePixels(points[i], points[(i + 1) % points.size()]);
        outline.insert(outline.end(), edge.begin(), edge.end());
    }
    if (outline.empty())
        return;

    AliasedScope scope(painter_);
    enclosedBy(outline).fillRuns(painter_, PixelGrid::Inside, toQColor(Brush.Color));

    const int width = effectiveWidth(Pen);
    if (width == 1) {
        fillPixels(painter_, outline, toQColor(Pen.Color));
        return;
    }
    QPolygonF path;
    for (const QPoint &point : points)
        path << penPathPoint(point, width);
    painter_.setPen(widePen(Pen));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(path);
}

void TCanvas::Polyline(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    MoveTo(points.front().x(), points.front().y());
    for (const QPoint &point : points.subspan(1))
        LineTo(point.x(), point.y());
}

} // namespace tk
