// Painting and sizing of the window's building blocks.
#include "toolkit/controls.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QToolTip>
#include <QVariant>

namespace tk {

namespace {
    constexpr const char *HintProperty = "corvaneHint";

    // A shape presents the box of its figure, not the larger box its widget may keep.
    class ShapeAccessible : public QAccessibleWidget {
    public:
        explicit ShapeAccessible(TShape *shape)
            : QAccessibleWidget(shape, QAccessible::Graphic)
        {
        }
        QRect rect() const override
        {
            const auto *shape = static_cast<const TShape *>(widget());
            if (!shape->isVisible())
                return {};
            return QRect(shape->mapToGlobal(QPoint()), shape->figureBox().size());
        }
    };

    // Shapes, paint boxes and images are drawings: assistive technology should present them as graphics
    // (named by their hints) rather than as anonymous panes.
    QAccessibleInterface *graphicAccessible(const QString &className, QObject *object)
    {
        static const QStringList graphicClasses = { QString::fromLatin1(TShape::staticMetaObject.className()),
            QString::fromLatin1(TPaintBox::staticMetaObject.className()),
            QString::fromLatin1(TImage::staticMetaObject.className()) };
        if (!object || !object->isWidgetType() || !graphicClasses.contains(className))
            return nullptr;
        if (auto *shape = qobject_cast<TShape *>(object))
            return new ShapeAccessible(shape);
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    }

    qint64 areaOf(const QRect &rect)
    {
        return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
    }

    void presentAsGraphic()
    {
        static const bool installed = (QAccessible::installFactory(&graphicAccessible), true);
        Q_UNUSED(installed);
    }
} // namespace

// ---- TShape ----

TShape::TShape(QWidget *parent, Figure figure, TColor fill)
    : QWidget(parent)
    , figure_(figure)
    , fill_(fill)
{
    resize(0, 0);
    presentAsGraphic();
}

QRect TShape::figureBox() const
{
    return QRect(0, 0, std::max(0, width_), std::max(0, height_));
}

void TShape::setWidth(int width)
{
    if (width != width_)
        noteShownChange();
    width_ = width;
    applySize();
}

void TShape::setHeight(int height)
{
    if (height != height_)
        noteShownChange();
    height_ = height;
    applySize();
}

void TShape::applySize()
{
    const QRect figure = figureBox();
    const QSize box = size().expandedTo(figure.size());
    if (box != size())
        resize(box);
    setVisible(!figure.isEmpty());
    update(); // the old figure and the new one both lie in the box
    QEvent changed(HitAreaChanged);
    QCoreApplication::sendEvent(this, &changed);
}

bool TShape::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!figureBox().contains(help->pos())) {
            showToolTipBeneath(help->pos(), help->globalPos());
            return true;
        }
    }
    return QWidget::event(event);
}

// Shows the tooltip of the component under a point of the box that the figure does not cover, as Qt
// would show it had the mouse reached that component: its own tooltip or its nearest parent's.
void TShape::showToolTipBeneath(const QPoint &pos, const QPoint &globalPos)
{
    QWidget *top = window();
    for (QWidget *w = componentAt(top, mapTo(top, pos)); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->toolTip().isEmpty()) {
            QToolTip::showText(globalPos, w->toolTip(), w);
            return;
        }
    }
    QToolTip::hideText();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    CanvasState state;
    state.Pen = { clBlack, 1 };
    state.Brush = { fill_ };
    TCanvas canvas(painter, state);
    int x = 0, y = 0, w = width_, h = height_;
    if (figure_ == Figure::Circle) {
        // A circle is the largest one centred in the box.
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
        canvas.Ellipse(x, y, x + w, y + h);
    } else {
        canvas.Rectangle(x, y, x + w, y + h);
    }
}

// ---- TPaintBox ----

TPaintBox::TPaintBox(QWidget *parent)
    : QWidget(parent)
{
    presentAsGraphic();
}

TCanvas *TPaintBox::CanvasForDrawing()
{
    if (canvas_)
        return canvas_;
    noteShownChange();
    repaint();
    return nullptr;
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    if (!OnPaint || canvas_)
        return;
    QPainter painter(this);
    state_.Brush.Color = clBtnFace;
    TCanvas canvas(painter, state_);
    canvas_ = &canvas;
    OnPaint();
    canvas_ = nullptr;
}

// ---- TImage ----

TImage::TImage(QWidget *parent, QImage picture, QImage doublePicture)
    : QWidget(parent)
    , picture_(std::move(picture))
    , doublePicture_(std::move(doublePicture))
{
    presentAsGraphic();
}

bool TImage::event(QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        noteShownChange();
    return QWidget::event(event);
}

const QImage &TImage::pictureFor(qreal devicePixelRatio) const
{
    return devicePixelRatio > 1.5 && !doublePicture_.isNull() ? doublePicture_ : picture_;
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The device's ratio: a lens draws the picture larger than the window does.
    painter.drawImage(0, 0, pictureFor(painter.device()->devicePixelRatioF()));
}

