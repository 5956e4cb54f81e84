// Named colours of the diagram, and how they become Qt colours.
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
// The orange of the solenoid signal pipes has no name of its own.
constexpr TColor clSignalOrange = rgb(255, 128, 64);

// The pressure chart's colours: each differs in hue from the others and from the diagram's, or is a grey
// of its own lightness, so that no mark or line is told apart by a red-green difference alone.
constexpr TColor clBluishGreen = rgb(0, 158, 115);
constexpr TColor clCharcoal = rgb(40, 40, 40);
constexpr TColor clDeepRed = rgb(213, 0, 0);
constexpr TColor clViolet = rgb(120, 70, 210);
constexpr TColor clMidGray = rgb(150, 150, 150);
constexpr TColor clOceanBlue = rgb(0, 114, 178);
constexpr TColor clAmber = rgb(230, 159, 0);
constexpr TColor clReddishPurple = rgb(204, 121, 167);
constexpr TColor clLeafGreen = rgb(68, 170, 0);

constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnHighlight = 0xFF000014;
constexpr TColor clBtnShadow = 0xFF000010;

// The Qt colour of a fixed or system colour.
QColor toQColor(TColor color);

} // namespace tk
