// Lesson results: the CSV a student saves read back as what the student did, refused files with their
// places, a failed write leaving nothing, and a class's folder as one sortable table saved as one CSV.
#include "support/model.h"
#include "support/script.h"

#include "lessons/classresults.h"
#include "lessons/lessonpanel.h"
#include "lessons/lessonsession.h"
#include "model/lessonresults.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace model;

Q_DECLARE_METATYPE(model::LessonResult)

namespace {

LessonResult sample()
{
    LessonResult result;
    result.lesson = QStringLiteral("1-storing-pressure");
    result.title = QStringLiteral("Storing pressure, \"first\"");
    result.student = QStringLiteral("=HYPERLINK(\"http://x\")");
    result.date = QDateTime(QDate(2026, 12, 18), QTime(9, 30, 5));
    result.steps = {
        { 3000, 1, true, QStringLiteral("2500"), true, 1 },
        { 1234, 0, true, QStringLiteral("0 psi,\nor less"), false, 1 },
        { std::nullopt, 2, false, std::nullopt, false, 0 },
        { std::nullopt, 0, true, std::nullopt, false, 0 }, // asked, not yet answered
        { 12, 0, true, QStringLiteral("-1"), true, 3 },
    };
    return result;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class tst_Results : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }

    void printedResultReadsBack();
    void refusedWithPlace_data();
    void refusedWithPlace();
    void savedResultsAreWhatTheStudentDid();
    void failedWriteLeavesNoFile();
    void classFolderIsOneSortableTable();
};

// Every field comes back as written, commas, quotes and line breaks in it; a text a spreadsheet would run as
// a formula is written with an apostrophe before it.
void tst_Results::printedResultReadsBack()
{
    const LessonResult result = sample();
    const QByteArray text = printResult(result);
    QVERIFY(text.startsWith("corvane-hydraulics-results,1\r\n"));
    QVERIFY(text.contains("\"'=HYPERLINK(\"\"http://x\"\")\""));
    QVERIFY(text.contains(",'-1,yes,3\r\n"));
    const ParsedResult parsed = parseResult(text);
    QVERIFY2(parsed.result, qPrintable(parsed.error.print()));
    QCOMPARE(*parsed.result, result);
}

void tst_Results::refusedWithPlace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    const QByteArray head = "corvane-hydraulics-results,1\r\n"
                            "lesson,title,student,date,step,done after s,hints,answer,right,attempts\r\n";
    const QByteArray row = "l,T,Ada,2026-12-18T09:30:05,";
    QTest::newRow("another file") << QByteArray("name,score\r\nAda,3\r\n") << 1 << 1
                                  << "no Corvane Hydraulics results";
    QTest::newRow("newer") << QByteArray("corvane-hydraulics-results,2\r\n") << 1 << 2 << "newer program";
    QTest::newRow("other columns") << QByteArray("corvane-hydraulics-results,1\r\nlesson,student\r\n") << 2
                                   << 1 << "names the columns";
    QTest::newRow("no step") << head << 3 << 1 << "no step";
    QTest::newRow("a field short") << head + row + "1,3.000,0,,\r\n" << 3 << 1 << "10 fields";
    QTest::newRow("a date that is none") << head + "l,T,Ada,yesterday,1,3.000,0,,,\r\n" << 3 << 4 << "date";
    QTest::newRow("steps out of order") << head + row + "2,3.000,0,,,\r\n" << 3 << 5 << "numbered";
    QTest::newRow("a time that is none") << head + row + "1,soon,0,,,\r\n" << 3 << 6 << "seconds";
    QTest::newRow("right without an answer") << head + row + "1,,0,,yes,0\r\n" << 3 << 9 << "yes or no";
    QTest::newRow("another student below")
        << head + row + "1,,0,,,\r\nl,T,Bob,2026-12-18T09:30:05,2,,0,,,\r\n"
        << 4 << 1 << "same lesson, student and date";
    QTest::newRow("a quote left open") << head + row + "1,,0,\"2500,yes,1\r\n" << 3 << 34 << "ends inside";
    QTest::newRow("a quote inside a field") << head + "l,T,A\"da,2026-12-18T09:30:05,1,,0,,,\r\n"
                                            << 3 << 6 << "quote stands inside";
    QTest::newRow("a control character") << head + "l,T,\x1b[2J,2026-12-18T09:30:05,1,,0,,,\r\n"
                                         << 3 << 1 << "printable";
}

