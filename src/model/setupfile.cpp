// The set-up format: the keys of version 1 with their words, the rules of a state at rest, and the printer.
#include "model/setupfile.h"

#include "model/actions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <span>
#include <tuple>

namespace model {

namespace {

    // ---- The keys of version 1 ----

    constexpr const char *EngineWords[] = { "off", "running", "stopped" };
    // In this list and the next two, index 1 is the true case: the reader stores the comparison
    // with 1, and the printer uses the lamp and wire flags as indexes. Swapping two words would
    // invert the meaning of written files.
    constexpr const char *LampWords[] = { "out", "lit" };
    constexpr const char *WireWords[] = { "black", "red" };
    constexpr const char *LevellingWords[] = { "slow", "fast" };

    // Both limits are compared with the size of the text in UTF-16 units, so a character that
    // needs a surrogate pair counts as two.
    constexpr int TitleMaxLength = 200;
    constexpr int NoteMaxLength = 20000;

    // The heights the rams stand at, at rest: Empty, Light from below and above, High.
    constexpr int PistonHeights[] = { 0, 10, 12, 22 };
    // This is the last entry of PistonHeights. It also bounds the right piston and marks load
    // level 2 in modelStateOf, so the two have to change together.
    constexpr int HighestPiston = 22;

    // The charge is asked of a temporary TFaults on which the fault has been set and put into
    // effect. The limit therefore comes from the class that owns the rule, and no live model is
    // touched.
    std::int32_t chargeOf(Fault fault)
    {
        TFaults faults;
        faults.set(fault);
        faults.takeEffect();
        return faults.staticPressure();
    }

    // Used only for a running engine. Light has two resting heights, so a load does not determine
    // the height, while each height determines its load.
    bool pistonsStandAt(BootLoadItem load, int height)
    {
        switch (load) {
        case BootLoadItem::Empty:
            return height == 0;
        case BootLoadItem::Light:
            return height == 10 || height == 12;
        case BootLoadItem::High:
            return height == HighestPiston;
        }
        return false;
    }

    // The index is not checked: it must name an entry of the list. The callers pass enumerators,
    // flags converted to 0 or 1, or indexes that came from the same list.
    QString wordOf(std::span<const char *const> words, int index)
    {
        return QString::fromUtf8(words[std::size_t(index)]);
    }

    // Both conditions matter: with a failed pump drive the engine runs but no pump tick brings the
    // gauges up to the pressures, so they may stay apart.
    bool pumpsTurn(const SetupState &s)
    {
        return s.engine == EngineState::Running && s.fault != Fault::PumpDriveFailed;
    }

    // The key is a dotted path such as "pistons.left". The reader follows it through the JSON to
    // find the line and column to report; unreachable() prints it before the message.
    struct Unreachable {
        QString key;
        QString message;
    };

