// The pressure chart window as a class reads it: legend, colours, placement, size and text, on the virtual
// clock.
#include "support/script.h"
#include "window/pressurechart.h"

#include "app/translations.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Event = TPressureHistory::Event;

// A session that leaves one mark of each kind, each several seconds from the next, and both pressures
// equal at full charge for a while.
const QStringList EveryMark { "start", "wait:3500", "brake:0", "wait:4000", "brake:1", "wait:4000", "brake:2",
    "wait:4000", "stop", "wait:3000" };

QTextStream &operator<<(QTextStream &out, const QColor &color)
{
    return out << color.name();
}

QChartView *viewOf(const QWidget *chart)
{
    auto *view = chart->findChild<QChartView *>();
    Q_ASSERT(view);
    return view;
}

QChart *chartOf(const QWidget *chart)
{
    return viewOf(chart)->chart();
}

QAbstractSeries *seriesNamed(const QWidget *chart, const QString &name)
{
    for (QAbstractSeries *series : chartOf(chart)->series()) {
        if (series->name() == name)
            return series;
    }
    return nullptr;
}

// The series that have an entry in the legend, in its order.
QList<QAbstractSeries *> legendSeries(const QWidget *chart)
{
    QList<QAbstractSeries *> series;
    for (QLegendMarker *marker : chartOf(chart)->legend()->markers()) {
        if (marker->isVisible())
            series << marker->series();
    }
    return series;
}

QLegendMarker *legendMarkerOf(const QWidget *chart, QAbstractSeries *series)
{
    return chartOf(chart)->legend()->markers(series).constFirst();
}

// Opens the chart and lets it lay itself out at the given size.
QWidget *openChart(TfrmMain *f, QSize size = {})
{
    f->PressureChart1->trigger();
    QWidget *chart = f->pressureChart();
    Q_ASSERT(chart);
    if (size.isValid())
        chart->resize(size);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return chart;
}

QImage drawn(const QWidget *chart)
{
    return viewOf(chart)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A rectangle of the chart (its own coordinates) in the view's pixels.
QRect inView(const QWidget *chart, const QRectF &rect)
{
    QChartView *view = viewOf(chart);
    return view->mapFromScene(chartOf(chart)->mapToScene(rect)).boundingRect();
}

// The largest 4-connected set of pixels of exactly one colour inside a region, as a mask of its bounding box.
struct Blob {
    QRect box;
    QImage mask; // Format_Mono-like: white where the colour is
    int pixels = 0;
};

Blob largestBlob(const QImage &image, const QRect &region, QColor color)
{
    const QRect area = region.intersected(image.rect());
    const QRgb wanted = color.rgb();
    std::vector<char> seen(std::size_t(image.width()) * std::size_t(image.height()), 0);
    const auto index
        = [&](int x, int y) { return std::size_t(y) * std::size_t(image.width()) + std::size_t(x); };
    Blob best;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index(x, y)] || image.pixel(x, y) != wanted)
                continue;
            std::vector<QPoint> stack { { x, y } }, members;
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                members.push_back(p);
                for (const QPoint &d : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                    const QPoint q = p + d;
                    if (area.contains(q) && !seen[index(q.x(), q.y())] && image.pixel(q) == wanted) {
                        seen[index(q.x(), q.y())] = 1;
                        stack.push_back(q);
                    }
                }
            }
            if (int(members.size()) <= best.pixels)
                continue;
            QRect box;
            for (const QPoint &p : members)
                box |= QRect(p, QSize(1, 1));
            best.box = box;
            best.pixels = int(members.size());
            best.mask = QImage(box.size(), QImage::Format_RGB32);
            best.mask.fill(Qt::black);
            for (const QPoint &p : members)
                best.mask.setPixel(p - box.topLeft(), 0xffffffff);
        }
    }
    return best;
}

// How well two shapes cover each other, at their best alignment: shared pixels over all pixels.
double overlap(const Blob &a, const Blob &b)
{
    double best = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QPoint shift
                = QPoint(dx, dy) + (a.box.center() - a.box.topLeft()) - (b.box.center() - b.box.topLeft());
            int shared = 0;
            for (int y = 0; y < b.mask.height(); ++y) {
                for (int x = 0; x < b.mask.width(); ++x) {
                    const QPoint inA = QPoint(x, y) + shift;
                    shared += b.mask.pixel(x, y) == 0xffffffff && a.mask.rect().contains(inA)
                        && a.mask.pixel(inA) == 0xffffffff;
                }
            }
            best = std::max(best, double(shared) / double(a.pixels + b.pixels - shared));
        }
    }
    return best;
}

