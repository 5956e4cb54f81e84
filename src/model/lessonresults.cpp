// The results file: a run's record written as CSV, and read back with the place of each fault.
#include "model/lessonresults.h"

#include "model/lessonfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

namespace model {

namespace {

    // Holds no data: it gives the free functions and lambdas below a tr() of their own, so that
    // every message here is translated in the context "ResultsFile".
    struct ResultsFile {
        Q_DECLARE_TR_FUNCTIONS(ResultsFile)
    };

    // The column order is a contract: printResult writes its fields in this order and parseResult
    // reads them by index, 0 for the lesson to 9 for the attempts, so a moved column means
    // changing all three. The names stay untranslated because the reading compares the whole line
    // with them; the class table has translated headings of its own.
    const QStringList &header()
    {
        static const QStringList columns { QStringLiteral("lesson"), QStringLiteral("title"),
            QStringLiteral("student"), QStringLiteral("date"), QStringLiteral("step"),
            QStringLiteral("done after s"), QStringLiteral("hints"), QStringLiteral("answer"),
            QStringLiteral("right"), QStringLiteral("attempts") };
        return columns;
    }

    // The reading takes as many steps as a lesson file may have, so the two limits move together.
    constexpr int MaxSteps = LessonMaxSteps;
    // Counted in QChars for a single field, not in bytes and not for the whole row.
    constexpr int MaxText = 20000;

    // A spreadsheet takes a cell that begins so for a formula.
    bool looksLikeFormula(const QString &field)
    {
        return !field.isEmpty() && QStringView(u"=+-@\t\r").contains(field.front());
    }

    // QString::number writes a point whatever the system's language. Three decimals keep every
    // millisecond: 12345 ms becomes "12.345", which parseResult turns back into 12345.
    QString seconds(qint64 ms)
    {
        return QString::number(double(ms) / 1000.0, 'f', 3);
    }

} // namespace

LessonResult resultOf(const TLessonRun &run, const QString &lesson, const QString &title,
    const QString &student, const QDateTime &date)
{
    // Qt::ISODate writes no milliseconds, so they go here already: 09:30:00.250 becomes
    // 09:30:00.000, and the date in memory equals the one read back.
    LessonResult result { lesson, title, student, date.addMSecs(-date.time().msec()), {} };
    for (int i = 0; i < run.stepCount(); ++i) {
        // A step not yet done gets its entry too, so that index i stays step i + 1 in the file and
        // in the class table. The values follow the order of StepResult's fields.
        const StepRecord &record = run.record(i);
        result.steps.push_back({ record.doneAfterMs, record.hintsUsed, run.step(i).question.has_value(),
            record.answer, record.answerRight, record.attempts });
    }
    return result;
}

QByteArray csvLine(const QStringList &fields)
{
    QStringList written;
    for (QString field : fields) {
        // Comes before the quoting, which would hide the first character: "-3,5" becomes "'-3,5"
        // with its apostrophe inside the double quotes, where parseCsv finds it after unquoting.
        if (looksLikeFormula(field))
            field.prepend(QLatin1Char('\''));
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
            || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
            field = QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\""))
                + QLatin1Char('"');
        written << field;
    }
    return written.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