    // The first rule of a state at rest that the state breaks, with the key it shows at.
    std::optional<Unreachable> whyUnreachable(const SetupState &s, std::optional<bool> fastGiven = {},
        bool doorsWireGiven = false, bool gearWireGiven = false)
    {
        // The step is tested before the range, so each number gets one message: -25 fails as no
        // multiple of 50, while -50 passes that test and is left to the range. The same rule
        // serves the two pressures and the two gauges.
        const auto pressure = [](const QString &key, std::int32_t psi) -> std::optional<Unreachable> {
            if (psi % 50 != 0)
                return Unreachable { key,
                    QCoreApplication::translate("SetupFile",
                        "%1 psi is no multiple of 50 psi: the pressures change in steps of 50 and 100 psi")
                        .arg(psi) };
            if (psi < SetupLowestPressure || psi > SetupHighestPressure)
                return Unreachable { key,
                    QCoreApplication::translate("SetupFile", "%1 psi lies outside %2 to %3 psi")
                        .arg(psi)
                        .arg(SetupLowestPressure)
                        .arg(SetupHighestPressure) };
            return std::nullopt;
        };
        if (auto why = pressure(QStringLiteral("pressures.accumulator"), s.accPressure))
            return why;
        if (auto why = pressure(QStringLiteral("pressures.system"), s.systemPressure))
            return why;
        if (auto why = pressure(QStringLiteral("gauges.accumulator"), s.accGauge))
            return why;
        if (auto why = pressure(QStringLiteral("gauges.system"), s.systemGauge))
            return why;
        // Gauges may lag behind only while nothing updates them. With the engine running and no
        // fault, a pressure of 1500 beside a gauge of 2000 is refused here; with the engine
        // stopped or the pump drive failed this rule lets it pass.
        if ((s.accGauge != s.accPressure || s.systemGauge != s.systemPressure) && pumpsTurn(s))
            return Unreachable { QStringLiteral("gauges"),
                QCoreApplication::translate(
                    "SetupFile", "while the pumps turn, the gauges show the pressures at their next tick") };
        const bool running = s.engine == EngineState::Running;
        // This covers both Off and Stopped. The limit depends on the fault, since chargeOf may
        // give another charge than the usual one. Only the accumulator pressure is held to it; the
        // system pressure has no such rule.
        if (!running && s.accPressure > chargeOf(s.fault))
            return Unreachable { QStringLiteral("pressures.accumulator"),
                QCoreApplication::translate("SetupFile",
                    "with the engine not running the accumulators hold at most their charge of %1 psi: the "
                    "stop "
                    "bleeds them down to it")
                    .arg(chargeOf(s.fault)) };
        // This test ignores the load on purpose: after a stop the load is Empty while the rams may
        // still stand at 22. Only the running case below ties the height to the load.
        if (std::find(std::begin(PistonHeights), std::end(PistonHeights), s.pistonLeft)
            == std::end(PistonHeights))
            return Unreachable { QStringLiteral("pistons.left"),
                QCoreApplication::translate("SetupFile",
                    "the rams come to rest at 0 (Empty), 10 or 12 (Light) or 22 (High), not at %1")
                    .arg(s.pistonLeft) };
        // A jammed right piston may have stopped on its way, so any even height is accepted: 6
        // passes, 7 does not. The lower bound is needed because -2 is even too.
        if (s.pistonRight < 0 || s.pistonRight > HighestPiston || s.pistonRight % 2 != 0)
            return Unreachable { QStringLiteral("pistons.right"),
                QCoreApplication::translate(
                    "SetupFile", "a piston stands at an even height from 0 to 22, not at %1")
                    .arg(s.pistonRight) };
        // Equal heights pass with any fault. After this rule only a jammed right valve can leave
        // the two values different, so later rules on the left piston cover the right one as well
        // in all other cases.
        if (s.pistonRight != s.pistonLeft && s.fault != Fault::RightHCVJammed)
            return Unreachable { QStringLiteral("pistons.right"),
                QCoreApplication::translate("SetupFile",
                    "only a jammed right height control valve holds the right piston apart from the left") };
        // The flag and the fault are separate fields, so a state built in the program could claim
        // to hide nothing; revealFault cannot produce that from a file, as it passes over the
        // first word.
        if (s.faultHidden && s.fault == Fault::None)
            return Unreachable { QStringLiteral("hidden fault"),
                QCoreApplication::translate("SetupFile", "a hidden fault is one of the faults") };
        switch (s.engine) {
        case EngineState::Off:
            // The right piston is tested too because a jam lets it differ: left 0 and right 6
            // would pass the rules above.
            if (s.pistonLeft != 0 || s.pistonRight != 0)
                return Unreachable { QStringLiteral("pistons"),
                    QCoreApplication::translate(
                        "SetupFile", "the rams have not moved while the engine has not yet run") };
            if (s.doorsWireRed || s.gearWireRed)
                return Unreachable { QStringLiteral("signal wires"),
                    QCoreApplication::translate(
                        "SetupFile", "the signal wires are black while the engine has not yet run") };
            break;
        case EngineState::Stopped:
            // Pistons and wires get no rule here, since a stopped engine leaves them where the
            // stop found them. Only the load is forced back.
            if (s.load != BootLoadItem::Empty)
                return Unreachable { QStringLiteral("load"),
                    QCoreApplication::translate("SetupFile",
                        "the engine's stop puts the boot load on \"Empty\", and it cannot be chosen until "
                        "the "
                        "next "
                        "start") };
            break;
        case EngineState::Running:
            // Checking the left piston is enough: the right one has either been found equal to it
            // or is jammed.
            if (!pistonsStandAt(s.load, s.pistonLeft))
                return Unreachable { QStringLiteral("pistons.left"),
                    QCoreApplication::translate(
                        "SetupFile", "with the engine running the rams stand at the boot load's height") };
            // The wires are judged only when they were stated. When a file leaves them out, the
            // reader derives them from this same condition, so there is nothing to contradict.
            if (doorsWireGiven && s.doorsWireRed != (s.doors == DoorsItem::Open))
                return Unreachable { QStringLiteral("signal wires.doors"),
                    QCoreApplication::translate("SetupFile",
                        "with the engine running the doors' wire is red exactly while a door is open") };
            if (gearWireGiven && s.gearWireRed != (s.gear == GearItem::Park))
                return Unreachable { QStringLiteral("signal wires.gear"),
                    QCoreApplication::translate(
                        "SetupFile", "with the engine running the gear's wire is red exactly in \"P/N\"") };
            break;
        }
        // The levelling is not part of SetupState: it follows from engine, fault, doors and gear.
        // A stated word can therefore only be compared with the computed one, and the message
        // depends on which way it is wrong: "fast" without its conditions, or "slow" although they
        // hold.
        if (fastGiven && *fastGiven != fastLevelling(s))
            return Unreachable { QStringLiteral("levelling"),
                *fastGiven
                    ? QCoreApplication::translate("SetupFile",
                        "fast levelling needs the engine running, a door open or the gear in \"P/N\", and "
                        "a solenoid valve that moves")
                    : QCoreApplication::translate("SetupFile",
                        "with the engine running, a door open or the gear in \"P/N\" energise the solenoid "
                        "valve: the levelling is fast") };
        return std::nullopt;
    }

