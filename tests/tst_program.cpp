// The program and the tools as executables: no display, pictures of the window, the fuzz's command line.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built executables as child processes and judges them from outside, by exit code, output
// streams and the files they write. Each test pairs with a _data slot that supplies its rows,
// except snapshotWritesTheWindow, which has a single case. A test prepares the environment or a
// temporary directory, starts the program, waits for it to end, and only then reads its output.
// The executables must already exist below CORVANE_BUILD_DIR, a macro that has to be a string
// literal because the paths are joined to it at compile time.
class tst_Program : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplayExplainsAndExits_data();
    void withoutDisplayExplainsAndExits();
    void snapshotWritesTheWindow();
    void snapshotOptions_data();
    void snapshotOptions();
    void fuzzCommandLine_data();
    void fuzzCommandLine();
    void checkSetups_data();
    void checkSetups();
    void librariesLoadedAtStart_data();
    void librariesLoadedAtStart();
};

void tst_Program::checkSetups_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("exitCode");
    // The order of the entries counts, since the test compares the whole list. An entry starts
    // with a colon because the file's path, known only at run time, is put in front of it.
    QTest::addColumn<QByteArrayList>("errors"); // each line of the standard error, after the file's name
    QTest::addColumn<QByteArray>("valid"); // what the standard output says of a valid file
    QTest::newRow("valid") << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1 }") << 0
                           << QByteArrayList {} << QByteArray(": valid set-up\n");
    const QByteArray lessonHead
        = "{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1, \"languages\": [\"en\"],\n"
          "  \"title\": \"Pumps\",\n";
    QTest::newRow("valid lesson") << lessonHead
            + "  \"steps\": [ { \"text\": \"Start\", \"done when\": \"happened engine.started\" } ] }"
                                  << 0 << QByteArrayList {} << QByteArray(": valid lesson\n");
    // A lesson's errors are the lesson's, also where its JSON ends too soon.
    QTest::newRow("lesson: a condition's error at its place, a set-up's under its key")
        << lessonHead
            + "  \"setup\": { \"gear\": \"X\" },\n  \"steps\": [ { \"text\": \"Start\", \"done when\": "
              "\"happened engine.begun\" } ] }"
        << 1
        << QByteArrayList { ":3:22: key \"setup.gear\": \"X\" is none of \"P/N\", \"D/R\"",
               ":4:56: key \"steps.1.done when\": the condition cannot be read: \"happened\" needs one of: "
               "engine.started, engine.stopped, brake.hard, brake.soft, brake.off, fault.changed, "
               "brakes.pushed "
               "(column 10 of the condition)" }
        << QByteArray();
    // The third line is 12 characters long and ends with the bracket, so the place reported is
    // column 13, just past the end of the text.
    QTest::newRow("lesson cut short")
        << lessonHead + "  \"steps\": [" << 1
        << QByteArrayList { ":3:13: key \"steps\": the text ends where a value was expected" }
        << QByteArray();
    // Two independent mistakes in one text must both be reported, in the order of their places:
    // the first must not end the reading.
    QTest::newRow("every error at once")
        << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1,\n"
                      "  \"engine\": \"idle\",\n  \"gear\": 2 }")
        << 1
        << QByteArrayList { ":2:13: key \"engine\": \"idle\" is none of \"off\", \"running\", \"stopped\"",
               ":3:11: key \"gear\": a text in double quotes is expected" }
        << QByteArray();
    // One byte more than 1024 * 1024, the smallest size over the limit. The text is all spaces, so
    // an error about its content would show that it had been read after all.
    QTest::newRow("too large: the error names the file alone")
        << QByteArray(1024 * 1024 + 1, ' ') << 1
        << QByteArrayList { ": the file is larger than 1 MB and was not read" } << QByteArray();
    QTest::newRow("newer version")
        << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 2 }") << 1
        << QByteArrayList { ":1:52: key \"version\": the set-up is of version 2, "
                            "written by a newer program; this one reads version 1" }
        << QByteArray();
}