// Reads in one pass with a cursor and stops at the first fault. Empty text gives no rows, a line
// break at the very end starts no further row, and a blank line is a row of one empty field.
std::optional<std::vector<CsvRow>> parseCsv(const QByteArray &bytes, FileError *error)
{
    // Stateless makes a character cut off at the end of the bytes an error, instead of something
    // kept for a next call that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *error = { 1, 1, {}, ResultsFile::tr("the file is no UTF-8 text") };
        return std::nullopt;
    }
    std::vector<CsvRow> rows;
    int line = 1, column = 1;
    qsizetype i = 0;
    // The one place that advances i, so line and column can't drift from it; the caller makes sure
    // that i is inside the text. Line breaks inside quotes count as well, so a row's line is the
    // one an editor shows.
    const auto take = [&] {
        const QChar c = text[i++];
        if (c == QLatin1Char('\n')) {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        return c;
    };
    while (i < text.size()) {
        CsvRow row { line, {} };
        // After a comma there is always another field, even at the end of the text: "a," gives "a"
        // and an empty one. That is why the bounds are tested again inside.
        for (;;) {
            QString field;
            if (i < text.size() && text[i] == QLatin1Char('"')) {
                // Kept for the error below: by the time a missing end quote is noticed, the cursor
                // is at the end of the text, far from the cause.
                const int quoteLine = line, quoteColumn = column;
                take();
                for (;;) {
                    if (i >= text.size()) {
                        *error = { quoteLine, quoteColumn, {},
                            ResultsFile::tr("the text ends inside a field in quotes") };
                        return std::nullopt;
                    }
                    const QChar c = take();
                    if (c == QLatin1Char('"')) {
                        // A quote ends the field unless another follows at once: "a""b" in the
                        // file reads as a"b, and the second quote of the pair is taken here so
                        // that it can't end the field.
                        if (i < text.size() && text[i] == QLatin1Char('"')) {
                            take();
                            field += QLatin1Char('"');
                        } else {
                            break;
                        }
                    } else {
                        field += c;
                    }
                }
                if (i < text.size() && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r')
                    && text[i] != QLatin1Char('\n')) {
                    *error = { line, column, {},
                        ResultsFile::tr("a comma or the line's end is expected after a field in quotes") };
                    return std::nullopt;
                }
            } else {
                while (i < text.size() && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r')
                    && text[i] != QLatin1Char('\n')) {
                    if (text[i] == QLatin1Char('"')) {
                        *error = { line, column, {},
                            ResultsFile::tr("a quote stands inside a field without quotes") };
                        return std::nullopt;
                    }
                    field += take();
                }
            }
            // The apostrophe written before a formula's first character goes again.
            if (field.size() > 1 && field.front() == QLatin1Char('\'') && looksLikeFormula(field.mid(1)))
                field.remove(0, 1);
            // An apostrophe with no formula character after it belongs to the text, so 'tis stays
            // as it is.
            row.fields << field;
            if (i < text.size() && text[i] == QLatin1Char(',')) {
                take();
                continue;
            }
            break;
        }
        // Both characters are optional, so CR LF, LF alone and CR alone each end a row.
        if (i < text.size() && text[i] == QLatin1Char('\r'))
            take();
        if (i < text.size() && text[i] == QLatin1Char('\n'))
            take();
        rows.push_back(std::move(row));
    }
    return rows;
}

QByteArray printResult(const LessonResult &result)
{
    QByteArray out = csvLine({ QLatin1String(ResultsFormatName), QString::number(ResultsVersion) });
    out += csvLine(header());
    const QString date = result.date.toString(Qt::ISODate);
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        const StepResult &step = result.steps[i];
        // The empty cells carry meaning. A step without a question leaves answer, right and
        // attempts empty; one with a question not yet answered has "0" attempts, and by that 0
        // parseResult knows there is a question.
        out += csvLine({ result.lesson, result.title, result.student, date, QString::number(i + 1),
            step.doneAfterMs ? seconds(*step.doneAfterMs) : QString(), QString::number(step.hintsUsed),
            step.answer.value_or(QString()),
            step.asked && step.answer ? QString::fromLatin1(step.right ? "yes" : "no") : QString(),
            step.asked ? QString::number(step.attempts) : QString() });
    }
    return out;
}

