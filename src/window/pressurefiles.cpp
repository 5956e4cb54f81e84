// The pressure chart's CSV table and the whole-or-nothing write of its files.
#include "window/pressurefiles.h"

#include "window/pressureevents.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("PressureChart", text);
}

// Quotes only a text that holds a comma, a quote or a line feed, and doubles its inner quotes:
// a,"b" becomes "a,""b""".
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
    // Integer arithmetic keeps the milliseconds exact, and the padding keeps their place: an age
    // of 12045 gives 12.045, not 12.45.
    QByteArray text
        = QByteArray::number(ageMs / 1000) + '.' + QByteArray::number(ageMs % 1000).rightJustified(3, '0');
    // An age of zero gets no minus sign, so the row of the present moment reads 0.000.
    return ageMs == 0 ? text : '-' + text;
}

QByteArray row(quint32 ageMs, std::int32_t acc, std::int32_t system, const QString &event)
{
    return secondsBefore(ageMs) + ',' + QByteArray::number(acc) + ',' + QByteArray::number(system) + ','
        + field(event) + '\n';
}

} // namespace

QByteArray PressureHistoryCsv(const TPressureHistory &history, quint32 nowMs)
{
    QByteArray csv;
    for (const char *title :
        { QT_TRANSLATE_NOOP("PressureChart", "Model time (s, 0 = saved)"),
            QT_TRANSLATE_NOOP("PressureChart", "Accumulator (psi)"),
            QT_TRANSLATE_NOOP("PressureChart", "System (psi)"), QT_TRANSLATE_NOOP("PressureChart", "Event") })
        csv += field(translated(title)) + ',';
    // Each title left a comma behind it; the last one becomes the end of the header line.
    csv.back() = '\n';

    const auto samples = history.lastMinuteSamples(nowMs);
    const auto marks = history.lastMinuteMarks(nowMs);
    auto sample = samples.begin();
    auto mark = marks.begin();
    const auto age = [nowMs](quint32 atMs) { return TPressureHistory::age(atMs, nowMs); };
    while (sample != samples.end() || mark != marks.end()) {
        // Merges two lists that must each run from oldest to newest: the greater age goes first,
        // and at equal ages the mark precedes the sample. The end checks come first so that an
        // exhausted list is not dereferenced.
        if (mark != marks.end() && (sample == samples.end() || age(mark->atMs) >= age(sample->atMs))) {
            csv += row(age(mark->atMs), mark->acc, mark->system, PressureEventName(mark->event));
            ++mark;
        } else {
            csv += row(age(sample->atMs), sample->acc, sample->system, QString());
            ++sample;
        }
    }
    return csv;
}

// Returns an empty string on success, otherwise the error text. QSaveFile collects the data apart
// from the target and replaces it only in commit(), so a failed write leaves an existing file as
// it was.
QString WriteFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        // The callback can fail without a device error, hence the general text. The error is read
        // before cancelWriting(), which sets its own.
        const QString error = file.error() != QFileDevice::NoError
            ? file.errorString()
            : translated(QT_TRANSLATE_NOOP("PressureChart", "The data could not be written."));
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
