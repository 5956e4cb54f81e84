// The lesson format without a window: golden files, errors with their places (the conditions' and the
// set-ups' in it too), the languages, the size limit, truncated text and the schema.
#include "model/lessonfile.h"
#include "support/files.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace model;

namespace {

QString goldenPath(const char *name)
{
    // CORVANE_SOURCE_DIR must be a string literal given by the build, since the compiler joins it
    // to the path beside it. The golden files are then found in the source tree whatever directory
    // the test is started from.
    return QStringLiteral(CORVANE_SOURCE_DIR "/tests/data/lessons/") + QLatin1String(name);
}

// A golden file that cannot be opened ends the whole test program through qFatal. QVERIFY cannot
// stand here, because it returns without a value and this helper returns bytes.
QByteArray goldenText(const char *name)
{
    QFile file(goldenPath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", name);
    return file.readAll();
}

// Puts a parse's errors one to a line, for the failure messages of the tests: when a lesson is
// refused unexpectedly, the output then tells why.
QString printedErrors(const ParsedLesson &parsed)
{
    QStringList lines;
    for (const FileError &error : parsed.errors)
        lines << error.print();
    return lines.join(QLatin1Char('\n'));
}

// A one-language lesson around one step's keys, or around the lesson's own keys after the title.
QByteArray lessonWithStep(const QByteArray &step)
{
    return "{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1, \"languages\": [\"en\"],\n"
           "\"title\": \"T\",\n"
           "\"steps\": [ {\n"
        + step + "\n} ] }";
}

QByteArray lessonInThree(const QByteArray &keys)
{
    return "{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1, \"languages\": [\"en\", \"de\", "
           "\"es\"],\n"
        + keys + "\n}";
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the test of the same name then runs once for each row. The class has no fields, so no test
// depends on what another left behind.
class tst_LessonFile : public QObject {
    Q_OBJECT

private slots:
    void goldenFilesRead();
    void readmeExampleReads();
    void refusesWithPlace_data();
    void refusesWithPlace();
    void headerErrorsStandAlone_data();
    void headerErrorsStandAlone();
    void truncatedTextIsRefusedEverywhere();
    void tooLargeFileIsRefusedUnread();
    void languageFollowsTheUser_data();
    void languageFollowsTheUser();
    void stepsInEachLanguage();
    void schemaSaysTheSame();
};

// The golden files hold everything a lesson can say; every later version must keep reading them so.
void tst_LessonFile::goldenFilesRead()
{
    const ParsedLesson minimal = parseLesson(goldenText("minimal.json"));
    // This check has to come before the lines that look into the lesson: on failure it prints the
    // parser's errors and leaves the test, so an empty optional is not dereferenced.
    QVERIFY2(minimal.lesson, qPrintable(printedErrors(minimal)));
    QCOMPARE(minimal.lesson->languages, QStringList { "en" });
    QCOMPARE(minimal.lesson->title, Texts { "Start the engine" });
    // The minimal file is expected to give a set-up equal to a default-made one, so a change to
    // Setup's defaults changes what such a lesson starts from.
    QCOMPARE(minimal.lesson->setup, Setup {}); // the program's start
    QCOMPARE(minimal.lesson->steps.size(), std::size_t(1));
    QCOMPARE(minimal.lesson->steps[0].text, Texts { "Click \"Start engine\"." });
    QCOMPARE(minimal.lesson->steps[0].condition, QStringLiteral("happened engine.started"));
    // An optional text that is left out gives an empty list, not a list with one empty string per
    // language.
    QVERIFY(minimal.lesson->steps[0].hint.empty());
    QVERIFY(!minimal.lesson->steps[0].question);

    const ParsedLesson three = parseLesson(goldenText("three-languages.json"));
    QVERIFY2(three.lesson, qPrintable(printedErrors(three)));
    const Lesson &lesson = *three.lesson;
    QCOMPARE(lesson.languages, (QStringList { "en", "de", "es" }));
    // Texts are held in the order of the languages list, so here index 0 is English, 1 German and
    // 2 Spanish. The single indexes used further down rely on this order.
    QCOMPARE(lesson.title, (Texts { "Braking", "Bremsen", "Frenar" }));
    QCOMPARE(lesson.introduction[1], QStringLiteral("Der Motor läuft.\nBeobachten Sie die Anzeigen."));
    QCOMPARE(lesson.setup.state.engine, EngineState::Running);
    QCOMPARE(lesson.setup.state.accPressure, 2500);
    QCOMPARE(lesson.setup.state.gear, GearItem::Drive);
    const LessonStepText &first = lesson.steps[0];
    // A step without a set-up of its own is told apart from one whose set-up equals the defaults:
    // the first has no value at all, as the second step below shows by having one.
    QVERIFY(!first.setup);
    QCOMPARE(first.hint[2], QStringLiteral("El grupo Freno."));
    QVERIFY(first.question);
    // An empty choices list marks a question that asks for a number; number, tolerance and unit
    // then carry the answer.
    QVERIFY(first.question->choices.empty());
    QCOMPARE(first.question->number, 500.0);
    QCOMPARE(first.question->tolerance, 50.0);
    QCOMPARE(first.question->unit, QStringLiteral("psi"));
    QVERIFY(!first.question->untilRight);
    QCOMPARE(first.doneText[0], QStringLiteral("500 psi."));
    const LessonStepText &second = lesson.steps[1];
    QVERIFY(second.setup);
    QCOMPARE(second.setup->state.brake, BrakeItem::Hard);
    QCOMPARE(second.setup->state.fault, Fault::GValveStuckOpen);
    // Choices are indexed by language first and by place second: choices[1] is the whole German
    // list.
    QCOMPARE(second.question->choices[1], (QStringList { "Vorne", "Hinten" }));
    // Counted from 0, so 1 is the second word, "Hinten". A lesson file counts the choices from 1,
    // as the row with the message "from 1 to 2" shows.
    QCOMPARE(second.question->rightChoice, 1);
    QVERIFY(second.question->untilRight);
    QVERIFY(second.doneText.empty());
}

// The README's "Writing a lesson" holds a complete five-step lesson that --check accepts.
void tst_LessonFile::readmeExampleReads()
{
    QFile readme(QStringLiteral(CORVANE_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QByteArray text = readme.readAll();
    // The line breaks on both sides make the search match the whole heading, not the same words
    // inside a sentence or at the start of a longer heading.
    const qsizetype section = text.indexOf("\n## Writing a lesson\n");
    QVERIFY(section >= 0);
    // The search starts at the section, so a JSON block earlier in the README is not taken for the
    // lesson.
    const qsizetype start = text.indexOf("```json\n", section);
    QVERIFY(start >= 0);
    // The opening fence "```json" with its line break is 8 characters long. Searching from start +
    // 8 skips it; from start itself the first match would be the opening fence again.
    const qsizetype end = text.indexOf("```", start + 8);
    // The lesson is what lies between the fences. With start at 100 and end at 400, the text taken
    // begins at 108 and is 292 bytes long.
    const ParsedLesson parsed = parseLesson(text.mid(start + 8, end - start - 8));
    QVERIFY2(parsed.lesson, qPrintable(printedErrors(parsed)));
    QCOMPARE(parsed.lesson->steps.size(), std::size_t(5));
    QCOMPARE(parsed.lesson->languages, (QStringList { "en", "de" }));
}

// Lines and columns count from 1. In these rows a missing key is placed at the opening brace of
// the object that lacks it, an unknown key at its own opening quote, and a wrong value mostly at
// the value's first character. Steps in the key path count from 1 too, as in "steps.1.text".
void tst_LessonFile::refusesWithPlace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message"); // a part of the message

    // These are 14 characters, so the key after them starts at column 15. If that key is "done
    // when", its value's opening quote stands at column 28 and the condition's first character at
    // 29. Rewording this text shifts the columns of the rows built on it.
    const QByteArray text = "\"text\": \"Go\", ";
    QTest::newRow("unknown observable, at its column in the file")
        << lessonWithStep(text + "\"done when\": \"pressure.front > 2000\"") << 4 << 29 << "steps.1.done when"
        << "pressure.front";
    // The condition's own column is carried over to the file: column 7 of "brake > Off" is the
    // ">", and with the opening quote at 28 that gives 28 + 7 = 35. The message still names the
    // column within the condition.
    QTest::newRow("a state ordered") << lessonWithStep(text + "\"done when\": \"brake > Off\"") << 4 << 35
                                     << "steps.1.done when"
                                     << "(column 7 of the condition)";
    // The condition ends where an operand is due, so the error lies just past its 24 characters:
    // column 25 of the condition, 28 + 25 = 53 in the file.
    QTest::newRow("bad syntax") << lessonWithStep(text + "\"done when\": \"engine.running = yes and\"") << 4
                                << 53 << "steps.1.done when"
                                << "column 25 of the condition";
    QTest::newRow("a condition with an escape: its opening quote")
        << lessonWithStep(text + "\"done when\": \"\\u0020brake > Off\"") << 4 << 28 << "steps.1.done when"
        << "cannot be read";
    QTest::newRow("no condition") << lessonWithStep("\"text\": \"Go\"") << 3 << 12 << "steps.1.done when"
                                  << "is missing";
    QTest::newRow("no text") << lessonWithStep("\"done when\": \"happened engine.started\"") << 3 << 12
                             << "steps.1.text"
                             << "is missing";
    QTest::newRow("unknown key in a step")
        << lessonWithStep(text + "\"done when\": \"did engine.start\", \"hnit\": \"x\"") << 4 << 48
        << "steps.1.hnit"
        << "unknown key";
    // The file itself holds printable characters here; the control character appears once the JSON
    // escape is decoded. The check must therefore look at the decoded text.
    QTest::newRow("a text with a control character")
        << lessonWithStep("\"text\": \"Go\\u001b[2J\", \"done when\": \"did engine.start\"") << 4 << 9
        << "steps.1.text"
        << "printable";
    // The set-up's own error keeps its path and gets the step's in front: pistons.left becomes
    // steps.1.setup.pistons.left. Column 39 is the key "left", not its value.
    QTest::newRow("a set-up in the lesson: its error under the lesson's key") << lessonWithStep(text
        + "\"setup\": { \"pistons\": { \"left\": 16 }, \"engine\": \"running\" }, \"done when\": \"did "
          "engine.stop\"") << 4 << 39 << "steps.1.setup.pistons.left"
                                                                              << "no sequence of clicks";
    // A set-up inside a lesson may carry its own format and version, and that version is checked
    // apart from the lesson's, which is 1 here.
    QTest::newRow("a set-up in the lesson of a newer version") << lessonWithStep(text
        + "\"setup\": { \"format\": \"corvane-hydraulics-setup\", \"version\": 2 }, \"done when\": \"did "
          "engine.stop\"") << 4 << 75 << "steps.1.setup.version"
                                                               << "newer program";
    QTest::newRow("choices: the right one's place beyond them") << lessonWithStep(text
        + "\"question\": { \"text\": \"Which?\", \"choices\": [\"Hard\", \"Soft\"], \"answer\": 3 },\n\"done "
          "when\": \"did brake = Hard\"") << 4 << 86 << "steps.1.question.answer"
                                                                << "from 1 to 2";
    // "Hard" and "hard" count as the same word, in keeping with answers being right in any case.
    // The place is the second of the two.
    QTest::newRow("choices: a word twice") << lessonWithStep(text
        + "\"question\": { \"text\": \"Which?\", \"choices\": [\"Hard\", \"hard\"], \"answer\": 1 },\n\"done "
          "when\": \"did brake = Hard\"") << 4
                                           << 67 << "steps.1.question.choices"
                                           << "listed twice";
    QTest::newRow("a number: a tolerance below 0") << lessonWithStep(text
        + "\"question\": { \"text\": \"How much?\", \"answer\": 500, \"tolerance\": -1 },\n\"done when\": "
          "\"did brake = Hard\"") << 4 << 78 << "steps.1.question.tolerance"
                                                   << "0 or more";
    QTest::newRow("a question without its answer") << lessonWithStep(
        text + "\"question\": { \"text\": \"How much?\" },\n\"done when\": \"did brake = Hard\"")
                                                   << 4 << 27 << "steps.1.question.answer"
                                                   << "is missing";

    // Good steps in all three languages, so that in the rows that use them the fault lies in the
    // title. They stand on the line after the title and leave its columns alone.
    const QByteArray steps = "\"steps\": [ { \"text\": { \"en\": \"Go\", \"de\": \"Los\", \"es\": \"Ya\" }, "
                             "\"done when\": \"did engine.start\" } ]";
    QTest::newRow("a language missing from a text")
        << lessonInThree("\"title\": { \"en\": \"Brakes\", \"de\": \"Bremsen\" },\n" + steps) << 2 << 10
        << "title"
        << "\"es\" is missing";
    // The place is the extra language's own key. Each entry such as "en": "B" with its comma and
    // blank takes 11 columns, so the four keys start at 12, 23, 34 and 45.
    QTest::newRow("a language the lesson does not list") << lessonInThree(
        "\"title\": { \"en\": \"B\", \"de\": \"B\", \"es\": \"B\", \"fr\": \"F\" },\n" + steps)
                                                         << 2 << 45 << "title.fr"
                                                         << "none of the lesson's languages";
    // A plain string is accepted as a text where the lesson has one language, as lessonWithStep's
    // title shows; with three it is refused.
    QTest::newRow("a text alone in a lesson of three languages")
        << lessonInThree("\"title\": \"Brakes\",\n" + steps) << 2 << 10 << "title"
        << "each of the lesson's languages";
    // The Spanish list has three words against two in English and German. One answer serves the
    // three languages by its place, so the lists must be equally long. The place is the Spanish
    // list's opening bracket, on the fifth line of the text.
    QTest::newRow("choices: fewer in one language") << lessonInThree(
        "\"title\": { \"en\": \"B\", \"de\": \"B\", \"es\": \"B\" },\n"
        "\"steps\": [ { \"text\": { \"en\": \"Go\", \"de\": \"Los\", \"es\": \"Ya\" }, \"done when\": \"did "
        "engine.start\",\n"
        "\"question\": { \"text\": { \"en\": \"?\", \"de\": \"?\", \"es\": \"?\" }, \"answer\": 1,\n"
        "\"choices\": { \"en\": [\"a\", \"b\"], \"de\": [\"a\", \"b\"], \"es\": [\"a\", \"b\", \"c\"] } } } "
        "]") << 5 << 56 << "steps.1.question.choices.es"
                                                    << "as many choices";
    QTest::newRow("no steps") << lessonInThree(
        "\"title\": { \"en\": \"B\", \"de\": \"B\", \"es\": \"B\" }, \"steps\": []")
                              << 2 << 56 << "steps"
                              << "one to 100 steps";
    // Written out in full because the helpers fix the languages list, which is what is wrong here.
    QTest::newRow("a language code twice")
        << QByteArray("{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1, \"languages\": [\"en\", "
                      "\"en\"], \"title\": \"T\", \"steps\": [] }")
        << 1 << 76 << "languages"
        << "listed twice";
}

// Each error names its line, its column and its key, and a refused file gives no lesson.
void tst_LessonFile::refusesWithPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const ParsedLesson parsed = parseLesson(text);
    QVERIFY(!parsed.lesson);
    // A text may give more than one error, so the expected one is looked up by its key and a part
    // of its message; other errors beside it do not fail the row. Line and column are compared
    // afterwards, so that a wrong place is reported as such and not as a missing error.
    const auto found = std::find_if(parsed.errors.begin(), parsed.errors.end(),
        [&](const FileError &error) { return error.key == key && error.message.contains(message); });
    QVERIFY2(found != parsed.errors.end(), qPrintable(printedErrors(parsed)));
    QCOMPARE(found->line, line);
    QCOMPARE(found->column, column);
}

void tst_LessonFile::headerErrorsStandAlone_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("a set-up") << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1 }")
                              << "the format must be \"corvane-hydraulics-lesson\"";
    // Version 2 comes with an unknown key and a number for the steps. Neither may be reported: a
    // newer version may well allow what this one does not know, so the version is the single
    // error.
    QTest::newRow("newer") << QByteArray(
        "{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 2, \"colour\": 1, \"steps\": 4 }")
                           << "the lesson is of version 2, written by a newer program";
    QTest::newRow("no languages") << QByteArray(
        "{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1, \"title\": 1 }")
                                  << "the key \"languages\" is missing";
    QTest::newRow("no object") << QByteArray("[1, 2]") << "a lesson is a JSON object in braces";
}

// Without a format, version and languages the program knows, nothing else in the file is looked at.
void tst_LessonFile::headerErrorsStandAlone()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const ParsedLesson parsed = parseLesson(text);
    QVERIFY(!parsed.lesson);
    // The count proves that reading stopped at the header, and it must come before front(), which
    // needs an error to be there.
    QCOMPARE(parsed.errors.size(), std::size_t(1));
    QVERIFY2(parsed.errors.front().message.contains(message), qPrintable(printedErrors(parsed)));
}

