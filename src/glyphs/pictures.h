// The warning-lamp and interior-light pictures and the program icon, all drawn in code.
#pragma once

#include <QIcon>
#include <QImage>

namespace pictures {

// Each picture is 32 x 16 in the 16 classic colours: the glyph in the left 16 x 16 half, a greyed twin of it
// in the right half, on an olive background.
QImage lampDark();
QImage lampLit();
QImage bulbDark();
QImage bulbLit();

// The program icon at size x size pixels, with a transparent background.
QImage programIcon(int size);
// The program icon at 16, 32, 48, 64, 128 and 256 pixels.
QIcon programIconSet();

} // namespace pictures