// Checks from the outside in: CSV form, format name, version, columns, number of rows, then each
// row; the first fault ends the reading. In the errors raised here the column counts fields from
// 1, so the date is column 4, while parseCsv's errors count characters.
ParsedResult parseResult(const QByteArray &text)
{
    FileError error;
    const std::optional<std::vector<CsvRow>> rows = parseCsv(text, &error);
    if (!rows)
        return { std::nullopt, error };
    const auto fail = [](int line, int column, const QString &message) {
        return ParsedResult { std::nullopt, { line, column, {}, message } };
    };
    // value() gives an empty string for a missing field, so a short first line fails these checks
    // rather than reading out of range.
    if (rows->empty() || rows->front().fields.value(0) != QLatin1String(ResultsFormatName))
        return fail(1, 1,
            ResultsFile::tr("this is no Corvane Hydraulics results file: it begins \"%1\"")
                .arg(QLatin1String(ResultsFormatName)));
    bool versionRead = false;
    const int version = rows->front().fields.value(1).toInt(&versionRead);
    if (!versionRead || version < 1)
        return fail(1, 2, ResultsFile::tr("the second field of the first line is the version"));
    if (version > ResultsVersion)
        return fail(1, 2,
            ResultsFile::tr(
                "the results are of version %1, written by a newer program; this one reads version %2")
                .arg(version)
                .arg(ResultsVersion));
    if (rows->size() < 2 || (*rows)[1].fields != header())
        return fail(2, 1,
            ResultsFile::tr("the second line names the columns: %1").arg(header().join(QLatin1Char(','))));
    if (rows->size() < 3)
        return fail(3, 1, ResultsFile::tr("the results hold no step"));
    // At least three rows are certain by now, so the unsigned subtraction can't wrap. With a limit
    // of 100 the error points at row index 102, the 101st step.
    if (rows->size() - 2 > std::size_t(MaxSteps))
        return fail((*rows)[2 + MaxSteps].line, 1,
            ResultsFile::tr("the results hold more than %1 steps").arg(MaxSteps));
    LessonResult result;
    for (std::size_t r = 2; r < rows->size(); ++r) {
        const CsvRow &row = (*rows)[r];
        // Every index into row.fields below relies on this check. A blank line between or after
        // the steps is refused here, having one field.
        if (row.fields.size() != header().size())
            return fail(row.line, 1, ResultsFile::tr("a row has %1 fields").arg(header().size()));
        for (const QString &field : row.fields) {
            if (field.size() > MaxText || !isPrintable(field, u"\n\t"))
                return fail(row.line, 1,
                    ResultsFile::tr("a field holds printable characters, line breaks and tabs only"));
        }
        const QDateTime date = QDateTime::fromString(row.fields[3], Qt::ISODate);
        if (!date.isValid())
            return fail(row.line, 4, ResultsFile::tr("the date is written as 2026-12-18T09:30:00"));
        // The first step's row sets the lesson, title, student and date, and each later row must
        // repeat them exactly.
        if (r == 2) {
            result.lesson = row.fields[0];
            result.title = row.fields[1];
            result.student = row.fields[2];
            result.date = date;
        } else if (row.fields[0] != result.lesson || row.fields[2] != result.student || date != result.date
            || row.fields[1] != result.title) {
            return fail(row.line, 1, ResultsFile::tr("every row is of the same lesson, student and date"));
        }
        // Row index 2 is step 1, hence r - 1. Compared as text, so "01" is refused, as are gaps
        // and repeated steps.
        if (row.fields[4] != QString::number(r - 1))
            return fail(row.line, 5, ResultsFile::tr("the steps are numbered 1, 2, 3 ... in order"));
        StepResult step;
        if (!row.fields[5].isEmpty()) {
            bool ok = false;
            const double s = QLocale::c().toDouble(row.fields[5], &ok);
            if (!ok || s < 0 || s > 1e9)
                return fail(row.line, 6,
                    ResultsFile::tr("the time is a number of seconds, or empty while the step is not done"));
            // Rounded, not cut off: the product can land just under a whole number in binary, and
            // truncating would lose a millisecond.
            step.doneAfterMs = qRound64(s * 1000);
        }
        bool ok = false;
        step.hintsUsed = row.fields[6].toInt(&ok);
        if (!ok || step.hintsUsed < 0)
            return fail(row.line, 7, ResultsFile::tr("the hints are a whole number"));
        step.asked = !row.fields[9].isEmpty();
        if (step.asked) {
            step.attempts = row.fields[9].toInt(&ok);
            if (!ok || step.attempts < 0)
                return fail(row.line, 10, ResultsFile::tr("the attempts are a whole number"));
            // An answer given as empty text is still set, which keeps it apart from no answer at
            // all.
            if (step.attempts > 0)
                step.answer = row.fields[7];
            const bool yesOrNo
                = row.fields[8] == QLatin1String("yes") || row.fields[8] == QLatin1String("no");
            // With 2 attempts the field must be yes or no; with 0 it must be empty.
            if (step.attempts > 0 ? !yesOrNo : !row.fields[8].isEmpty())
                return fail(row.line, 9,
                    ResultsFile::tr("\"right\" is yes or no once an answer is given, else empty"));
            step.right = row.fields[8] == QLatin1String("yes");
        } else if (!row.fields[7].isEmpty() || !row.fields[8].isEmpty()) {
            return fail(row.line, 8, ResultsFile::tr("a step without a question has no answer"));
        }
        result.steps.push_back(step);
    }
    return { result, {} };
}

