// Pixel tests of the canvas's raster rules.
#include "toolkit/canvas.h"
#include "toolkit/controls.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <set>

using namespace tk;

using Figure = std::function<void(TCanvas &)>;
using Points = QList<QPoint>;

namespace {

// These three colours sort pixels by exact equality. qRgb sets alpha to 255, which is also what
// pixel() reports for an RGB32 image, so the values compare directly.
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb PenRgb = qRgb(0, 0, 0);
constexpr QRgb BrushRgb = qRgb(255, 0, 0);

// A new QImage has undefined contents, so the fill is what makes "still white" mean "not drawn
// on".
QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

// Draws with a fresh state: black pen of the given width, red brush.
QImage render(QSize size, const Figure &draw, int penWidth = 1)
{
    // Declaration order matters: the canvas is built on the painter and the state, so it comes
    // last and is destroyed first. Callers get the finished image by value and can't reach the
    // canvas afterwards.
    QImage image = blankImage(size);
    QPainter painter(&image);
    CanvasState state;
    state.Pen = { clBlack, penWidth };
    state.Brush = { clRed };
    TCanvas canvas(painter, state);
    draw(canvas);
    return image;
}

// The image as text: '.' white, '#' pen, 'o' brush, '?' anything else.
QStringList picture(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            // A '?' never appears in an expected picture, so a blended or foreign colour fails the
            // comparison instead of passing as pen or brush.
            row += rgb == White ? '.' : rgb == PenRgb ? '#' : rgb == BrushRgb ? 'o' : '?';
        }
        rows << row;
    }
    return rows;
}

// The set is sorted by x, then y, so results compare equal whatever order the pixels were drawn
// in.
std::set<std::pair<int, int>> pixelsOf(const QImage &image, QRgb rgb)
{
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgb)
                pixels.emplace(x, y);
    return pixels;
}

// Puts a hand-written pixel list into the same form as pixelsOf, so the order in which a test
// lists its points doesn't matter.
std::set<std::pair<int, int>> pixelSet(const Points &points)
{
    std::set<std::pair<int, int>> pixels;
    for (const QPoint &point : points)
        pixels.emplace(point.x(), point.y());
    return pixels;
}

QRect boundsOfDrawing(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so the first coloured pixel sets the
    // bounds. An image with nothing drawn gives a null rectangle back.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool isPen(const QImage &image, int x, int y)
{
    // The bounds test has to come first, because pixel() must not be asked for a position off the
    // image. Such a position counts as not pen.
    return image.rect().contains(x, y) && image.pixel(x, y) == PenRgb;
}

// Brush pixels must lie between pen pixels in their row and in their column: the fill never leaks past the
// outline.
QString brushOutsideOutline(const QImage &image)
{
    for (const auto &[x, y] : pixelsOf(image, BrushRgb)) {
        // Walks from the neighbouring pixel to the image border and stops at the first pen pixel.
        // Brush or white pixels on the way don't end the walk.
        auto penAlong = [&](int dx, int dy) {
            for (int px = x + dx, py = y + dy; image.rect().contains(px, py); px += dx, py += dy)
                if (isPen(image, px, py))
                    return true;
            return false;
        };
        // One open direction is enough to fail. Paint in a notch that opens downwards has pen to
        // the left, to the right and above, and is caught only by the walk down.
        if (!penAlong(1, 0) || !penAlong(-1, 0) || !penAlong(0, 1) || !penAlong(0, -1))
            return QStringLiteral("brush at (%1, %2) is not enclosed by the outline").arg(x).arg(y);
    }
    // An empty string means no leak; otherwise the text names the first offending pixel, for the
    // callers' QVERIFY2 message.
    return {};
}

// Tests compare these strings rather than the sets, so that a failing QCOMPARE prints the
// coordinates. Because a set is sorted, equal sets give equal text.
QString describe(const std::set<std::pair<int, int>> &pixels)
{
    QStringList parts;
    for (const auto &[x, y] : pixels)
        parts << QStringLiteral("(%1,%2)").arg(x).arg(y);
    return parts.join(' ');
}

} // namespace

