// The installed program: the tree that `cmake --install` makes, its validation, and the Debian package.
#include "app/application.h"
#include "app/translations.h"
#include "glyphs/pictures.h"
#include "support/model.h"
#include "toolkit/modules.h"
#include "toolkit/soundeffect.h"
#include "toolkit/soundplayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const QString AppId = QStringLiteral("org.example.CorvaneHydraulics");
const QStringList Languages = { QStringLiteral("de"), QStringLiteral("es") };
// Run as `tst_install --open-sound NAME`, this program only opens the sound by its bare name, the way the
// program does, and exits with 0 if it was found and opened.
constexpr const char *OpenSoundMode = "--open-sound";
// Run as `tst_install --language LANGUAGE`, it only chooses that language the way the program does and
// prints the language it got and the engine button's caption.
constexpr const char *LanguageMode = "--language";
// Run as `tst_install --open-chart`, it opens the pressure chart from the window's View menu, as the program
// does, and prints "opened" and the chart window's name, or the message the user got instead.
constexpr const char *OpenChartMode = "--open-chart";
// Run as `tst_install --mime-of FILE`, it prints the MIME type the desktop's database gives the file.
constexpr const char *MimeOfMode = "--mime-of";
// Run as `tst_install --sound-module`, it opens the sound and loads the sound module as the program does, and
// prints "loaded" and the module's path or "not loaded", and whether a play starts.
constexpr const char *SoundModuleMode = "--sound-module";
const QString ModuleDir = QStringLiteral(CORVANE_INSTALLED_MODULE_DIR);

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
bool keepsRunning(const QString &program, const QString &workingDirectory,
    const QList<std::pair<QString, QString>> &variables = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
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

int openChartProbe()
{
    InitializeTestApplication();
    const Forms forms = CreateForms();
    std::unique_ptr<TfrmMain> frm(forms.frmMain);
    frm->show();
    // A chart that cannot open says why in a message box, which waits for its OK.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QMessageBox *box = openMessageBox()) {
            std::printf("message: %s\n", qPrintable(box->text()));
            box->accept();
        }
    });
    answer.start(10);
    frm->PressureChart1->trigger();
    if (frm->pressureChart())
        std::printf("opened %s\n", qPrintable(frm->pressureChart()->objectName()));
    return 0;
}

int soundModuleProbe()
{
    tk::TMediaPlayer player;
    if (!player.Open(QStringLiteral("clickerx.wav")))
        return 2;
    const QString loaded = tk::LoadSoundModule()
        ? QStringLiteral("loaded ") + tk::ModulePath(QLatin1String(tk::SoundModule))
        : QStringLiteral("not loaded");
    std::printf("%s, %s\n", qPrintable(loaded), player.Play() ? "plays" : "silent");
    std::fflush(stdout);
    // A play starts Qt's sample loader, whose thread can hold up the exit.
    std::_Exit(0);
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
    void filesHaveTheirFileType_data();
    void filesHaveTheirFileType();
    void installedProgramChecksSetups();
    void installedProgramRuns();
    void installedProgramFindsItsSound();
    void installedProgramFindsItsTranslations();
    void installedProgramFindsItsModules_data();
    void installedProgramFindsItsModules();
    void damagedModuleIsRefused_data();
    void damagedModuleIsRefused();
    void installedProgramServesItsModules_data();
    void installedProgramServesItsModules();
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
    QTest::newRow("chart module") << ModuleDir + "/libcorvane-chart.so";
    QTest::newRow("sound module") << ModuleDir + "/libcorvane-sound.so";
    QTest::newRow("sound") << "share/corvane-hydraulics/clickerx.wav";
    for (const QString &language : Languages)
        QTest::addRow("translation %s", qPrintable(language))
            << QStringLiteral("share/corvane-hydraulics/translations/corvane_%1.qm").arg(language);
    QTest::newRow("desktop entry") << "share/applications/" + AppId + ".desktop";
    QTest::newRow("metainfo") << "share/metainfo/" + AppId + ".metainfo.xml";
    QTest::newRow("set-up file type") << "share/mime/packages/" + AppId + ".xml";
    QTest::newRow("set-up schema") << "share/corvane-hydraulics/corvane-setup.schema.json";
    QTest::newRow("lesson schema") << "share/corvane-hydraulics/corvane-lesson.schema.json";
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
    // The entry names the program and describes it in every language the program speaks.
    QFile entry(installed("share/applications/" + AppId + ".desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Exec=corvane-hydraulics %f")));
    QVERIFY(
        lines.contains(QStringLiteral("MimeType=application/x-corvane-setup;application/x-corvane-lesson;")));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + AppId));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    QVERIFY(lines.contains(QStringLiteral("Name=Corvane Hydraulics")));
    for (const QString &language : Languages) {
        for (const char *key : { "Name", "Comment" }) {
            const QString localized = QStringLiteral("%1[%2]=").arg(QLatin1String(key), language);
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                         [&](const QString &line) {
                             return line.startsWith(localized) && line.size() > localized.size();
                         }),
                qPrintable(localized));
        }
    }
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

