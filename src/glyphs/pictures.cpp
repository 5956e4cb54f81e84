// Provisional pictures: olive squares with a coloured dot.
#include "glyphs/pictures.h"

#include <QPainter>

namespace pictures {
namespace {
QImage dot(QColor c)
{
    QImage img(32, 16, QImage::Format_RGB32);
    img.fill(QColor(128, 128, 0));
    QPainter p(&img);
    p.setBrush(c);
    p.drawEllipse(1, 1, 13, 13);
    return img;
}
} // namespace
QImage lampDark() { return dot(QColor(128, 0, 0)); }
QImage lampLit() { return dot(QColor(255, 0, 0)); }
QImage bulbDark() { return dot(QColor(255, 255, 255)); }
QImage bulbLit() { return dot(QColor(255, 255, 0)); }
QImage programIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(QColor(192, 192, 192));
    return img;
}
QIcon programIconSet() { return QIcon(QPixmap::fromImage(programIcon(32))); }
} // namespace pictures