// Lets the type travel through QTest::addColumn and QFETCH. The macro has to stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(tk::FrameStyle)

class tst_Canvas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name. A slot ending in _data is not a test itself: it
    // fills the table for the slot without the suffix, which then runs once per row. Renaming one
    // of a pair breaks the link.
    void rectangles_data();
    void rectangles();
    void lines_data();
    void lines();
    void polylineDrawsEveryPixelOnce();
    void polygons_data();
    void polygons();
    void polygonFillStaysInsideOutline_data();
    void polygonFillStaysInsideOutline();
    void ellipseFillsExactlyItsArea();
    void ellipseTakesCornersInEitherOrder();
    void wideLines_data();
    void wideLines();
    void wideOutlines_data();
    void wideOutlines();
    void stateOutlivesCanvas();
    void leavesPainterAsFound();
    void frames_data();
    void frames();
};

void tst_Canvas::rectangles_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QStringList>("expected");

    // Columns 1 to 5 and rows 1 to 4 are covered, since 6 and 5 are exclusive. The border takes
    // one pixel on each side, which leaves a 3 by 2 inside for the brush.
    QTest::newRow("outline and fill, right column and bottom row excluded")
        << Figure([](TCanvas &c) { c.Rectangle(1, 1, 6, 5); })
        << QStringList { "........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..", "........" };
    QTest::newRow("one column is all outline")
        << Figure([](TCanvas &c) { c.Rectangle(2, 1, 3, 4); })
        << QStringList { "........", "..#.....", "..#.....", "..#.....", "........", "........" };
    QTest::newRow("2x2 has no inside")
        << Figure([](TCanvas &c) { c.Rectangle(1, 1, 3, 3); })
        << QStringList { "........", ".##.....", ".##.....", "........", "........", "........" };
    QTest::newRow("zero width draws nothing")
        << Figure([](TCanvas &c) { c.Rectangle(3, 1, 3, 5); }) << QStringList(6, "........");
    // Rectangle does not swap its corners, whereas Ellipse accepts reversed ones; see
    // ellipseTakesCornersInEitherOrder.
    QTest::newRow("reversed corners draw nothing")
        << Figure([](TCanvas &c) { c.Rectangle(6, 5, 1, 1); }) << QStringList(6, "........");
    QTest::newRow("fill rect: brush only, same area")
        << Figure([](TCanvas &c) { c.FillRect(1, 1, 6, 5); })
        << QStringList { "........", ".ooooo..", ".ooooo..", ".ooooo..", ".ooooo..", "........" };
    QTest::newRow("fill rect: zero height draws nothing")
        << Figure([](TCanvas &c) { c.FillRect(1, 2, 6, 2); }) << QStringList(6, "........");
    // Also shows that a brush colour changed between two calls applies to the next one. The white
    // fill covers columns 2 to 5 and rows 2 to 3, so a ring of the first brush colour stays
    // between it and the outline.
    QTest::newRow("fill rect over a rectangle keeps its outline") << Figure([](TCanvas &c) {
        c.Rectangle(0, 0, 8, 6);
        c.Brush.Color = clWhite;
        c.FillRect(2, 2, 6, 4);
    }) << QStringList { "########", "#oooooo#", "#o....o#", "#o....o#", "#oooooo#", "########" };
}

void tst_Canvas::rectangles()
{
    QFETCH(Figure, figure);
    QFETCH(QStringList, expected);
    // The 8 by 6 size has to match the expected pictures: six strings of eight characters.
    QCOMPARE(picture(render(QSize(8, 6), figure)), expected);
}