    // The length of the UTF-8 sequence that starts at i, or 0 when none does.

    // ---- Reading the keys ----

    FileFamily setupFamily()
    {
        // The placeholders in these texts are left unfilled here; the family only carries them to
        // readHeader, together with the format's name and version.
        return { SetupFormatName, SetupVersion,
            QCoreApplication::translate(
                "SetupFile", "the key \"format\" is missing: this is no Corvane Hydraulics set-up"),
            QCoreApplication::translate(
                "SetupFile", "the format must be \"%1\": this is no Corvane Hydraulics set-up"),
            QCoreApplication::translate("SetupFile",
                "the set-up is of version %1, written by a newer program; this one reads version %2") };
    }

    // Reads one set-up in two passes: first every member is stored or reported, then, if no error
    // was found, the missing values are derived and the rules of a state at rest are applied. The
    // setup and the flags are not reset in between, so each reading needs a new object.
    class SetupReader : public KeyReader {
    public:
        // A file must carry a valid header. In a lesson the header may be left out, but once
        // either of its keys is there it is read and can fail like a file's.
        ParsedSetup read(const JValue &root, SetupIn in, const QString &keyPrefix)
        {
            keyPrefix_ = keyPrefix;
            if (root.kind != JValue::Kind::Object) {
                error(root, {},
                    QCoreApplication::translate("SetupFile", "a set-up is a JSON object in braces"));
                return result();
            }
            // In a lesson the lesson's own version covers its set-ups, which may still say theirs.
            const bool headerGiven = memberOf(root, u"format") || memberOf(root, u"version");
            // A failed header ends the reading at once: the keys of another format or version
            // would otherwise be reported one by one as errors of this one.
            if ((in == SetupIn::File || headerGiven) && !readHeader(root, setupFamily()))
                return result();
            // The keys may stand in any order, so nothing that depends on two of them is decided
            // in this loop, apart from the clash between the two fault keys.
            for (const JMember &member : root.members)
                readMember(member);
            // Follows a dotted path and returns the deepest member that exists. For "pistons.left"
            // in a set-up that states only the right piston, this is "pistons"; if that is missing
            // too, the result is null. A rule can be broken by a value the text never states, and
            // the error still needs a place.
            const auto findMember = [&root](const QString &path) -> const JMember * {
                const JMember *found = nullptr;
                const JValue *in = &root;
                for (const QString &part : path.split(QLatin1Char('.'))) {
                    const auto m = std::find_if(in->members.begin(), in->members.end(),
                        [&part](const JMember &member) { return member.key == part; });
                    if (m == in->members.end())
                        return found;
                    found = &*m;
                    in = &m->value;
                }
                return found;
            };
            // The derived values and the rules need all keys at once. With an error present some
            // fields still hold their defaults, and judging those would add misleading messages.
            if (errors_.empty()) {
                // An unstated wire gets the value the running engine would give it, and black
                // otherwise. For a stopped engine this is a choice, since either colour is
                // possible then, which is why printSetup writes the wires for that case.
                if (!doorsWireGiven_)
                    setup_.state.doorsWireRed = setup_.state.engine == EngineState::Running
                        && setup_.state.doors == DoorsItem::Open;
                if (!gearWireGiven_)
                    setup_.state.gearWireRed
                        = setup_.state.engine == EngineState::Running && setup_.state.gear == GearItem::Park;
                // Without a stated height the right piston stands level with the left: "left" 22
                // alone gives 22 for both.
                if (!pistonRightGiven_)
                    setup_.state.pistonRight = setup_.state.pistonLeft;
                // Each gauge falls back by itself, so stating one of them leaves the other at its
                // pressure.
                if (!gaugesGiven_.first)
                    setup_.state.accGauge = setup_.state.accPressure;
                if (!gaugesGiven_.second)
                    setup_.state.systemGauge = setup_.state.systemPressure;
                // At exactly 500 psi the lamps are lit, at 550 they are out. Stated lamps are
                // taken as they are: no rule in whyUnreachable compares them with the pressure.
                if (!lampsGiven_)
                    setup_.state.lampsLit = setup_.state.systemPressure <= WarningLampsPsi;
                if (const auto why
                    = whyUnreachable(setup_.state, fastGiven_, doorsWireGiven_, gearWireGiven_)) {
                    // When neither the key nor its parent is in the text, the error points at the
                    // set-up's opening position.
                    const JMember *member = findMember(why->key);
                    errors_.push_back(
                        { member ? member->line : root.line, member ? member->column : root.column, why->key,
                            QCoreApplication::translate(
                                "SetupFile", "no sequence of clicks leaves the model at rest so: %1")
                                .arg(why->message) });
                }
            }
            return result();
        }

