// The command line: "corvane-hydraulics [FILE]" and "corvane-hydraulics --check FILE...".
#include "app/commandline.h"

#include "model/lessonfile.h"
#include "model/setupfile.h"
#include "window/mainunit.h"

// Sorts the arguments into one file to open or a list to check, then reads those files. Parsing
// prints nothing: it leaves an error text in the result for the caller to show. Checking and
// opening both let the text's format decide between lesson and set-up, but checking parses the
// text itself, while opening hands the path to the main window.
CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    if (arguments.value(0) == QLatin1String("--check")) {
        line.check = true;
        line.checkFiles = arguments.mid(1);
        return line;
    }
    // After "--" a leading dash no longer marks an option: "-- -a" gives the set-up file "-a".
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            // The loop goes on, so the last error wins: "-x a b" ends with the one about a single
            // file.
            line.error = QStringLiteral("unknown option %1").arg(argument);
        } else if (line.setupFile.isEmpty()) {
            line.setupFile = argument;
        } else {
            line.error = QStringLiteral("one set-up file at a time");
        }
    }
    return line;
}

int CheckFiles(const QStringList &files, QTextStream &out, QTextStream &err)
{
    if (files.isEmpty()) {
        err << "usage: corvane-hydraulics --check FILE...\n";
        return 2;
    }
    bool allValid = true;
    for (const QString &file : files) {
        // A lesson says so in its format; any other file is read as a set-up.
        model::FileError unread;
        const std::optional<QByteArray> text = model::readLimitedFile(file, &unread);
        // The reader's error stands only when there is no text; otherwise a parser's list replaces
        // it.
        std::vector<model::FileError> errors { unread };
        if (text && model::looksLikeLesson(*text)) {
            const model::ParsedLesson parsed = model::parseLesson(*text);
            if (parsed.lesson) {
                out << file << ": valid lesson\n";
                continue;
            }
            errors = parsed.errors;
        } else if (text) {
            const model::ParsedSetup parsed = model::parseSetup(*text);
            if (parsed.setup) {
                out << file << ": valid set-up\n";
                continue;
            }
            errors = parsed.errors;
        }
        // Valid files have moved on by now; one failure sets the exit status, yet later files are
        // still checked.
        allValid = false;
        for (const model::FileError &error : errors) {
            if (error.line > 0)
                err << file << ':' << error.line << ':' << error.column << ": ";
            else
                err << file << ": ";
            if (!error.key.isEmpty())
                err << "key \"" << error.key << "\": ";
            err << error.message << '\n';
        }
    }
    out.flush();
    err.flush();
    return allValid ? 0 : 1;
}

void OpenNamedFile(TfrmMain &frm, const QString &path)
{
    model::FileError unread;
    const std::optional<QByteArray> text = model::readLimitedFile(path, &unread);
    // An unreadable file also takes the set-up path.
    if (text && model::looksLikeLesson(*text))
        frm.OpenLessonFile(path);
    else
        frm.OpenSetupFile(path);
}
