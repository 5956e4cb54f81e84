// The program and the snapshot tool as executables: no display, and a picture of the window.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_Program : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplayExplainsAndExits_data();
    void withoutDisplayExplainsAndExits();
    void snapshotWritesTheWindow();
    void librariesLoadedAtStart_data();
    void librariesLoadedAtStart();
};

void tst_Program::withoutDisplayExplainsAndExits_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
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
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    for (const QByteArray &part : said)
        QVERIFY2(lines.first().contains(part), lines.first().constData());
}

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

// What the dynamic linker loads when the program starts: Qt Charts and Qt Multimedia come later, with the
// modules that use them.
void tst_Program::librariesLoadedAtStart_data()
{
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
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1")); // list them and stop
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CORVANE_BUILD_DIR "/corvane-hydraulics"), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray loaded = program.readAllStandardOutput();
    QVERIFY2(loaded.contains("libc.so"), loaded.constData());
    QCOMPARE(loaded.contains(library), atStart);
}

QTEST_GUILESS_MAIN(tst_Program)
#include "tst_program.moc"
