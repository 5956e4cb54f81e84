// Placement and painting of the flow markers.
#include "flow/un_pipe.h"

#include "toolkit/canvas.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <array>
#include <map>
#include <tuple>

TBubble::TBubble(
    QObject *, QWidget *parent, tk::TColor color, FlowDirection direction, int, int crossSize, int position)
    : tk::TGraphicControl(qobject_cast<tk::TPanel *>(parent))
    , Direction(direction)
    , MarkerColor(color)
{
    if (IsVertical(direction))
        setGeometry(1, position, crossSize - 2, 10);
    else
        setGeometry(position, 1, 10, crossSize - 2);
}

namespace {

// Room for the largest arrow head, whose points lie within 0..4.
constexpr int ArrowBox = 8;

// Every marker of one direction and colour shows the same arrow head: it is drawn once by the canvas
// rules on a transparent picture, and each repaint of a marker (hundreds a second) copies that picture.
const QImage &arrowHead(FlowDirection direction, tk::TColor color, qreal devicePixelRatio)
{
    static constexpr std::array<std::array<QPoint, 3>, 4> ArrowHeads = { {
        { QPoint(0, 0), QPoint(2, 2), QPoint(4, 0) }, // Down
        { QPoint(0, 2), QPoint(2, 0), QPoint(4, 2) }, // Up
        { QPoint(2, 0), QPoint(2, 4), QPoint(0, 2) }, // Left
        { QPoint(0, 0), QPoint(0, 4), QPoint(2, 2) }, // Right
    } };
    static std::map<std::tuple<FlowDirection, tk::TColor, qreal>, QImage> pictures;
    QImage &picture = pictures[{ direction, color, devicePixelRatio }];
    if (picture.isNull()) {
        const int side = qCeil(ArrowBox * devicePixelRatio);
        picture = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(devicePixelRatio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        tk::CanvasState state;
        state.Pen.Color = color;
        state.Brush.Color = color;
        tk::TCanvas canvas(painter, state);
        canvas.Polygon(ArrowHeads[std::size_t(direction) & 3]);
    }
    return picture;
}

} // namespace

void TBubble::Paint(QPainter &painter, const QRect &visible)
{
    const QImage &picture = arrowHead(Direction, MarkerColor, painter.device()->devicePixelRatioF());
    const QRect part = visible & QRect(0, 0, ArrowBox, ArrowBox);
    if (part.isEmpty())
        return;
    // The picture's part in its own (device) pixels.
    const qreal ratio = picture.devicePixelRatio();
    painter.drawImage(part.topLeft(), picture,
        QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio));
}