    private:
        // The set-up is handed out only when there is no error; a partly filled one stays inside
        // the reader.
        ParsedSetup result()
        {
            ParsedSetup parsed;
            if (errors_.empty())
                parsed.setup = setup_;
            parsed.errors = quotedErrors();
            if (!keyPrefix_.isEmpty()) {
                // Errors in a lesson's set-up are given their full path: with the prefix "setup",
                // the key "pistons.left" becomes "setup.pistons.left", and an error without a key
                // becomes "setup".
                for (FileError &error : parsed.errors)
                    error.key = error.key.isEmpty() ? keyPrefix_ : keyPrefix_ + QLatin1Char('.') + error.key;
            }
            return parsed;
        }

        // A field is written only when the helper returns a value; otherwise it keeps its default.
        // Key names are matched exactly, including case. Pressures and heights are stored
        // unchecked here, because their rules also depend on the engine and the fault.
        void readMember(const JMember &m)
        {
            SetupState &s = setup_.state;
            const QString &key = m.key;
            const JValue &v = m.value;
            // The word's index is cast to the type of the field, so each of these enumerations has
            // to list its items in the order of the action's values.
            const auto item = [&](auto &field, Verb verb) {
                if (const auto index = word(v, key, actionValues(verb)))
                    field = std::remove_reference_t<decltype(field)>(*index);
            };
            // The header keys need a branch of their own, or they would end up as unknown keys
            // below.
            if (key == QLatin1String("format") || key == QLatin1String("version")) {
                // read first
            } else if (key == QLatin1String("title")) {
                if (const auto text = string(v, key)) {
                    // The length is tested first and the tests are chained, so a title gets at
                    // most one of these errors and is stored only when it passes both.
                    if (text->size() > TitleMaxLength)
                        error(v, key,
                            QCoreApplication::translate("SetupFile", "a title has at most %1 characters")
                                .arg(TitleMaxLength));
                    else if (!isPrintable(*text, {}))
                        error(v, key,
                            QCoreApplication::translate(
                                "SetupFile", "a title is one line of printable characters"));
                    else
                        setup_.title = *text;
                }
            } else if (key == QLatin1String("note")) {
                if (const auto text = string(v, key)) {
                    if (text->size() > NoteMaxLength)
                        error(v, key,
                            QCoreApplication::translate("SetupFile", "a note has at most %1 characters")
                                .arg(NoteMaxLength));
                    else if (!isPrintable(*text, u"\n\t"))
                        error(v, key,
                            QCoreApplication::translate(
                                "SetupFile", "a note holds printable characters, line breaks and tabs only"));
                    else
                        setup_.note = *text;
                }
            } else if (key == QLatin1String("engine")) {
                // The index becomes the enumerator directly, and printSetup goes the other way, so
                // EngineWords has to follow the order of EngineState.
                if (const auto index = word(v, key, EngineWords))
                    s.engine = EngineState(*index);
            } else if (key == QLatin1String("pressures")) {
                readObject(m,
                    { { "accumulator",
                          [this, &s](const JValue &inner, const QString &k) {
                              if (const auto psi = integer(inner, k))
                                  s.accPressure = *psi;
                          } },
                        { "system", [this, &s](const JValue &inner, const QString &k) {
                             if (const auto psi = integer(inner, k))
                                 s.systemPressure = *psi;
                         } } });
            } else if (key == QLatin1String("gauges")) {
                readObject(m,
                    { { "accumulator",
                          [this, &s](const JValue &inner, const QString &k) {
                              if (const auto psi = integer(inner, k)) {
                                  // The flag is set only together with a value that was read, so
                                  // it always tells that the gauge holds the text's own number and
                                  // must not be replaced by the pressure.
                                  s.accGauge = *psi;
                                  gaugesGiven_.first = true;
                              }
                          } },
                        { "system", [this, &s](const JValue &inner, const QString &k) {
                             if (const auto psi = integer(inner, k)) {
                                 s.systemGauge = *psi;
                                 gaugesGiven_.second = true;
                             }
                         } } });
            } else if (key == QLatin1String("warning lamps")) {
                if (const auto index = word(v, key, LampWords)) {
                    s.lampsLit = *index == 1;
                    lampsGiven_ = true;
                }
            } else if (key == QLatin1String("brake")) {
                item(s.brake, Verb::Brake);
            } else if (key == QLatin1String("gear")) {
                item(s.gear, Verb::Gear);
            } else if (key == QLatin1String("doors")) {
                item(s.doors, Verb::Doors);
            } else if (key == QLatin1String("load")) {
                item(s.load, Verb::Load);
            } else if (key == QLatin1String("pistons")) {
                readObject(m,
                    { { "left",
                          [this, &s](const JValue &inner, const QString &k) {
                              if (const auto px = integer(inner, k))
                                  s.pistonLeft = *px;
                          } },
                        { "right", [this, &s](const JValue &inner, const QString &k) {
                             if (const auto px = integer(inner, k)) {
                                 s.pistonRight = *px;
                                 pistonRightGiven_ = true;
                             }
                         } } });
            } else if (key == QLatin1String("signal wires")) {
                readObject(m,
                    { { "doors",
                          [this, &s](const JValue &inner, const QString &k) {
                              if (const auto index = word(inner, k, WireWords)) {
                                  s.doorsWireRed = *index == 1;
                                  doorsWireGiven_ = true;
                              }
                          } },
                        { "gear", [this, &s](const JValue &inner, const QString &k) {
                             if (const auto index = word(inner, k, WireWords)) {
                                 s.gearWireRed = *index == 1;
                                 gearWireGiven_ = true;
                             }
                         } } });
            } else if (key == QLatin1String("levelling")) {
                // Nothing is stored in the state: the word is kept only to be compared with what
                // the other keys imply.
                if (const auto index = word(v, key, LevellingWords))
                    fastGiven_ = *index == 1;
            } else if (key == QLatin1String("fault")) {
                // The two fault keys exclude each other in either order: this test catches "fault"
                // after "hidden fault", and the one below catches the reverse.
                if (hiddenFaultGiven_) {
                    errorAtKey(m, key,
                        QCoreApplication::translate(
                            "SetupFile", "a set-up has either \"fault\" or \"hidden fault\""));
                } else if (const auto index = word(v, key, actionValues(Verb::Fault))) {
                    s.fault = Fault(*index);
                    s.faultHidden = false;
                    fault_ = s.fault;
                }
            } else if (key == QLatin1String("hidden fault")) {
                // Set before the text is examined, so a later "fault" is still reported as a
                // second key when this one could not be read.
                hiddenFaultGiven_ = true;
                // The optional is filled even when the word names no fault, so a plain "fault"
                // that says so also excludes a hidden one.
                if (fault_) {
                    errorAtKey(m, key,
                        QCoreApplication::translate(
                            "SetupFile", "a set-up has either \"fault\" or \"hidden fault\""));
                } else if (const auto text = string(v, key)) {
                    if (const auto fault = revealFault(*text)) {
                        s.fault = *fault;
                        s.faultHidden = true;
                    } else {
                        error(v, key,
                            QCoreApplication::translate(
                                "SetupFile", "this is no hidden fault written by the program"));
                    }
                }
            } else if (key == QLatin1String("speed")) {
                if (const auto index = word(v, key, actionValues(Verb::Speed)))
                    s.speed = *index;
            } else if (key == QLatin1String("chart unit")) {
                if (const auto index = word(v, key, actionValues(Verb::ChartUnit)))
                    s.chartUnit = *index;
            } else if (key == QLatin1String("locks")) {
                // The locks belong to the Setup and not to the model's state, so they take no part
                // in the rules of a state at rest.
                readObject(m,
                    { { "faults",
                          [this](const JValue &inner, const QString &k) {
                              if (const auto on = boolean(inner, k))
                                  setup_.lockFaults = *on;
                          } },
                        { "speed", [this](const JValue &inner, const QString &k) {
                             if (const auto on = boolean(inner, k))
                                 setup_.lockSpeed = *on;
                         } } });
            } else if (key == QLatin1String("start paused")) {
                if (const auto on = boolean(v, key))
                    setup_.startPaused = *on;
            } else {
                // An unknown key is an error and refuses the whole set-up; a misspelt key would
                // otherwise quietly leave its default in place.
                errorAtKey(m, key, QCoreApplication::translate("SetupFile", "unknown key"));
            }
        }

