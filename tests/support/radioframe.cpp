// Radio groups drawn bare and whole, their items placed against the frame, and as the screen shows them
// while a handler runs.
#include "support/radioframe.h"

#include "support/script.h"
#include "toolkit/controls.h"

#include <QBackingStore>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Paints a radio group into images twice, without and with its child buttons, and tells from the
// differences whether the buttons touch the frame or anything outside it. RadioGroupDrawing::of
// makes both pictures and measures the frame's inside from the bare one; radioGroupFlaw then runs
// its checks in turn and returns the first flaw. A second path,
// chosenItemShownWhileItsHandlerRuns, compares the window's backing store with a fresh render in
// the middle of a click's handler. The text results are empty on success.
QImage render(QWidget *widget, qreal ratio, QWidget::RenderFlags flags)
{
    // The image is sized in device pixels and rounded: a widget 101 wide at ratio 1.5 gives 151.5,
    // so 152.
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_RGB32);
    // Must come before the painting: the painter takes its scale from the image, and at ratio 2
    // the widget would otherwise fill only the top left quarter.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels. Filling it gives whatever the widget leaves unpainted
    // the same colour in both drawings, so it cannot count as a difference.
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image, QPoint(), QRegion(), flags);
    return image;
}

// Two shades whose channels differ by at most two levels in 255: at ratio 2 the frame's scaled edge fades
// into the inside over such shades, which no eye tells from the inside.
bool sameShade(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
        && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// From a point inside the frame, as far in each direction as the frame's inside colour reaches.
QRect insideAround(const QImage &bare, QPoint start)
{
    // Each pixel is compared with this one colour, not with its neighbour, so a slow fade ends the
    // walk once it is more than two levels away. The start must lie in the image.
    const QRgb inside = bare.pixel(start);
    const auto reach = [&](int dx, int dy) {
        QPoint p = start;
        // The next pixel is tested before the step, bounds first, so p stays on the last pixel
        // that matched.
        while (bare.rect().contains(p + QPoint(dx, dy)) && sameShade(bare.pixel(p + QPoint(dx, dy)), inside))
            p += QPoint(dx, dy);
        return p;
    };
    // Only the row and the column through the start are walked. QRect built from two corners
    // includes both, so the last matching pixels belong to the inside.
    return QRect(QPoint(reach(-1, 0).x(), reach(0, -1).y()), QPoint(reach(1, 0).x(), reach(0, 1).y()));
}

QString devicePixel(QPoint p)
{
    return QStringLiteral("device pixel (%1,%2)").arg(p.x()).arg(p.y());
}

} // namespace

RadioGroupDrawing RadioGroupDrawing::of(tk::TRadioGroup *group, qreal devicePixelRatio)
{
    RadioGroupDrawing drawing;
    drawing.ratio = devicePixelRatio;
    drawing.bare = render(group, devicePixelRatio, QWidget::DrawWindowBackground);
    // The same call but for DrawChildren, so a pixel that differs between the two drawings was
    // changed by the items.
    drawing.whole = render(group, devicePixelRatio, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The middle of the lower half lies inside the frame, below any caption and clear of the lines.
    const QPoint start(group->width() / 2, group->height() * 3 / 4);
    // The start is scaled to device pixels: a group of 200x80 at ratio 2 starts from (100,60),
    // which is (200,120) in the image.
    drawing.inside = insideAround(drawing.bare, (QPointF(start) * devicePixelRatio).toPoint());
    return drawing;
}

QString RadioGroupDrawing::itemsDrawnOverTheFrame() const
{
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            // The comparison is exact, without the tolerance of sameShade: outside the inside, a
            // change of one level already counts.
            if (!inside.contains(x, y) && whole.pixel(x, y) != bare.pixel(x, y))
                return devicePixel({ x, y });
        }
    }
    return {};
}

int RadioGroupDrawing::itemPixelsInside() const
{
    int changed = 0;
    // bottom() and right() are the last pixels within the rectangle, hence <= in both loops.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            changed += whole.pixel(x, y) != bare.pixel(x, y);
    }
    return changed;
}

// Rounds inwards on both sides. With an inside from device pixel 3 to 196 at ratio 2, the left is
// ceil(1.5) = 2 and the right is int(197 / 2) - 1 = 97; logical pixel 98 would need device pixel
// 197 and is left out.
QString itemOutsideTheFrame(tk::TRadioGroup *group, const RadioGroupDrawing &drawing)
{
    // The inside in the group's own coordinates: the logical pixels wholly inside.
    const QRect inside(QPoint(int(std::ceil(drawing.inside.left() / drawing.ratio)),
                           int(std::ceil(drawing.inside.top() / drawing.ratio))),
        QPoint(int((drawing.inside.right() + 1) / drawing.ratio) - 1,
            int((drawing.inside.bottom() + 1) / drawing.ratio) - 1));
    for (int i = 0; i < group->count(); ++i) {
        QRadioButton *radio = group->button(i);
        QStyleOptionButton option;
        option.initFrom(radio);
        // initFrom fills in the widget's general state, direction and font metrics but not the
        // button's text, which the style needs to be told.
        option.text = radio->text();
        const QRect indicator
            = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        // The contents rectangle can be wider than the words, so the text's own size is aligned
        // within it. alignedRect mirrors the placing for a right-to-left direction.
        const QRect text = QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter,
            option.fontMetrics.size(Qt::TextShowMnemonic, option.text), contents);
        for (const auto &[part, box] : { std::pair { "indicator", indicator }, std::pair { "text", text } }) {
            // The style's rectangles are relative to the button; its position moves them into the
            // group's coordinates, those of the inside.
            const QRect placed = box.translated(radio->pos());
            if (!inside.contains(placed))
                return QStringLiteral("%1's %2 at (%3,%4) %5x%6, the frame's inside (%7,%8) %9x%10")
                    .arg(radio->text(), QLatin1String(part))
                    .arg(placed.x())
                    .arg(placed.y())
                    .arg(placed.width())
                    .arg(placed.height())
                    .arg(inside.x())
                    .arg(inside.y())
                    .arg(inside.width())
                    .arg(inside.height());
        }
    }
    return {};
}