// ---- TLabel ----

TLabel::TLabel(QWidget *parent, const QString &caption, bool rightAligned)
    : QLabel(parent)
    , rightAligned_(rightAligned)
{
    setAutoFillBackground(true);
    setAlignment(rightAligned ? (Qt::AlignRight | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop));
    setMargin(0);
    setIndent(0);
    QLabel::setText(caption);
}

void TLabel::setCaption(const QString &caption)
{
    if (caption != text())
        noteShownChange();
    QLabel::setText(caption);
    fitToText();
    emit captionChanged(caption);
}

void TLabel::fitToText()
{
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text());
    const int right = geometry().right();
    const int height = metrics.lineSpacing();
    if (rightAligned_)
        setGeometry(right - width + 1, y(), width, height);
    else
        resize(width, height);
}

// ---- Frames ----

// The top and left edges are drawn first, the right and bottom edges (corners included) over them. Filled as
// pixel bands rather than stroked, so that on a denser screen each edge stays exactly one logical pixel wide
// and in place.
void drawFrame(QPainter &painter, const QRect &area, FrameStyle style)
{
    const QColor light = toQColor(clBtnHighlight), shadow = toQColor(clBtnShadow);
    const QColor &topLeft = style == FrameStyle::Raised ? light : shadow;
    const QColor &bottomRight = style == FrameStyle::Raised ? shadow : light;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
}

// ---- TBevel ----

TBevel::TBevel(QWidget *parent)
    : QWidget(parent)
{
    // A bevel is only a frame: clicks and hints go to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(painter, rect(), FrameStyle::Sunken);
}

// ---- TPanel ----

TPanel::TPanel(QWidget *parent, TColor face, const QString &caption, TColor captionColor)
    : QWidget(parent)
    , face_(face)
    , caption_(caption)
    , captionColor_(captionColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The caption is painted, so it is told to assistive technology separately.
    if (!caption.isEmpty())
        setAccessibleName(caption);
}

void TPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    constexpr int Clearance = 2; // on each side: no text touches the frame
    if (caption_.isEmpty() || fontMetrics().horizontalAdvance(caption_) + 2 * Clearance <= width())
        return;
    QFont narrow = font();
    narrow.setFamily(NarrowFontFamily);
    setFont(narrow);
}

TPanel::~TPanel()
{
    // The controls go first, while this is still a panel; the panel going, they repaint nothing.
    while (!graphicControls_.empty()) {
        TGraphicControl *control = graphicControls_.back();
        graphicControls_.pop_back();
        control->panel_ = nullptr;
        delete control;
    }
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(face_));
    drawFrame(painter, rect(), FrameStyle::Raised);
    if (!caption_.isEmpty()) {
        painter.setPen(toQColor(captionColor_));
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
    paintGraphicControls(painter, event->rect());
}

void TPanel::paintGraphicControls(QPainter &painter, const QRect &dirty)
{
    for (TGraphicControl *control : graphicControls_) {
        const QRect box = control->geometry() & rect();
        if (!box.intersects(dirty))
            continue;
        const QPoint origin = control->pos();
        painter.translate(origin);
        control->Paint(painter, box.translated(-origin));
        painter.translate(-origin);
    }
}

void TPanel::invalidate(const QRect &box)
{
    const QRect visible = box & rect();
    if (!visible.isEmpty())
        update(visible);
}

// ---- TGraphicControl ----

TGraphicControl::TGraphicControl(TPanel *parent)
    : QObject(parent)
    , panel_(parent)
{
    if (panel_)
        panel_->graphicControls_.push_back(this);
}

TGraphicControl::~TGraphicControl()
{
    if (!panel_)
        return;
    std::erase(panel_->graphicControls_, this);
    panel_->invalidate(geometry_);
}

QWidget *TGraphicControl::parentWidget() const
{
    return panel_;
}

void TGraphicControl::setGeometry(const QRect &geometry)
{
    if (geometry == geometry_)
        return;
    noteShownChange();
    const QRect old = geometry_;
    geometry_ = geometry;
    if (!panel_)
        return;
    // A marker's step is shorter than the marker, so the two boxes usually make one rectangle, and one
    // update of it costs Qt half the bookkeeping of two.
    const QRect both = old.united(geometry_);
    if (areaOf(both) == areaOf(old) + areaOf(geometry_) - areaOf(old & geometry_)) {
        panel_->invalidate(both);
    } else {
        panel_->invalidate(old);
        panel_->invalidate(geometry_);
    }
}

// ---- TRadioGroup ----

