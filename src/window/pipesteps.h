// Tables of pipes that one animation step moves together, and the return flow of the accumulator valves.
#pragma once

#include "window/mainunit.h"

#include <span>

// One pipe of an animation step and the way its markers move.
struct PipeStep {
    Pipe pipe;
    FlowDirection direction;
};

// The unpressurised return from both accumulator valves down, across and up into the reservoir.
inline constexpr PipeStep AccumulatorReturnFlow[] = {
    { Pipe::FrontValveToReservoir1, FlowDirection::Down },
    { Pipe::FrontValveToReservoir2, FlowDirection::Left },
    { Pipe::FrontValveToReservoir3, FlowDirection::Up },
    { Pipe::RearValveToReservoir1, FlowDirection::Left },
    { Pipe::RearValveToReservoir2, FlowDirection::Down },
    { Pipe::RearValveToReservoir3, FlowDirection::Up },
};

// Moves the markers of every pipe of the table one step, in table order.
inline void StepPipes(TfrmMain &frm, std::span<const PipeStep> steps)
{
    for (const PipeStep &step : steps)
        frm.MovePipe(step.pipe, step.direction);
}

// The same, each pipe against its direction in the table.
inline void StepPipesBack(TfrmMain &frm, std::span<const PipeStep> steps)
{
    for (const PipeStep &step : steps)
        frm.MovePipe(step.pipe, Reversed(step.direction));
}
