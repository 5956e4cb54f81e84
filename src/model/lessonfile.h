// Lessons as files: a title, an introduction, a set-up to start from and steps, each text in every language
// the lesson offers; read with errors that name the line, the column and the key, as set-ups are.
#pragma once

#include "model/jsontext.h"
#include "model/lesson.h"
#include "model/setupfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace model {

// A text in each language of its lesson, in the order the lesson lists them.
using Texts = std::vector<QString>;

struct LessonQuestion {
    Texts text;
    std::vector<QStringList> choices; // the words in each language; empty for a number
    int rightChoice = 0; // among the choices, counted from 0
    double number = 0;
    double tolerance = 0;
    QString unit;
    bool untilRight = false;
    bool revealsFault = false;

    friend bool operator==(const LessonQuestion &, const LessonQuestion &) = default;
};

struct LessonStepText {
    Texts text;
    Texts hint; // empty: none
    std::optional<Setup> setup; // put in force when the class jumps to the step
    std::optional<LessonQuestion> question;
    QString condition; // "done when", as written; read when the lesson was
    Texts doneText; // empty: none

    friend bool operator==(const LessonStepText &, const LessonStepText &) = default;
};

struct Lesson {
    QStringList languages; // "en", "de", "es", ...; the first is the lesson's own
    Texts title;
    Texts introduction; // empty: none
    Setup setup; // where the lesson starts; the program's start when the file names none
    std::vector<LessonStepText> steps;

    // The language to show: the first of the user's languages ("de-DE", "de") that the lesson offers, else
    // the lesson's first.
    int languageFor(const QStringList &userLanguages) const;
    // The steps as a run follows them, in one of the lesson's languages.
    std::vector<LessonStep> stepsIn(int language) const;

    friend bool operator==(const Lesson &, const Lesson &) = default;
};

inline constexpr int LessonVersion = 1;
inline constexpr const char *LessonFormatName = "corvane-hydraulics-lesson";
inline constexpr int LessonMaxSteps = 100;

struct ParsedLesson {
    std::optional<Lesson> lesson; // set when the text holds a valid lesson
    std::vector<FileError> errors; // every error found; the first syntax error ends the reading
};

// Reads a lesson from its UTF-8 text: every condition is read too, and an error in one points at its place
// in the file.
ParsedLesson parseLesson(const QByteArray &text);
// Reads a lesson file; a file larger than FileMaxBytes is refused unread.
ParsedLesson readLessonFile(const QString &path);

// Whether a file's text says it is a lesson rather than a set-up: its "format" is the lesson's. Read for
// that alone; the full reading gives the errors.
bool looksLikeLesson(const QByteArray &text);

} // namespace model