TRadioGroup::TRadioGroup(QWidget *parent, const QString &caption, const QStringList &items, int itemIndex)
    : QGroupBox(caption, parent)
    , buttons_(new QButtonGroup(this))
    , itemIndex_(itemIndex)
{
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], this);
        buttons_->addButton(radio, i);
        radio->setChecked(i == itemIndex);
        radio->installEventFilter(this);
        connect(radio, &QRadioButton::toggled, this, [this, i](bool checked) { buttonToggled(i, checked); });
    }
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

void TRadioGroup::layoutButtons()
{
    // The items share the room the style leaves inside the frame it draws, evenly, one column. The frame's
    // top line lies below the caption, where the style's contents begin (a group's layout would add its
    // own margin there): the items start below the line and its light inner edge, a frame width each.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect room = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    room.setTop(room.top() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this));
    const int items = count();
    for (int i = 0; i < items; ++i) {
        const int top = room.top() + i * room.height() / items;
        const int bottom = room.top() + (i + 1) * room.height() / items;
        button(i)->setGeometry(room.left(), top, room.width(), bottom - top);
        fitItemText(button(i), room.width());
    }
}

// An item whose text would reach the frame beside its indicator is set in the narrow cut of its font: a
// longer word in another language then still reads whole inside the frame, and items that fit keep the
// regular font.
void TRadioGroup::fitItemText(QRadioButton *radio, int roomWidth)
{
    constexpr int Clearance = 2; // no text touches the frame
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
        + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
    if (indicator + radio->fontMetrics().horizontalAdvance(radio->text()) + Clearance <= roomWidth)
        return;
    QFont narrow = radio->font();
    narrow.setFamily(NarrowFontFamily);
    radio->setFont(narrow);
}

bool TRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const int index = buttons_->id(qobject_cast<QAbstractButton *>(watched));
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        chooseByKey(index - 1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        chooseByKey(index + 1);
        return true;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
}

// A key moves the focus to the neighbouring item and chooses it, as a click on it would; at either end of
// the column it stays where it is.
void TRadioGroup::chooseByKey(int index)
{
    if (index < 0 || index >= count())
        return;
    QRadioButton *target = button(index);
    target->setFocus(Qt::TabFocusReason);
    target->click();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index == itemIndex_ || index < 0 || index >= count())
        return;
    button(index)->setChecked(true);
}

QRadioButton *TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(buttons_->button(index));
}

int TRadioGroup::count() const
{
    return int(buttons_->buttons().size());
}

void TRadioGroup::buttonToggled(int index, bool checked)
{
    if (!checked || index == itemIndex_)
        return;
    const int previous = itemIndex_;
    itemIndex_ = index;
    if (signalsBlocked())
        return;
    // A click runs the handler inside the button's own click, which holds the button's repaint back until it
    // returns, and the old item's repaint waits for the next message processing. A handler that animates
    // would show the clicked item pressed and no dot for its whole length: the two items that changed show
    // the choice first.
    if (previous >= 0 && previous < count())
        button(previous)->repaint();
    button(index)->repaint();
    emit OnClick();
}

// ---- fonts ----

const QString NarrowFontFamily = QStringLiteral("Liberation Sans Narrow");

QFont layoutFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// ---- hit testing ----

namespace {
    quint64 shownChangeCount = 0;
} // namespace

quint64 shownChanges()
{
    return shownChangeCount;
}

void noteShownChange()
{
    ++shownChangeCount;
}

const QEvent::Type HitAreaChanged = QEvent::Type(QEvent::registerEventType());

namespace {
    // The widget a point of the parent reaches below a sibling: the topmost visible sibling underneath
    // that contains it (or its child there), else the parent itself.
    QWidget *widgetBeneath(QWidget *widget, const QPoint &parentPos)
    {
        QWidget *parent = widget->parentWidget();
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(widget) - 1; i >= 0; --i) {
            auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
            if (!sibling || sibling->isWindow() || sibling->isHidden()
                || sibling->testAttribute(Qt::WA_TransparentForMouseEvents)
                || !sibling->geometry().contains(parentPos))
                continue;
            QWidget *child = sibling->childAt(sibling->mapFromParent(parentPos));
            return child ? child : sibling;
        }
        return parent;
    }
} // namespace

QWidget *componentAt(QWidget *window, const QPoint &windowPos)
{
    QWidget *under = window->childAt(windowPos);
    while (auto *shape = qobject_cast<TShape *>(under)) {
        if (shape->figureBox().contains(shape->mapFrom(window, windowPos)))
            break;
        under = widgetBeneath(shape, shape->parentWidget()->mapFrom(window, windowPos));
    }
    return under;
}

// ---- hints ----

void setHint(QWidget *widget, const QString &hint)
{
    widget->setProperty(HintProperty, hint);
    widget->setToolTip(shortHint(hint));
    widget->setAccessibleName(shortHint(hint));
    widget->setAccessibleDescription(longHint(hint));
}

QString hintOf(const QWidget *widget)
{
    return widget->property(HintProperty).toString();
}

QString shortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace tk
