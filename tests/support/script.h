// Scripted use of the model's controls, and the pipe sets the levelling tests watch.
#pragma once

#include "support/model.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <vector>

// The signal-pressure path that fast levelling fills and the trembling shakes.
inline const std::vector<Pipe> SignalPipes = {
    Pipe::RearValveToRatTrap1,
    Pipe::AccToHPRestrictor,
    Pipe::HPRestrictorToSolenoid,
    Pipe::SolenoidSignal1,
    Pipe::SolenoidSignal2,
    Pipe::SolenoidSignal3,
    Pipe::SolenoidSignal4,
};

// The pipes that only the drain of the signal line moves: one pass of slow levelling moves them all.
inline const std::vector<Pipe> DrainOnlyPipes = {
    Pipe::RearRatTrapToReservoir4,
    Pipe::HCVToReservoir,
    Pipe::HCVToLPRestrictor,
    Pipe::SolenoidToLPRestrictor,
};

inline std::vector<std::vector<int>> positionsOf(const Model &model, const std::vector<Pipe> &pipes)
{
    std::vector<std::vector<int>> positions;
    for (Pipe pipe : pipes)
        positions.push_back(model.markerPositions(pipe));
    return positions;
}

// The gear click's pauses let the pump and the trembling tick during a gear change; most tests want to
// see the handlers' own work alone, so their window has no sound.
struct SilentModel : Model {
    explicit SilentModel(bool withSound = false, bool activate = true)
        : Model(activate)
    {
        if (!withSound)
            frm->MediaPlayer1.Close();
    }
};

// Works the controls as a user would: "start"/"stop" click the engine button, "doors:N", "gear:N",
// "brake:N" and "load:N" choose item N of a group, "fault:N" item N of the faults (0 is "No fault"),
// "wait:MS" lets virtual time pass.
inline void perform(Model &model, const QStringList &steps)
{
    TfrmMain *f = model.frm;
    for (const QString &step : steps) {
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (step == QLatin1String("start") || step == QLatin1String("stop")) {
            QCOMPARE(f->EngineRunning, step == QLatin1String("stop"));
            model.click(f->btnStartEngine);
        } else if (step.startsWith(QLatin1String("doors:"))) {
            model.choose(f->Doors, arg.toInt());
        } else if (step.startsWith(QLatin1String("gear:"))) {
            model.choose(f->rgrGear, arg.toInt());
        } else if (step.startsWith(QLatin1String("brake:"))) {
            model.choose(f->BrakePedal, arg.toInt());
        } else if (step.startsWith(QLatin1String("load:"))) {
            model.choose(f->BootLoad, arg.toInt());
        } else if (step == QLatin1String("push")) {
            model.click(f->btnPushPedal);
        } else if (step.startsWith(QLatin1String("fault:"))) {
            f->FaultItems.at(arg.toUInt())->trigger();
        } else if (step.startsWith(QLatin1String("wait:"))) {
            model.clock.advance(arg.toInt());
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}