void tst_Install::filesHaveTheirFileType_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("set-up") << "corvane-setup" << QByteArray("application/x-corvane-setup")
                            << QByteArray("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1 }\n");
    QTest::newRow("lesson") << "corvane-lesson" << QByteArray("application/x-corvane-lesson")
                            << QByteArray("{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1 }\n");
}

// The installed file types give a set-up's and a lesson's name its type in the desktop's database, which the
// desktop entry opens; update-mime-database and xdg-mime, where present, accept them.
void tst_Install::filesHaveTheirFileType()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, text);
    const QString share = installed(QStringLiteral("share"));
    if (const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        !update.isEmpty()) {
        const Run database = run(update, { QStringLiteral("-V"), share + QStringLiteral("/mime") });
        QVERIFY2(database.exitCode == 0 && !database.output.contains(QLatin1String("rror")),
            qPrintable(database.output));
    }
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), share);
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch_.filePath(QStringLiteral("no-data-home")));
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(),
        { QLatin1String(MimeOfMode), scratch_.filePath(QStringLiteral("named.") + suffix) });
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.readAllStandardOutput().trimmed(), type);
    if (const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        !xdgMime.isEmpty()) {
        const QString file = scratch_.filePath(QStringLiteral("query.") + suffix);
        QFile written(file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(text);
        written.close();
        QProcess query;
        query.setProcessEnvironment(env);
        query.start(xdgMime, { QStringLiteral("query"), QStringLiteral("filetype"), file });
        QVERIFY(query.waitForFinished(30000));
        QCOMPARE(query.readAllStandardOutput().trimmed(), type);
    }
}

void tst_Install::installedProgramChecksSetups()
{
    const QString golden = QStringLiteral(CORVANE_SOURCE_DIR "/tests/data/setups/jammed-valve.json");
    const Run check = run(installed("bin/corvane-hydraulics"), { QStringLiteral("--check"), golden });
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(check.output, golden + QStringLiteral(": valid set-up\n"));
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

// As the sound: a copy of this test program beside the installed one chooses German as the program does,
// and gets it from the installed data folder.
void tst_Install::installedProgramFindsItsTranslations()
{
    const QString probe = installed("bin/corvane-language-probe");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
    const auto removeProbe = qScopeGuard([&] { QFile::remove(probe); });
    const QStringList arguments = { QString::fromLatin1(LanguageMode), QStringLiteral("de") };
    QCOMPARE(run(probe, arguments, scratch_.path()).output.split(QLatin1Char('\n')).mid(0, 2),
        QStringList({ QStringLiteral("de"), QStringLiteral("Motor starten") }));

    const QString translation = installed("share/corvane-hydraulics/translations/corvane_de.qm");
    const QString aside = scratch_.filePath(QStringLiteral("aside.qm"));
    QVERIFY(QFile::rename(translation, aside));
    const auto restore = qScopeGuard([&] { QFile::rename(aside, translation); });
    QCOMPARE(run(probe, arguments, scratch_.path()).output.split(QLatin1Char('\n')).mid(0, 2),
        QStringList({ QStringLiteral("en"), QStringLiteral("Start engine") }));
}

// As the sound: a copy of this test program beside the installed one opens the chart and loads the sound as
// the program does, from the installed module folder; without that folder the chart tells the user why.
void tst_Install::installedProgramFindsItsModules_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("found"); // what the probe prints with the modules installed
    QTest::addColumn<QString>("missing"); // ... and without them
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("damaged"); // ... and with the module's file cut short
    const QString chart = QFileInfo(installed(ModuleDir + "/libcorvane-chart.so")).canonicalFilePath();
    const QString sound = QFileInfo(installed(ModuleDir + "/libcorvane-sound.so")).canonicalFilePath();
    QTest::newRow("chart") << OpenChartMode << "opened PressureChart"
                           << "message: The pressure chart cannot be opened: libcorvane-chart.so is not in "
                              "any of these folders:"
                           << chart
                           << "message: The pressure chart cannot be opened: " + chart + " is damaged";
    QTest::newRow("sound") << SoundModuleMode << "loaded " + sound + ", plays"
                           << "not loaded, silent" << sound << "not loaded, silent";
}

void tst_Install::installedProgramFindsItsModules()
{
    QFETCH(QString, mode);
    QFETCH(QString, found);
    QFETCH(QString, missing);
    const QString probe = installed("bin/corvane-module-probe");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
    const auto removeProbe = qScopeGuard([&] { QFile::remove(probe); });
    const QString withModules = run(probe, { mode }, scratch_.path()).output;
    QVERIFY2(withModules.contains(found), qPrintable(withModules));

    const QString modules = installed(ModuleDir);
    const QString aside = scratch_.filePath(QStringLiteral("aside-modules"));
    QVERIFY(QDir().rename(modules, aside));
    const auto restore = qScopeGuard([&] { QDir().rename(aside, modules); });
    const QString withoutModules = run(probe, { mode }, scratch_.path()).output;
    QVERIFY2(withoutModules.contains(missing) && !withoutModules.contains(found), qPrintable(withoutModules));
}

