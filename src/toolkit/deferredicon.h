// Icons made only when something first needs their pixels.
#pragma once

#include <QIcon>
#include <functional>

namespace tk {

// An icon that calls make() the first time its pixels, sizes or painting are asked for, and from then on
// is the icon make() returned. For an icon a window holds from its creation but seldom shows, whose making
// is costly (such as a style's icon read from an image file, which loads the image-format plugins).
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace tk