// The colour a translucent brush shows over white.
QColor overWhite(const QColor &color)
{
    const double a = color.alphaF();
    const auto mix = [a](int c) { return int(std::lround(c * a + 255 * (1 - a))); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

bool near(QRgb pixel, const QColor &color, int tolerance)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance
        && std::abs(qGreen(pixel) - color.green()) <= tolerance
        && std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// The colour a class tells a series by: its marks' fill, its line's, or its area's fill without translucency.
QColor identifyingColor(const QAbstractSeries *series)
{
    if (auto *area = qobject_cast<const QAreaSeries *>(series)) {
        QColor color = area->brush().color();
        color.setAlpha(255);
        return color;
    }
    return static_cast<const QXYSeries *>(series)->color();
}

// Two colours a reader tells apart at a glance: different hues when both are saturated, one saturated
// and the other grey, or two greys of clearly different lightness.
bool distinguishable(const QColor &a, const QColor &b)
{
    const bool aGrey = a.hsvSaturationF() < 0.25, bGrey = b.hsvSaturationF() < 0.25;
    if (aGrey && bGrey)
        return std::abs(a.valueF() - b.valueF()) >= 0.3;
    if (aGrey != bGrey)
        return true;
    const int hueDistance = std::abs(a.hsvHue() - b.hsvHue());
    return std::min(hueDistance, 360 - hueDistance) >= 30;
}

// Every text the chart shows, with where it lies in the view.
struct ShownText {
    QString text;
    QRect box;
};

std::vector<ShownText> shownTexts(const QWidget *chart)
{
    QChartView *view = viewOf(chart);
    std::vector<ShownText> texts;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        QString text;
        if (auto *rich = dynamic_cast<QGraphicsTextItem *>(item))
            text = rich->toPlainText();
        else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            text = simple->text();
        else
            continue;
        if (text.isEmpty())
            continue;
        texts.push_back({ text, view->mapFromScene(item->sceneBoundingRect()).boundingRect() });
    }
    return texts;
}

} // namespace

class tst_Chart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }
    void cleanup() { InstallTranslations(QLocale(QLocale::English)); }

    void legendShowsTheMarksOfThePlot();
    void coloursTellTheSeriesApart();
    void bothPressuresShowWhereTheyAgree();
    void marksAndLinesLieInsideThePlot();
    void nothingIsCutAtTheSmallestSize_data();
    void nothingIsCutAtTheSmallestSize();
    void textGrowsWithTheWindow();
    void engineStopMarkedWhereTheStopFoundThePressure_data();
    void engineStopMarkedWhereTheStopFoundThePressure();
};

// ---- What the chart draws ----

void tst_Chart::legendShowsTheMarksOfThePlot()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, EveryMark);
    // Large, so that a shape's few pixels at its edge, drawn a fraction of a pixel apart, weigh little.
    const QWidget *chart = openChart(f, TPressureChart::OpeningSize * 2);
    const QImage image = drawn(chart);
    const QRect legend = inView(chart, chartOf(chart)->legend()->geometry());
    const QRect plot = inView(chart, chartOf(chart)->plotArea());
    QStringList problems;
    for (QAbstractSeries *series : legendSeries(chart)) {
        const QString name = series->name();
        if (auto *marks = qobject_cast<QScatterSeries *>(series)) {
            // The legend's mark is the plot's mark: same colour, same shape, same size.
            const Blob inLegend = largestBlob(image, legend, marks->color());
            const Blob inPlot = largestBlob(image, plot, marks->color());
            if (inPlot.pixels < 10)
                problems << name + QStringLiteral(": no mark in the plot");
            else if (overlap(inLegend, inPlot) < 0.85)
                problems << QStringLiteral(
                    "%1: the legend's mark (%2 px, %3x%4) is not the plot's (%5 px, %6x%7): %8")
                                .arg(name)
                                .arg(inLegend.pixels)
                                .arg(inLegend.box.width())
                                .arg(inLegend.box.height())
                                .arg(inPlot.pixels)
                                .arg(inPlot.box.width())
                                .arg(inPlot.box.height())
                                .arg(overlap(inLegend, inPlot));
        } else if (auto *area = qobject_cast<QAreaSeries *>(series)) {
            // An area: a patch of its fill, as the plot shows it over white.
            const QColor fill = overWhite(area->brush().color());
            const auto count = [&image, &fill](const QRect &region) {
                int pixels = 0;
                for (int y = region.top(); y <= region.bottom(); ++y) {
                    for (int x = region.left(); x <= region.right(); ++x)
                        pixels += near(image.pixel(x, y), fill, 2);
                }
                return pixels;
            };
            if (count(legend) < 16 || count(plot) < 100)
                problems << QStringLiteral("%1: %2 px of the fill in the legend, %3 px in the plot")
                                .arg(name)
                                .arg(count(legend))
                                .arg(count(plot));
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            // A line: a short stroke of the line's colour and width.
            const Blob inLegend = largestBlob(image, legend, line->color());
            const int width = line->pen().width();
            if (inLegend.box.height() > width + 1 || inLegend.box.width() < 3 * inLegend.box.height())
                problems << QStringLiteral("%1: the legend shows a %2x%3 figure for a line %4 px wide")
                                .arg(name)
                                .arg(inLegend.box.width())
                                .arg(inLegend.box.height())
                                .arg(width);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_Chart::coloursTellTheSeriesApart()
{
    SilentModel model;
    const QWidget *chart = openChart(model.frm);
    const QList<QAbstractSeries *> all = legendSeries(chart);
    QCOMPARE(all.size(), 2 + int(TPressureChart::MarkKinds));
    QStringList alike;
    for (qsizetype i = 0; i < all.size(); ++i) {
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            const QColor a = identifyingColor(all[i]), b = identifyingColor(all[j]);
            if (!distinguishable(a, b))
                alike << QStringLiteral("%1 (%2) and %3 (%4)")
                             .arg(all[i]->name(), a.name(), all[j]->name(), b.name());
        }
    }
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(QLatin1Char('\n'))));
}