// Each row lists the pixels from the start point up to, but not including, the end point.
void tst_Canvas::lines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Points>("expected");

    QTest::newRow("right") << QPoint(1, 2) << QPoint(5, 2)
                           << Points { { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 } };
    QTest::newRow("left") << QPoint(5, 2) << QPoint(1, 2)
                          << Points { { 5, 2 }, { 4, 2 }, { 3, 2 }, { 2, 2 } };
    QTest::newRow("down") << QPoint(2, 1) << QPoint(2, 5)
                          << Points { { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 } };
    QTest::newRow("up") << QPoint(2, 5) << QPoint(2, 1) << Points { { 2, 5 }, { 2, 4 }, { 2, 3 }, { 2, 2 } };
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(4, 4) << Points { { 1, 1 }, { 2, 2 }, { 3, 3 } };
    // The start is also the excluded end, so nothing is left to draw.
    QTest::newRow("zero length") << QPoint(3, 3) << QPoint(3, 3) << Points {};
    // Exact halves of the minor axis go to the smaller coordinate whichever way the line runs.
    QTest::newRow("4 by 1, right and down")
        << QPoint(0, 0) << QPoint(4, 1) << Points { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 1 } };
    // At x = 2 the exact y is 0.5, which goes to 0, and at x = 3 it is 0.75, which goes to 1. The
    // line run the other way makes the same choices and differs only in which end it leaves out.
    QTest::newRow("4 by 1, left and up")
        << QPoint(4, 1) << QPoint(0, 0) << Points { { 4, 1 }, { 3, 1 }, { 2, 0 }, { 1, 0 } };
    // With the slope mirrored, the tie at x = 2 still goes to y = 0. Rounding towards the start or
    // the end point would fail one of these four rows.
    QTest::newRow("4 by 1, left and down")
        << QPoint(4, 0) << QPoint(0, 1) << Points { { 4, 0 }, { 3, 0 }, { 2, 0 }, { 1, 1 } };
    QTest::newRow("4 by 1, right and up")
        << QPoint(0, 1) << QPoint(4, 0) << Points { { 0, 1 }, { 1, 1 }, { 2, 0 }, { 3, 0 } };
    QTest::newRow("2 by 1") << QPoint(0, 0) << QPoint(2, 1) << Points { { 0, 0 }, { 1, 0 } };
    QTest::newRow("2 by 1 reversed") << QPoint(2, 1) << QPoint(0, 0) << Points { { 2, 1 }, { 1, 0 } };
    // Here y is the major axis, so the tie is in x: at y = 2 the exact x is 0.5 and goes to 0, at
    // y = 3 it is 0.75 and goes to 1.
    QTest::newRow("steep, down") << QPoint(0, 0) << QPoint(1, 4)
                                 << Points { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 3 } };
    QTest::newRow("steep, up") << QPoint(1, 4) << QPoint(0, 0)
                               << Points { { 1, 4 }, { 1, 3 }, { 0, 2 }, { 0, 1 } };
    // No ties here, just rounding to the nearest row: y is 0.29 at x = 1, 0.57 at x = 2, 1.43 at x
    // = 5 and 1.71 at x = 6, giving 0, 1, 1 and 2.
    QTest::newRow("7 by 2") << QPoint(0,
        0) << QPoint(7, 2) << Points { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 2 } };
}

void tst_Canvas::lines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Points, expected);

    // Copied out inside the lambda, because the canvas no longer exists once render returns.
    QPoint penPos;
    const QImage image = render(QSize(8, 8), [&](TCanvas &c) {
        c.MoveTo(from.x(), from.y());
        c.LineTo(to.x(), to.y());
        penPos = c.PenPos();
    });
    QCOMPARE(describe(pixelsOf(image, PenRgb)), describe(pixelSet(expected)));
    // Pen and white pixels together must make up the whole 8 by 8 image, so no pixel may have a
    // third colour.
    QCOMPARE(pixelsOf(image, PenRgb).size() + pixelsOf(image, White).size(), std::size_t(64));
    // The pen position moves to the end point although that pixel is not painted. A following
    // LineTo starts there and paints it, so joined segments neither overlap nor leave a gap.
    QCOMPARE(penPos, to);
}