// A golden lesson cut at every byte is refused, each time with a place inside the text; none is read as a
// lesson.
void tst_LessonFile::truncatedTextIsRefusedEverywhere()
{
    const QByteArray whole = goldenText("three-languages.json");
    const qsizetype lastBrace = whole.lastIndexOf('}');
    // Length 0 tries the empty text. The loop stops short of the last closing brace, because with
    // that brace the object is complete and a cut after it could leave a good lesson.
    for (qsizetype length = 0; length < lastBrace; ++length) {
        const ParsedLesson parsed = parseLesson(whole.left(length));
        QVERIFY2(!parsed.lesson, qPrintable(QStringLiteral("read at %1 bytes").arg(length)));
        QVERIFY(!parsed.errors.empty());
        const FileError &error = parsed.errors.front();
        // The last line an error may name is one more than the line breaks in the cut text: 1 for
        // the empty text, 3 after two breaks.
        const int lines = int(whole.left(length).count('\n')) + 1;
        QVERIFY2(error.line >= 1 && error.line <= lines, qPrintable(error.print()));
    }
}

// A file over 1 MB is not read at all, and --check's reading says so as for a set-up.
void tst_LessonFile::tooLargeFileIsRefusedUnread()
{
    QTemporaryDir dir;
    QByteArray text = goldenText("minimal.json");
    const QString fits = dir.filePath(QStringLiteral("fits.json"));
    // Blanks after the closing brace are allowed in JSON, so they bring the file to exactly
    // FileMaxBytes without changing the lesson. The limit itself still fits; one byte more, below,
    // does not.
    QVERIFY(writeFile(fits, text + QByteArray(FileMaxBytes - text.size(), ' ')));
    const ParsedLesson read = readLessonFile(fits);
    QVERIFY2(read.lesson, qPrintable(printedErrors(read)));
    const QString over = dir.filePath(QStringLiteral("over.json"));
    QVERIFY(writeFile(over, text + QByteArray(FileMaxBytes - text.size() + 1, ' ')));
    const ParsedLesson refused = readLessonFile(over);
    QVERIFY(!refused.lesson);
    QCOMPARE(refused.errors.size(), std::size_t(1));
    QCOMPARE(refused.errors.front().line, 0);
    QVERIFY(refused.errors.front().message.contains(QStringLiteral("larger than 1 MB")));
}

