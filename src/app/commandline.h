// The program's command line: a set-up file to open, or "--check FILE..." to read set-ups and lessons without
// a window.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class TfrmMain;

struct CommandLine {
    QString setupFile; // a set-up or a lesson, opened once the window shows; empty for none
    bool check = false; // --check: read the files, print every error, open no window
    QStringList checkFiles;
    QString error; // a command line the program does not understand
};

// Reads the arguments after the program's name (Qt's own options already taken out).
CommandLine ParseCommandLine(const QStringList &arguments);

// Reads each set-up or lesson and prints "FILE: valid set-up" or "FILE: valid lesson" to `out`, or each error
// as "FILE:LINE:COLUMN: ..." to `err`; 0 when every file is valid, 1 otherwise, 2 without a file.
int CheckFiles(const QStringList &files, QTextStream &out, QTextStream &err);

// Opens the file the command line names: a lesson when its format says so, a set-up otherwise; a file that is
// neither is refused with the reader's message, the model left as it was.
void OpenNamedFile(TfrmMain &frm, const QString &path);
