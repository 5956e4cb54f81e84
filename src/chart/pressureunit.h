// The units the pressure chart shows its pressures in; the diagram's gauges always show psi.
#pragma once

#include <QString>

enum class PressureUnit { Psi, Bar };

inline constexpr double PsiPerBar = 14.5038;

struct PressureUnitRow {
    PressureUnit unit;
    const char *symbol; // the same in every language
    double psiPerUnit;
    double tickInterval; // between the pressure axis's labels, in the unit
    int decimals; // shown when a value is read
};

inline constexpr PressureUnitRow PressureUnits[] = {
    { PressureUnit::Psi, "psi", 1.0, 500.0, 0 },
    { PressureUnit::Bar, "bar", PsiPerBar, 25.0, 1 },
};

inline constexpr const PressureUnitRow &rowOf(PressureUnit unit)
{
    return PressureUnits[unit == PressureUnit::Bar ? 1 : 0];
}

inline constexpr double inUnit(double psi, PressureUnit unit)
{
    return psi / rowOf(unit).psiPerUnit;
}

inline QString symbolOf(PressureUnit unit)
{
    return QLatin1String(rowOf(unit).symbol);
}
