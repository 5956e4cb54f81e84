// Conversion of the diagram's named colours to Qt colours.
#include "toolkit/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

QColor toQColor(TColor color)
{
    // The high byte picks the path: clMaroon, 0x00800000, has 0 there and unpacks to 128, 0, 0,
    // while clBtnFace, 0xFF00000F, goes on to the switch.
    if ((color >> 24) != 0xFF)
        return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    // Read afresh on each call, so a later palette change shows in the next conversion.
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case clBtnFace:
        return palette.color(QPalette::Window);
    case clWindowText:
        return palette.color(QPalette::WindowText);
    case clBtnHighlight:
        return QColor(255, 255, 255);
    case clBtnShadow:
        return QColor(128, 128, 128);
    default:
        return QColor(0, 0, 0);
    }
}

} // namespace tk