// --check reads a set-up or a lesson without a display and lists every error with its place; its exit code
// says whether the file is valid.
void tst_Program::checkSetups()
{
    QFETCH(QByteArray, text);
    QFETCH(int, exitCode);
    QFETCH(QByteArrayList, errors);
    QFETCH(QByteArray, valid);
    QTemporaryDir dir;
    // The file has the same name for set-ups and lessons, so the "valid lesson" row passes only if
    // the kind is taken from the text and not from the name.
    const QString file = dir.filePath(QStringLiteral("lesson.corvane-setup"));
    QFile out(file);
    // The test for open comes first, so nothing is written to a file that failed to open.
    // Comparing the count catches a short write, which would otherwise look like an error in the
    // text.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
    // Closing flushes what QFile still buffers. Without it the program could read a file that is
    // empty or cut short.
    out.close();
    QProcess program;
    // Starts from the real environment, so that library paths and the like survive, and takes out
    // only the variables that could lead Qt to a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(
        QStringLiteral(CORVANE_BUILD_DIR "/corvane-hydraulics"), { QStringLiteral("--check"), file });
    // False after 30 seconds or if the program could not be started, so a hanging program fails
    // the row instead of blocking the run.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), exitCode);
    const QByteArray said = program.readAllStandardError();
    QByteArrayList expected;
    for (const QByteArray &error : errors)
        expected << file.toUtf8() + error;
    // Splitting an empty array yields one empty element, not an empty list. Without the special
    // case the valid rows would compare one entry with none and fail.
    QCOMPARE(said.isEmpty() ? QByteArrayList {} : said.trimmed().split('\n'), expected);
    // For a faulty file nothing at all may appear on standard output; the errors belong on
    // standard error alone.
    QCOMPARE(program.readAllStandardOutput(), valid.isEmpty() ? QByteArray() : file.toUtf8() + valid);
}

void tst_Program::withoutDisplayExplainsAndExits_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    // These are fragments to look for, not whole messages, so the wording around them may change
    // without breaking the test.
    QTest::addColumn<QByteArrayList>("said"); // what the one line says, Qt's own reason among it
    QTest::newRow("no display at all")
        << QString() << QString() << QByteArrayList { "needs a graphical display", "DISPLAY" };
    QTest::newRow("a display nobody runs")
        << QStringLiteral("DISPLAY") << QStringLiteral(":4093")
        << QByteArrayList { "graphical display", "could not connect to display :4093" };
    QTest::newRow("a platform plugin that is missing")
        << QStringLiteral("QT_QPA_PLATFORM") << QStringLiteral("nosuchplugin")
        << QByteArrayList { "graphical display", "Could not find the Qt platform plugin \"nosuchplugin\"" };
}

// All three variables are removed before a row's own is set. Otherwise a Wayland session on the
// machine running the tests could give the program a display in the row that names an unreachable
// one in DISPLAY.
void tst_Program::withoutDisplayExplainsAndExits()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QByteArrayList, said);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!variable.isEmpty())
        env.insert(variable, value);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CORVANE_BUILD_DIR "/corvane-hydraulics"), {});
    QVERIFY(program.waitForFinished(30000));
    // Qt by itself aborts when no platform plugin can be started, and that shows as a crash here.
    // The exit code means something only after a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    // Empty output also splits into one element and passes this line. It then fails on the first
    // fragment below, as each row names at least one.
    QCOMPARE(lines.size(), 1);
    for (const QByteArray &part : said)
        QVERIFY2(lines.first().contains(part), lines.first().constData());
}

// The image is loaded back from the file, so a file that is missing or is no readable picture
// gives a null QImage. The width and height are lower limits, and a larger window passes.
void tst_Program::snapshotWritesTheWindow()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("window.png"));
    QProcess tool;
    tool.start(QStringLiteral(CORVANE_BUILD_DIR "/corvane-snapshot"), { out });
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    const QImage image(out);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 713);
    QVERIFY(image.height() >= 540);
}

// Exit code 2 stands for a command line that makes no sense: a second scenario, an unknown speed,
// a missing value. Exit code 1 stands for a well-formed request that cannot be met, such as the
// language "fr" or the component "NoSuchValve". The two flags are not looked at in rows with a
// code other than 0.
void tst_Program::snapshotOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("hintShown"); // text in the status bar's panel
    QTest::addColumn<bool>("speedShown"); // text in the speed field at the bar's right end
    QTest::newRow("as after start") << QStringList {} << 0 << false << false;
    QTest::newRow("German, half speed, mouse on a valve") << QStringList { "running", "--language", "de",
        "--speed", "half", "--hover", "LowerDistributionValve" }
                                                          << 0 << true << true;
    QTest::newRow("Spanish at quarter speed")
        << QStringList { "--speed", "quarter", "--language", "es" } << 0 << false << true;
    QTest::newRow("a language the model does not speak")
        << QStringList { "--language", "fr" } << 1 << false << false;
    QTest::newRow("a fault set, in Spanish")
        << QStringList { "fault", "--language", "es" } << 0 << false << false;
    QTest::newRow("two scenarios") << QStringList { "fault", "running" } << 2 << false << false;
    QTest::newRow("no such component") << QStringList { "--hover", "NoSuchValve" } << 1 << false << false;
    QTest::newRow("no such speed") << QStringList { "--speed", "double" } << 2 << false << false;
    QTest::newRow("an option without its value") << QStringList { "--language" } << 2 << false << false;
}