// Drawn with XOR, a pixel painted twice would come out unpainted.
void tst_Canvas::polylineDrawsEveryPixelOnce()
{
    QImage image = blankImage(QSize(8, 8));
    QPainter painter(&image);
    // White XOR white is black, and a second pass turns it white again. The pen must therefore be
    // white: a black one would leave the background unchanged.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    CanvasState state;
    state.Pen.Color = clWhite;
    TCanvas canvas(painter, state);
    canvas.Polyline({ { 1, 1 }, { 5, 1 }, { 5, 4 }, { 2, 4 }, { 2, 2 } });
    painter.end();

    // Each corner appears once, because a segment leaves out its end and the next one begins with
    // it. The final point (2, 2) stays unpainted: the segments give 4 + 3 + 3 + 2 = 12 pixels.
    const Points expected { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 5, 2 }, { 5, 3 }, { 5, 4 },
        { 4, 4 }, { 3, 4 }, { 2, 4 }, { 2, 3 } };
    QCOMPARE(describe(pixelsOf(image, qRgb(0, 0, 0))), describe(pixelSet(expected)));
    // Read while the canvas is still alive, so the position has to reach the state during drawing
    // and not just on destruction.
    QCOMPARE(state.PenPos, QPoint(2, 2));
}

void tst_Canvas::polygons_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QStringList>("expected");

    // Giving the brush the pen's colour makes the picture show the whole covered area as '#',
    // outline and fill alike. The points are captured by value because the figure runs long after
    // this function has returned; the span then refers to the copy held in the lambda.
    auto arrow = [](Points points) {
        return Figure([points](TCanvas &c) {
            c.Brush.Color = c.Pen.Color;
            c.Polygon(std::span<const QPoint>(points.constData(), points.size()));
        });
    };
    QTest::newRow("arrow down") << arrow({ { 0, 0 }, { 2, 2 }, { 4, 0 } })
                                << QStringList { "#####.", ".###..", "..#...", "......", "......", "......" };
    QTest::newRow("arrow up") << arrow({ { 0, 2 }, { 2, 0 }, { 4, 2 } })
                              << QStringList { "..#...", ".###..", "#####.", "......", "......", "......" };
    QTest::newRow("arrow right") << arrow({ { 0, 0 }, { 0, 4 },
        { 2, 2 } }) << QStringList { "#.....", "##....", "###...", "##....", "#.....", "......" };
    QTest::newRow("arrow left") << arrow({ { 2, 0 }, { 2, 4 }, { 0, 2 } })
                                << QStringList { "..#...", ".##...", "###...", ".##...", "..#...", "......" };
    // The same triangle as "arrow down", now in two colours. Only (2, 1) lies strictly inside the
    // three edges, so it is the single brush pixel.
    QTest::newRow("arrow down, brush inside the pen") << Figure([](TCanvas &c) {
        c.Polygon({ { 0, 0 }, { 2, 2 }, { 4, 0 } });
    }) << QStringList { "#####.", ".#o#..", "..#...", "......", "......", "......" };
    // Polygon includes its right and bottom vertices, unlike Rectangle: corners (1, 1) and (5, 4)
    // cover the same pixels as Rectangle(1, 1, 6, 5).
    QTest::newRow("square: every vertex drawn") << Figure([](TCanvas &c) {
        c.Polygon({ { 1, 1 }, { 5, 1 }, { 5, 4 }, { 1, 4 } });
    }) << QStringList { "......", ".#####", ".#ooo#", ".#ooo#", ".#####", "......" };
    // The edge out paints x = 1 to 3 and the closing edge back paints x = 4 to 2, so together they
    // include both end points.
    QTest::newRow("two points: there and back") << Figure([](TCanvas &c) {
        c.Polygon({ { 1, 2 }, { 4, 2 } });
    }) << QStringList { "......", "......", ".####.", "......", "......", "......" };
    QTest::newRow("one point draws nothing") << Figure([](TCanvas &c) {
        c.Polygon({ { 1, 2 } });
    }) << QStringList(6, "......");
}

