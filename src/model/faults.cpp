/*
 * Works out the static pressure from the fault in effect, so one merely chosen changes nothing
 * yet.
 */
#include "model/faults.h"

#include "model/pressures.h"

std::int32_t TFaults::staticPressure() const
{
    return inEffect_ == Fault::NoNitrogenCharge ? 0 : StaticPressure;
}