// At full charge both pressures are 2500 psi. The system line lies over the accumulator's drawing, which must
// still show as its own: a part of it at least as tall as a mark, not a thin stripe on each side of the line.
void tst_Chart::bothPressuresShowWhereTheyAgree()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "start", "wait:10000" });
    const QWidget *chart = openChart(f);
    QChart *qchart = chartOf(chart);
    auto *system = seriesNamed(chart, QStringLiteral("System"));
    auto *accumulator = seriesNamed(chart, QStringLiteral("Accumulator"));
    QVERIFY(system && accumulator);
    std::vector<QColor> accColors { identifyingColor(accumulator) };
    if (auto *area = qobject_cast<QAreaSeries *>(accumulator))
        accColors.push_back(overWhite(area->brush().color()));
    const QColor systemColor = identifyingColor(system);

    const QImage image = drawn(chart);
    const QPointF at
        = viewOf(chart)->mapFromScene(qchart->mapToScene(qchart->mapToPosition(QPointF(-3, 2500), system)));
    const QRect plot = inView(chart, qchart->plotArea());
    int systemPixels = 0, accPixels = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        const QRgb pixel = image.pixel(int(at.x()), y);
        systemPixels += near(pixel, systemColor, 2);
        accPixels += std::any_of(
            accColors.begin(), accColors.end(), [pixel](const QColor &c) { return near(pixel, c, 2); });
    }
    QVERIFY2(systemPixels >= 1, qPrintable(QStringLiteral("system line: %1 px").arg(systemPixels)));
    const int markSize = int(
        static_cast<QScatterSeries *>(seriesNamed(chart, QStringLiteral("Engine started")))->markerSize());
    QVERIFY2(accPixels >= markSize,
        qPrintable(QStringLiteral("the accumulator shows %1 px in the column, a mark is %2")
                       .arg(accPixels)
                       .arg(markSize)));
}

// A mark or a line at 0 psi, or made just now, is drawn whole inside the plot, not half under an axis.
void tst_Chart::marksAndLinesLieInsideThePlot()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    for (int click = 0; click < 4; ++click)
        model.click(f->btnPushPedal);
    QCOMPARE(f->SystemPressure, 0);
    perform(model, { "wait:1000", "brake:0" }); // a mark at 0 psi, now
    const QWidget *chart = openChart(f);
    QChart *qchart = chartOf(chart);
    auto *marks = static_cast<QScatterSeries *>(seriesNamed(chart, QStringLiteral("Brake: Hard")));
    auto *system = static_cast<QXYSeries *>(seriesNamed(chart, QStringLiteral("System")));
    QVERIFY(marks && system);
    QCOMPARE(marks->count(), 1);
    const QRectF plot = qchart->plotArea();
    const QPointF mark = qchart->mapToPosition(marks->at(0), marks);
    const double half = marks->markerSize() / 2;
    QVERIFY2(mark.y() + half <= plot.bottom() && mark.x() + half <= plot.right(),
        qPrintable(QStringLiteral("mark at %1,%2 in a plot ending at %3,%4")
                       .arg(mark.x())
                       .arg(mark.y())
                       .arg(plot.right())
                       .arg(plot.bottom())));
    const QPointF line = qchart->mapToPosition(QPointF(-0.5, 0), system);
    QVERIFY(line.y() + system->pen().widthF() / 2 <= plot.bottom());
}

