// The pressure chart window as a class reads it: legend, colours, placement, size and text, on the virtual
// clock.
#include "chart/pressurechart.h"
#include "support/script.h"
#include "support/shownstate.h"

#include "app/translations.h"
#include "chart/pressureevents.h"
#include "support/files.h"

#include <QAbstractSeries>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

using Event = TPressureHistory::Event;

// Half the largest mark: what a mark at the plot's edge needs inside it.
constexpr double MarkRoom = 8;

// A session that leaves a mark of each kind (a fault set and cleared: two), two seconds or more apart, and
// both pressures equal at full charge for a while.
const QStringList EveryMark { "engine.start", "wait = 3500", "fault = G-valve stuck open", "wait = 2000",
    "fault = None", "wait = 2000", "brake = Hard", "wait = 4000", "brake = Soft", "wait = 4000",
    "brake = Off", "wait = 4000", "engine.stop", "wait = 20000", "brakes.push30", "wait = 1500" };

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

TPressureChart *openChartWindow(TfrmMain *f)
{
    auto *chart = qobject_cast<TPressureChart *>(openChart(f));
    Q_ASSERT(chart);
    return chart;
}

// A point of the chart's plot (seconds before now, pressure in the chart's unit) in the view's viewport.
QPoint viewportPointOf(const TPressureChart *chart, QPointF value)
{
    QChart *qchart = chart->chartView()->chart();
    const QPointF inChart = qchart->mapToPosition(value, chart->systemSeries());
    return chart->chartView()->mapFromScene(qchart->mapToScene(inChart));
}

// The viewport's x of a value before it is rounded to a whole pixel.
double viewportXOf(const TPressureChart *chart, QPointF value)
{
    QChart *qchart = chart->chartView()->chart();
    const QPointF inScene = qchart->mapToScene(qchart->mapToPosition(value, chart->systemSeries()));
    return chart->chartView()->viewportTransform().map(inScene).x();
}

void moveMouse(QWidget *widget, QPoint pos)
{
    QMouseEvent move(
        QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// What a save through Ctrl+S wrote, with the message it showed, if any; the file dialog answers with path.
struct SaveOutcome {
    QString message;
    int asked = 0;
};

SaveOutcome saveWithCtrlS(Model &model, TPressureChart *chart, const TPressureChart::FileChoice &file)
{
    SaveOutcome outcome;
    chart->AskFileName = [&outcome, file](const QString &suggested) {
        ++outcome.asked;
        Q_ASSERT(suggested.endsWith(QLatin1String(".png")));
        return file;
    };
    model.clock.scheduleAfter(0, [&outcome] {
        if (QMessageBox *box = openMessageBox()) {
            outcome.message = box->text();
            box->accept();
        }
    });
    QApplication::setActiveWindow(chart);
    QTest::keyClick(chart, Qt::Key_S, Qt::ControlModifier);
    model.clock.advance(0);
    return outcome;
}

// The samples and marks a saved CSV table holds, read back with the moment of saving; the problems found.
struct ReadBack {
    std::vector<TPressureHistory::Sample> samples;
    std::vector<TPressureHistory::Mark> marks;
    QStringList problems;
};

ReadBack readCsv(const QByteArray &csv, quint32 savedAtMs)
{
    ReadBack read;
    QList<QByteArray> lines = csv.split('\n');
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        read.problems << QStringLiteral("the table does not end with a line break");
    if (lines.isEmpty()
        || lines.takeFirst() != "\"Model time (s, 0 = saved)\",Accumulator (psi),System (psi),Event")
        read.problems << QStringLiteral("the header line differs");
    static const QRegularExpression time(QStringLiteral("^-?[0-9]+\\.[0-9]{3}$"));
    std::int64_t previousAge = std::numeric_limits<std::int64_t>::max();
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() != 4 || !time.match(QString::fromLatin1(fields[0])).hasMatch()) {
            read.problems << QStringLiteral("row \"%1\"").arg(QString::fromUtf8(line));
            continue;
        }
        const std::int64_t ageMs = -std::llround(fields[0].toDouble() * 1000);
        if (ageMs > previousAge)
            read.problems << QStringLiteral("row \"%1\" out of time order").arg(QString::fromUtf8(line));
        previousAge = ageMs;
        const quint32 atMs = savedAtMs - quint32(ageMs);
        const std::int32_t acc = fields[1].toInt(), system = fields[2].toInt();
        if (fields[3].isEmpty()) {
            read.samples.push_back({ atMs, acc, system });
            continue;
        }
        bool named = false;
        for (int event = 0; event < int(TPressureChart::MarkKinds); ++event) {
            if (PressureEventName(Event(event)) == QString::fromUtf8(fields[3])) {
                read.marks.push_back({ atMs, Event(event), acc, system });
                named = true;
            }
        }
        if (!named)
            read.problems << QStringLiteral("unknown event in \"%1\"").arg(QString::fromUtf8(line));
    }
    return read;
}

