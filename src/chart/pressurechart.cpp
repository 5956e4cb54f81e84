// The pressure chart window: the accumulator as a filled area, the system pressure as a step line over it,
// and marks for engine and brake changes; a table of the events, a reading line, the unit and saving.
#include "chart/pressurechart.h"

#include "chart/pressureevents.h"
#include "chart/pressurefiles.h"
#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "toolkit/timer.h"
#include "toolkit/zoom.h"
#include "window/mainunit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

using Event = TPressureHistory::Event;

constexpr int ScrollIntervalMs = 500;

// The spans the chart can show, with the tick interval of the time axis at each.
struct SpanRow {
    int seconds;
    double tickSeconds;
};
constexpr SpanRow SpanRows[] = { { 10, 1 }, { 30, 5 }, { 60, 10 } };
static_assert(std::size(SpanRows) == std::size(TPressureChart::SpanChoices));

const SpanRow &spanRowOf(int seconds)
{
    const auto row = std::find_if(std::begin(SpanRows), std::end(SpanRows),
        [seconds](const SpanRow &r) { return r.seconds == seconds; });
    return row != std::end(SpanRows) ? *row : std::end(SpanRows)[-1];
}

// Marks that would cover each other are stacked, up to this many places above and below the first.
constexpr int StackPlaces = 6;
// The pressure axis shows 0 to 3000 psi, and reaches down in steps of 500 when braking has taken a
// pressure below zero.
constexpr int AxisTopPsi = 3000;
constexpr int AxisStepPsi = 500;

// Each colour differs in hue from the others and from the diagram's, or is a grey of its own lightness, so
// that no mark or line is told apart by a red-green difference alone.
const QColor BluishGreen(0, 158, 115);
const QColor Charcoal(40, 40, 40);
const QColor DeepRed(213, 0, 0);
const QColor Violet(120, 70, 210);
const QColor MidGray(150, 150, 150);
const QColor OceanBlue(0, 114, 178);
const QColor Amber(230, 159, 0);
const QColor ReddishPurple(204, 121, 167);
const QColor LeafGreen(68, 170, 0);

// Sizes at the opening size and below; beyond it they grow with the window.
constexpr double MarkSize = 11;
constexpr double LineWidth = 2;

struct MarkStyle {
    QScatterSeries::MarkerShape shape;
    QColor color;
    double size; // a star's thin rays need more room than a square to show its colour
};

// In the order of TPressureHistory::Event.
const MarkStyle MarkStyles[] = {
    { QScatterSeries::MarkerShapeTriangle, BluishGreen, 1.0 },
    { QScatterSeries::MarkerShapeRectangle, Charcoal, 1.0 },
    { QScatterSeries::MarkerShapeStar, DeepRed, 16.0 / 11.0 },
    { QScatterSeries::MarkerShapeStar, Violet, 16.0 / 11.0 },
    { QScatterSeries::MarkerShapeCircle, MidGray, 1.0 },
    { QScatterSeries::MarkerShapeRotatedRectangle, ReddishPurple, 1.0 },
    { QScatterSeries::MarkerShapePentagon, LeafGreen, 1.0 },
};
static_assert(std::size(MarkStyles) == TPressureChart::MarkKinds);

// The width of the widest mark at the opening size, in pixels.
double largestMarkSize()
{
    return MarkSize
        * std::max_element(std::begin(MarkStyles), std::end(MarkStyles), [](const auto &a, const auto &b) {
              return a.size < b.size;
          })->size;
}

// The accumulator's area lets the grid show through.
QColor translucent(QColor color)
{
    color.setAlpha(60);
    return color;
}

const QColor AccFill = translucent(OceanBlue);
const QColor SystemColor = Amber;

// Model time runs slower than the clock on the wall at Half and Quarter speed: the time axis says so.
struct SpeedNote {
    int slowdown;
    const char *text;
};

constexpr SpeedNote SpeedNotes[] = {
    { 2, QT_TRANSLATE_NOOP("PressureChart", "Half speed: 1 model second = 2 s") },
    { 4, QT_TRANSLATE_NOOP("PressureChart", "Quarter speed: 1 model second = 4 s") },
};