void tst_LessonFile::languageFollowsTheUser_data()
{
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<QStringList>("user");
    QTest::addColumn<int>("chosen");
    // The user's list decides the order, not the lesson's. A region is dropped for the comparison:
    // "es-ES" finds "es", at index 2.
    QTest::newRow("the user's first")
        << QStringList { "en", "de", "es" } << QStringList { "es-ES", "de" } << 2;
    // "fr" is passed over as the lesson lacks it, and "de_AT" matches "de" with an underscore as
    // well as with a hyphen.
    QTest::newRow("a later one the lesson offers")
        << QStringList { "en", "de" } << QStringList { "fr", "de_AT" } << 1;
    QTest::newRow("none offered: the lesson's first")
        << QStringList { "de", "es" } << QStringList { "fr", "it" } << 0;
    QTest::newRow("English where the lesson has it")
        << QStringList { "de", "en" } << QStringList { "en-GB", "de" } << 1;
    // English gets no preference when the lesson lacks it: "en-US" finds nothing, and the user's
    // next language, "de", is at index 1.
    QTest::newRow("English where it has not: the next")
        << QStringList { "es", "de" } << QStringList { "en-US", "de" } << 1;
}

void tst_LessonFile::languageFollowsTheUser()
{
    QFETCH(QStringList, lesson);
    QFETCH(QStringList, user);
    QFETCH(int, chosen);
    Lesson l;
    l.languages = lesson;
    QCOMPARE(l.languageFor(user), chosen);
}