// A small filesystem that the test fills up, mounted over a scratch folder where the system lets the test
// mount one (as root, outside a container that forbids it).
class FullDisk {
public:
    FullDisk()
    {
        mounted_ = folder_.isValid()
            && ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, "size=128k") == 0;
    }
    ~FullDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString filePath(const QString &name) const { return folder_.filePath(name); }
    QString path() const { return folder_.path(); }
    // Writes a file of filler until the disk refuses more.
    bool fill()
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'x');
        while (filler.write(block) > 0) { }
        return filler.error() != QFileDevice::NoError; // a full disk is a resource error
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// Every entry of a folder, to see that a failed save left nothing behind.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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
    void numbersReadInTheLanguage_data();
    void numbersReadInTheLanguage();
    void textGrowsWithTheWindow();
    void engineStopMarkedWhereTheStopFoundThePressure_data();
    void engineStopMarkedWhereTheStopFoundThePressure();
    void axisFollowsPressuresFarBelowZero();

    void timeAxisSaysWhichTimeItCounts_data();
    void timeAxisSaysWhichTimeItCounts();
    void pausedChartStandsStillAndStepsWithTheModel();
    void stepMovesTheChartByTheModelTimeItTakes_data();
    void stepMovesTheChartByTheModelTimeItTakes();

    void chartShowsWhatTheGaugesShow_data();
    void chartShowsWhatTheGaugesShow();
    void savedTableReadsBackAsTheHistory_data();
    void savedTableReadsBackAsTheHistory();
    void savedTableStartsWhereTheChartDoes();
    void savedTableIsInTheChartsUnit();
    void savedPictureIsTheChartAsDrawn_data();
    void savedPictureIsTheChartAsDrawn();
    void failedSaveSaysSoAndLeavesNothing_data();
    void failedSaveSaysSoAndLeavesNothing();
    void fullDiskFailsTheSaveAndKeepsTheFile_data();
    void fullDiskFailsTheSaveAndKeepsTheFile();
    void failingDeviceFailsTheSave_data();
    void failingDeviceFailsTheSave();
    void fileDialogAsksAboutTheFileItWrites_data();
    void fileDialogAsksAboutTheFileItWrites();

    void pointingReadsTheNearestSample_data();
    void pointingReadsTheNearestSample();
    void marksStandApartAndNameThemselves_data();
    void marksStandApartAndNameThemselves();
    void spanShowsTheLastSeconds_data();
    void spanShowsTheLastSeconds();
    void pushesOfTheBrakesAreMarked();
    void onePassIsOneSample_data();
    void onePassIsOneSample();
    void chartLeavesTheHistoryAsItFoundIt();
    void barIsTheChartsUnitOnly();
    void screenReaderReadsTheChart();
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
    perform(model, { "engine.start", "wait = 10000" });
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
    perform(model, { "wait = 1000", "brake = Hard" }); // a mark at 0 psi, now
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

void tst_Chart::numbersReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("accumulator"); // 1000 psi in bar, as the events table shows it
    QTest::newRow("English") << "en"
                             << "68.9";
    QTest::newRow("German") << "de"
                            << "68,9";
    QTest::newRow("Spanish") << "es"
                             << "68,9";
}

// Every number the chart shows is written with the decimal mark of the language in use, whatever the system's
// number format (the suites run with an English one).
void tst_Chart::numbersReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, accumulator);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 1000" });
    auto *chart = qobject_cast<TPressureChart *>(openChart(f));
    QVERIFY(chart);
    chart->setUnit(PressureUnit::Bar);
    const QAbstractItemModel *events = chart->eventTable()->model();
    QVERIFY(events->rowCount() >= 1);
    QCOMPARE(events->index(0, TPressureEventTable::AccColumn).data().toString(), accumulator);
    const QRegularExpression decimal(QStringLiteral("[0-9]")
        + QRegularExpression::escape(accumulator.mid(2, 1)) + QStringLiteral("[0-9]"));
    const QString time = events->index(0, TPressureEventTable::TimeColumn).data().toString();
    QVERIFY2(time.contains(decimal), qPrintable(time));
    const QString reading = chart->reading()->text();
    QVERIFY2(reading.contains(decimal), qPrintable(reading));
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
    QTest::newRow("engine stopped") << "engine.stop";
    QTest::newRow("reset") << "reset";
}

// A mark sits on the system line at the pressure the event found, before what it does to the pressure: a
// stop at full charge is marked at 2500 psi, above its bleed-down, whether the button or a reset stopped it.
void tst_Chart::engineStopMarkedWhereTheStopFoundThePressure()
{
    QFETCH(QString, how);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 3500" });
    if (how == QLatin1String("reset"))
        f->Reset1->trigger();
    else
        perform(model, { "engine.stop" });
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

// Each step of the pressure axis below zero changes the width of its labels and so the plot's. The chart
// settles on ranges that hold every pressure with room for a mark, also when it opens onto a history below
// zero and the engine stops before it was ever laid out (the axes and the series once pulled the range to
// and fro there until the stack overflowed).
void tst_Chart::axisFollowsPressuresFarBelowZero()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    model.click(f->btnPushPedal);
    model.click(f->btnPushPedal);
    perform(model, { "engine.start", "brake = Hard" });
    QCOMPARE(f->SystemPressure, -100);
    f->PressureChart1->trigger();
    auto *chart = qobject_cast<TPressureChart *>(f->pressureChart());
    QVERIFY(chart);
    QCoreApplication::sendPostedEvents();
    perform(model, { "engine.stop", "wait = 100", "engine.start", "wait = 3000" });
    for (int application = 0; application < 16 && f->SystemPressure > -3100; ++application)
        perform(model, { application % 2 ? "brake = Soft" : "brake = Hard" });
    perform(model, { "wait = 200" }); // a pump tick shows the drops on the gauges, and so on the chart
    QVERIFY(f->SystemPressure <= -3000);
    QCOMPARE(f->lblSystemPressure->text().toInt(), f->SystemPressure);
    QCoreApplication::processEvents();
    const QRectF plot = chartOf(chart)->plotArea();
    const QPointF lowest
        = chartOf(chart)->mapToPosition(QPointF(-0.1, f->SystemPressure), chart->systemSeries());
    QVERIFY2(lowest.y() + MarkRoom <= plot.bottom() + 0.5
            && chart->pressureAxis()->min() > f->SystemPressure - 750,
        qPrintable(QStringLiteral("%1 psi on an axis from %2")
                       .arg(f->SystemPressure)
                       .arg(chart->pressureAxis()->min())));
}

// ---- Which time ----

void tst_Chart::timeAxisSaysWhichTimeItCounts_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("title");
    QTest::newRow("Normal") << "Normal1"
                            << "Model time in seconds (0 = now)";
    QTest::newRow("Half") << "Half1"
                          << "Model time in seconds (0 = now)\nHalf speed: 1 model second = 2 s";
    QTest::newRow("Quarter") << "Quarter1"
                             << "Model time in seconds (0 = now)\nQuarter speed: 1 model second = 4 s";
}

