// Scripted use of the model's controls, and the pipe sets the levelling tests watch.
#pragma once

#include "model/actions.h"
#include "support/model.h"
#include "window/performaction.h"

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

// Works the model as a user would, one line of the action vocabulary a step ("engine.start", "brake = Hard",
// "fault = Solenoid stuck", see model/actions.h), through the window's own controls; "wait = MS" lets
// virtual time pass. The engine's start and stop each expect the engine in the other state.
inline void perform(Model &model, const QStringList &steps)
{
    TfrmMain *f = model.frm;
    for (const QString &step : steps) {
        const QString waitPrefix = QStringLiteral("wait =");
        if (step.startsWith(waitPrefix)) {
            model.clock.advance(step.mid(waitPrefix.size()).trimmed().toInt());
            continue;
        }
        const model::ParsedAction parsed = model::parseAction(step);
        if (!parsed.action)
            QFAIL(qPrintable(
                QStringLiteral("\"%1\", column %2: %3").arg(step).arg(parsed.column).arg(parsed.error)));
        const model::Verb verb = parsed.action->verb;
        if (verb == model::Verb::EngineStart || verb == model::Verb::EngineStop)
            QCOMPARE(f->EngineRunning, verb == model::Verb::EngineStop);
        PerformAction(*f, *parsed.action);
    }
}
