// The timed sequences of the model that the pause and speed suites run: each a setup, a trigger and the
// steps it takes in model time.
#pragma once

#include "window/mainunit.h"

#include <QStringList>

// A timed sequence of the model. Its steps are either the ticks of one timer that change what a user sees
// (markers or pressures), or, without a timer, the pauses of the handler that the trigger runs.
struct Sequence {
    const char *name;
    QStringList setup; // at normal speed, before the trigger
    QString trigger; // a step of perform()
    bool withSound;
    tk::TTimer *TfrmMain::*timer;
    void (TfrmMain::*tick)(QObject *Sender); // the timer's handler
    bool window; // the timer stops itself when its window of model time is over
    int steps; // at a constant speed
    int stepMs; // model time of one step
    int modelMs; // model time from the trigger to the last step, or for a window to its end
};

inline const Sequence Sequences[] = {
    { "build-up", {}, "engine.start", false, &TfrmMain::TimerPump, &TfrmMain::TimerPumpTimer, false, 15, 200,
        3000 },
    { "bleed-down", { "engine.start", "wait = 3500" }, "engine.stop", false, nullptr, nullptr, false, 15, 100,
        1500 },
    { "\"Hard\" vibration", { "engine.start", "wait = 3500" }, "brake = Hard", false, &TfrmMain::TimerBrake,
        &TfrmMain::TimerBrakeTimer, false, 20, 50, 1000 },
    { "\"Soft\" application", { "engine.start", "wait = 3500" }, "brake = Soft", false, nullptr, nullptr,
        false, 4, 40, 160 },
    { "release window", { "engine.start", "wait = 3500", "brake = Hard", "wait = 500" }, "brake = Off", false,
        &TfrmMain::TimerBrakesOff, &TfrmMain::TimerBrakesOffTimer, true, 4, 200, 1000 },
    { "push brakes", {}, "brakes.push30", false, &TfrmMain::PushBrakesTimer, &TfrmMain::PushBrakesTimerTimer,
        true, 4, 200, 1000 },
    { "slow boot load", { "engine.start", "gear = D/R", "wait = 1000" }, "load = High", false, nullptr,
        nullptr, false, 11, 300, 3300 },
    { "fast boot load", { "engine.start", "wait = 3500" }, "load = High", false, nullptr, nullptr, false, 11,
        20, 220 },
    { "levelling clicks", { "engine.start", "wait = 500" }, "gear = D/R", true, nullptr, nullptr, false, 2,
        180, 360 },
};