// The axis counts model time, which runs slower than the wall clock at Half and Quarter speed, and says so
// from the moment the speed is chosen, whether the chart was open then or opens later, and whoever chose it.
void tst_Chart::timeAxisSaysWhichTimeItCounts()
{
    QFETCH(QString, speed);
    QFETCH(QString, title);
    SilentModel model;
    TfrmMain *f = model.frm;
    f->Half1->trigger();
    TPressureChart *chart = openChartWindow(f);
    const auto shownTitle = [&chart] {
        QTextDocument shown;
        shown.setHtml(chart->timeAxis()->titleText());
        return shown.toPlainText();
    };
    f->findChild<QAction *>(speed)->trigger();
    QCOMPARE(shownTitle(), title);
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chart = openChartWindow(f);
    QCOMPARE(shownTitle(), title);
    // The axis follows the clock, whoever sets its speed.
    const int chosen = model.clock.slowdown();
    model.clock.setSlowdown(chosen == 1 ? 2 : 1);
    QVERIFY(shownTitle() != title);
    model.clock.setSlowdown(chosen);
    QCOMPARE(shownTitle(), title);
}

// Paused, the chart stands still, its time axis too; each step is one change of the model, which the chart
// shows at once: its own scrolling never takes a step for itself.
void tst_Chart::pausedChartStandsStillAndStepsWithTheModel()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    TPressureChart *chart = openChartWindow(f);
    perform(model, { "engine.start", "gear = D/R", "wait = 400" }); // slow levelling: only the build-up ticks
    f->Pause1->trigger();
    const QList<QPointF> paused = chart->systemSeries()->points();
    model.clock.advance(60'000);
    QCOMPARE(chart->systemSeries()->points(), paused);
    for (int step = 0; step < 6; ++step) {
        const int pressure = f->AccPressure;
        const qint64 modelUs = model.clock.modelNowUs();
        const double oldest = chart->systemSeries()->points().front().x();
        f->Step1->trigger();
        QCOMPARE(model.clock.modelNowUs() - modelUs, 200'000); // one tick of the build-up
        QCOMPARE(f->AccPressure, pressure + 100);
        QCOMPARE(chart->systemSeries()->points().back(), QPointF(0, f->SystemPressure));
        QVERIFY(qAbs(chart->systemSeries()->points().front().x() - (oldest - 0.2)) < 1e-9);
    }
}

void tst_Chart::stepMovesTheChartByTheModelTimeItTakes_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::newRow("engine stopped: nothing runs, so a step takes no time") << QStringList {};
    QTest::newRow("full pressure: the pressures stand while the time runs")
        << QStringList { "engine.start", "wait = 10000" };
}

// A step moves the chart by the model time it took, also where no pressure changed; the chart's own
// scrolling is no step of the model's, so a still model takes none.
void tst_Chart::stepMovesTheChartByTheModelTimeItTakes()
{
    QFETCH(QStringList, before);
    SilentModel model;
    TfrmMain *f = model.frm;
    TPressureChart *chart = openChartWindow(f);
    perform(model, before);
    f->Pause1->trigger();
    const int acc = f->AccPressure;
    for (int step = 0; step < 3; ++step) {
        const qint64 modelUs = model.clock.modelNowUs();
        const double oldest = chart->systemSeries()->points().front().x();
        f->Step1->trigger();
        const double took = double(model.clock.modelNowUs() - modelUs) / 1e6;
        QCOMPARE(took > 0, f->EngineRunning);
        QVERIFY(qAbs(chart->systemSeries()->points().front().x() - (oldest - took)) < 1e-9);
    }
    QCOMPARE(f->AccPressure, acc);
}

void tst_Chart::chartShowsWhatTheGaugesShow_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("chosen running") << false;
    QTest::newRow("chosen paused, walked with F6") << true;
}

// "Hard" with the engine running lowers both pressures at once; the gauges show it with the next pump tick,
// and so does the chart, whose latest sample is the gauges' at every moment. Chosen while paused, nothing
// moves until a step, and the steps walk the application.
void tst_Chart::chartShowsWhatTheGaugesShow()
{
    QFETCH(bool, paused);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 1850" }); // 1900 psi
    TPressureChart *chart = openChartWindow(f);
    const auto agree = [&] {
        const QPointF acc = chart->accSeries()->points().back(),
                      system = chart->systemSeries()->points().back();
        return acc.y() == f->lblAccumulatorPressure->text().toInt()
            && system.y() == f->lblSystemPressure->text().toInt();
    };
    QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("1900"));
    int disagreements = 0;
    QList<bool> moved; // by each step
    const QStringList before = shownPicture(model);
    QStringList previous;
    if (paused) {
        f->Pause1->trigger();
        // Each step's change shows once the handler it lets go on has held again, at the next action.
        for (int step = 0; step < 10; ++step) {
            model.clock.scheduleAfter(1 + step, [&, f, step] {
                disagreements += !agree();
                if (step > 0)
                    moved << (shownPicture(model) != previous);
                previous = shownPicture(model);
                f->Step1->trigger();
            });
        }
        model.clock.scheduleAfter(0, [&] {
            disagreements += !agree();
            QCOMPARE(shownPicture(model), before); // the pedal shows; nothing of the application moves
            QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("1900"));
        });
        model.clock.scheduleAfter(20, [f] { f->Pause1->trigger(); });
    }
    perform(model, { "brake = Hard" });
    disagreements += !agree();
    model.clock.advance(paused ? 20 : 0);
    int lowestShown = f->lblAccumulatorPressure->text().toInt();
    for (int tick = 0; tick < 20; ++tick) {
        model.clock.advance(50);
        disagreements += !agree();
        lowestShown = std::min(lowestShown, f->lblAccumulatorPressure->text().toInt());
    }
    QCOMPARE(disagreements, 0);
    QCOMPARE(lowestShown, 1500); // the drop of 500 showed with the pump tick's 100
    if (paused)
        QCOMPARE(moved.mid(0, 6), QList<bool>(6, true)); // the application's six steps
    QCOMPARE(model.clock.pausesEndedByDefault(), 0);
}

// ---- Saving ----

