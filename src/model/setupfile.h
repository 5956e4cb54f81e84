// Set-ups: the model at rest as a teacher prepared it, with a title, a note and the locks for the class; the
// text format they are written in, read with errors that name the line, the column and the key.
#pragma once

#include "model/faults.h"
#include "model/items.h"
#include "model/jsontext.h"
#include "model/modelstate.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// The engine as a set-up knows it. "Off" is the program's start: it has not run since, and the boot load can
// still be chosen. "Stopped" has run: the stop put the boot load on "Empty" and made it unavailable until the
// next start, and the signal wires keep the colours they had when it stopped.
enum class EngineState { Off, Running, Stopped };

// What a set-up holds of the model at rest: everything a person sees of it (the markers stand at their start
// places) and what the handlers need to go on from there.
struct SetupState {
    EngineState engine = EngineState::Off;
    std::int32_t accPressure = StaticPressure;
    std::int32_t systemPressure = StaticPressure;
    // What the gauges show: the pressures, except where a change came while the pumps stood (a brake chosen
    // with the engine running, then a stop with nothing to bleed; a failed pump drive), which the gauges show
    // at the next change they follow.
    std::int32_t accGauge = StaticPressure;
    std::int32_t systemGauge = StaticPressure;
    bool lampsLit = false;
    BrakeItem brake = BrakeItem::Off;
    GearItem gear = GearItem::Park;
    DoorsItem doors = DoorsItem::Closed;
    BootLoadItem load = BootLoadItem::Empty;
    int pistonLeft = 0;
    int pistonRight = 0;
    // The wires to the solenoid drawn red: with the engine running they follow the doors and the gear;
    // stopped, they keep what the stop found.
    bool doorsWireRed = false;
    bool gearWireRed = false;
    Fault fault = Fault::None;
    bool faultHidden = false;
    int speed = 0; // among the values of "view.speed": Normal, Half, Quarter
    int chartUnit = 0; // among the values of "chart.unit": psi, bar

    friend bool operator==(const SetupState &, const SetupState &) = default;
};

// A set-up as a file holds it.
struct Setup {
    QString title; // one line
    QString note; // plain text, any number of lines
    SetupState state;
    bool lockFaults = false; // the class can neither see nor change the fault
    bool lockSpeed = false;
    bool startPaused = false;

    friend bool operator==(const Setup &, const Setup &) = default;
};

inline constexpr int SetupVersion = 1;
inline constexpr const char *SetupFormatName = "corvane-hydraulics-setup";
// A larger file is refused before it is read.
inline constexpr qint64 SetupMaxBytes = FileMaxBytes;
// The lowest pressure a set-up may hold. Braking with the engine running lowers both pressures without a
// bound, 300 or 500 psi a choice; this is far below where a lesson's clicking ends.
inline constexpr std::int32_t SetupLowestPressure = -50000;
// The pumps stop raising a pressure at 2500 psi, so a raise from 2450 ends here.
inline constexpr std::int32_t SetupHighestPressure = 2550;

// One thing wrong with a set-up's text, where and under which key.
using SetupError = FileError;

struct ParsedSetup {
    std::optional<Setup> setup; // set when the text holds a valid set-up
    std::vector<SetupError> errors; // every error found; the first syntax error ends the reading
};

// Reads a set-up from its UTF-8 text. A state that no sequence of clicks leaves at rest is an error too.
ParsedSetup parseSetup(const QByteArray &text);
// Where a set-up is read from: its own file, or a lesson, whose version covers the set-ups in it.
enum class SetupIn { File, Lesson };
// Reads a set-up from a JSON object. In a lesson "format" and "version" may be left out, and every error's
// key lies under `keyPrefix` ("steps.2.setup").
ParsedSetup readSetupObject(const JValue &object, SetupIn in, const QString &keyPrefix);
// Reads a set-up file; a file larger than SetupMaxBytes is refused unread.
ParsedSetup readSetupFile(const QString &path);
// The set-up as text in the format's key order, which parseSetup reads back as the same set-up.
QByteArray printSetup(const Setup &setup);

// Why a state cannot be the model at rest, or nothing when it can.
std::optional<QString> unreachable(const SetupState &state);
// Under the state's fault: the solenoid is energised (fast levelling).
bool fastLevelling(const SetupState &state);
// The model's fields at that state: what a reset to it puts in place.
TModelState modelStateOf(const SetupState &state);

// The hidden fault as the file stores it: base64 of its word XORed with a fixed key, so that reading the file
// does not name it. This is a deterrent for a class that opens the file in an editor, not security: the key
// is in this program and anybody may decode it.
QString concealFault(Fault fault);
std::optional<Fault> revealFault(QStringView concealed);

} // namespace model