        Setup setup_;
        QString keyPrefix_;
        // Kept apart from the state's own fault field, whose default could not be told from a
        // fault that was read.
        std::optional<Fault> fault_; // read from "fault"
        bool hiddenFaultGiven_ = false;
        // This flag and the ones below separate a stated value from a default, so that read()
        // derives only what the text left out.
        bool lampsGiven_ = false;
        std::pair<bool, bool> gaugesGiven_ { false, false };
        bool pistonRightGiven_ = false;
        bool doorsWireGiven_ = false;
        bool gearWireGiven_ = false;
        // Empty when the key is missing, which makes whyUnreachable skip the levelling rule.
        std::optional<bool> fastGiven_;
    };

    // These characters are part of the file format: after a change here, revealFault no longer
    // recognises the hidden faults in set-ups already written.
    constexpr char ConcealKey[] = "Corvane set-up";

    // Applying it twice gives the original bytes, so concealFault and revealFault share it. The
    // argument is taken by value and changed as a copy.
    QByteArray xored(QByteArray bytes)
    {
        // sizeof also counts the terminating zero: 15 bytes for 14 characters. Without the
        // subtraction the fifteenth byte would be combined with zero and stay as it was.
        const qsizetype keyLength = qsizetype(sizeof ConcealKey) - 1;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(bytes[i] ^ ConcealKey[i % keyLength]);
        return bytes;
    }

