// The warning-lamp and interior-light pictures and the program icon, all drawn in code.
#pragma once

#include <QIcon>
#include <QImage>

namespace pictures {

// Each picture is 32 x 16 in the sixteen colours of the palette: the glyph in the left 16 x 16 half, a greyed
// twin of it in the right half, on an olive background. With scale 2 the same picture comes at twice the
// resolution for high-density screens (device pixel ratio 2, same 32 x 16 logical size): the pixel map
// enlarged with smoothed diagonal edges, still in the picture's own colours only.
QImage lampDark(int scale = 1);
QImage lampLit(int scale = 1);
QImage bulbDark(int scale = 1);
QImage bulbLit(int scale = 1);

// The usual sizes of a desktop program's icon; each is also offered at twice its resolution for dense
// screens.
inline constexpr int IconSizes[] = { 16, 32, 48, 64, 128, 256 };

// The program icon at size x size pixels, with a transparent background.
QImage programIcon(int size);
// The largest icon a window's title bar or task switcher shows; the larger sizes are for the installed
// icon theme only. Each size offered to the window is painted and sent to the display at start.
inline constexpr int LargestWindowIconSize = 64;

// The window's icon: the program icon at each of IconSizes up to LargestWindowIconSize, and at twice each.
QIcon programIconSet();

} // namespace pictures