// A module file cut short (a broken copy, a full disk during an upgrade) is refused as a missing one is: the
// chart says why it cannot open, the sound stays silent, and the program runs on (loaded, the file would
// have killed it).
void tst_Install::damagedModuleIsRefused_data()
{
    installedProgramFindsItsModules_data();
}

void tst_Install::damagedModuleIsRefused()
{
    QFETCH(QString, mode);
    QFETCH(QString, found);
    QFETCH(QString, module);
    QFETCH(QString, damaged);
    const QString probe = installed("bin/corvane-module-probe");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), probe));
    const auto removeProbe = qScopeGuard([&] { QFile::remove(probe); });
    const QString aside = scratch_.filePath(QStringLiteral("aside-module"));
    QVERIFY(QFile::copy(module, aside));
    const auto restore = qScopeGuard([&] {
        QFile::remove(module);
        QFile::rename(aside, module);
    });
    QVERIFY(QFile::resize(module, QFileInfo(module).size() / 2));
    const Run result = run(probe, { mode }, scratch_.path());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.contains(damaged) && !result.output.contains(found), qPrintable(result.output));
    QVERIFY(keepsRunning(installed("bin/corvane-hydraulics"), scratch_.path()));
}

// The installed program offers the modules what they use of it: loaded at its start with every symbol
// resolved at once, each module leaves it running. A symbol it lacked would end it before its window.
void tst_Install::installedProgramServesItsModules_data()
{
    QTest::addColumn<QString>("module");
    QTest::newRow("chart") << "libcorvane-chart.so";
    QTest::newRow("sound") << "libcorvane-sound.so";
}

void tst_Install::installedProgramServesItsModules()
{
    QFETCH(QString, module);
    // Under AddressSanitizer, a library loaded ahead of the program's own would otherwise end it too.
    const QString asanOptions = qEnvironmentVariable("ASAN_OPTIONS");
    QVERIFY(keepsRunning(installed("bin/corvane-hydraulics"), scratch_.path(),
        { { QStringLiteral("LD_PRELOAD"), installed(ModuleDir + QLatin1Char('/') + module) },
            { QStringLiteral("LD_BIND_NOW"), QStringLiteral("1") },
            { QStringLiteral("ASAN_OPTIONS"),
                asanOptions + (asanOptions.isEmpty() ? "" : ":") + "verify_asan_link_order=0" } }));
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
             "./usr/share/metainfo/" + AppId + ".metainfo.xml", "./usr/share/mime/packages/" + AppId + ".xml",
             QStringLiteral("./usr/share/corvane-hydraulics/corvane-setup.schema.json"),
             QStringLiteral("./usr/share/corvane-hydraulics/corvane-lesson.schema.json"),
             QStringLiteral("./usr/share/corvane-hydraulics/translations/corvane_de.qm"),
             QStringLiteral("./usr/share/corvane-hydraulics/translations/corvane_es.qm"),
             "./usr/" + ModuleDir + "/libcorvane-chart.so", "./usr/" + ModuleDir + "/libcorvane-sound.so",
             "./usr/share/icons/hicolor/48x48/apps/" + AppId + ".png" })
        QVERIFY2(contents.output.contains(path), qPrintable(path));

    const Run depends = run(dpkgDeb, { QStringLiteral("--field"), deb, QStringLiteral("Depends") });
    QCOMPARE(depends.exitCode, 0);
    for (const char *package : { "libqt6widgets6", "libqt6multimedia6", "libqt6charts6", "fonts-liberation" })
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
    if (argc == 3 && std::strcmp(argv[1], LanguageMode) == 0) {
        QCoreApplication app(argc, argv);
        const QString language = InstallTranslations(QLocale(QString::fromLocal8Bit(argv[2])));
        std::printf("%s\n%s\n", qPrintable(language),
            QCoreApplication::translate("TfrmMain", "Start engine").toUtf8().constData());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], OpenChartMode) == 0) {
        QApplication app(argc, argv);
        return openChartProbe();
    }
    if (argc == 3 && std::strcmp(argv[1], MimeOfMode) == 0) {
        QCoreApplication app(argc, argv);
        std::printf(
            "%s\n", qPrintable(QMimeDatabase().mimeTypeForFile(QString::fromLocal8Bit(argv[2])).name()));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], SoundModuleMode) == 0) {
        QCoreApplication app(argc, argv);
        return soundModuleProbe();
    }
    QApplication app(argc, argv);
    tst_Install test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_install.moc"