// ---- Size and text ----

void tst_Chart::nothingIsCutAtTheSmallestSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
}

void tst_Chart::nothingIsCutAtTheSmallestSize()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    SilentModel model;
    TfrmMain *f = model.frm;
    f->Quarter1->trigger(); // the longest time axis title
    perform(model, EveryMark);
    QWidget *chart = openChart(f);
    const QSize smallest = chart->minimumSize();
    QVERIFY2(smallest.width() > 100 && smallest.height() > 100, "the chart window has no smallest size");
    chart->resize(1, 1);
    QCOMPARE(chart->size(), smallest); // it holds there
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    const QRect visible = viewOf(chart)->viewport()->rect();
    QStringList cut;
    std::vector<ShownText> texts = shownTexts(chart);
    for (const ShownText &text : texts) {
        if (text.text.endsWith(QLatin1String("...")) || text.text.endsWith(QChar(0x2026))
            || !visible.contains(text.box))
            cut << QStringLiteral("\"%1\" at %2,%3 %4x%5")
                       .arg(text.text)
                       .arg(text.box.x())
                       .arg(text.box.y())
                       .arg(text.box.width())
                       .arg(text.box.height());
    }
    // Every series' name shows in the legend, whole.
    for (QAbstractSeries *series : legendSeries(chart)) {
        if (std::none_of(texts.begin(), texts.end(),
                [series](const ShownText &t) { return t.text == series->name(); }))
            cut << QStringLiteral("legend entry \"%1\" missing").arg(series->name());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void tst_Chart::textGrowsWithTheWindow()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, EveryMark);
    QWidget *chart = openChart(f);
    // The smallest and the largest text, by their fonts' line heights.
    const auto textHeights = [chart] {
        std::vector<double> heights;
        for (QGraphicsItem *item : viewOf(chart)->scene()->items()) {
            if (auto *rich = dynamic_cast<QGraphicsTextItem *>(item); rich && rich->isVisible())
                heights.push_back(QFontMetricsF(rich->font()).height());
            else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item);
                     simple && simple->isVisible())
                heights.push_back(QFontMetricsF(simple->font()).height());
        }
        Q_ASSERT(!heights.empty());
        return std::pair { *std::min_element(heights.begin(), heights.end()),
            *std::max_element(heights.begin(), heights.end()) };
    };
    const QSize normal = chart->size();
    const auto normalText = textHeights();
    chart->resize(normal * 2); // a projector's full screen
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const auto largeText = textHeights();
    QVERIFY2(largeText.first >= normalText.first * 1.5 && largeText.second >= normalText.second * 1.5,
        qPrintable(QStringLiteral("text %1 to %2 px at %3x%4, %5 to %6 px at twice the size")
                       .arg(normalText.first)
                       .arg(normalText.second)
                       .arg(normal.width())
                       .arg(normal.height())
                       .arg(largeText.first)
                       .arg(largeText.second)));
    // And back: the text returns to its size.
    chart->resize(normal);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(textHeights(), normalText);
}

// ---- Where the marks sit ----

void tst_Chart::engineStopMarkedWhereTheStopFoundThePressure_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("engine stopped") << "stop";
    QTest::newRow("reset") << "reset";
}

// A mark sits on the system line at the pressure the event found, before what it does to the pressure: a
// stop at full charge is marked at 2500 psi, above its bleed-down, whether the button or a reset stopped it.
void tst_Chart::engineStopMarkedWhereTheStopFoundThePressure()
{
    QFETCH(QString, how);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "start", "wait:3500" });
    if (how == QLatin1String("reset"))
        f->Reset1->trigger();
    else
        perform(model, { "stop" });
    model.clock.advance(2000);
    QCOMPARE(f->SystemPressure, 1000);
    const TPressureHistory::Mark &stop = f->PressureHistory.marks().back();
    QCOMPARE(stop.event, Event::EngineStopped);
    QCOMPARE(stop.system, 2500);
    const QWidget *chart = openChart(f);
    auto *marks = static_cast<QScatterSeries *>(seriesNamed(chart, QStringLiteral("Engine stopped")));
    QVERIFY(marks);
    QCOMPARE(marks->count(), 1);
    QCOMPARE(marks->at(0).y(), 2500.0);
}

QTEST_MAIN(tst_Chart)
#include "tst_chart.moc"