void addRadioGroupRows()
{
    QTest::addColumn<QString>("group");
    for (const char *group : { "BootLoad", "Doors", "rgrGear", "BrakePedal" })
        QTest::newRow(group) << group;
}

QString radioGroupFlaw(tk::TRadioGroup *group, qreal devicePixelRatio)
{
    const RadioGroupDrawing drawing = RadioGroupDrawing::of(group, devicePixelRatio);
    if (const QString over = drawing.itemsDrawnOverTheFrame(); !over.isEmpty())
        return QStringLiteral("an item is drawn over the frame at ") + over;
    // Without this check a group that draws no items would pass, since nothing would have changed
    // the frame either.
    if (drawing.itemPixelsInside() == 0)
        return QStringLiteral("no item is drawn inside the frame");
    return itemOutsideTheFrame(group, drawing);
}

void addChoicesThatRunASequenceRows()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("withSound");
    // The build-up takes 15 steps of 200 ms, 3000 ms in all, so a wait of 3500 ms outlasts it.
    const QStringList fullPressure { "engine.start", "wait = 3500" };
    QTest::newRow("slow boot load") << (fullPressure + QStringList { "gear = D/R", "wait = 1000" })
                                    << "BootLoad" << 2 << false;
    // This row keeps the sound because the gear handler's pauses belong to its clicks.
    QTest::newRow("gear clicks") << fullPressure << "rgrGear" << 1 << true;
    QTest::newRow("doors closed, slow levelling")
        << (fullPressure + QStringList { "gear = D/R", "doors = Open", "wait = 1000" }) << "Doors" << 0
        << false;
    QTest::newRow("soft application") << fullPressure << "BrakePedal" << 1 << false;
}

namespace {

// The group's pixels as the window's backing store holds them now, without repainting anything, at the
// window's device pixel ratio.
QImage onScreen(tk::TRadioGroup *group)
{
    QWidget *window = group->window();
    const auto *store = window->backingStore()
        ? dynamic_cast<const QImage *>(window->backingStore()->paintDevice())
        : nullptr;
    // No backing store, or one that does not paint into a QImage, gives a null image, which
    // firstDifference reports as a size of 0 x 0.
    if (!store)
        return {};
    const qreal ratio = group->devicePixelRatioF();
    const QRect box(group->mapTo(window, QPoint(0, 0)) * ratio, group->size() * ratio);
    return store->copy(box).convertToFormat(QImage::Format_RGB32);
}

QString firstDifference(const QImage &shown, const QImage &due)
{
    // Checked first, so that the loops below stay within both images.
    if (shown.size() != due.size())
        return QStringLiteral("the screen holds %1 x %2 device pixels, the drawing %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(due.width())
            .arg(due.height());
    for (int y = 0; y < due.height(); ++y) {
        for (int x = 0; x < due.width(); ++x) {
            if (shown.pixel(x, y) != due.pixel(x, y))
                return QStringLiteral("the screen differs from the group's present state at ")
                    + devicePixel({ x, y });
        }
    }
    return {};
}

} // namespace

QString chosenItemShownWhileItsHandlerRuns(
    const QStringList &setup, const QString &group, int item, bool withSound)
{
    SilentModel model(withSound);
    perform(model, setup);
    auto *radioGroup = model.frm->clientArea()->findChild<tk::TRadioGroup *>(group);
    if (!radioGroup)
        return QStringLiteral("no group ") + group;
    // The press paints the item down on the screen, as on a desktop, only once the window is exposed.
    if (!QTest::qWaitForWindowExposed(model.frm))
        return QStringLiteral("the window is not exposed");
    bool handlerReturned = false;
    QString flaw = QStringLiteral("the handler processed no messages");
    // Scheduled before the click with no delay, so it runs the first time the handler lets the
    // clock process messages. If it does not run, the initial text of flaw is returned.
    model.clock.scheduleAfter(0, [&] {
        if (handlerReturned) {
            flaw = QStringLiteral("the handler returned before it processed messages");
            return;
        }
        QRadioButton *chosen = radioGroup->button(item);
        if (!chosen->isChecked() || chosen->isDown()) {
            flaw = QStringLiteral("the item is not chosen, or still down");
            return;
        }
        const qreal ratio = radioGroup->devicePixelRatioF();
        // render() draws into an image of its own, so the fresh picture does not replace what the
        // backing store shows.
        flaw = firstDifference(onScreen(radioGroup),
            render(radioGroup, ratio, QWidget::DrawWindowBackground | QWidget::DrawChildren));
    });
    model.choose(radioGroup, item);
    handlerReturned = true;
    return flaw;
}