// A file that is no results file is refused with the line and column where it goes wrong.
void tst_Results::refusedWithPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);
    const ParsedResult parsed = parseResult(text);
    QVERIFY(!parsed.result);
    QVERIFY2(parsed.error.message.contains(message), qPrintable(parsed.error.print()));
    QCOMPARE(parsed.error.line, line);
    QCOMPARE(parsed.error.column, column);
}

// The student takes a lesson with a wrong answer, a hint and a jump; File > Save results writes what was
// done, and the file offered at the lesson's end, read back, holds the model time of each step, the hints and
// the answers.
void tst_Results::savedResultsAreWhatTheStudentDid()
{
    QTemporaryDir dir;
    SilentModel model;
    TfrmMain *frm = model.frm;
    frm->AskStudentName = [] { return QStringLiteral("  Ada\tLovelace "); };
    QStringList proposals;
    frm->AskResultsFileName = [&](const QString &proposal) {
        proposals << proposal;
        return dir.filePath(QStringLiteral("ada"));
    };
    QVERIFY(!frm->SaveResults1->isEnabled());
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("1-storing-pressure")));
    QVERIFY(frm->SaveResults1->isEnabled());
    auto *session = qobject_cast<TLessonSession *>(frm->LessonSession.data());
    TLessonPanel *panel = session->panel();
    panel->hintButton()->click();
    panel->numberAnswer()->setText(QStringLiteral("3000"));
    panel->answerButton()->click();
    perform(model, { "engine.start", "wait = 3000" });
    panel->choiceAnswers()->button(1)->setChecked(true);
    panel->answerButton()->click();
    perform(model, { "engine.stop" });
    // Saved midway: the steps to come have no time.
    frm->SaveResults1->trigger();
    QCOMPARE(proposals, QStringList { "1-storing-pressure-Ada Lovelace.csv" });
    ParsedResult midway = readResultFile(dir.filePath(QStringLiteral("ada.csv")));
    QVERIFY2(midway.result, qPrintable(midway.error.print()));
    QCOMPARE(midway.result->student, QStringLiteral("Ada Lovelace"));
    QCOMPARE(midway.result->steps.size(), std::size_t(5));
    QVERIFY(!midway.result->steps[2].doneAfterMs);
    // On to the end: the lesson offers the save itself.
    perform(model, { "brakes.push30", "wait = 2000", "brakes.push30", "wait = 2000" });
    panel->choiceAnswers()->button(1)->setChecked(true);
    panel->answerButton()->click();
    perform(model,
        { "brakes.push30", "wait = 2000", "brakes.push30", "wait = 2000", "engine.start", "wait = 2000" });
    QCOMPARE(session->run().current(), std::nullopt);
    QCOMPARE(proposals.size(), 2);
    const ParsedResult read = readResultFile(dir.filePath(QStringLiteral("ada.csv")));
    QVERIFY2(read.result, qPrintable(read.error.print()));
    const LessonResult &r = *read.result;
    QCOMPARE(r.lesson, QStringLiteral("1-storing-pressure"));
    QCOMPARE(r.title, QStringLiteral("Storing pressure"));
    QCOMPARE(r.date, session->started().addMSecs(-session->started().time().msec()));
    const std::vector<StepResult> expected {
        { 3000, 1, true, QStringLiteral("3000"), false, 1 },
        { session->run().record(1).doneAfterMs, 0, true, QStringLiteral("1000 psi"), true, 1 },
        { session->run().record(2).doneAfterMs, 0, false, std::nullopt, false, 0 },
        { session->run().record(3).doneAfterMs, 0, true, QStringLiteral("1000 psi"), true, 1 },
        { session->run().record(4).doneAfterMs, 0, false, std::nullopt, false, 0 },
    };
    QCOMPARE(r.steps, expected);
    for (const StepResult &step : r.steps)
        QVERIFY(step.doneAfterMs.has_value());
}

