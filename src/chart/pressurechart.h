// A window with a live chart of both pressures over the last minute of model time.
#pragma once

#include "chart/pressurehistory.h"
#include "chart/pressureunit.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAreaSeries;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QTabWidget;
class QTableView;
class QValueAxis;
class TfrmMain;
class TPressureEventTable;

namespace tk {
class TTimer;
}

// Non-modal, freed when it is closed. It only reads the window's pressure history: it redraws when the
// history changes and, so that the minute scrolls on while the pressures stand still, twice a second of
// model time. Nothing of Qt Charts exists before the first one opens.
//
// Besides the chart it holds a table of the events, a line that reads the latest pressures or the sample
// nearest the pointer, the choice of psi or bar, and saving as a PNG picture or a CSV table (Ctrl+S).
class TPressureChart : public QWidget {
    Q_OBJECT
public:
    explicit TPressureChart(TfrmMain *frm);
    ~TPressureChart() override;

    // The window's size when it opens, and the smallest it can be made: every text of the chart fits
    // there in each language. Beyond the opening size the text and the marks grow with the window.
    static constexpr QSize OpeningSize { 760, 460 };
    static constexpr QSize SmallestSize { 640, 400 };

    // Rebuilds the series from the history: x is seconds before now (-span to 0), y the pressure in the unit.
    void refresh();

    // The chart shows the last 10, 30 or 60 seconds of model time.
    static constexpr int SpanChoices[] = { 10, 30, 60 };
    int spanSeconds() const { return spanSeconds_; }
    void setSpanSeconds(int seconds);
    QComboBox *spanChoice() const { return spanChoice_; }

    // The accumulator's area is filled beneath this line.
    QLineSeries *accSeries() const { return acc_; }
    QAreaSeries *accArea() const { return accArea_; }
    QLineSeries *systemSeries() const { return system_; }
    // One series of marks per kind of event, in the order of TPressureHistory::Event.
    static constexpr std::size_t MarkKinds = 7;
    QScatterSeries *markSeries(std::size_t kind) const { return marks_[kind]; }
    QValueAxis *pressureAxis() const { return pressureAxis_; }
    QValueAxis *timeAxis() const { return timeAxis_; }
    QChartView *chartView() const { return view_; }
    QTableView *eventTable() const { return eventTable_; }
    QLabel *reading() const { return reading_; }
    QComboBox *unitChoice() const { return unitChoice_; }
    QAction *saveAction() const { return save_; }
    // Where each mark is drawn, in the chart's values: on the system line at its moment, or above or below
    // that spot when an earlier mark sits there, so that each stays in sight and can be pointed at.
    struct PlacedMark {
        TPressureHistory::Mark mark;
        QPointF at;
    };
    const std::vector<PlacedMark> &placedMarks() const { return placedMarks_; }

    PressureUnit unit() const { return unit_; }
    void setUnit(PressureUnit unit);

    // A file to save and what to write into it; from a bare path, the type its ending names (PNG unless
    // it ends in .csv).
    struct FileChoice {
        FileChoice(const QString &path);
        FileChoice(const QString &path, bool csv)
            : path(path)
            , csv(csv)
        {
        }
        QString path;
        bool csv;
    };
    // Asks where to save, with a suggested path; an empty path cancels. The file dialog unless replaced,
    // which asks about the very file it returns: a typed name without an ending gets the chosen type's
    // before the dialog looks for a file of that name; a name with another ending keeps it, in the
    // chosen type.
    std::function<FileChoice(const QString &suggestedPath)> AskFileName;
    // Asks, then saves.
    void Save();
    // Saves the chart as drawn (PNG) or its history (CSV). A failed write says so in a message and leaves no
    // file behind; returns whether the file was written.
    bool SaveTo(const FileChoice &file);
    // The chart as drawn, at the screen's pixel ratio.
    QImage picture() const;
    // The chart as a saved picture shows it: its time axis says nothing of the speed, which may have changed
    // while the history was recorded.
    QImage savedPicture();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The user closes the window: an action of the user's, noted as such.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createChart();
    void createControls();
    // Places the window, its frame included, where it covers least of the main window's diagram.
    void placeBesideOwner();
    bool shownOnce_ = false;
    // Text, marks and lines in proportion to the window beyond its opening size.
    void applyScale();
    // The axes' ranges: the data's range plus room for half a mark on every side, so that a mark at 0 psi
    // or made just now is drawn whole.
    void fitAxes();
    // Puts the marks of the span on the chart, each clear of the ones before it.
    void placeMarks();
    void showTimeAxisTitle();
    void showSpan();
    void pointAt(const QPoint &viewportPos);
    void showReading();
    QString suggestedPath() const;

    TfrmMain *frm_;
    PressureUnit unit_;
    QChart *chart_;
    QChartView *view_ = nullptr;
    QLineSeries *acc_, *system_;
    QAreaSeries *accArea_;
    std::array<QScatterSeries *, MarkKinds> marks_ {};
    QValueAxis *timeAxis_, *pressureAxis_;
    tk::TTimer *scroll_;
    TPressureEventTable *events_;
    QTabWidget *tabs_ = nullptr;
    QTableView *eventTable_ = nullptr;
    QLabel *reading_ = nullptr;
    QComboBox *unitChoice_ = nullptr;
    QComboBox *spanChoice_ = nullptr;
    int spanSeconds_;
    // The marks of the span with their places on the system line, oldest first.
    std::vector<PlacedMark> shownMarks_;
    std::vector<PlacedMark> placedMarks_;
    QAction *save_ = nullptr;
    // The theme's fonts, which the scale multiplies.
    struct {
        QFont title, legend, labels, axisTitle, reading;
    } baseFonts_;
    double scale_ = 0; // none applied yet
    double lowestPsi_ = 0; // the pressure axis's bottom before the room for the marks
    std::optional<QPoint> pointer_; // over the chart, in the view's viewport
    std::optional<TPressureHistory::Sample> pointed_;
    std::optional<TPressureHistory::Mark> pointedMark_;
    QString lastFolder_;
};
