// A window with a live chart of both pressures over the last minute of model time.
#pragma once

#include <QWidget>
#include <array>

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class TfrmMain;

namespace tk {
class TTimer;
}

// Non-modal, freed when it is closed. It only reads the window's pressure history: it redraws when the
// history changes and, so that the minute scrolls on while the pressures stand still, twice a second of
// model time. Nothing of Qt Charts exists before the first one opens.
class TPressureChart : public QWidget {
    Q_OBJECT
public:
    explicit TPressureChart(TfrmMain *frm);
    ~TPressureChart() override;

    // Rebuilds the series from the history: x is seconds before now (-60 to 0), y is psi.
    void refresh();

    QLineSeries *accSeries() const { return acc_; }
    QLineSeries *systemSeries() const { return system_; }
    // One series of marks per kind of event, in the order of TPressureHistory::Event.
    static constexpr std::size_t MarkKinds = 5;
    QScatterSeries *markSeries(std::size_t kind) const { return marks_[kind]; }
    QValueAxis *pressureAxis() const { return pressureAxis_; }

private:
    void placeBesideOwner();

    TfrmMain *frm_;
    QChart *chart_;
    QChartView *view_;
    QLineSeries *acc_, *system_;
    std::array<QScatterSeries *, MarkKinds> marks_ {};
    QValueAxis *timeAxis_, *pressureAxis_;
    tk::TTimer *scroll_;
};
