// Named colours of the diagram, and how they become Qt colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace tk {

// A colour as the diagram names it: 0x00RRGGBB for fixed colours, or a system colour (high byte
// 0xFF) that follows the desktop's palette.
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
// The orange of the solenoid signal pipes has no name of its own.
constexpr TColor clSignalOrange = rgb(255, 128, 64);

constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnHighlight = 0xFF000014;
constexpr TColor clBtnShadow = 0xFF000010;

// Resolves fixed and system colours; system colours come from the application palette.
QColor toQColor(TColor color);

} // namespace tk
