// What a student did in a lesson, as the CSV file a teacher collects: the lesson, the name, the date, and for
// each step the model time it took, the hints used, the answer to its question, whether it was right and in
// how many attempts. Written by the program and read back for the class's table; a file read back is
// untrusted text, checked with the line and column of each fault.
#pragma once

#include "model/jsontext.h"
#include "model/lesson.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace model {

struct StepResult {
    std::optional<qint64> doneAfterMs; // nothing while the step is not done
    int hintsUsed = 0;
    bool asked = false; // the step has a question
    std::optional<QString> answer; // the last answer given
    bool right = false;
    int attempts = 0;

    friend bool operator==(const StepResult &, const StepResult &) = default;
};

struct LessonResult {
    QString lesson; // the lesson's name: its file's, or the built-in lesson's
    QString title; // in the language it was taken in
    QString student;
    QDateTime date; // when the lesson began, to the second
    std::vector<StepResult> steps;

    friend bool operator==(const LessonResult &, const LessonResult &) = default;
};

inline constexpr int ResultsVersion = 1;
inline constexpr const char *ResultsFormatName = "corvane-hydraulics-results";

// The result of a run as it stands.
LessonResult resultOf(const TLessonRun &run, const QString &lesson, const QString &title,
    const QString &student, const QDateTime &date);

// The file: a first line "corvane-hydraulics-results,1", a header, then a row per step. Model times in
// seconds with a point; a text that a spreadsheet would take for a formula is written with an apostrophe
// before it, which the reading takes off again.
QByteArray printResult(const LessonResult &result);

struct ParsedResult {
    std::optional<LessonResult> result;
    FileError error; // where the text is no results file, when result is empty
};
ParsedResult parseResult(const QByteArray &text);
// Reads a results file of at most FileMaxBytes.
ParsedResult readResultFile(const QString &path);

// The class's overview: a row per results file, a column per step (its model time in seconds) and, for a
// step with a question, its answer, whether it was right and the attempts.
struct ClassTable {
    QStringList header;
    std::vector<bool> numeric; // per column: sorted as a number
    QList<QStringList> rows;
};
ClassTable classTableOf(const std::vector<LessonResult> &results);
// The table as one CSV: the header, then a line per row.
QByteArray printClassTable(const ClassTable &table);

// Every results file of a folder (*.csv): those that read, in the order of their names, and a line for each
// that does not, naming the file, the line and the column.
struct ClassFolder {
    std::vector<LessonResult> results;
    QStringList refused;
};
ClassFolder readClassFolder(const QString &folder);

// Writes the text through QSaveFile, which renames a finished file over the target: a failed write leaves the
// folder as it was. The system's reason when it fails.
std::optional<QString> saveText(const QString &path, const QByteArray &text);

// CSV as the results and the class table write it: fields separated by commas, a field with a comma, a
// quote or a line break in double quotes, quotes doubled; a cell a spreadsheet would read as a formula
// gets an apostrophe first.
QByteArray csvLine(const QStringList &fields);
struct CsvRow {
    int line = 1; // where the row begins
    QStringList fields;
};
// The rows of a UTF-8 CSV text, each its fields; nothing when the text is no CSV, with the place in `error`.
std::optional<std::vector<CsvRow>> parseCsv(const QByteArray &text, FileError *error);

} // namespace model