// A write that fails says why and leaves no file, and an earlier file at the place keeps every byte.
void tst_Results::failedWriteLeavesNoFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no such folder/results.csv"));
    QVERIFY(saveText(missing, printResult(sample())).has_value());
    QVERIFY(!QFileInfo::exists(missing));
    // A folder where the file should go: the write is refused, the folder stays a folder.
    const QString taken = dir.filePath(QStringLiteral("taken.csv"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.csv")));
    QVERIFY(saveText(taken, printResult(sample())).has_value());
    QVERIFY(QFileInfo(taken).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {});
}

// Thirty students' files and one that is none open as one table, a row per student; the file that is none is
// named with its place; the table sorts numbers as numbers; saved, it reads back as shown.
void tst_Results::classFolderIsOneSortableTable()
{
    QTemporaryDir dir;
    std::vector<LessonResult> written;
    for (int i = 0; i < 30; ++i) {
        LessonResult result = sample();
        result.student = QStringLiteral("Student %1").arg(i, 2, 10, QLatin1Char('0'));
        result.steps[0].doneAfterMs = (i * 7 % 30) * 1000 + 500; // 0.5 s to 29.5 s, in another order
        result.steps[0].hintsUsed = i % 3;
        written.push_back(result);
        QVERIFY(writeText(
            dir.filePath(QStringLiteral("s%1.csv").arg(i, 2, 10, QLatin1Char('0'))), printResult(result)));
    }
    QVERIFY(writeText(dir.filePath(QStringLiteral("zz-notes.csv")), "name,score\r\n"));
    QVERIFY(writeText(dir.filePath(QStringLiteral("readme.txt")), "not a csv"));

    SilentModel model;
    TfrmMain *frm = model.frm;
    frm->AskResultsFolder = [&dir] { return dir.path(); };
    frm->ClassResults1->trigger();
    auto *window = frm->findChild<TClassResults *>();
    QVERIFY(window);
    QStandardItemModel *items = window->items();
    QCOMPARE(items->rowCount(), 30);
    const QString summary = window->findChild<QLabel *>(QStringLiteral("ClassResultsSummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("zz-notes.csv: line 1, column 1")), qPrintable(summary));
    const model::ClassTable table = classTableOf(written);
    QCOMPARE(window->shown().header, table.header);
    QCOMPARE(window->shown().rows, table.rows);
    const int firstStep = int(table.header.indexOf(QStringLiteral("Step 1 (s)")));
    QVERIFY(firstStep > 0);
    window->view()->sortByColumn(firstStep, Qt::AscendingOrder);
    QStringList times;
    for (int r = 0; r < items->rowCount(); ++r)
        times << items->item(r, firstStep)->data(Qt::UserRole).toString();
    QCOMPARE(times.first(), QStringLiteral("0.500"));
    QCOMPARE(times.at(2), QStringLiteral("2.500")); // not "10.500", which a text's order puts there
    QCOMPARE(times.last(), QStringLiteral("29.500"));

    const QString saved = dir.filePath(QStringLiteral("class"));
    window->askFileName = [&saved] { return saved; };
    window->findChild<QPushButton *>(QStringLiteral("ClassResultsSave"))->click();
    QFile file(saved + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    FileError error;
    const auto rows = parseCsv(file.readAll(), &error);
    QVERIFY2(rows, qPrintable(error.print()));
    QCOMPARE(int(rows->size()), 31);
    QCOMPARE(rows->front().fields, table.header);
    const model::ClassTable sorted = window->shown();
    for (int r = 0; r < 30; ++r)
        QCOMPARE((*rows)[std::size_t(r + 1)].fields, sorted.rows[r]);
}

QTEST_MAIN(tst_Results)
#include "tst_results.moc"