// The run's steps carry the texts, the question's words and the condition in the language chosen.
void tst_LessonFile::stepsInEachLanguage()
{
    const ParsedLesson parsed = parseLesson(goldenText("three-languages.json"));
    QVERIFY(parsed.lesson);
    const std::vector<LessonStep> german = parsed.lesson->stepsIn(1);
    QCOMPARE(german.size(), std::size_t(2));
    QCOMPARE(german[0].text, QStringLiteral("Bremsen Sie stark."));
    QCOMPARE(german[0].hint, QStringLiteral("Die Gruppe Bremse."));
    QVERIFY(german[0].question->asksNumber());
    // The question asks for 500 with a tolerance of 50, so 450 to 550 is right: 460 lies inside,
    // 449 just outside.
    QVERIFY(german[0].question->isRight(QStringLiteral("460")));
    QVERIFY(!german[0].question->isRight(QStringLiteral("449")));
    QCOMPARE(german[1].question->choices, (QStringList { "Vorne", "Hinten" }));
    QVERIFY(german[1].question->isRight(QStringLiteral("hinten")));
    QVERIFY(german[1].question->untilRight);
    QVERIFY(german[1].question->revealsFault && !german[0].question->revealsFault);
    // Here a missing text becomes an empty string, where the parsed lesson holds an empty list of
    // texts.
    QVERIFY(german[1].doneText.isEmpty());
    const std::vector<LessonStep> spanish = parsed.lesson->stepsIn(2);
    QCOMPARE(spanish[1].question->choices.at(1), QStringLiteral("Traseras"));
}

