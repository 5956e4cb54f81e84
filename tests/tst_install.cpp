// The installed program: the tree that `cmake --install` makes, its validation, and the Debian package.
#include "glyphs/pictures.h"
#include "toolkit/soundplayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {

const QString AppId = QStringLiteral("org.example.CorvaneHydraulics");
// Run as `tst_install --open-sound NAME`, this program only opens the sound by its bare name, the way the
// program does, and exits with 0 if it was found and opened.
constexpr const char *OpenSoundMode = "--open-sound";

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, const QString &workingDirectory = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return { -1, QStringLiteral("did not finish: ") + program };
    Run result { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAll()) };
    return result;
}

// The program has no command line and runs until closed: it counts as working if it is still running a
// second after it started, on the offscreen platform.
bool keepsRunning(const QString &program, const QString &workingDirectory)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(program, {});
    if (!process.waitForStarted(10000))
        return false;
    const bool endedEarly = process.waitForFinished(1000);
    if (endedEarly)
        qWarning("%s ended early: %s", qPrintable(program), process.readAll().constData());
    process.kill();
    process.waitForFinished(5000);
    return !endedEarly;
}

} // namespace

class tst_Install : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void iconsAreTheProgramIconAtEachSize();
    void desktopEntryNamesTheProgramAndItsIcon();
    void desktopEntryValidates();
    void metainfoValidates();
    void installedProgramRuns();
    void installedProgramFindsItsSound();
    void debianPackageHoldsTheTreeAndRuns();

private:
    QString installed(const QString &relative) const { return prefix_ + QLatin1Char('/') + relative; }

    QTemporaryDir scratch_;
    QString prefix_;
};

void tst_Install::initTestCase()
{
    QVERIFY(scratch_.isValid());
    prefix_ = scratch_.filePath(QStringLiteral("usr"));
    const Run install = run(QStringLiteral(CORVANE_CMAKE_COMMAND),
        { QStringLiteral("--install"), QStringLiteral(CORVANE_BUILD_DIR), QStringLiteral("--prefix"),
            prefix_ });
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void tst_Install::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "bin/corvane-hydraulics";
    QTest::newRow("sound") << "share/corvane-hydraulics/clickerx.wav";
    QTest::newRow("desktop entry") << "share/applications/" + AppId + ".desktop";
    QTest::newRow("metainfo") << "share/metainfo/" + AppId + ".metainfo.xml";
    for (const int size : pictures::IconSizes) {
        QTest::addRow("icon %d", size)
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
        QTest::addRow("icon %d@2", size)
            << QStringLiteral("share/icons/hicolor/%1x%1@2/apps/%2.png").arg(size).arg(AppId);
    }
}

void tst_Install::installedFiles()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
}

void tst_Install::iconsAreTheProgramIconAtEachSize()
{
    for (const int size : pictures::IconSizes) {
        for (const int scale : { 1, 2 }) {
            const QString path = QStringLiteral("share/icons/hicolor/%1x%1%2/apps/%3.png")
                                     .arg(size)
                                     .arg(scale == 2 ? QStringLiteral("@2") : QString())
                                     .arg(AppId);
            const QImage icon(installed(path));
            QVERIFY2(!icon.isNull(), qPrintable(path));
            QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                pictures::programIcon(size * scale).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

void tst_Install::desktopEntryNamesTheProgramAndItsIcon()
{
    QFile entry(installed("share/applications/" + AppId + ".desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Exec=corvane-hydraulics")));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + AppId));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    QVERIFY(lines.contains(QStringLiteral("Name=Corvane Hydraulics")));
}

void tst_Install::desktopEntryValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    const Run check = run(validator, { installed("share/applications/" + AppId + ".desktop") });
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    QVERIFY2(check.output.trimmed().isEmpty(), qPrintable(check.output));
}

void tst_Install::metainfoValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (Debian package appstream)");
    const Run check = run(validator,
        { QStringLiteral("validate"), QStringLiteral("--no-net"),
            installed("share/metainfo/" + AppId + ".metainfo.xml") });
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

void tst_Install::installedProgramRuns()
{
    QVERIFY(keepsRunning(installed("bin/corvane-hydraulics"), scratch_.path()));
}

// The installed program looks for its sound beside itself and in the installed data folder. A copy of this
// test program put beside the installed one opens the sound as the program does, from a folder without it.
void tst_Install::installedProgramFindsItsSound()
{
    const QString probe = installed("bin/corvane-sound-probe");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
    const auto removeProbe = qScopeGuard([&] { QFile::remove(probe); });
    const QStringList arguments = { QString::fromLatin1(OpenSoundMode), QStringLiteral("clickerx.wav") };
    const Run found = run(probe, arguments, scratch_.path());
    QVERIFY2(found.exitCode == 0, qPrintable(found.output));

    // Without the installed sound the same probe finds nothing: it was the data folder that served.
    const QString sound = installed("share/corvane-hydraulics/clickerx.wav");
    const QString aside = scratch_.filePath(QStringLiteral("aside.wav"));
    QVERIFY(QFile::rename(sound, aside));
    const auto restore = qScopeGuard([&] { QFile::rename(aside, sound); });
    QCOMPARE(run(probe, arguments, scratch_.path()).exitCode, 1);
}

void tst_Install::debianPackageHoldsTheTreeAndRuns()
{
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    if (dpkgDeb.isEmpty())
        QSKIP("dpkg-deb is not installed");
    const QString packages = scratch_.filePath(QStringLiteral("packages"));
    const Run pack = run(QStringLiteral(CORVANE_CPACK_COMMAND),
        { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), packages },
        QStringLiteral(CORVANE_BUILD_DIR));
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
    const QStringList debs = QDir(packages).entryList({ QStringLiteral("*.deb") }, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = QDir(packages).filePath(debs.first());

    const Run contents = run(dpkgDeb, { QStringLiteral("--contents"), deb });
    QCOMPARE(contents.exitCode, 0);
    for (const QString &path : { QStringLiteral("./usr/bin/corvane-hydraulics"),
             QStringLiteral("./usr/share/corvane-hydraulics/clickerx.wav"),
             "./usr/share/applications/" + AppId + ".desktop",
             "./usr/share/metainfo/" + AppId + ".metainfo.xml",
             "./usr/share/icons/hicolor/48x48/apps/" + AppId + ".png" })
        QVERIFY2(contents.output.contains(path), qPrintable(path));

    const Run depends = run(dpkgDeb, { QStringLiteral("--field"), deb, QStringLiteral("Depends") });
    QCOMPARE(depends.exitCode, 0);
    for (const char *package : { "libqt6widgets6", "libqt6multimedia6", "fonts-liberation" })
        QVERIFY2(depends.output.contains(QLatin1String(package)), qPrintable(depends.output));

    const QString root = scratch_.filePath(QStringLiteral("unpacked"));
    QCOMPARE(run(dpkgDeb, { QStringLiteral("-x"), deb, root }).exitCode, 0);
    QVERIFY(keepsRunning(root + QStringLiteral("/usr/bin/corvane-hydraulics"), scratch_.path()));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], OpenSoundMode) == 0) {
        QCoreApplication app(argc, argv);
        tk::TMediaPlayer player;
        return player.Open(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    QApplication app(argc, argv);
    tst_Install test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_install.moc"
