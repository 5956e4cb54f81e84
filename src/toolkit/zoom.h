// The zoom: every window of the program drawn at a scale, as a screen of that pixel density draws it.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace tk {

// The scale the windows are drawn at now; 1 is 100 %.
qreal zoomFactor();
// Draws every window at `factor` from now on. The windows keep their layout in logical coordinates, in
// which clicks, hints and the screen reader's rectangles are reckoned, and paint at the scale: lines,
// figures and text in a font of the scaled size. A visible window keeps its logical size, so it takes the
// zoomed size on the screen; `keepScreenSize`, if given, keeps its size on the screen instead.
void setZoomFactor(qreal factor, QWidget *keepScreenSize = nullptr);
// The largest factor at which `content` fits into `room`, keeping its proportions.
qreal fittingFactor(QSize content, QSize room);
// How two contents share a room at one factor: the largest at which both fit, side by side (the first on
// the left) or one above the other (the first on top), whichever allows the larger.
struct SharedRoom {
    qreal factor;
    bool sideBySide;
};
SharedRoom sharingFactor(QSize first, QSize second, QSize room);
// A window's size on the screen, in the screen's pixels.
QSize screenSize(const QWidget *window);
// A window's place and size, and those of the screen it is on, in the screen's pixels.
QRect screenGeometry(const QWidget *window);
QRect screenPixels(const QWidget *window);
// The largest logical size a window may take at the factor now in force with its frame on the free part of
// its screen: reckoned in the screen's pixels, rounded down to whole logical pixels.
QSize roomOnScreen(const QWidget *window);

// Tells after each change of the zoom, once the windows shown have their sizes at the new factor.
class ZoomSignal : public QObject {
    Q_OBJECT
signals:
    void changed();
};
ZoomSignal &zoomChanges();

} // namespace tk