void tst_Chart::savedTableReadsBackAsTheHistory_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint32>("tickBase");
    QTest::newRow("English") << QLocale(QLocale::English) << quint32(0);
    // A decimal comma in the user's language, and a minute across the wrap of the tick count.
    QTest::newRow("German, across the wrap") << QLocale(QLocale::German) << quint32(0xFFFFFFFFu - 20'000);
}

void tst_Chart::savedTableReadsBackAsTheHistory()
{
    QFETCH(QLocale, locale);
    QFETCH(quint32, tickBase);
    QLocale::setDefault(locale);
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English)); });
    Model model(true, tickBase);
    TfrmMain *f = model.frm;
    f->MediaPlayer1.Close();
    perform(model, EveryMark);
    perform(model, { "engine.start", "wait = 2000", "brake = Hard", "wait = 100" });
    f->Reset1->trigger(); // a mark and a sample at the same moment
    model.clock.advance(700);
    TPressureChart *chart = openChartWindow(f);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pressures.csv"));
    const SaveOutcome outcome = saveWithCtrlS(model, chart, path);
    QCOMPARE(outcome.asked, 1);
    QCOMPARE(outcome.message, QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ReadBack read = readCsv(file.readAll(), tk::GetTickCount());
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(QLatin1Char('\n'))));
    const TPressureHistory &history = f->PressureHistory;
    // The samples, and a last row at the moment of saving with the pressures that hold then.
    std::vector expected(history.samples().begin(), history.samples().end());
    expected.push_back({ tk::GetTickCount(), expected.back().acc, expected.back().system });
    QCOMPARE(read.samples, expected);
    QCOMPARE(read.marks, std::vector(history.marks().begin(), history.marks().end()));
    QCOMPARE(read.marks.size(), std::size_t(11));
    QCOMPARE(entriesOf(folder.path()), QStringList { "pressures.csv" });
}

// The sample that holds at the minute's start, however old, is written where the chart draws it: at -60 s.
void tst_Chart::savedTableStartsWhereTheChartDoes()
{
    SilentModel model;
    perform(model, { "engine.start", "wait = 3500", "wait = 70000" }); // full since 3 s: no sample since
    TPressureChart *chart = openChartWindow(model.frm);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pressures.csv"));
    QCOMPARE(saveWithCtrlS(model, chart, path).message, QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[1], QByteArray("-60.000,2500,2500,"));
    QCOMPARE(lines[lines.size() - 2], QByteArray("0.000,2500,2500,")); // the moment of saving
    QCOMPARE(chart->accSeries()->points().constFirst(), QPointF(-60, 2500));
}

// In bar, the table's pressure columns are in bar too, as the header says, to the thousandth and with '.' in
// every language.
void tst_Chart::savedTableIsInTheChartsUnit()
{
    QCOMPARE(InstallTranslations(QLocale(QStringLiteral("de"))), QStringLiteral("de"));
    SilentModel model;
    TPressureChart *chart = openChartWindow(model.frm);
    chart->setUnit(PressureUnit::Bar);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pressures.csv"));
    QCOMPARE(saveWithCtrlS(model, chart, path).message, QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.size() >= 3);
    QVERIFY2(lines[0].contains("(bar)") && !lines[0].contains("psi"), lines[0].constData());
    QCOMPARE(lines[1], QByteArray("0.000,68.947,68.947,")); // 1000 psi at start, saved at once
}

void tst_Chart::savedPictureIsTheChartAsDrawn_data()
{
    QTest::addColumn<bool>("eventsShown");
    QTest::addColumn<bool>("atQuarterSpeed");
    QTest::newRow("chart shown") << false << false;
    QTest::newRow("events shown") << true << false;
    // The history may have run at several speeds: the picture says nothing of the one chosen now, and is
    // the chart as drawn at normal speed.
    QTest::newRow("saved at Quarter speed") << false << true;
}

void tst_Chart::savedPictureIsTheChartAsDrawn()
{
    QFETCH(bool, eventsShown);
    QFETCH(bool, atQuarterSpeed);
    SilentModel model;
    perform(model, EveryMark);
    TPressureChart *chart = openChartWindow(model.frm);
    const QImage asDrawn = chart->chartView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (atQuarterSpeed) {
        model.frm->Quarter1->trigger();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(chart->chartView()->grab().toImage().convertToFormat(QImage::Format_RGB32) != asDrawn);
    }
    if (eventsShown)
        chart->findChild<QTabWidget *>()->setCurrentWidget(chart->eventTable());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    QCOMPARE(saveWithCtrlS(model, chart, path).message, QString());
    const QImage saved(path);
    QCOMPARE(saved.size(), asDrawn.size());
    QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == asDrawn);
    if (atQuarterSpeed) { // and the window goes on showing the speed
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(chart->timeAxis()->titleText().contains(QLatin1String("Quarter speed")));
    }
}

void tst_Chart::failedSaveSaysSoAndLeavesNothing_data()
{
    QTest::addColumn<QString>("name"); // within a scratch folder, or absolute
    QTest::addColumn<bool>("failure");
    QTest::newRow("folder is a file") << "notes.txt/chart.csv" << true;
    QTest::newRow("folder is missing") << "missing/chart.png" << true;
    QTest::newRow("name is a folder") << "taken.png" << true;
    // Nobody may create a file there, not even root, as the tests may run.
    QTest::newRow("folder refuses files") << "/proc/chart.csv" << true;
    QTest::newRow("dialog cancelled") << "" << false;
}

void tst_Chart::failedSaveSaysSoAndLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, failure);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(QStringLiteral("notes.txt")), "a file"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
    const QStringList before = entriesOf(folder.path());
    const QString path = name.isEmpty() || QDir::isAbsolutePath(name) ? name : folder.filePath(name);
    SilentModel model;
    perform(model, { "engine.start", "wait = 1000" });
    TPressureChart *chart = openChartWindow(model.frm);
    const SaveOutcome outcome = saveWithCtrlS(model, chart, path);
    QCOMPARE(outcome.asked, 1);
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);
    if (failure) {
        QVERIFY2(outcome.message.startsWith(QStringLiteral("The pressure chart could not be saved as %1.")
                                                .arg(QDir::toNativeSeparators(path))),
            qPrintable(outcome.message));
        QVERIFY(!QFileInfo(path).isFile());
    } else {
        QCOMPARE(outcome.message, QString());
    }
    QCOMPARE(entriesOf(folder.path()), before);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken.png"))).isDir());
}

