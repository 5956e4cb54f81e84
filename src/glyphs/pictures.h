// The lamp and bulb pictures and the program icon, drawn in code.
#pragma once

#include <QIcon>
#include <QImage>

namespace pictures {
QImage lampDark();
QImage lampLit();
QImage bulbDark();
QImage bulbLit();
QImage programIcon(int size);
QIcon programIconSet();
} // namespace pictures
