// The pressure chart's CSV table and the whole-or-nothing write of its files.
#include "chart/pressurefiles.h"

#include "chart/pressureevents.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString notWritten()
{
    return ChartText(QT_TRANSLATE_NOOP("PressureChart", "The data could not be written."));
}

QByteArray field(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n'))
        return utf8;
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

// Milliseconds before now as seconds with three decimals, exactly and with '.' in every language.
QByteArray secondsBefore(quint32 ageMs)
{
    QByteArray text
        = QByteArray::number(ageMs / 1000) + '.' + QByteArray::number(ageMs % 1000).rightJustified(3, '0');
    return ageMs == 0 ? text : '-' + text;
}

// A pressure in the chart's unit: whole psi, or bar to the thousandth, with '.' in every language.
QByteArray pressure(std::int32_t psi, PressureUnit unit)
{
    return unit == PressureUnit::Psi ? QByteArray::number(psi)
                                     : QByteArray::number(inUnit(psi, unit), 'f', 3);
}

} // namespace

QByteArray PressureHistoryCsv(const TPressureHistory &history, quint32 nowMs, PressureUnit unit)
{
    const QString symbol = symbolOf(unit);
    QByteArray csv = field(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Model time (s, 0 = saved)"))) + ','
        + field(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Accumulator (%1)")).arg(symbol)) + ','
        + field(ChartText(QT_TRANSLATE_NOOP("PressureChart", "System (%1)")).arg(symbol)) + ','
        + field(ChartText(QT_TRANSLATE_NOOP("PressureChart", "Event"))) + '\n';
    const auto row
        = [&csv, unit](quint32 ageMs, std::int32_t acc, std::int32_t system, const QString &event) {
              csv += secondsBefore(ageMs) + ',' + pressure(acc, unit) + ',' + pressure(system, unit) + ','
                  + field(event) + '\n';
          };

    const auto samples = history.lastMinuteSamples(nowMs);
    const auto marks = history.lastMinuteMarks(nowMs);
    auto sample = samples.begin();
    auto mark = marks.begin();
    const auto age = [nowMs](quint32 atMs) { return TPressureHistory::age(atMs, nowMs); };
    while (sample != samples.end() || mark != marks.end()) {
        if (mark != marks.end() && (sample == samples.end() || age(mark->atMs) >= age(sample->atMs))) {
            row(age(mark->atMs), mark->acc, mark->system, PressureEventName(mark->event));
            ++mark;
        } else {
            // The sample that holds at the minute's start is drawn there, and written so.
            row(std::min(age(sample->atMs), TPressureHistory::WindowMs), sample->acc, sample->system,
                QString());
            ++sample;
        }
    }
    // The table ends, as the chart does, at the moment of saving, with the pressures that hold then.
    if (!samples.empty() && age(samples.back().atMs) > 0)
        row(0, samples.back().acc, samples.back().system, QString());
    return csv;
}

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A device (a terminal, /dev/null) is written as it is: a temporary file renamed over it would replace the
// device with a plain file. Unbuffered, so that every failure of the device is reported.
QString WriteDevice(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return device.errorString();
    if (!write(device))
        return device.error() != QFileDevice::NoError ? device.errorString() : notWritten();
    return {};
}

} // namespace

QString WriteFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        struct stat status { };
        if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode))
            return WriteDevice(path, write);
        return ChartText(QT_TRANSLATE_NOOP("PressureChart", "It is not a file that can be replaced."));
    }
    // Unbuffered: each write reaches the file at once, so a full disk fails the write that meets it (a
    // buffered one failed only in the commit's flush, which the commit does not report). The data is on the
    // disk before the file replaces the old one, so a failure that shows only then leaves the old one too.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    QString error;
    if (!write(file))
        error = file.error() != QFileDevice::NoError ? file.errorString() : notWritten();
    else if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        error = systemError(errno);
    if (!error.isEmpty()) {
        file.cancelWriting(); // the temporary file goes with the QSaveFile
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