// The schema in the tree accepts the golden lessons and refuses what the reader refuses for its form; what
// lies beyond the form (the conditions, each language given) is the reader's alone. Checked with Python's
// jsonschema where it is installed.
void tst_LessonFile::schemaSaysTheSame()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The path is tested first so that an empty one is not run. The import is tried as a process
    // of its own: a non-zero result means that Python failed to start or lacks a module, and the
    // test is skipped rather than failed.
    if (python.isEmpty()
        || QProcess::execute(
               python, { QStringLiteral("-c"), QStringLiteral("import jsonschema, referencing") })
            != 0)
        QSKIP("python3 with jsonschema is not installed (Debian package python3-jsonschema)");
    QList<QByteArray> texts { goldenText("minimal.json"), goldenText("three-languages.json") };
    const QByteArray text = "\"text\": \"Go\", ";
    // The steps differ from a good one in form alone. A step with an unreadable condition does not
    // belong here: the schema would accept it and the reader refuse it, and the comparison below
    // would fail. The second entry is wrapped in QByteArray because the entries of such a list
    // must share one type.
    for (const QByteArray &step :
        { text + "\"done when\": \"did engine.start\", \"hnit\": \"x\"",
            QByteArray("\"done when\": \"did engine.start\""),
            text + "\"setup\": { \"gear\": \"d/r\" }, \"done when\": \"did engine.start\"",
            text + "\"setup\": { \"gear\": \"D/R\" }, \"done when\": \"did engine.start\"",
            text
                + "\"question\": { \"text\": \"?\", \"choices\": [\"a\", \"b\"], \"answer\": 1, \"unit\": "
                  "\"psi\" }, \"done when\": \"did engine.start\"",
            text
                + "\"question\": { \"text\": \"?\", \"answer\": 500, \"tolerance\": -1 }, \"done when\": "
                  "\"did engine.start\"",
            text
                + "\"question\": { \"text\": \"?\", \"answer\": 500, \"tolerance\": 5, \"unit\": \"psi\", "
                  "\"until right\": true, \"reveals the fault\": true }, \"done when\": \"did engine.start\"",
            text
                + "\"question\": { \"text\": \"?\", \"answer\": 5, \"reveals the fault\": \"yes\" }, \"done "
                  "when\": \"did engine.start\"" })
        texts << lessonWithStep(step);
    // These two have their fault in the header, the version and then the language code in
    // capitals, which lessonWithStep does not let a caller change.
    texts << QByteArray(
        "{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 2, \"languages\": [\"en\"], \"title\": "
        "\"T\", \"steps\": [ { \"text\": \"a\", \"done when\": \"did engine.start\" } ] }");
    texts << QByteArray(
        "{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1, \"languages\": [\"EN\"], \"title\": "
        "\"T\", \"steps\": [ { \"text\": \"a\", \"done when\": \"did engine.start\" } ] }");
    QTemporaryDir dir;
    QStringList files;
    // The files are named and passed in the order of the texts, which is what ties verdict i to
    // text i later on.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        files << dir.filePath(QStringLiteral("%1.json").arg(i));
        QVERIFY(writeFile(files.back(), texts[i]));
    }
    QProcess validator;
    // With -c, sys.argv[1] is the set-up's schema, sys.argv[2] the lesson's, and the lesson files
    // follow from 3. The set-up's schema is registered under its own $id, so that a reference to
    // it from the lesson's schema is resolved from this file. The script prints one word per file.
    validator.start(python,
        QStringList { QStringLiteral("-c"),
            QStringLiteral(
                "import json, sys, jsonschema, referencing\n"
                "setup = json.load(open(sys.argv[1]))\n"
                "registry = referencing.Registry().with_resource(setup['$id'], "
                "referencing.Resource.from_contents(setup))\n"
                "v = jsonschema.Draft202012Validator(json.load(open(sys.argv[2])), registry=registry)\n"
                "for f in sys.argv[3:]: print('valid' if v.is_valid(json.load(open(f))) else 'invalid')"),
            QStringLiteral(CORVANE_SOURCE_DIR "/data/corvane-setup.schema.json"),
            QStringLiteral(CORVANE_SOURCE_DIR "/data/corvane-lesson.schema.json") }
            + files);
    QVERIFY(validator.waitForFinished(60000));
    // A Python exception, such as a schema that cannot be opened, gives a non-zero exit code; its
    // trace is then the failure message.
    QVERIFY2(validator.exitCode() == 0, validator.readAllStandardError().constData());
    // Trimming removes the line break after the last verdict; otherwise the split would give one
    // more, empty entry and the count below would not match.
    const QList<QByteArray> verdicts = validator.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(verdicts.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ParsedLesson parsed = parseLesson(texts[i]);
        // No verdict is written down in this test: the schema and the reader must both accept a
        // text or both refuse it. On a mismatch the message shows the text, the schema's word and
        // the reader's errors.
        QVERIFY2((verdicts[i] == "valid") == parsed.lesson.has_value(),
            qPrintable(QString::fromUtf8(texts[i] + " schema: " + verdicts[i] + ", reader: ")
                + printedErrors(parsed)));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed; a test added here cannot use
// widgets.
QTEST_GUILESS_MAIN(tst_LessonFile)
#include "tst_lessonfile.moc"
