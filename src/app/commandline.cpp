// The command line: "corvane-hydraulics [FILE]" and "corvane-hydraulics --check FILE...".
#include "app/commandline.h"

#include "model/setupfile.h"

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    if (arguments.value(0) == QLatin1String("--check")) {
        line.check = true;
        line.checkFiles = arguments.mid(1);
        return line;
    }
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            line.error = QStringLiteral("unknown option %1").arg(argument);
        } else if (line.setupFile.isEmpty()) {
            line.setupFile = argument;
        } else {
            line.error = QStringLiteral("one set-up file at a time");
        }
    }
    return line;
}

int CheckSetupFiles(const QStringList &files, QTextStream &out, QTextStream &err)
{
    if (files.isEmpty()) {
        err << "usage: corvane-hydraulics --check FILE...\n";
        return 2;
    }
    bool allValid = true;
    for (const QString &file : files) {
        const model::ParsedSetup parsed = model::readSetupFile(file);
        if (parsed.setup) {
            out << file << ": valid set-up\n";
            continue;
        }
        allValid = false;
        for (const model::SetupError &error : parsed.errors) {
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