    void appendString(QByteArray &out, const QString &text)
    {
        QString escaped;
        for (const QChar c : text) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                escaped += QLatin1Char('\\') + c;
            else if (c == QLatin1Char('\n'))
                escaped += QStringLiteral("\\n");
            else if (c == QLatin1Char('\t'))
                escaped += QStringLiteral("\\t");
            else if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c; // a surrogate pair stays whole for the encoding below
        }
        out += '"' + escaped.toUtf8() + '"';
    }

} // namespace

// The rule is shared by whyUnreachable and modelStateOf, so what is accepted and what the model is
// given cannot differ. An open door alone is enough, but only with the engine running and a
// solenoid that is not stuck.
bool fastLevelling(const SetupState &state)
{
    return state.engine == EngineState::Running && state.fault != Fault::SolenoidStuck
        && (state.doors == DoorsItem::Open || state.gear == GearItem::Park);
}

// A state in memory holds definite wire colours, so both are checked as if stated; the levelling
// has no field and is left out. An empty result means that no rule is broken.
std::optional<QString> unreachable(const SetupState &state)
{
    if (const auto why = whyUnreachable(state, std::nullopt, true, true))
        return QStringLiteral("%1: %2").arg(why->key, why->message);
    return std::nullopt;
}

// Fields not set here keep the start values of TModelState, among them the times, the pump size
// and the vibration phases. The state is not checked, and the brake, the speed and the fault
// itself have no counterpart in the result.
TModelState modelStateOf(const SetupState &s)
{
    TModelState m;
    const bool running = s.engine == EngineState::Running;
    m.EngineRunning = running;
    m.AccPressure = s.accPressure;
    m.SystemPressure = s.systemPressure;
    m.ShownAccPressure = s.accGauge;
    m.ShownSystemPressure = s.systemGauge;
    // The model stores the opposite sense of the set-up's flag.
    m.WarningLampsOff = !s.lampsLit;
    // The two levelling flags and the solenoid's colour all come from one result, so exactly one
    // flag is set and the drawing agrees with it.
    m.FastLevelling = fastLevelling(s);
    m.SlowLevelling = !m.FastLevelling;
    m.SolenoidColor = m.FastLevelling ? tk::clRed : tk::clSilver;
    // The wires, and not the chosen items, also set DoorsClosed and GearInPark below. With the
    // engine stopped an item may have changed since the stop: doors Open beside a black wire still
    // gives DoorsClosed true.
    m.InteriorLightsWireColor = s.doorsWireRed ? tk::clRed : tk::clBlack;
    m.GearShiftWireColor = s.gearWireRed ? tk::clRed : tk::clBlack;
    // Before the engine's first run the gear has not been applied: the start state's "in park".
    m.DoorsClosed = !s.doorsWireRed;
    m.GearInPark = s.engine == EngineState::Off || s.gearWireRed;
    // The pump's tick finds full accumulators at 2500 psi and above.
    m.AccumulatorsFull = running && s.accPressure >= 2500;
    m.PistonHeight = s.pistonLeft;
    m.RightPistonHeight = s.pistonRight;
    // The level follows the rams and not the chosen load: after a stop the load is Empty, yet rams
    // at 22 give level 2. Heights 10 and 12 both give 1.
    m.BootLoadLevel = s.pistonLeft == 0 ? 0 : s.pistonLeft == HighestPiston ? 2 : 1;
    return m;
}

