// The magnifier: a lens over a window that shows the part of a widget under the pointer enlarged.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tk {

// A frameless window of half the screen's width and height, centred on the pointer as far as the screen
// allows, that shows the part of `source` around the pointer at `Magnification` times the size the window
// shows it. The point under the pointer is the same in the lens and beneath it, so a click, which goes
// through the lens, lands on what the lens shows there. It is drawn at the scale (text in a font of the
// enlarged size, lines and markers at the scale), and repainted only where `source` repainted what it
// shows, or whole when the pointer moves. It never takes the keyboard focus; Esc closes it.
class TMagnifier : public QWidget {
    Q_OBJECT
public:
    static constexpr int Magnification = 2;

    explicit TMagnifier(QWidget *source);
    ~TMagnifier() override;

    // Opens the lens over the point of the screen (in logical coordinates) the pointer is at.
    void showAt(QPoint globalPointer);
    // The part of `source` the lens shows, in its coordinates.
    QRect shownPart() const { return QRect(origin_, size() / Magnification); }
    // Whether a lens is drawing its source now: the paint events its source's widgets get meanwhile are the
    // lens's, not repaints of the window.
    static bool rendering();

signals:
    // The lens was closed, by Esc or by its owner.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Makes the lens as much smaller as it reaches beyond the screen in the screen's pixels.
    void keepOnScreen();
    // Lets the pointer's clicks and moves through the lens to the window beneath.
    void letPointerThrough();
    // Places the lens and the part it shows for the pointer at a point of the screen.
    void follow(QPoint globalPointer);
    // The lens's part, in the lens's own coordinates, that shows a region of the source.
    QRegion magnified(const QRegion &sourceRegion) const;
    // Draws the part of the source that a region of the lens shows into the picture the lens copies from.
    void renderSource(const QRegion &lensRegion);
    bool showsSource(const QWidget *widget) const;

    QWidget *source_;
    QPoint origin_; // the top-left of the part shown, in the source's coordinates
    QPoint sourcePoint_; // the point of the source under the pointer
    QImage picture_; // the lens's pixels, the source drawn at the scale
};

} // namespace tk
