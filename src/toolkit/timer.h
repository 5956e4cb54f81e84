// A timer that ticks every Interval ms while Enabled and signals OnTimer, driven by the installed clock.
#pragma once

#include <QObject>

class QTimer;

namespace tk {

class Clock;

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject *parent = nullptr, int interval = 1000);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    // Enabling starts a fresh interval; enabling an enabled timer changes nothing.
    void setEnabled(bool enabled);
    int Interval() const { return interval_; }
    // A new interval restarts a running timer.
    void setInterval(int ms);

    // A timer of the model (the default) paces what the model does: a step while paused goes on to its next
    // tick. One that only shows the model, as a view's scrolling does, stops while paused too, but a step
    // passes it by.
    bool PacesModel() const { return pacesModel_; }
    void setPacesModel(bool paces) { pacesModel_ = paces; }

    // Runs one tick; called by the clock.
    void tick();
    // The Qt timer that the real clock sets to go off at the end of each interval.
    QTimer *qtTimer();

signals:
    // Every tick while enabled; the window's handler and any observer connect here.
    void OnTimer();

private:
    bool enabled_ = false;
    bool pacesModel_ = true;
    int interval_;
    QTimer *qtTimer_ = nullptr;
    Clock *clock_; // the clock the timer registered with
};

} // namespace tk
