// The window's building blocks: shapes, paint boxes, images, labels, bevels, panels, radio groups.
#pragma once

#include "toolkit/canvas.h"
#include "toolkit/colors.h"

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QPainter;
class QRadioButton;

namespace tk {

class TGraphicControl;

// A plain figure with a black one-pixel outline, filled with its brush. Its left and top edges stay
// put when its size changes; a size of 0 or less shows nothing.
//
// The widget keeps the largest box the figure has had and draws the figure in its top-left part: a
// figure that pulses or shrinks then changes no widget geometry, which would make Qt re-examine every
// opaque sibling on the next repaint. Where the box reaches beyond the figure it is transparent, to the
// eye and to the mouse (see componentAt).
class TShape : public QWidget {
    Q_OBJECT
public:
    enum class Figure { Rectangle, Circle };
    TShape(QWidget *parent, Figure figure, TColor fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setWidth(int width);
    void setHeight(int height);
    // The figure's box in the widget's coordinates.
    QRect figureBox() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applySize();
    void showToolTipBeneath(const QPoint &pos, const QPoint &globalPos);

    Figure figure_;
    TColor fill_;
    int width_ = 0;
    int height_ = 0;
};

// An area drawn by its OnPaint handler on every repaint. Pen, brush and pen position persist
// between paints; before each paint the brush takes the parent's colour.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent);

    std::function<void()> OnPaint;

    // The canvas while the box paints. Outside a paint event the box is repainted at once (which
    // runs OnPaint) and null is returned, so a drawing method called from a handler reaches the
    // screen straight away.
    TCanvas *CanvasForDrawing();
    CanvasState &canvasState() { return state_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CanvasState state_;
    TCanvas *canvas_ = nullptr;
};

// A fixed picture shown unscaled from its top-left corner; what it does not cover shows the parent.
// On a screen of twice the pixel density the twice-sized version is shown, when there is one.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(QWidget *parent, QImage picture, QImage doublePicture = {});
    // The version drawn at the given device pixel ratio.
    const QImage &pictureFor(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QImage picture_;
    QImage doublePicture_;
};

// A label sized to its text. A right-aligned label keeps its right edge when the text changes.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget *parent, const QString &caption, bool rightAligned = false);
    void setCaption(const QString &caption);

signals:
    void captionChanged(const QString &caption);

private:
    void fitToText();
    bool rightAligned_;
};

// A one-pixel frame along the inside of an area's edge: raised (light top and left, shadowed right and
// bottom) or sunken (the other way round).
enum class FrameStyle { Raised, Sunken };
void drawFrame(QPainter &painter, const QRect &area, FrameStyle style);

// A sunken rectangular frame with no fill.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A panel with a raised one-pixel frame around a face in its colour, and an optional centred caption: one
// that would reach the frame is set in the narrow cut of the font. Over its frame it paints its graphic
// controls in creation order.
class TPanel : public QWidget {
    Q_OBJECT
public:
    TPanel(QWidget *parent, TColor face, const QString &caption = {}, TColor captionColor = clBlack);
    ~TPanel() override;
    TColor Color() const { return face_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TGraphicControl;
    void paintGraphicControls(QPainter &painter, const QRect &dirty);
    // Repaints the part of a box (in panel coordinates) that lies inside the panel.
    void invalidate(const QRect &box);

    TColor face_;
    QString caption_;
    TColor captionColor_;
    std::vector<TGraphicControl *> graphicControls_;
};

// A windowless control: it has a box in its panel but no window of its own, and its panel paints it,
// clipped to its box and to the panel. Moving one costs a repaint of the panel's two boxes and none of
// the bookkeeping a child widget would bring. The panel owns it.
class TGraphicControl : public QObject {
    Q_OBJECT
public:
    explicit TGraphicControl(TPanel *parent);
    ~TGraphicControl() override;

    QWidget *parentWidget() const;
    QRect geometry() const { return geometry_; }
    QPoint pos() const { return geometry_.topLeft(); }
    int x() const { return geometry_.x(); }
    int y() const { return geometry_.y(); }
    int width() const { return geometry_.width(); }
    int height() const { return geometry_.height(); }
    void setGeometry(const QRect &geometry);
    void setGeometry(int x, int y, int width, int height) { setGeometry(QRect(x, y, width, height)); }
    void move(int x, int y) { setGeometry(QRect(QPoint(x, y), geometry_.size())); }
    void move(const QPoint &position) { move(position.x(), position.y()); }

    // Draws the part of the control that shows, `visible` (never empty), in the control's own
    // coordinates, its top-left corner at 0,0. Nothing may be drawn outside `visible`: the panel sets
    // no clip, which for hundreds of markers a second would cost more than drawing them. The painter's
    // pen, brush and transform must be left as they were found.
    virtual void Paint(QPainter &painter, const QRect &visible) = 0;

private:
    friend class TPanel;
    TPanel *panel_;
    QRect geometry_;
};

// A framed caption over one column of radio buttons. OnClick is signalled whenever the selection changes
// to another item, whether the user or the program changed it; choosing the selected item does nothing.
// A change made under a QSignalBlocker signals nothing.
// From the keyboard, Up and Left choose the item above, Down and Right the item below. An item whose text
// would not fit beside its indicator inside the frame is set in the narrow cut of its font.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget *parent, const QString &caption, const QStringList &items, int itemIndex);

    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    QRadioButton *button(int index) const;
    int count() const;

signals:
    void OnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buttonToggled(int index, bool checked);
    void chooseByKey(int index);
    void layoutButtons();
    void fitItemText(QRadioButton *radio, int roomWidth);

    QButtonGroup *buttons_;
    int itemIndex_;
};

// The font the windows' layouts are measured in: Liberation Sans at the given pixel size (11 for text
// in general), which sets the widths of the labels and controls.
QFont layoutFont(int pixelSize = 11, bool bold = false);
// Its narrow cut, for a text that must fit a control's fixed room.
extern const QString NarrowFontFamily;

// Counts the changes of what the controls show: a graphic control moved, a shape resized, a caption changed,
// a picture shown or hidden, a paint box redrawn by its program. A step of the paused model goes on until it
// moves.
quint64 shownChanges();
void noteShownChange();

// Sent to a component whose figure changed within an unchanged widget box (a shape that shrinks keeps its
// box): what lies under a resting mouse may have changed although no widget moved or resized.
extern const QEvent::Type HitAreaChanged;

// The component under a point of a window, as the user sees it: childAt(), except that the part of a
// shape's box beyond its figure lets the point through to whatever lies beneath.
QWidget *componentAt(QWidget *window, const QPoint &windowPos);

// The explanatory hint of a component: "short|long". Components without one return an empty string.
// Setting it also gives the component its accessible name (the short part) and description (the long part).
void setHint(QWidget *widget, const QString &hint);
QString hintOf(const QWidget *widget);
// The short part goes to the tooltip, the long part to the status bar; a hint without "|" is both.
QString shortHint(const QString &hint);
QString longHint(const QString &hint);

} // namespace tk