void tst_Canvas::polygons()
{
    QFETCH(Figure, figure);
    QFETCH(QStringList, expected);
    QCOMPARE(picture(render(QSize(6, 6), figure)), expected);
}

// Each row names one pixel that must be filled and one that must stay white. The white one is
// chosen close to the shape, mostly within its bounding box, where a careless fill would reach.
void tst_Canvas::polygonFillStaysInsideOutline_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");

    // The left side is concave here: between y = 18 and y = 22 the outline runs along x = 2, so
    // (1, 20) is just outside it.
    QTest::newRow("caliper body") << Points { { 0, 4 }, { 4, 10 }, { 2, 18 }, { 2, 22 }, { 4, 29 }, { 0, 35 },
        { 6, 39 }, { 16, 28 }, { 16, 11 }, { 8, 0 } }
                                  << QPoint(8, 20) << QPoint(1, 20);
    QTest::newRow("tilted oblong") << Points { { 1, 10 }, { 20, 29 }, { 29, 20 }, { 10, 1 } }
                                   << QPoint(15, 15) << QPoint(3, 3);
    QTest::newRow("trapezoid") << Points { { 5, 30 }, { 0, 40 }, { 30, 40 }, { 25, 30 } } << QPoint(15, 35)
                               << QPoint(1, 31);
    // The point (6, 8) lies between the two legs, whose inner edges are at x = 4 and x = 8. A fill
    // that ignored concavity would paint it.
    QTest::newRow("notch from below")
        << Points { { 0, 0 }, { 12, 0 }, { 12, 12 }, { 8, 12 }, { 8, 3 }, { 4, 3 }, { 4, 12 }, { 0, 12 } }
        << QPoint(2, 8) << QPoint(6, 8);
    // At x = 3 the upper edge is at y = 0.3 and the lower one at y = 2.1, drawn on rows 0 and 2,
    // which leaves just row 1 for the brush. At x = 20 the upper edge has come down to y = 2, so
    // (20, 0) is clear.
    QTest::newRow("thin sliver") << Points { { 0, 0 }, { 30, 3 }, { 0, 2 } } << QPoint(3, 1) << QPoint(20, 0);
}

void tst_Canvas::polygonFillStaysInsideOutline()
{
    QFETCH(Points, points);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);

    const QImage image = render(QSize(34, 44),
        [&](TCanvas &c) { c.Polygon(std::span<const QPoint>(points.constData(), points.size())); });
    // Closing the polygon gives each vertex an edge that starts there, so none is lost to the rule
    // that a line leaves out its end point.
    for (const QPoint &vertex : points)
        QVERIFY2(isPen(image, vertex.x(), vertex.y()),
            qPrintable(QStringLiteral("vertex (%1, %2) not drawn").arg(vertex.x()).arg(vertex.y())));
    const QString leak = brushOutsideOutline(image);
    QVERIFY2(leak.isEmpty(), qPrintable(leak));
    // The leak check alone would also pass with no fill at all, so a known inside pixel is tested
    // as well.
    QCOMPARE(image.pixel(inside), BrushRgb);
    QCOMPARE(image.pixel(outside), White);
}