// The fault's word is combined with the key and then written as Base64, since the raw bytes may be
// unprintable and could not stand in a JSON string.
QString concealFault(Fault fault)
{
    return QString::fromLatin1(xored(QByteArray(actionValues(Verb::Fault)[std::size_t(fault)])).toBase64());
}

std::optional<Fault> revealFault(QStringView concealed)
{
    // With this option a character outside the Base64 alphabet fails the decoding instead of being
    // skipped, so an altered text is refused.
    const auto decoded
        = QByteArray::fromBase64Encoding(concealed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray word = xored(*decoded);
    const auto words = actionValues(Verb::Fault);
    // The search starts at 1, so the first word is never a result. The comparison is exact, and
    // renaming a fault's word therefore makes earlier texts of it unreadable.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (word == words[i])
            return Fault(i);
    }
    return std::nullopt;
}

// A new reader is made for each set-up, because the flags of an earlier one would count as keys
// given here.
ParsedSetup readSetupObject(const JValue &object, SetupIn in, const QString &keyPrefix)
{
    return SetupReader().read(object, in, keyPrefix);
}

// A text that is no JSON yields the single error of the parser; only a parsed one can collect
// several errors about its keys.
ParsedSetup parseSetup(const QByteArray &text)
{
    FileError error;
    const std::optional<JValue> root = parseJson(text,
        QCoreApplication::translate("SetupFile", "nothing may follow the set-up's closing brace"), &error);
    if (!root)
        return { std::nullopt, { error } };
    return readSetupObject(*root, SetupIn::File, {});
}