void tst_Chart::fullDiskFailsTheSaveAndKeepsTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replacing"); // a good file of that name is there before
    QTest::newRow("table over a good table") << "keep.csv" << true;
    QTest::newRow("table under a new name") << "new.csv" << false;
    QTest::newRow("picture over a good picture") << "keep.png" << true;
    QTest::newRow("picture under a new name") << "new.png" << false;
}

// The disk fills while the file is written: the save says so with the system's reason, a file it was to
// replace keeps every byte, and nothing else is left behind.
void tst_Chart::fullDiskFailsTheSaveAndKeepsTheFile()
{
    QFETCH(QString, name);
    QFETCH(bool, replacing);
    FullDisk disk;
    if (!disk.mounted())
        QSKIP("the test may not mount a small filesystem here");
    const QByteArray good = "the good file's bytes\n";
    const QString path = disk.filePath(name);
    if (replacing)
        QVERIFY(writeFile(path, good));
    QVERIFY(disk.fill());
    const QStringList before = entriesOf(disk.path());

    SilentModel model;
    perform(model, EveryMark);
    TPressureChart *chart = openChartWindow(model.frm);
    const SaveOutcome outcome = saveWithCtrlS(model, chart, path);
    QVERIFY2(outcome.message.startsWith(QStringLiteral("The pressure chart could not be saved as %1.")
                                            .arg(QDir::toNativeSeparators(path))),
        qPrintable(outcome.message));
    QVERIFY2(
        outcome.message.endsWith(QStringLiteral("No space left on device")), qPrintable(outcome.message));
    QCOMPARE(entriesOf(disk.path()), before);
    if (replacing) {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), good);
    }
}

void tst_Chart::failingDeviceFailsTheSave_data()
{
    QTest::addColumn<bool>("csv");
    QTest::newRow("table") << true;
    QTest::newRow("picture") << false;
}

// A device that fails every write: the save reports the device's reason, and the device stays a device (a
// temporary file renamed over it would have replaced it with a plain file).
void tst_Chart::failingDeviceFailsTheSave()
{
    QFETCH(bool, csv);
    const QString device = QStringLiteral("/dev/full");
    struct stat status { };
    if (::stat("/dev/full", &status) != 0 || !S_ISCHR(status.st_mode))
        QSKIP("this system has no /dev/full");
    SilentModel model;
    perform(model, { "engine.start", "wait = 1000" });
    TPressureChart *chart = openChartWindow(model.frm);
    const SaveOutcome outcome = saveWithCtrlS(model, chart, { device, csv });
    QVERIFY2(
        outcome.message.endsWith(QStringLiteral("No space left on device")), qPrintable(outcome.message));
    QVERIFY(::stat("/dev/full", &status) == 0 && S_ISCHR(status.st_mode));
}

void tst_Chart::fileDialogAsksAboutTheFileItWrites_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("csvType"); // the type chosen in the dialog; PNG is offered first
    QTest::addColumn<QString>("existing"); // a file there before, with other contents
    QTest::addColumn<bool>("replace"); // the answer to the question, if one is asked
    QTest::addColumn<QString>("written"); // the file written, or empty
    QTest::addColumn<bool>("writtenAsCsv");

    QTest::newRow("a bare name, table: asks about the .csv, kept")
        << "victim" << true << "victim.csv" << false << "" << false;
    QTest::newRow("a bare name, table: asks about the .csv, replaced")
        << "victim" << true << "victim.csv" << true << "victim.csv" << true;
    QTest::newRow("a bare name, picture, nothing there: asks nothing")
        << "fresh" << false << "" << false << "fresh.png" << false;
    QTest::newRow("a bare name, picture: the .csv of that name is no concern")
        << "victim" << false << "victim.csv" << false << "victim.png" << false;
    QTest::newRow("another ending keeps it, in the chosen type")
        << "notes.txt" << true << "notes.txt" << true << "notes.txt" << true;
    QTest::newRow("the name's ending wins over the type")
        << "victim.csv" << false << "victim.csv" << true << "victim.csv" << true;
}

// The real file dialog, worked as a user does: the name typed, the type chosen, Enter, and the dialog's own
// question answered. It asks about the very file that is then written, and nothing else is written.
void tst_Chart::fileDialogAsksAboutTheFileItWrites()
{
    QFETCH(QString, typed);
    QFETCH(bool, csvType);
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    QFETCH(bool, writtenAsCsv);
    QTemporaryDir folder;
    const QByteArray other = "other contents\n";
    if (!existing.isEmpty())
        QVERIFY(writeFile(folder.filePath(existing), other));
    QStringList expectedEntries = entriesOf(folder.path());
    if (!written.isEmpty() && !expectedEntries.contains(written)) {
        expectedEntries << written;
        expectedEntries.sort();
    }

    SilentModel model;
    perform(model, { "engine.start", "wait = 1000" });
    TPressureChart *chart = openChartWindow(model.frm);
    // The dialog opens in the scratch folder.
    chart->AskFileName = [ask = chart->AskFileName, &folder](const QString &suggested) {
        return ask(QDir(folder.path()).filePath(QFileInfo(suggested).fileName()));
    };
    QString question;
    bool dialogFound = false;
    model.clock.scheduleAfter(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogFound = true;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(name && types);
        if (csvType)
            QTest::keyClick(types, Qt::Key_Down);
        name->clear();
        QTest::keyClicks(name, typed);
        // The dialog's question runs a loop of its own, where the model's clock does not reach.
        QTimer answer;
        answer.setSingleShot(true);
        answer.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        answer.start(0);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject(); // the answer "No" leaves the dialog open
    });
    QApplication::setActiveWindow(chart);
    chart->Save();
    model.clock.advance(0);
    QVERIFY(dialogFound);
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);
    if (existing.isEmpty() || (!written.isEmpty() && written != existing)) {
        QCOMPARE(question, QString());
    } else {
        QVERIFY2(question.startsWith(existing + QStringLiteral(" already exists.")), qPrintable(question));
    }
    QCOMPARE(entriesOf(folder.path()), expectedEntries);
    if (!existing.isEmpty() && existing != written) {
        QFile kept(folder.filePath(existing));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), other);
    }
    if (!written.isEmpty()) {
        QFile file(folder.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.startsWith("\"Model time"), writtenAsCsv);
        QCOMPARE(bytes.startsWith("\x89PNG"), !writtenAsCsv);
    }
}