// Every size up to 20 x 20: nothing outside the area, every edge of it touched, mirror-symmetric, the fill
// inside the outline, and a filled middle once there is room for one.
void tst_Canvas::ellipseFillsExactlyItsArea()
{
    for (int height = 1; height <= 20; ++height) {
        for (int width = 1; width <= 20; ++width) {
            // The area sits away from the image border, so an overshoot shows on any side: even at
            // 20 by 20 it ends at column 22 and row 21 of a 26 by 25 image.
            const QRect area(3, 2, width, height);
            // QRect's right() and bottom() are the last pixels inside, so adding 1 gives the
            // exclusive corner. A width of 1 at x = 3 is passed as 3 and 4.
            const QImage image = render(QSize(26, 25),
                [&](TCanvas &c) { c.Ellipse(area.left(), area.top(), area.right() + 1, area.bottom() + 1); });
            const QString size = QStringLiteral("%1 x %2").arg(width).arg(height);
            // Exact equality checks both directions: nothing lies outside the area, and each of
            // its four sides is touched.
            QVERIFY2(boundsOfDrawing(image) == area, qPrintable(size));
            QVERIFY2(image.copy(area) == image.copy(area).mirrored(true, false), qPrintable(size));
            QVERIFY2(image.copy(area) == image.copy(area).mirrored(false, true), qPrintable(size));
            const QString leak = brushOutsideOutline(image);
            QVERIFY2(leak.isEmpty(), qPrintable(size + ": " + leak));
            // With fewer than three columns or rows the outline leaves no middle. For even sizes
            // center() takes the upper left of the middle pixels: columns 3 to 6 give 4.
            if (width >= 3 && height >= 3)
                QVERIFY2(image.pixel(area.center()) == BrushRgb, qPrintable(size));
        }
    }
}

void tst_Canvas::ellipseTakesCornersInEitherOrder()
{
    const QImage ordered = render(QSize(16, 30), [](TCanvas &c) { c.Ellipse(1, 14, 13, 26); });
    // Only the x coordinates are swapped. Both calls must cover columns 1 to 12 and rows 14 to 25,
    // pixel for pixel the same.
    const QImage reversed = render(QSize(16, 30), [](TCanvas &c) { c.Ellipse(13, 14, 1, 26); });
    QCOMPARE(boundsOfDrawing(ordered), QRect(1, 14, 12, 12));
    QCOMPARE(reversed, ordered);
}

void tst_Canvas::wideLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    // One even and one odd width, since an even pen can't be centred on a row of pixels.
    for (int width : { 2, 3 }) {
        const QByteArray pen = QByteArray::number(width) + "px ";
        QTest::newRow(pen + "right") << width << QPoint(3, 6) << QPoint(15, 6);
        QTest::newRow(pen + "left") << width << QPoint(15, 6) << QPoint(3, 6);
        QTest::newRow(pen + "down") << width << QPoint(6, 3) << QPoint(6, 15);
        QTest::newRow(pen + "slanted") << width << QPoint(3, 4) << QPoint(15, 12);
        QTest::newRow(pen + "slanted back") << width << QPoint(15, 12) << QPoint(3, 4);
    }
}

// Loose: the wide line covers the one-pixel line, stays within about half its width of the segment, and
// never reaches past its end point.
void tst_Canvas::wideLines()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    // The same figure is drawn with both pens, so the one-pixel result, already pinned down by
    // lines(), serves as the reference for the wide one.
    auto draw = [&](TCanvas &c) {
        c.MoveTo(from.x(), from.y());
        c.LineTo(to.x(), to.y());
    };
    const QImage wide = render(QSize(20, 20), draw, width);
    const QImage thin = render(QSize(20, 20), draw, 1);
    for (const auto &[x, y] : pixelsOf(thin, PenRgb))
        QVERIFY2(isPen(wide, x, y), qPrintable(QStringLiteral("(%1, %2) not covered").arg(x).arg(y)));

    const QPointF direction = to - from;
    const qreal length = std::hypot(direction.x(), direction.y());
    for (const auto &[x, y] : pixelsOf(wide, PenRgb)) {
        const QPointF offset = QPointF(x, y) - from;
        // The dot product gives the distance along the segment and the cross product the distance
        // from it. For (3, 4) to (15, 12) the length is 14.42; the pixel (9, 9) has offset (6, 5),
        // so it is 112 / 14.42 = 7.77 along and 12 / 14.42 = 0.83 across.
        const qreal along = QPointF::dotProduct(offset, direction) / length;
        const qreal across = std::abs(offset.x() * direction.y() - offset.y() * direction.x()) / length;
        const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
        // The tiny allowance covers floating-point rounding only. The start is given 1.5 pixels of
        // slack, the end none.
        QVERIFY2(along <= length + 1e-9, qPrintable(where + " past the end point"));
        QVERIFY2(along >= -1.5, qPrintable(where + " before the start point"));
        QVERIFY2(across <= width / 2.0 + 0.75, qPrintable(where + " too far from the line"));
    }
    // Only a horizontal line has an exact thickness to count: column 9 crosses it well away from
    // both ends and must hold as many pen pixels as the pen is wide.
    if (from.y() == to.y())
        QCOMPARE(int(pixelsOf(wide.copy(9, 0, 1, 20), PenRgb).size()), width);
}

