// Files the tests write for the program to read.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes the bytes to the file, replacing what it held; true when all of them were written.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
