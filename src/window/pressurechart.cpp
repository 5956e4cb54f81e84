// The pressure chart window: both pressures as step lines, with marks for engine and brake changes.
#include "window/pressurechart.h"

#include "toolkit/clock.h"
#include "toolkit/timer.h"
#include "window/mainunit.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

using Event = TPressureHistory::Event;

constexpr int ScrollIntervalMs = 500;
// Dividing by 1000.0 rather than 1000 keeps a fraction of a second, if the window has one.
constexpr double WindowSeconds = TPressureHistory::WindowMs / 1000.0;
// The pressure axis shows 0 to 3000 psi, and reaches down in steps of 500 when braking has taken a
// pressure below zero.
constexpr int AxisTop = 3000;
constexpr int AxisStep = 500;

struct MarkStyle {
    // Holds the untranslated text: the table is built before main can install a translator, so the
    // constructor translates it on use.
    const char *name;
    QScatterSeries::MarkerShape shape;
    QColor color;
};

// In the order of TPressureHistory::Event.
const MarkStyle MarkStyles[] = {
    { QT_TRANSLATE_NOOP("PressureChart", "Engine started"), QScatterSeries::MarkerShapeTriangle,
        QColor(0, 128, 0) },
    { QT_TRANSLATE_NOOP("PressureChart", "Engine stopped"), QScatterSeries::MarkerShapeRectangle,
        QColor(128, 0, 0) },
    { QT_TRANSLATE_NOOP("PressureChart", "Brake: Hard"), QScatterSeries::MarkerShapeStar, QColor(255, 0, 0) },
    { QT_TRANSLATE_NOOP("PressureChart", "Brake: Soft"), QScatterSeries::MarkerShapeStar,
        QColor(255, 128, 64) },
    { QT_TRANSLATE_NOOP("PressureChart", "Brake: Off"), QScatterSeries::MarkerShapeCircle,
        QColor(128, 128, 128) },
};

QString translated(const char *text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to
    // the source text.
    return QCoreApplication::translate("PressureChart", text);
}

// Seconds before now, the minute's start for anything older.
double secondsBefore(quint32 atMs, quint32 nowMs)
{
    // An age of 12500 ms gives -12.5. The limit puts an older sample on the left edge, so the line
    // still starts there with the value then in force.
    return -std::min(double(TPressureHistory::age(atMs, nowMs)) / 1000.0, WindowSeconds);
}

} // namespace