QString timeAxisTitle(int slowdown)
{
    QString title
        = ChartText(QT_TRANSLATE_NOOP("PressureChart", "Model time in seconds (0 = now)")).toHtmlEscaped();
    for (const SpeedNote &note : SpeedNotes) {
        if (note.slowdown == slowdown)
            title += QStringLiteral("<br>") + ChartText(note.text).toHtmlEscaped();
    }
    return QStringLiteral("<div align=\"center\">%1</div>").arg(title);
}

// The chart's x of a moment: seconds before now, the span's start for anything older.
double secondsBefore(quint32 atMs, quint32 nowMs, int spanSeconds)
{
    return -std::min(double(TPressureHistory::age(atMs, nowMs)) / 1000.0, double(spanSeconds));
}

QString chartTitle(int spanSeconds)
{
    if (spanSeconds == TPressureHistory::WindowMs / 1000)
        return ChartText(QT_TRANSLATE_NOOP("PressureChart", "Pressures over the last minute"));
    return ChartText(QT_TRANSLATE_NOOP("PressureChart", "Pressures over the last %1 seconds"))
        .arg(spanSeconds);
}

// Numbers as the user's language writes them, without grouping, as the gauges show them.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString pressureText(double psi, PressureUnit unit)
{
    return QStringLiteral("%1 %2").arg(
        numberLocale().toString(inUnit(psi, unit), 'f', rowOf(unit).decimals), symbolOf(unit));
}

void setPenWidth(QXYSeries *series, double width)
{
    QPen pen = series->pen();
    pen.setWidthF(width);
    series->setPen(pen);
}

