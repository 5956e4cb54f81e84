// Work that can wait until a window is on the screen.
#pragma once

#include <functional>

class QWidget;

namespace tk {

// Runs an action once, from the event loop, after the window's first frame has been painted; never if
// the window goes before that. For work the first picture does not need, such as loading libraries.
void AfterFirstPaint(QWidget *window, std::function<void()> action);

} // namespace tk