// Builds the series, axes and view once; afterwards refresh only replaces points and, if needed,
// the pressure range. The chart takes ownership of the series and axes as they are added, so the
// members only point to them.
TPressureChart::TPressureChart(TfrmMain *frm)
    : QWidget(frm, Qt::Window)
    , frm_(frm)
    , chart_(new QChart)
    , acc_(new QLineSeries)
    , system_(new QLineSeries)
    , timeAxis_(new QValueAxis)
    , pressureAxis_(new QValueAxis)
    , scroll_(new tk::TTimer(this, ScrollIntervalMs))
{
    setObjectName(QStringLiteral("PressureChart"));
    // Closing destroys the window, and the destructor then unhooks it from the pressure history.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(translated(QT_TRANSLATE_NOOP("PressureChart", "Pressure chart")));
    setAccessibleName(windowTitle());

    acc_->setName(translated(QT_TRANSLATE_NOOP("PressureChart", "Accumulator")));
    acc_->setColor(QColor(80, 140, 255));
    system_->setName(translated(QT_TRANSLATE_NOOP("PressureChart", "System")));
    system_->setColor(QColor(192, 128, 0));
    // Both pressures often agree: the accumulator's broad band shows beneath the system's narrow line.
    for (auto [series, width] : { std::pair { acc_, 6 }, std::pair { system_, 2 } }) {
        QPen pen = series->pen();
        pen.setWidth(width);
        series->setPen(pen);
        // Series are drawn in the order they are added, so the broad accumulator band has to go in
        // first.
        chart_->addSeries(series);
    }
    // The position in MarkStyles, the index in marks_ and the event's number are the same; a new
    // event needs its style at the matching place.
    for (std::size_t kind = 0; kind < MarkKinds; ++kind) {
        auto *marks = new QScatterSeries;
        marks->setName(translated(MarkStyles[kind].name));
        marks->setMarkerShape(MarkStyles[kind].shape);
        marks->setMarkerSize(11);
        marks->setColor(MarkStyles[kind].color);
        marks->setBorderColor(Qt::black);
        chart_->addSeries(marks);
        marks_[kind] = marks;
    }

    timeAxis_->setRange(-WindowSeconds, 0);
    timeAxis_->setTickCount(7);
    timeAxis_->setLabelFormat(QStringLiteral("%d"));
    timeAxis_->setTitleText(translated(QT_TRANSLATE_NOOP("PressureChart", "Time in seconds (0 = now)")));
    pressureAxis_->setRange(0, AxisTop);
    // Seven ticks make six intervals, 500 psi each from 0 to 3000.
    pressureAxis_->setTickCount(7);
    pressureAxis_->setLabelFormat(QStringLiteral("%d"));
    pressureAxis_->setTitleText(translated(QT_TRANSLATE_NOOP("PressureChart", "Pressure (psi)")));
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(pressureAxis_, Qt::AlignLeft);
    // A series can be attached only to an axis the chart already holds, so this comes after both
    // addAxis calls and after the last series.
    for (QAbstractSeries *series : chart_->series()) {
        series->attachAxis(timeAxis_);
        series->attachAxis(pressureAxis_);
    }
    chart_->setTitle(translated(QT_TRANSLATE_NOOP("PressureChart", "Pressures over the last minute")));
    chart_->legend()->setAlignment(Qt::AlignRight);
    // The points are replaced at least twice a second, and an animation would restart each time.
    chart_->setAnimationOptions(QChart::NoAnimation);

    view_ = new QChartView(chart_, this); // takes the chart
    view_->setObjectName(QStringLiteral("PressureChartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setAccessibleName(windowTitle());
    view_->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("PressureChart",
        "Accumulator and system pressure in psi over the last minute, with marks where the engine "
        "started or stopped and where a brake item was chosen.")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(720, 400);
    // Comes after resize, because the placing tests the window's final size against the screen.
    placeBesideOwner();

    // A new sample or mark shows at once through this callback, while the timer below keeps the
    // curves moving left when nothing changes.
    frm_->PressureHistory.OnChange = [this] { refresh(); };
    scroll_->OnTimer = [this] { refresh(); };
    scroll_->setEnabled(true);
    refresh();
}

TPressureChart::~TPressureChart()
{
    // The callback captures this chart, so left in place it would call into a destroyed object at
    // the next change.
    frm_->PressureHistory.OnChange = nullptr;
}

void TPressureChart::placeBesideOwner()
{
    // Beside the diagram if the screen has room there, else below it; otherwise the desktop decides.
    const QScreen *screen = frm_->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect owner = frm_->frameGeometry();
    // QRect's right() and bottom() are the last pixels inside the frame, so one is added to reach
    // the first free one.
    for (const QPoint &at : { QPoint(owner.right() + 1, owner.top()), QPoint(owner.left(), owner.bottom() + 1) }) {
        if (room.contains(QRect(at, size()))) {
            move(at);
            return;
        }
    }
}

void TPressureChart::refresh()
{
    // One reading of the time serves every point, so that samples and marks taken together line
    // up.
    const quint32 now = tk::GetTickCount();
    TPressureHistory &history = frm_->PressureHistory;
    history.trim(now);

    // Steps: a pressure holds its value until the next sample, then jumps.
    QList<QPointF> accPoints, systemPoints;
    int lowest = 0;
    const auto &samples = history.samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = secondsBefore(samples[i].atMs, now);
        // Repeating the old value at the new time draws the step. Accumulator values of 1000 at
        // -10 s and 1500 at -4 s give (-10, 1000), (-4, 1000), (-4, 1500) and, from the closing
        // point after the loop, (0, 1500).
        if (i > 0) {
            accPoints << QPointF(x, samples[i - 1].acc);
            systemPoints << QPointF(x, samples[i - 1].system);
        }
        accPoints << QPointF(x, samples[i].acc);
        systemPoints << QPointF(x, samples[i].system);
        lowest = std::min({ lowest, int(samples[i].acc), int(samples[i].system) });
    }
    // The last value still holds, so the lines run on to now. With no samples there is no last
    // value, and both lines stay empty.
    if (!samples.empty()) {
        accPoints << QPointF(0, samples.back().acc);
        systemPoints << QPointF(0, samples.back().system);
    }
    acc_->replace(accPoints);
    system_->replace(systemPoints);

    // Marks are sorted by kind, since each kind is a series of its own, and sit at the height of
    // the system pressure stored with them.
    std::array<QList<QPointF>, MarkKinds> markPoints;
    for (const TPressureHistory::Mark &mark : history.marks())
        markPoints[std::size_t(mark.event)] << QPointF(secondsBefore(mark.atMs, now), mark.system);
    // Kinds without marks are replaced too, which clears those that have left the history.
    for (std::size_t kind = 0; kind < MarkKinds; ++kind)
        marks_[kind]->replace(markPoints[kind]);

    // Rounds down to a whole step: -620 gives 620 / 500 = 1.24, rounded up to 2, so the axis
    // starts at -1000. It returns to 0 once no remaining sample is negative.
    const int bottom = lowest < 0 ? -AxisStep * int(std::ceil(-lowest / double(AxisStep))) : 0;
    if (pressureAxis_->min() != bottom)
        pressureAxis_->setRange(bottom, AxisTop);
}