void tst_Canvas::wideOutlines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("ellipse");

    for (int width : { 2, 3 }) {
        const QByteArray pen = QByteArray::number(width) + "px ";
        QTest::newRow(pen + "rectangle") << width << false;
        QTest::newRow(pen + "ellipse") << width << true;
    }
}

// A wide outline covers the one-pixel outline and grows by the pen's band around it: odd widths on both
// sides, even widths by one more pixel right and below.
void tst_Canvas::wideOutlines()
{
    QFETCH(int, width);
    QFETCH(bool, ellipse);

    const QRect area(4, 3, 12, 10);
    auto draw = [&](TCanvas &c) {
        if (ellipse)
            c.Ellipse(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
        else
            c.Rectangle(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
    };
    const QImage wide = render(QSize(20, 16), draw, width);
    const QImage thin = render(QSize(20, 16), draw, 1);
    for (const auto &[x, y] : pixelsOf(thin, PenRgb))
        QVERIFY2(isPen(wide, x, y), qPrintable(QStringLiteral("(%1, %2) not covered").arg(x).arg(y)));
    // Width 2 gives 0 before and 1 after, so columns 4 to 15 grow to 4 to 16. Width 3 gives 1 and
    // 1, so they grow to 3 to 16.
    const int before = (width - 1) / 2;
    const int after = width / 2;
    QCOMPARE(boundsOfDrawing(wide), area.adjusted(-before, -before, after, after));
    // The band also grows inwards, but at these sizes it must leave the middle to the brush.
    QCOMPARE(wide.pixel(area.center()), BrushRgb);
    const QString leak = brushOutsideOutline(wide);
    QVERIFY2(leak.isEmpty(), qPrintable(leak));
}

void tst_Canvas::stateOutlivesCanvas()
{
    QImage image = blankImage(QSize(8, 4));
    QPainter painter(&image);
    CanvasState state;
    {
        // The inner block destroys the first canvas before the state is checked, so what is read
        // below is what it left behind.
        TCanvas first(painter, state);
        first.Pen.Color = clBlue;
        first.Pen.Width = 3;
        first.Brush.Color = clGreen;
        first.MoveTo(1, 1);
    }
    QCOMPARE(state.Pen.Color, clBlue);
    QCOMPARE(state.Pen.Width, 3);
    QCOMPARE(state.Brush.Color, clGreen);

    TCanvas second(painter, state);
    QCOMPARE(second.Pen.Color, clBlue);
    QCOMPARE(second.Brush.Color, clGreen);
    QCOMPARE(second.PenPos(), QPoint(1, 1));
    // Back to one pixel so that the expected set is exact; the colour is still the blue set
    // through the first canvas.
    second.Pen.Width = 1;
    second.LineTo(5, 1);
    second.FillRect(6, 2, 7, 3);
    painter.end();

    // The line starts at the (1, 1) that the first canvas moved to, and leaves out its end (5, 1),
    // which still becomes the stored position.
    QCOMPARE(describe(pixelsOf(image, qRgb(0, 0, 255))),
        describe(pixelSet({ { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } })));
    QCOMPARE(image.pixel(6, 2), qRgb(0, 128, 0));
    QCOMPARE(state.PenPos, QPoint(5, 1));
}

// The canvas shares the painter with its owner: it draws aliased whatever the painter's hints and leaves
// pen, brush and hints as it found them.
void tst_Canvas::leavesPainterAsFound()
{
    QImage image = blankImage(QSize(24, 24));
    QPainter painter(&image);
    // The settings are deliberately unlike the canvas's own: antialiasing would blend edges, and
    // blue or yellow in the image would mean that the painter's pen or brush had been used.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPen pen(Qt::blue, 5);
    painter.setPen(pen);
    painter.setBrush(Qt::yellow);

    CanvasState state;
    // The pen is left at its default, which the pixel check below expects to be black.
    state.Brush.Color = clRed;
    TCanvas canvas(painter, state);
    canvas.Ellipse(1, 1, 12, 9);
    canvas.Polygon({ { 2, 12 }, { 20, 14 }, { 9, 22 } });
    canvas.Pen.Width = 3;
    canvas.MoveTo(14, 2);
    canvas.LineTo(21, 9);
    canvas.Rectangle(14, 12, 20, 20);

    // The canvas still exists here, so the painter has to be restored by the time the drawing
    // calls are done, not when the canvas is destroyed. The painter must also still be active, as
    // its settings can't be read after end().
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), QBrush(Qt::yellow));
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(QList<QRgb>({ White, PenRgb, BrushRgb }).contains(image.pixel(x, y)),
                qPrintable(QStringLiteral("blended pixel at (%1, %2)").arg(x).arg(y)));
}