// A file that cannot be read is reported in the same form as a faulty text, so callers have one
// result to look at.
ParsedSetup readSetupFile(const QString &path)
{
    FileError error;
    const std::optional<QByteArray> text = readLimitedFile(path, &error);
    if (!text)
        return { std::nullopt, { error } };
    return parseSetup(*text);
}

// Writes the keys in a fixed order for parseSetup to read back, so a new key needs a branch in
// readMember as well as a line here. The set-up is not checked: an unreachable state is printed
// too, and reading it back fails. The levelling is left out, as it follows from the other keys.
QByteArray printSetup(const Setup &setup)
{
    const SetupState &s = setup.state;
    QByteArray out = "{\n";
    // JSON allows no comma after the last member, so exactly one call, the final one, passes last
    // as true. A key added at the end has to take that argument over.
    const auto line = [&out](const char *key, const QByteArray &value, bool last = false) {
        out += "  \"";
        out += key;
        out += "\": ";
        out += value;
        out += last ? "\n" : ",\n";
    };
    const auto quoted = [](const QString &text) {
        QByteArray q;
        appendString(q, text);
        return q;
    };
    // Accepts the lists of this file as well as those of actionValues; like wordOf it needs a
    // valid index.
    const auto words
        = [&quoted](std::span<const char *const> list, int index) { return quoted(wordOf(list, index)); };
    const auto number = [](std::int32_t n) { return QByteArray::number(n); };
    const auto flag = [](bool on) { return QByteArray(on ? "true" : "false"); };
    line("format", quoted(QLatin1String(SetupFormatName)));
    line("version", number(SetupVersion));
    line("title", quoted(setup.title));
    line("note", quoted(setup.note));
    line("engine", words(EngineWords, int(s.engine)));
    line("pressures",
        "{ \"accumulator\": " + number(s.accPressure) + ", \"system\": " + number(s.systemPressure) + " }");
    // Left out when both gauges agree with the pressures, because the reader then fills them in by
    // itself. If one differs, both are written.
    if (s.accGauge != s.accPressure || s.systemGauge != s.systemPressure)
        line("gauges",
            "{ \"accumulator\": " + number(s.accGauge) + ", \"system\": " + number(s.systemGauge) + " }");
    line("warning lamps", words(LampWords, s.lampsLit));
    line("brake", words(actionValues(Verb::Brake), int(s.brake)));
    line("gear", words(actionValues(Verb::Gear), int(s.gear)));
    line("doors", words(actionValues(Verb::Doors), int(s.doors)));
    line("load", words(actionValues(Verb::Load), int(s.load)));
    line("pistons", "{ \"left\": " + number(s.pistonLeft) + ", \"right\": " + number(s.pistonRight) + " }");
    // Stopped, the wires keep what the stop found; otherwise they follow the items and need no line.
    if (s.engine == EngineState::Stopped)
        line("signal wires",
            "{ \"doors\": " + words(WireWords, s.doorsWireRed)
                + ", \"gear\": " + words(WireWords, s.gearWireRed) + " }");
    // Only one of the two keys is ever written, as the reader refuses a set-up that has both.
    if (s.faultHidden)
        line("hidden fault", quoted(concealFault(s.fault)));
    else
        line("fault", words(actionValues(Verb::Fault), int(s.fault)));
    line("speed", words(actionValues(Verb::Speed), s.speed));
    line("chart unit", words(actionValues(Verb::ChartUnit), s.chartUnit));
    line("locks", "{ \"faults\": " + flag(setup.lockFaults) + ", \"speed\": " + flag(setup.lockSpeed) + " }");
    line("start paused", flag(setup.startPaused), true);
    out += "}\n";
    return out;
}

} // namespace model