// ---- Reading the chart ----

void tst_Chart::pointingReadsTheNearestSample_data()
{
    QTest::addColumn<QPointF>("at"); // seconds before now, psi; a time before -60 points outside the plot
    // The pointer goes to the first whole pixel right of the point, which lies halfway between two samples.
    QTest::addColumn<bool>("justRightOfIt");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("reading");
    // Samples every 0.2 s from -9.8 s (1100 psi) to -7.0 s (2500 psi), then nothing new.
    QTest::newRow("on a sample") << QPointF(-8.0, 2000) << false << false
                                 << "-8.0 s: accumulator 2000 psi, system 2000 psi";
    QTest::newRow("nearer the later sample")
        << QPointF(-9.5, 1500) << true << false << "-9.4 s: accumulator 1300 psi, system 1300 psi";
    QTest::newRow("after the last sample")
        << QPointF(-3.0, 0) << false << false << "-7.0 s: accumulator 2500 psi, system 2500 psi";
    QTest::newRow("in bar") << QPointF(-8.0, 2000) << false << true
                            << "-8.0 s: accumulator 137.9 bar, system 137.9 bar";
    QTest::newRow("outside the plot")
        << QPointF(-70, 1000) << false << false << "Now: accumulator 2500 psi, system 2500 psi";
}

void tst_Chart::pointingReadsTheNearestSample()
{
    QFETCH(QPointF, at);
    QFETCH(bool, justRightOfIt);
    QFETCH(bool, bar);
    QFETCH(QString, reading);
    SilentModel model;
    perform(model, { "engine.start", "wait = 3000" });
    model.clock.advance(7000 - model.clock.now() % 200); // the next tick lands exactly 7 s after the last
    TPressureChart *chart = openChartWindow(model.frm);
    if (bar)
        chart->setUnit(PressureUnit::Bar);
    const QPointF value(at.x(), inUnit(at.y(), chart->unit()));
    QPoint pointer = viewportPointOf(chart, value);
    if (justRightOfIt)
        pointer.setX(int(std::floor(viewportXOf(chart, value))) + 1);
    moveMouse(chart->chartView()->viewport(), pointer);
    QCOMPARE(chart->reading()->text(), reading);
    // The mouse leaves: the line reads the latest pressures again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart->chartView()->viewport(), &leave);
    QVERIFY(chart->reading()->text().startsWith(QLatin1String("Now: ")));
}

void tst_Chart::marksStandApartAndNameThemselves_data()
{
    QTest::addColumn<bool>("quarterSpeed");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("thenPause");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("Hard, a fault and Off at one paused moment")
        << false << QStringList { "engine.start", "wait = 5000" } << true
        << QStringList { "brake = Hard", "fault = G-valve stuck open", "brake = Off" };
    QTest::newRow("Hard, Off and the stop a real second apart at Quarter speed")
        << true
        << QStringList { "engine.start", "wait = 40000", "brake = Hard", "wait = 1000", "brake = Off",
               "wait = 1000", "engine.stop", "wait = 1000", "engine.start", "wait = 1000" }
        << false << QStringList {};
    QTest::newRow("the engine started with a fault")
        << false << QStringList { "fault = G-valve stuck open", "engine.start", "wait = 3000" } << false
        << QStringList {};
}

// Marks made close together are stacked on the chart so that none covers another; each one, pointed at, reads
// as its event with the pressures it found.
void tst_Chart::marksStandApartAndNameThemselves()
{
    QFETCH(bool, quarterSpeed);
    QFETCH(QStringList, before);
    QFETCH(bool, thenPause);
    QFETCH(QStringList, after);
    SilentModel model;
    TfrmMain *f = model.frm;
    if (quarterSpeed)
        f->Quarter1->trigger();
    perform(model, before);
    if (thenPause)
        f->Pause1->trigger();
    perform(model, after);
    TPressureChart *chart = openChartWindow(f);
    QChart *qchart = chart->chartView()->chart();

    struct Drawn {
        Event event;
        QPointF value;
        QPointF centre;
    };
    std::vector<Drawn> drawn;
    double largest = 0;
    for (std::size_t kind = 0; kind < TPressureChart::MarkKinds; ++kind) {
        QScatterSeries *series = chart->markSeries(kind);
        largest = std::max(largest, series->markerSize());
        for (const QPointF &value : series->points())
            drawn.push_back({ Event(kind), value, qchart->mapToPosition(value, series) });
    }
    QCOMPARE(drawn.size(), f->PressureHistory.marks().size());
    QVERIFY(drawn.size() >= 2);
    QStringList problems;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!qchart->plotArea().contains(drawn[i].centre))
            problems << QStringLiteral("%1 outside the plot").arg(PressureEventName(drawn[i].event));
        for (std::size_t j = 0; j < i; ++j) {
            const QPointF apart = drawn[i].centre - drawn[j].centre;
            if (std::max(std::abs(apart.x()), std::abs(apart.y())) < largest)
                problems << QStringLiteral("%1 covers %2")
                                .arg(PressureEventName(drawn[i].event), PressureEventName(drawn[j].event));
        }
        moveMouse(chart->chartView()->viewport(), viewportPointOf(chart, drawn[i].value));
        const QString reading = chart->reading()->text();
        if (!reading.startsWith(PressureEventName(drawn[i].event) + QStringLiteral(" at ")))
            problems << QStringLiteral("pointed at %1, the line reads \"%2\"")
                            .arg(PressureEventName(drawn[i].event), reading);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_Chart::spanShowsTheLastSeconds_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("title");
    QTest::newRow("10 s") << 10 << "Pressures over the last 10 seconds";
    QTest::newRow("30 s") << 30 << "Pressures over the last 30 seconds";
    QTest::newRow("60 s") << 60 << "Pressures over the last minute";
}