// Goes through the results twice: first for the longest lesson and the steps that have a question
// in at least one result, then for the rows. All rows so share one set of columns: two steps, the
// second with a question, make 5 + 1 + 4 = 10.
ClassTable classTableOf(const std::vector<LessonResult> &results)
{
    std::size_t steps = 0;
    std::vector<bool> asked;
    for (const LessonResult &result : results) {
        steps = std::max(steps, result.steps.size());
        // steps never shrinks, so resizing keeps the flags found so far and adds new ones as
        // false.
        asked.resize(steps, false);
        for (std::size_t i = 0; i < result.steps.size(); ++i)
            asked[i] = asked[i] || result.steps[i].asked;
    }
    ClassTable table;
    table.header << ResultsFile::tr("Student") << ResultsFile::tr("Lesson") << ResultsFile::tr("Date")
                 << ResultsFile::tr("Steps done") << ResultsFile::tr("Hints");
    // Must grow in step with the header, one entry for each column.
    table.numeric = { false, false, false, true, true };
    for (std::size_t i = 0; i < steps; ++i) {
        table.header << ResultsFile::tr("Step %1 (s)").arg(i + 1);
        table.numeric.push_back(true);
        if (asked[i]) {
            table.header << ResultsFile::tr("Answer %1").arg(i + 1) << ResultsFile::tr("Right %1").arg(i + 1)
                         << ResultsFile::tr("Attempts %1").arg(i + 1);
            table.numeric.insert(table.numeric.end(), { false, false, true });
        }
    }
    for (const LessonResult &result : results) {
        int done = 0, hints = 0;
        QStringList row { result.student, result.title.isEmpty() ? result.lesson : result.title,
            result.date.toString(Qt::ISODate) };
        QStringList perStep;
        for (std::size_t i = 0; i < steps; ++i) {
            // A result with fewer steps is filled up with empty ones, which add nothing to the
            // totals but keep the later columns in line.
            const StepResult step = i < result.steps.size() ? result.steps[i] : StepResult {};
            done += step.doneAfterMs.has_value();
            hints += step.hintsUsed;
            perStep << (step.doneAfterMs ? seconds(*step.doneAfterMs) : QString());
            if (asked[i]) {
                const bool answered = step.asked && step.answer;
                perStep << step.answer.value_or(QString())
                        << (answered ? QString::fromLatin1(step.right ? "yes" : "no") : QString())
                        << (step.asked ? QString::number(step.attempts) : QString());
            }
        }
        // The totals stand before the steps but are known only after them, so the step cells are
        // gathered apart.
        row << QString::number(done) << QString::number(hints) << perStep;
        table.rows << row;
    }
    return table;
}

// Has no format line in front, so parseResult refuses such a table; saved as .csv in the results'
// folder, it turns up among the refused files.
QByteArray printClassTable(const ClassTable &table)
{
    QByteArray out = csvLine(table.header);
    for (const QStringList &row : table.rows)
        out += csvLine(row);
    return out;
}

ClassFolder readClassFolder(const QString &folder)
{
    ClassFolder read;
    const QFileInfoList files
        = QDir(folder).entryInfoList({ QStringLiteral("*.csv") }, QDir::Files | QDir::Readable, QDir::Name);
    // A file that fails adds its line to refused and the loop goes on, so one bad file doesn't
    // cost the class its table.
    for (const QFileInfo &file : files) {
        const ParsedResult parsed = readResultFile(file.filePath());
        if (parsed.result)
            read.results.push_back(*parsed.result);
        else
            read.refused << QStringLiteral("%1: %2").arg(quotedPart(file.fileName()), parsed.error.print());
    }
    return read;
}

// An empty return means success. commit() is reached only once every byte is written; on an
// earlier failure the QSaveFile is destroyed uncommitted and the target keeps its old content.
std::optional<QString> saveText(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text) != text.size()
        || !file.commit())
        return file.errorString();
    return std::nullopt;
}

// A failure to read and a fault in the text both come back as a FileError, so readClassFolder
// reports them alike.
ParsedResult readResultFile(const QString &path)
{
    FileError error;
    const std::optional<QByteArray> text = readLimitedFile(path, &error);
    if (!text)
        return { std::nullopt, error };
    return parseResult(*text);
}

} // namespace model