QFont scaled(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// Screen readers meet the chart as a window of its own, under its title.
QAccessibleInterface *chartWindowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TPressureChart") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// Qt's own file dialog, whose overwrite question is asked about the name with the chosen type's ending, which
// the dialog adds to a typed name without one.
TPressureChart::FileChoice askWithFileDialog(QWidget *parent, const QString &suggestedPath)
{
    const QString png = ChartText(QT_TRANSLATE_NOOP("PressureChart", "PNG picture (*.png)"));
    const QString csv = ChartText(
        QT_TRANSLATE_NOOP("PressureChart", "CSV table, decimal point '.', comma between fields (*.csv)"));
    QFileDialog dialog(parent, ChartText(QT_TRANSLATE_NOOP("PressureChart", "Save the pressure chart")));
    dialog.setObjectName(QStringLiteral("SaveChartDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({ png, csv });
    const auto suffixOf = [&csv](const QString &filter) {
        return filter == csv ? QStringLiteral("csv") : QStringLiteral("png");
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    const QString chosen = QFileInfo(suggestedPath).suffix() == QLatin1String("csv") ? csv : png;
    dialog.selectNameFilter(chosen);
    dialog.setDefaultSuffix(suffixOf(chosen));
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (tk::clock().runModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().constFirst();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool known = suffix == QLatin1String("png") || suffix == QLatin1String("csv");
    return { path, known ? suffix == QLatin1String("csv") : dialog.selectedNameFilter() == csv };
}

} // namespace

TPressureChart::TPressureChart(TfrmMain *frm)
    : QWidget(frm, Qt::Window)
    , frm_(frm)
    , unit_(frm->ChartUnit)
    , chart_(new QChart)
    , acc_(new QLineSeries)
    , system_(new QLineSeries)
    , accArea_(new QAreaSeries(acc_))
    , timeAxis_(new QValueAxis)
    , pressureAxis_(new QValueAxis)
    , scroll_(new tk::TTimer(this, ScrollIntervalMs))
    , events_(new TPressureEventTable(frm->PressureHistory, this))
    , spanSeconds_(spanRowOf(frm->ChartSpanSeconds).seconds)
{
    static const bool accessibleAsWindow = (QAccessible::installFactory(&chartWindowAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    acc_->setParent(accArea_);
    setObjectName(QStringLiteral("PressureChart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Pressure chart")));
    setAccessibleName(windowTitle());

    createChart();
    createControls();
    baseFonts_ = { chart_->titleFont(), chart_->legend()->font(), timeAxis_->labelsFont(),
        timeAxis_->titleFont(), reading_->font() };
    applyScale();
    setMinimumSize(SmallestSize);
    resize(OpeningSize);
    placeBesideOwner();
    // A zoom makes the window larger or smaller on the screen at the same logical place, where it could reach
    // beyond the screen or over the diagram: it takes its place anew.
    connect(&tk::zoomChanges(), &tk::ZoomSignal::changed, this, &TPressureChart::placeBesideOwner);

    connect(&frm_->PressureHistory, &TPressureHistory::OnChange, this, &TPressureChart::refresh);
    connect(scroll_, &tk::TTimer::OnTimer, this, &TPressureChart::refresh);
    // The scrolling follows model time: it stands still while paused, and moves on with each step.
    scroll_->setPacesModel(false);
    for (QAction *step : { frm_->Step1, frm_->StepGauge1 })
        connect(step, &QAction::triggered, this, &TPressureChart::refresh);
    scroll_->setEnabled(true);
    connect(&tk::clock(), &tk::Clock::slowdownChanged, this, [this] { showTimeAxisTitle(); });
    showSpan();
    setUnit(unit_);
}

TPressureChart::~TPressureChart()
{
    // A window that hides as it goes gives a shared screen back to the diagram, which changes the zoom: the
    // change no longer reaches this window, whose own part is gone by then.
    disconnect(&tk::zoomChanges(), nullptr, this, nullptr);
}

void TPressureChart::createChart()
{
    accArea_->setName(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Accumulator")));
    // No outline: it would draw the area's sides and base as if they were pressures.
    accArea_->setPen(Qt::NoPen);
    accArea_->setBrush(AccFill);
    system_->setName(ChartText(QT_TRANSLATE_NOOP("PressureChart", "System")));
    system_->setPen(QPen(SystemColor, LineWidth));
    chart_->addSeries(accArea_);
    chart_->addSeries(system_);
    for (std::size_t kind = 0; kind < MarkKinds; ++kind) {
        auto *marks = new QScatterSeries;
        marks->setName(PressureEventName(Event(kind)));
        marks->setMarkerShape(MarkStyles[kind].shape);
        marks->setColor(MarkStyles[kind].color);
        marks->setBorderColor(Qt::black);
        chart_->addSeries(marks);
        marks_[kind] = marks;
    }

    for (QValueAxis *axis : { timeAxis_, pressureAxis_ }) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setLabelFormat(QStringLiteral("%d"));
    }
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(pressureAxis_, Qt::AlignLeft);
    for (QAbstractSeries *series : chart_->series()) {
        series->attachAxis(timeAxis_);
        series->attachAxis(pressureAxis_);
    }
    // Each legend entry draws the series' own mark, line or area.
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart_->legend()->setAlignment(Qt::AlignRight);
    // The area's entry is a patch of its fill.
    QLegendMarker *area = chart_->legend()->markers(accArea_).constFirst();
    area->setShape(QLegend::MarkerShapeRectangle);
    area->setBrush(AccFill);
    area->setPen(Qt::NoPen);
    chart_->setAnimationOptions(QChart::NoAnimation);
    // Qt Charts reports a new plot area while it is still handing a range to its series: changing a range
    // then starts a tug of war between the axes and the series, so the fit waits for the event loop.
    connect(
        chart_, &QChart::plotAreaChanged, this, [this] { fitAxes(); }, Qt::QueuedConnection);

    view_ = new QChartView(chart_); // takes the chart
    view_->setObjectName(QStringLiteral("PressureChartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setAccessibleName(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Chart")));
    view_->setAccessibleDescription(ChartText(QT_TRANSLATE_NOOP("PressureChart",
        "Accumulator and system pressure over the last minute, with marks where the engine started or "
        "stopped and where a brake item was chosen. The line below the chart reads the latest pressures, "
        "and the Events tab lists the marks.")));
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);
}

void TPressureChart::createControls()
{
    save_ = new QAction(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Save")), this);
    save_->setObjectName(QStringLiteral("SaveChart"));
    save_->setShortcut(QKeySequence::Save);
    save_->setShortcutContext(Qt::WindowShortcut);
    addAction(save_);
    connect(save_, &QAction::triggered, this, [this] { Save(); });
    AskFileName = [this](const QString &suggested) { return askWithFileDialog(this, suggested); };

    auto *saveButton = new QPushButton(ChartText(QT_TRANSLATE_NOOP("PressureChart", "&Save...")));
    saveButton->setObjectName(QStringLiteral("SaveChartButton"));
    saveButton->setToolTip(save_->shortcut().toString(QKeySequence::NativeText));
    connect(saveButton, &QPushButton::clicked, save_, &QAction::trigger);

    unitChoice_ = new QComboBox;
    unitChoice_->setObjectName(QStringLiteral("ChartUnit"));
    for (const PressureUnitRow &row : PressureUnits)
        unitChoice_->addItem(QLatin1String(row.symbol), int(row.unit));
    auto *unitLabel = new QLabel(ChartText(QT_TRANSLATE_NOOP("PressureChart", "&Unit:")));
    unitLabel->setBuddy(unitChoice_);
    connect(unitChoice_, &QComboBox::activated, this, [this](int index) {
        frm_->NoteAction(model::Verb::ChartUnit, index);
        setUnit(PressureUnit(unitChoice_->itemData(index).toInt()));
    });

    spanChoice_ = new QComboBox;
    spanChoice_->setObjectName(QStringLiteral("ChartSpan"));
    for (const SpanRow &row : SpanRows)
        spanChoice_->addItem(QStringLiteral("%1 s").arg(numberLocale().toString(row.seconds)), row.seconds);
    auto *spanLabel = new QLabel(ChartText(QT_TRANSLATE_NOOP("PressureChart", "S&pan:")));
    spanLabel->setBuddy(spanChoice_);
    connect(spanChoice_, &QComboBox::activated, this, [this](int index) {
        frm_->NoteAction(model::Verb::ChartSpan, index);
        setSpanSeconds(spanChoice_->itemData(index).toInt());
    });

    eventTable_ = new QTableView;
    eventTable_->setObjectName(QStringLiteral("PressureEvents"));
    eventTable_->setModel(events_);
    eventTable_->setAccessibleName(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Events")));
    eventTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    eventTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    eventTable_->verticalHeader()->hide();
    // The numbers keep to their width; the names take the room there is.
    eventTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    eventTable_->horizontalHeader()->setSectionResizeMode(
        TPressureEventTable::EventColumn, QHeaderView::Stretch);

    tabs_ = new QTabWidget;
    tabs_->addTab(view_, ChartText(QT_TRANSLATE_NOOP("PressureChart", "&Chart")));
    tabs_->addTab(eventTable_, ChartText(QT_TRANSLATE_NOOP("PressureChart", "&Events")));
    connect(tabs_, &QTabWidget::currentChanged, eventTable_->viewport(), qOverload<>(&QWidget::update));

    reading_ = new QLabel;
    reading_->setObjectName(QStringLiteral("PressureReading"));
    reading_->setTextFormat(Qt::PlainText);

    auto *bar = new QHBoxLayout;
    bar->addWidget(saveButton);
    bar->addStretch();
    bar->addWidget(spanLabel);
    bar->addWidget(spanChoice_);
    bar->addSpacing(12);
    bar->addWidget(unitLabel);
    bar->addWidget(unitChoice_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(tabs_, 1);
    layout->addWidget(reading_);
}

void TPressureChart::closeEvent(QCloseEvent *event)
{
    frm_->NoteAction(model::Verb::ChartClose);
    QWidget::closeEvent(event);
}

void TPressureChart::placeBesideOwner()
{
    move(frm_->PlaceBesideDiagram(frameGeometry().size()));
}

void TPressureChart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window's frame is known once it is on the screen: it takes its place anew with it.
    if (!shownOnce_) {
        shownOnce_ = true;
        placeBesideOwner();
    }
}

void TPressureChart::setUnit(PressureUnit unit)
{
    unit_ = unit;
    frm_->ChartUnit = unit; // the next chart opens in it too
    unitChoice_->setCurrentIndex(unitChoice_->findData(int(unit)));
    pressureAxis_->setTickInterval(rowOf(unit).tickInterval);
    pressureAxis_->setTitleText(
        ChartText(QT_TRANSLATE_NOOP("PressureChart", "Pressure (%1)")).arg(symbolOf(unit)));
    events_->setUnit(unit);
    refresh();
}

void TPressureChart::setSpanSeconds(int seconds)
{
    spanSeconds_ = spanRowOf(seconds).seconds;
    frm_->ChartSpanSeconds = spanSeconds_; // the next chart opens with it too
    showSpan();
    refresh();
}

void TPressureChart::showSpan()
{
    spanChoice_->setCurrentIndex(spanChoice_->findData(spanSeconds_));
    timeAxis_->setTickInterval(spanRowOf(spanSeconds_).tickSeconds);
    chart_->setTitle(chartTitle(spanSeconds_));
}

void TPressureChart::refresh()
{
    const quint32 now = tk::GetTickCount();
    const TPressureHistory &history = frm_->PressureHistory;

    // Steps: a pressure holds its value until the next sample, then jumps.
    QList<QPointF> accPoints, systemPoints;
    int lowest = 0;
    const quint32 spanMs = quint32(spanSeconds_) * 1000;
    const auto samples = history.samplesWithin(now, spanMs);
    const auto y = [this](std::int32_t psi) { return inUnit(psi, unit_); };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = secondsBefore(samples[i].atMs, now, spanSeconds_);
        if (i > 0) {
            accPoints << QPointF(x, y(samples[i - 1].acc));
            systemPoints << QPointF(x, y(samples[i - 1].system));
        }
        accPoints << QPointF(x, y(samples[i].acc));
        systemPoints << QPointF(x, y(samples[i].system));
        lowest = std::min({ lowest, int(samples[i].acc), int(samples[i].system) });
    }
    if (!samples.empty()) {
        accPoints << QPointF(0, y(samples.back().acc));
        systemPoints << QPointF(0, y(samples.back().system));
    }
    acc_->replace(accPoints);
    system_->replace(systemPoints);

    shownMarks_.clear();
    for (const TPressureHistory::Mark &mark : history.marksWithin(now, spanMs))
        shownMarks_.push_back({ mark, QPointF(secondsBefore(mark.atMs, now, spanSeconds_), y(mark.system)) });

    lowestPsi_ = lowest < 0 ? -AxisStepPsi * std::ceil(-lowest / double(AxisStepPsi)) : 0;
    fitAxes();
    showTimeAxisTitle();
    events_->sync();
    if (eventTable_->isVisible())
        eventTable_->viewport()->update(); // the times count on
    if (pointer_)
        pointAt(*pointer_);
    else
        showReading();
}

void TPressureChart::fitAxes()
{
    const QRectF plot = chart_->plotArea();
    const double room = largestMarkSize() * scale_ / 2 + 1; // pixels on each side
    const auto fit = [room](QValueAxis *axis, double low, double high, double pixels) {
        const double margin = pixels > 4 * room ? (high - low) * room / (pixels - 2 * room) : 0;
        if (std::abs(axis->min() - (low - margin)) > 1e-9 || std::abs(axis->max() - (high + margin)) > 1e-9)
            axis->setRange(low - margin, high + margin);
    };
    fit(timeAxis_, -spanSeconds_, 0, plot.width());
    fit(pressureAxis_, inUnit(lowestPsi_, unit_), inUnit(AxisTopPsi, unit_), plot.height());
    placeMarks();
}

void TPressureChart::placeMarks()
{
    const QRectF plot = chart_->plotArea();
    const double pitch = largestMarkSize() * scale_ + 1; // pixels from one mark's centre to the next
    std::vector<QPointF> taken; // centres on the chart
    const auto fits = [&](const QPointF &centre) {
        const bool inside
            = centre.y() - pitch / 2 >= plot.top() - 1 && centre.y() + pitch / 2 <= plot.bottom() + 1;
        return inside && std::none_of(taken.begin(), taken.end(), [&](const QPointF &other) {
            return std::abs(other.x() - centre.x()) < pitch && std::abs(other.y() - centre.y()) < pitch;
        });
    };
    std::array<QList<QPointF>, MarkKinds> points;
    placedMarks_.clear();
    for (const PlacedMark &shown : shownMarks_) {
        // On its spot if that is free, else the nearest free place above or below it, upwards first.
        if (plot.isEmpty()) { // not laid out yet: nothing to measure by
            points[std::size_t(shown.mark.event)] << shown.at;
            placedMarks_.push_back(shown);
            continue;
        }
        const QPointF spot = chart_->mapToPosition(shown.at, system_);
        QPointF centre = spot;
        for (int place = 1; place <= 2 * StackPlaces && !fits(centre); ++place) {
            const int steps = (place + 1) / 2 * (place % 2 ? -1 : 1);
            centre = spot + QPointF(0, steps * pitch);
        }
        if (!fits(centre))
            centre = spot; // no room left: it covers another where it belongs
        taken.push_back(centre);
        const QPointF at(shown.at.x(), chart_->mapToValue(centre, system_).y());
        points[std::size_t(shown.mark.event)] << at;
        placedMarks_.push_back({ shown.mark, at });
    }
    for (std::size_t kind = 0; kind < MarkKinds; ++kind)
        marks_[kind]->replace(points[kind]);
}

void TPressureChart::showTimeAxisTitle()
{
    const QString title = timeAxisTitle(tk::clock().slowdown());
    if (timeAxis_->titleText() != title)
        timeAxis_->setTitleText(title);
}

void TPressureChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyScale();
}

void TPressureChart::applyScale()
{
    const double factor = std::max(
        1.0, std::min(double(width()) / OpeningSize.width(), double(height()) / OpeningSize.height()));
    if (factor == scale_)
        return;
    scale_ = factor;
    chart_->setTitleFont(scaled(baseFonts_.title, factor));
    chart_->legend()->setFont(scaled(baseFonts_.legend, factor));
    for (QValueAxis *axis : { timeAxis_, pressureAxis_ }) {
        axis->setLabelsFont(scaled(baseFonts_.labels, factor));
        axis->setTitleFont(scaled(baseFonts_.axisTitle, factor));
    }
    reading_->setFont(scaled(baseFonts_.reading, factor));
    setPenWidth(system_, LineWidth * factor);
    for (std::size_t kind = 0; kind < MarkKinds; ++kind)
        marks_[kind]->setMarkerSize(MarkSize * MarkStyles[kind].size * factor);
    fitAxes();
}

bool TPressureChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseMove)
            pointAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave) {
            pointer_.reset();
            pointed_.reset();
            QToolTip::hideText();
            showReading();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPressureChart::pointAt(const QPoint &viewportPos)
{
    pointer_ = viewportPos;
    pointed_.reset();
    pointedMark_.reset();
    const QPointF inChart = chart_->mapFromScene(view_->mapToScene(viewportPos));
    const quint32 now = tk::GetTickCount();
    const auto samples = frm_->PressureHistory.samplesWithin(now, quint32(spanSeconds_) * 1000);
    // A mark under the pointer is read first; the latest of several.
    const double reach = largestMarkSize() * scale_ / 2;
    for (const PlacedMark &placed : placedMarks_) {
        const QPointF centre = chart_->mapToPosition(placed.at, system_);
        if (std::abs(centre.x() - inChart.x()) <= reach && std::abs(centre.y() - inChart.y()) <= reach)
            pointedMark_ = placed.mark;
    }
    if (!pointedMark_ && chart_->plotArea().contains(inChart) && !samples.empty()) {
        // The sample whose moment on the chart lies nearest the pointer's.
        const double x = chart_->mapToValue(inChart, system_).x();
        const auto distance = [this, x, now](const TPressureHistory::Sample &s) {
            return std::abs(secondsBefore(s.atMs, now, spanSeconds_) - x);
        };
        pointed_ = *std::min_element(samples.begin(), samples.end(),
            [&](const auto &a, const auto &b) { return distance(a) < distance(b); });
    }
    showReading();
    if (pointed_ || pointedMark_)
        QToolTip::showText(view_->viewport()->mapToGlobal(viewportPos), reading_->text(), view_->viewport());
    else
        QToolTip::hideText();
}

void TPressureChart::showReading()
{
    QString text;
    if (pointedMark_) {
        const double x = secondsBefore(pointedMark_->atMs, tk::GetTickCount(), spanSeconds_);
        text = ChartText(QT_TRANSLATE_NOOP("PressureChart", "%1 at %2 s: accumulator %3, system %4"))
                   .arg(PressureEventName(pointedMark_->event), numberLocale().toString(x, 'f', 1),
                       pressureText(pointedMark_->acc, unit_), pressureText(pointedMark_->system, unit_));
    } else if (pointed_) {
        const double x = secondsBefore(pointed_->atMs, tk::GetTickCount(), spanSeconds_);
        text = ChartText(QT_TRANSLATE_NOOP("PressureChart", "%1 s: accumulator %2, system %3"))
                   .arg(numberLocale().toString(x, 'f', 1), pressureText(pointed_->acc, unit_),
                       pressureText(pointed_->system, unit_));
    } else {
        text = ChartText(QT_TRANSLATE_NOOP("PressureChart", "Now: accumulator %1, system %2"))
                   .arg(pressureText(frm_->AccPressure, unit_), pressureText(frm_->SystemPressure, unit_));
    }
    if (reading_->text() != text)
        reading_->setText(text);
}

QString TPressureChart::suggestedPath() const
{
    // The folder of the last save, else the user's pictures, documents or home, whichever exists first.
    QString folder = lastFolder_;
    for (auto location : { QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation,
             QStandardPaths::HomeLocation }) {
        if (folder.isEmpty() && QFileInfo(QStandardPaths::writableLocation(location)).isDir())
            folder = QStandardPaths::writableLocation(location);
    }
    return QDir(folder).filePath(
        ChartText(QT_TRANSLATE_NOOP("PressureChart", "pressure-chart")) + QStringLiteral(".png"));
}

TPressureChart::FileChoice::FileChoice(const QString &path)
    : path(path)
    , csv(QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
{
}

void TPressureChart::Save()
{
    const FileChoice file = AskFileName ? AskFileName(suggestedPath()) : FileChoice(QString());
    if (file.path.isEmpty())
        return;
    lastFolder_ = QFileInfo(file.path).absolutePath();
    SaveTo(file);
}

QImage TPressureChart::picture() const
{
    return view_->grab().toImage();
}

QImage TPressureChart::savedPicture()
{
    const auto layOut = [this] {
        chart_->layout()->activate();
        fitAxes();
    };
    timeAxis_->setTitleText(timeAxisTitle(1));
    layOut();
    const QImage image = picture();
    showTimeAxisTitle();
    layOut();
    return image;
}

bool TPressureChart::SaveTo(const FileChoice &file)
{
    const QString &path = file.path;
    QString error;
    if (file.csv) {
        const QByteArray csv = PressureHistoryCsv(frm_->PressureHistory, tk::GetTickCount(), unit_);
        error = WriteFileWhole(path, [&csv](QIODevice &file) { return file.write(csv) == csv.size(); });
    } else {
        const QImage image = savedPicture();
        error = WriteFileWhole(path, [&image](QIODevice &file) { return image.save(&file, "PNG"); });
    }
    if (error.isEmpty())
        return true;
    tk::ShowMessage(
        ChartText(QT_TRANSLATE_NOOP("PressureChart", "The pressure chart could not be saved as %1.\n\n%2"))
            .arg(QDir::toNativeSeparators(path), error));
    return false;
}