// A frame lies along the inside of its area, wherever the area is, one logical pixel wide at every pixel
// density: raised light at the top and left with the shadow's right and bottom edges over the corners,
// sunken the other way round.
void tst_Canvas::frames_data()
{
    QTest::addColumn<FrameStyle>("style");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QStringList>("expected"); // 'l' light, 's' shadow, '.' untouched

    // The area covers columns 1 to 4 and rows 1 to 3 of a 6 by 5 image, with an untouched margin
    // around it. In the raised picture the shadow owns the top right and bottom left corners; in
    // the sunken one the light does.
    const QStringList raised { "......", ".llls.", ".l..s.", ".ssss.", "......" };
    const QStringList sunken { "......", ".sssl.", ".s..l.", ".llll.", "......" };
    QTest::newRow("raised") << FrameStyle::Raised << 1.0 << raised;
    QTest::newRow("sunken") << FrameStyle::Sunken << 1.0 << sunken;
    // The expected picture stays in logical pixels, so each letter now stands for a block of 2 by
    // 2 device pixels.
    QTest::newRow("raised, twice the density") << FrameStyle::Raised << 2.0 << raised;
    QTest::newRow("sunken, twice the density") << FrameStyle::Sunken << 2.0 << sunken;
}

void tst_Canvas::frames()
{
    QFETCH(FrameStyle, style);
    QFETCH(qreal, ratio);
    QFETCH(QStringList, expected);
    constexpr QRgb Untouched = qRgb(255, 0, 255);
    QImage image(QSize(6, 5) * ratio, QImage::Format_RGB32);
    image.fill(Untouched);
    // Has to be set before the painter is created, so that drawFrame's coordinates are logical
    // ones. The image itself is 12 by 10 device pixels at ratio 2.
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        drawFrame(painter, QRect(1, 1, 4, 3), style);
    }
    const QRgb light = toQColor(clBtnHighlight).rgb(), shadow = toQColor(clBtnShadow).rgb();
    // With equal colours a raised frame would look just like a sunken one, and the checks below
    // would prove nothing.
    QVERIFY(light != shadow);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Maps a device pixel back to its logical one by rounding down: at ratio 2, x = 6 and
            // x = 7 both read letter 3.
            const QChar letter = expected[int(y / ratio)][int(x / ratio)];
            const QRgb wanted = letter == QLatin1Char('l') ? light
                : letter == QLatin1Char('s')               ? shadow
                                                           : Untouched;
            QVERIFY2(
                image.pixel(x, y) == wanted, qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// Supplies main() with an application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