// The span is chosen in its box: the time axis, the lines and the marks show that many seconds of model time
// back from now, and the next chart opens with the same span.
void tst_Chart::spanShowsTheLastSeconds()
{
    QFETCH(int, span);
    QFETCH(QString, title);
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "wait = 45000" });
    perform(model, EveryMark);
    TPressureChart *chart = openChartWindow(f);
    QComboBox *box = chart->spanChoice();
    box->setFocus();
    for (int presses = 0; box->currentData().toInt() != span && presses < 3; ++presses)
        QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(chart->spanSeconds(), span);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QCOMPARE(chart->chartView()->chart()->title(), title);
    const QValueAxis *time = chart->timeAxis();
    QVERIFY2(time->min() <= -span && time->min() > -span * 1.05, qPrintable(QString::number(time->min())));
    QVERIFY2(time->max() >= 0 && time->max() < span * 0.05, qPrintable(QString::number(time->max())));
    QCOMPARE(chart->systemSeries()->points().constFirst().x(), double(-span));

    const quint32 now = tk::GetTickCount();
    const auto &marks = f->PressureHistory.marks();
    const auto inSpan = std::count_if(marks.begin(), marks.end(), [&](const TPressureHistory::Mark &m) {
        return TPressureHistory::age(m.atMs, now) <= quint32(span) * 1000;
    });
    qsizetype drawn = 0;
    for (std::size_t kind = 0; kind < TPressureChart::MarkKinds; ++kind) {
        drawn += chart->markSeries(kind)->count();
        for (const QPointF &mark : chart->markSeries(kind)->points())
            QVERIFY(mark.x() >= -span && mark.x() <= 0);
    }
    QCOMPARE(drawn, qsizetype(inSpan));
    QVERIFY(inSpan > 0);
    if (span < 60)
        QVERIFY(inSpan < qsizetype(marks.size()));

    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chart = openChartWindow(f);
    QCOMPARE(chart->spanSeconds(), span);
    QCOMPARE(chart->spanChoice()->currentData().toInt(), span);
}

// Each push of the brakes with the engine stopped that lowers a pressure is marked with the pressures it
// found; a push that finds both at their floor is not.
void tst_Chart::pushesOfTheBrakesAreMarked()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 20000", "engine.stop", "wait = 20000" });
    std::vector<TPressureHistory::Mark> expected;
    for (int push = 0; push < 6; ++push) {
        if (f->AccPressure > f->Faults.staticPressure() || f->SystemPressure > 0)
            expected.push_back(
                { tk::GetTickCount(), Event::BrakesPushed, f->AccPressure, f->SystemPressure });
        perform(model, { "brakes.push30", "wait = 1500" });
    }
    QCOMPARE(expected.size(), std::size_t(4)); // 1000 psi in the system: four pushes of 300 psi take it to 0
    std::vector<TPressureHistory::Mark> pushes;
    std::copy_if(f->PressureHistory.marks().begin(), f->PressureHistory.marks().end(),
        std::back_inserter(pushes),
        [](const TPressureHistory::Mark &m) { return m.event == Event::BrakesPushed; });
    QCOMPARE(pushes, expected);
    TPressureChart *chart = openChartWindow(f);
    QScatterSeries *marks = chart->markSeries(std::size_t(Event::BrakesPushed));
    QCOMPARE(marks->count(), 4);
    QCOMPARE(marks->name(), QStringLiteral("Brakes pushed"));
}

void tst_Chart::onePassIsOneSample_data()
{
    QTest::addColumn<QStringList>("steps");
    const QStringList full { "engine.start", "wait = 20000" };
    const QStringList bledDown = full + QStringList { "engine.stop", "wait = 20000" };
    QTest::newRow("build-up") << full;
    QTest::newRow("bleed-down") << bledDown;
    QTest::newRow("pushes") << bledDown
            + QStringList { "brakes.push30", "wait = 1500", "brakes.push30", "wait = 1500" };
    QTest::newRow("braking with the engine stopped")
        << bledDown + QStringList { "brake = Hard", "wait = 3000" };
}

// The pressures that one step of a sequence changes together are one sample, even when the tick count moves
// on between them, as it does on the wall clock: the chart never shows one pressure lowered and the other
// not.
void tst_Chart::onePassIsOneSample()
{
    QFETCH(QStringList, steps);
    SilentModel model;
    TfrmMain *f = model.frm;
    quint32 base = 0;
    QObject::connect(&f->PressureHistory, &TPressureHistory::OnChange, f,
        [&model, &base] { model.clock.setTickBase(++base); });
    perform(model, steps);
    const auto &samples = f->PressureHistory.samples();
    QVERIFY(samples.size() >= 10);
    QStringList problems;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].atMs - samples[i - 1].atMs <= 1)
            problems << QStringLiteral("%1/%2 psi, 1 ms later %3/%4 psi")
                            .arg(samples[i - 1].acc)
                            .arg(samples[i - 1].system)
                            .arg(samples[i].acc)
                            .arg(samples[i].system);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// A history that recorded nothing for over a minute still holds what came before; the chart, its table, its
