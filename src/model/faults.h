// The faults a teacher can set for a class to diagnose, and the rules each one changes.
#pragma once

#include <cstdint>
#include <utility>

// In the order the Faults menu lists them, after "No fault".
enum class Fault { None, NoNitrogenCharge, PumpDriveFailed, SolenoidStuck, RightHCVJammed, GValveStuckOpen };

inline constexpr int FaultCount = 5; // the faults proper, without None

// The fault chosen in the menu, whether the menu keeps it hidden, and the fault whose rules the model runs
// under: the chosen one once it has taken effect (a choice made while paused waits for time, as every choice
// does). The window holds one; the model's reset keeps it, as it keeps the speed. Each query names the one
// rule a fault changes, so a handler asks the question it needs and "No fault" answers as the working system
// does.
class TFaults {
public:
    Fault fault() const { return fault_; }
    bool hidden() const { return hidden_; }
    void set(Fault fault, bool hidden = false)
    {
        fault_ = fault;
        hidden_ = hidden && fault != Fault::None;
    }
    Fault inEffect() const { return inEffect_; }
    // Brings the chosen fault into effect; returns the one in effect before.
    Fault takeEffect() { return std::exchange(inEffect_, fault_); }

    // The accumulators' nitrogen charge, in psi: the pressure they hold with the engine stopped.
    std::int32_t staticPressure() const;
    // The engine turns the pumps.
    bool pumpsDriven() const { return inEffect_ != Fault::PumpDriveFailed; }
    // The solenoid valve follows its signal; stuck, it stays released.
    bool solenoidMoves() const { return inEffect_ != Fault::SolenoidStuck; }
    // The right height control valve passes fluid to and from its ram.
    bool rightHCVMoves() const { return inEffect_ != Fault::RightHCVJammed; }
    // On "Hard" the G-valve holds back the rear wheels' upper calipers.
    bool gValveHolds() const { return inEffect_ != Fault::GValveStuckOpen; }

private:
    Fault fault_ = Fault::None;
    bool hidden_ = false;
    Fault inEffect_ = Fault::None;
};