void tst_Program::snapshotOptions()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(bool, hintShown);
    QFETCH(bool, speedShown);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("window.png"));
    QProcess tool;
    // The output path comes first and the row's options follow, so a scenario such as "running" is
    // the second argument at the earliest.
    tool.start(QStringLiteral(CORVANE_BUILD_DIR "/corvane-snapshot"), QStringList { out } + options);
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), exitCode);
    if (exitCode != 0) {
        // A refused command line must leave no file behind, not even an empty one. There is no
        // picture to examine after that, so the row ends here.
        QVERIFY(!QFile::exists(out));
        return;
    }
    const QImage image(out);
    QVERIFY(!image.isNull());
    // Dark text pixels in the status bar's last 19 rows: left of its right end, and in its right end.
    const auto hasText = [&image](int left, int right) {
        for (int y = image.height() - 19; y < image.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (qGray(image.pixel(x, y)) < 96)
                    return true;
            }
        }
        return false;
    };
    QCOMPARE(hasText(0, image.width() - 120), hintShown);
    QCOMPARE(hasText(image.width() - 80, image.width()), speedShown);
}

void tst_Program::fuzzCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // An empty value in this column or the next demands that the stream stay silent; it does not
    // mean that its content is ignored.
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QByteArray usage = "usage: corvane-fuzz [--seeds FIRST-LAST] [--actions N] [--language CODE]\n";
    QTest::newRow("--help") << QStringList { "--help" } << 0 << usage << QByteArray();
    // Help must win over options given before it: the seeds 3-4 are accepted but no run is made,
    // and the exit code stays 0.
    QTest::newRow("-h after options") << QStringList { "--seeds", "3-4", "-h" } << 0 << usage << QByteArray();
    QTest::newRow("unknown option") << QStringList { "--seed", "3" } << 2 << QByteArray() << usage;
    QTest::newRow("option without its value") << QStringList { "--actions" } << 2 << QByteArray() << usage;
    QTest::newRow("seeds that are no range")
        << QStringList { "--seeds", "3-x" } << 2 << QByteArray() << usage;
    QTest::newRow("a language without a translation") << QStringList { "--language",
        "xx" } << 2 << QByteArray() << QByteArray("corvane-fuzz: no translation");
    // The range includes both ends, so 7-7 is one seed, and one seed with 3 actions gives the
    // total of 3.
    QTest::newRow("a short run in German")
        << QStringList { "--seeds", "7-7", "--actions", "3", "--language", "de" } << 0
        << QByteArray("total: 3 actions over seeds 7-7") << QByteArray();
}

// The usage on standard output for help, on standard error with status 2 for anything not understood.
void tst_Program::fuzzCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QProcess fuzz;
    fuzz.start(QStringLiteral(CORVANE_BUILD_DIR "/tests/corvane-fuzz"), arguments);
    // Allows 120 seconds, more than the other tests, because one of the rows performs a real run.
    QVERIFY(fuzz.waitForFinished(120000));
    QCOMPARE(fuzz.exitStatus(), QProcess::NormalExit);
    QCOMPARE(fuzz.exitCode(), exitCode);
    const QByteArray stdOut = fuzz.readAllStandardOutput(), stdErr = fuzz.readAllStandardError();
    // The expected text may stand anywhere in standard output, since a run can print more before
    // its total. On standard error it must come first, so that no other message precedes it.
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.contains(out), stdOut.constData());
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), stdErr.constData());
}

// What the dynamic linker loads when the program starts: Qt Charts and Qt Multimedia come later, with the
// modules that use them.
void tst_Program::librariesLoadedAtStart_data()
{
    // The names leave out the version number that follows ".so" in the real file names, and the
    // test looks for them as part of the list.
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("Qt Widgets") << QByteArray("libQt6Widgets.so") << true;
    QTest::newRow("Qt Charts") << QByteArray("libQt6Charts.so") << false;
    QTest::newRow("Qt Multimedia") << QByteArray("libQt6Multimedia.so") << false;
}

void tst_Program::librariesLoadedAtStart()
{
    QFETCH(QByteArray, library);
    QFETCH(bool, atStart);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this variable set, the Linux dynamic linker prints the libraries it would load and ends
    // without entering main. The program therefore needs no display here.
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1")); // list them and stop
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CORVANE_BUILD_DIR "/corvane-hydraulics"), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray loaded = program.readAllStandardOutput();
    // Shows that a list was really printed. Without this check, empty output would satisfy the
    // rows that expect a library to be absent.
    QVERIFY2(loaded.contains("libc.so"), loaded.constData());
    QCOMPARE(loaded.contains(library), atStart);
}

// Creates only a core application, so this test itself runs without a display. QImage works
// without a GUI application, which is enough to read the snapshots.
QTEST_GUILESS_MAIN(tst_Program)
#include "tst_program.moc"