// reading and its saved table show the last minute of it and leave the history as they found it. The
// history serves the chart and another observer alike.
void tst_Chart::chartLeavesTheHistoryAsItFoundIt()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model,
        { "engine.start", "wait = 3500", "brake = Hard", "wait = 500", "brake = Off", "wait = 1000",
            "engine.stop", "wait = 3000" });
    model.clock.advance(65'000);
    const TPressureHistory &history = f->PressureHistory;
    const std::deque samples = history.samples();
    const std::deque marks = history.marks();
    const auto lastMinute = history.lastMinuteSamples(tk::GetTickCount());
    QCOMPARE(lastMinute.size(), std::size_t(1)); // the pressures that hold since the stop
    QVERIFY(samples.size() > 1 && marks.size() == 4);
    const TPressureHistory::Sample holding = lastMinute.front();

    TPressureChart *chart = openChartWindow(f);
    model.clock.advance(1000); // the chart scrolls on twice
    const double acc = holding.acc, system = holding.system;
    QCOMPARE(chart->accSeries()->points(), (QList<QPointF> { { -60, acc }, { 0, acc } }));
    QCOMPARE(chart->systemSeries()->points(), (QList<QPointF> { { -60, system }, { 0, system } }));
    for (std::size_t kind = 0; kind < TPressureChart::MarkKinds; ++kind)
        QCOMPARE(chart->markSeries(kind)->count(), 0);
    QCOMPARE(chart->eventTable()->model()->rowCount(), 0);
    moveMouse(chart->chartView()->viewport(), viewportPointOf(chart, { -30, acc }));
    QCOMPARE(chart->reading()->text(),
        QStringLiteral("-60.0 s: accumulator %1 psi, system %2 psi").arg(holding.acc).arg(holding.system));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pressures.csv"));
    QVERIFY(chart->SaveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ReadBack read = readCsv(file.readAll(), tk::GetTickCount());
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.join(QLatin1Char('\n'))));
    // The holding sample is written where the chart draws it, at the minute's start.
    const TPressureHistory::Sample atTheStart { tk::GetTickCount() - TPressureHistory::WindowMs, holding.acc,
        holding.system };
    const TPressureHistory::Sample now { tk::GetTickCount(), holding.acc, holding.system };
    QCOMPARE(read.samples, (std::vector { atTheStart, now }));
    QVERIFY(read.marks.empty());
    QVERIFY(history.samples() == samples);
    QVERIFY(history.marks() == marks);

    const QSignalSpy changes(&history, &TPressureHistory::OnChange);
    perform(model, { "brake = Hard" }); // with the engine stopped: a mark and falling pressures
    QVERIFY(changes.count() >= 2);
    QCOMPARE(chart->markSeries(std::size_t(TPressureHistory::Event::BrakeHard))->count(), 1);
    QCOMPARE(chart->eventTable()->model()->rowCount(), 1);
}

// psi or bar is the chart's choice, kept when it opens again; the diagram's gauges stay in psi.
void tst_Chart::barIsTheChartsUnitOnly()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 3500", "brake = Hard", "wait = 100" });
    TPressureChart *chart = openChartWindow(f);
    const QList<QPointF> psi = chart->systemSeries()->points();
    QComboBox *unit = chart->unitChoice();
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(chart->unit(), PressureUnit::Bar);
    QList<QPointF> expected;
    for (const QPointF &point : psi)
        expected << QPointF(point.x(), point.y() / 14.5038);
    QCOMPARE(chart->systemSeries()->points(), expected);
    QCOMPARE(chart->markSeries(std::size_t(Event::BrakeHard))->at(0).y(), 2500 / 14.5038);
    QCOMPARE(chart->pressureAxis()->titleText(), QStringLiteral("Pressure (bar)"));
    QCOMPARE(chart->pressureAxis()->tickInterval(), 25.0);
    QVERIFY(chart->pressureAxis()->max() > 3000 / 14.5038 && chart->pressureAxis()->max() < 3250 / 14.5038);
    QCOMPARE(chart->eventTable()->model()->headerData(3, Qt::Horizontal).toString(),
        QStringLiteral("System (bar)"));
    QCOMPARE(chart->eventTable()->model()->index(1, 3).data().toString(), QStringLiteral("172.4"));
    QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("2100"));
    QCOMPARE(f->lblSystemPressure->text(), QStringLiteral("2100"));

    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chart = openChartWindow(f);
    QCOMPARE(chart->unit(), PressureUnit::Bar);
    QCOMPARE(chart->unitChoice()->currentText(), QStringLiteral("bar"));
    QCOMPARE(chart->pressureAxis()->titleText(), QStringLiteral("Pressure (bar)"));
}

// The window is a window to a screen reader, under its name; the latest pressures are a line of text, and the
// events a table that follows the history.
void tst_Chart::screenReaderReadsTheChart()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    perform(model, { "engine.start", "wait = 3500", "brake = Hard", "wait = 1000" });
    TPressureChart *chart = openChartWindow(f);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Pressure chart"));

    QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(chart->reading());
    QCOMPARE(reading->text(QAccessible::Name), QStringLiteral("Now: accumulator 2500 psi, system 2500 psi"));

    chart->findChild<QTabWidget *>()->setCurrentWidget(chart->eventTable());
    // Read as a screen reader reads it. Its bridge keeps the table's cells current as rows come and go; the
    // offscreen platform has none, so each reading starts from a fresh interface.
    QAccessibleInterface *table = nullptr;
    const auto cells = [&table, chart] {
        if (table)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(table));
        table = QAccessible::queryAccessibleInterface(chart->eventTable());
        QStringList rows;
        QAccessibleTableInterface *cells = table->tableInterface();
        for (int row = 0; row < cells->rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < cells->columnCount(); ++column)
                texts << cells->cellAt(row, column)->text(QAccessible::Name);
            rows << texts.join(QLatin1Char('|'));
        }
        return rows;
    };
    QCOMPARE(cells(), (QStringList { "-4.5|Engine started|1000|1000", "-1.0|Brake: Hard|2500|2500" }));
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Events"));
    QCOMPARE(table->tableInterface()->columnDescription(1), QStringLiteral("Event"));
    // A minute later the marks have left the history and the table; a new one comes in.
    model.clock.advance(60'000);
    QCOMPARE(cells(), QStringList());
    perform(model, { "brake = Soft" });
    QCOMPARE(cells(), (QStringList { "-0.2|Brake: Soft|2500|2500" })); // read after its 0.2 s application
}

QTEST_MAIN(tst_Chart)
#include "tst_chart.moc"
