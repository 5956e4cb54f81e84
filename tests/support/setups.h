// Set-ups the suites share.
#pragma once

#include "model/setupfile.h"

// A set-up at the program's start with the fault hidden; without its charge the accumulator has bled to 0.
inline model::Setup hiddenFaultSetup(Fault fault)
{
    model::Setup setup;
    setup.state.fault = fault;
    setup.state.faultHidden = true;
    if (fault == Fault::NoNitrogenCharge)
        setup.state.accPressure = setup.state.accGauge = 0;
    return setup;
}
