// Seeded random input for the whole model, with its invariants checked after every action.
#pragma once

#include "model/actions.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One step of the fuzz: an action of the vocabulary, done as the user's click, key or menu choice does it, or
// one of the fuzz's own steps, which no lesson or recording names.
struct FuzzAction {
    enum class Own {
        Exit, // File > Exit
        About, // Help > About, closed after arg ms
        CloseWindow, // the window's close button
        Hover, // arg: packed client-area point
        Advance, // let arg ms pass in the message loop
        SaveChart, // arg: 0 as PNG, 1 as CSV, into a scratch folder; the chart opens first if it is closed
        Zoom, // View > Zoom, arg: 0-2 "Fit to window" in a window of one of three sizes, 3-6 100 to 300 %;
              // 7 View > Full screen, 8 View > Magnifier
        SaveSetup, // File > Save set-up, into a scratch folder: written at rest, declined while a sequence
                   // runs
        OpenSetup, // File > Open set-up, arg: 0 the set-up last saved, 1-3 set-ups of the fuzz's own, 4 a
                   // broken file
        Lesson, // what a student does with the Lessons menu and the lesson's panel, arg: see LessonMove
    };
    // Own::Lesson's argument. The panel's moves do nothing while no lesson is open.
    enum LessonMove {
        OpenLesson = 0, // 0-3: Lessons > the built-in lesson arg + 1, with the student's name given
        CloseLesson = 4, // Lessons > Close lesson
        AnswerRight = 5, // the question's answer: the right choice, or the number typed exactly
        AnswerNear = 6, // the right choice, or a number off by half the tolerance
        AnswerWrong = 7, // the next choice, or a number far off
        AnswerJustOutside = 8, // the choice before, or a number off by one and a half times the tolerance
        AnswerNothing = 9, // Answer with nothing chosen or typed
        AskHint = 10,
        RestartLesson = 11,
        ChooseStep = 12, // 12-15: the step arg - 12 (modulo the steps) chosen in the list, with Enter
        LessonMoveCount = 16,
    };
    // The vocabulary's action; the fuzz's own step where there is none.
    std::optional<model::Action> action;
    Own own = Own::Advance;
    // The own step's argument; for "fault.reveal", the milliseconds after which its message is closed.
    int arg = 0;
    // 0: done at the top level. Otherwise delivered by whatever message processing runs this many
    // milliseconds later: inside a bleed-down, a brake application, levelling passes, boot-load steps,
    // the gear clicks' pauses, an open message box or a pause of the model. The menus and the chart window
    // cannot be reached while a message box is open; their actions then do nothing, but Pause and Step come
    // through their keys.
    int delay = 0;

    static FuzzAction of(model::Action action, int arg = 0, int delay = 0)
    {
        return { action, Own::Advance, arg, delay };
    }
    static FuzzAction of(Own own, int arg = 0, int delay = 0) { return { std::nullopt, own, arg, delay }; }
    // The vocabulary's line, or the own step's name, with its argument and delay.
    QString describe() const;
};

struct FuzzViolation {
    std::size_t actionIndex; // the action after which the invariant failed
    QString what;
};

struct FuzzStats {
    std::size_t actions = 0;
    std::size_t windows = 0; // models created: every close starts a fresh window
    std::size_t withLesson = 0; // actions after which a lesson was open
    std::size_t questionWaiting = 0; // actions after which a lesson's question waited
    std::size_t stepsDone = 0; // steps seen done that were not done the action before
};

// Runs the actions in the language whose translation is installed (InstallTranslations after
// InitializeTestApplication); the invariants compare the texts through the same translation.
class Fuzz {
public:
    static std::vector<FuzzAction> generate(std::uint64_t seed, std::size_t count);
    // Runs the actions on a fresh model (a new one after each close); the first violation, if any.
    static std::optional<FuzzViolation> run(
        const std::vector<FuzzAction> &actions, FuzzStats *stats = nullptr);
    // The shortest prefix that fails, then actions removed one chunk at a time while it still fails.
    static std::vector<FuzzAction> shrink(std::vector<FuzzAction> actions);
    static QString listing(const std::vector<FuzzAction> &actions);
};
