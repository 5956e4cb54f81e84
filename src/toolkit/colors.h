// Named colours, and how they become Qt colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace tk {

// A colour as the program names it: 0x00RRGGBB for fixed colours, or a system colour (high byte 0xFF). The
// window's face and text colours are the application palette's, which is Fusion's standard palette on every
// desktop; the frames' highlight and shadow are a fixed white and grey.
using TColor = std::uint32_t;

constexpr TColor rgb(int r, int g, int b)
{
    return (TColor(r) << 16) | (TColor(g) << 8) | TColor(b);
}

constexpr TColor clBlack = rgb(0, 0, 0);
constexpr TColor clMaroon = rgb(128, 0, 0);
constexpr TColor clGreen = rgb(0, 128, 0);
constexpr TColor clOlive = rgb(128, 128, 0);
constexpr TColor clBlue = rgb(0, 0, 255);
constexpr TColor clGray = rgb(128, 128, 128);
constexpr TColor clSilver = rgb(192, 192, 192);
constexpr TColor clRed = rgb(255, 0, 0);
constexpr TColor clYellow = rgb(255, 255, 0);
constexpr TColor clWhite = rgb(255, 255, 255);
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnHighlight = 0xFF000014;
constexpr TColor clBtnShadow = 0xFF000010;

// The Qt colour of a fixed or system colour.
QColor toQColor(TColor color);

} // namespace tk
