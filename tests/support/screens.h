// Screens of a chosen size for the suites that need one: the offscreen display reads them from a setting,
// and a case that needs another screen than its suite's runs in a process of its own.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

// The offscreen display's setting for one screen of that size, written in the folder.
inline QString screenSetting(const QTemporaryDir &folder, QSize screen)
{
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config.fileName()));
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"wide\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                "\"height\": %2, \"logicalDpi\": 96, \"logicalDpiScaleFactor\": 1.0, "
                                "\"dpr\": 1}]}")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    return QStringLiteral("offscreen:configfile=") + config.fileName();
}

// Runs one case of the suite in a process of its own, on the suite's screen or on one of `screen`'s size.
inline void runAlone(const char *testCase, QSize screen = {})
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess alone;
    alone.setProcessChannelMode(QProcess::MergedChannels);
    if (screen.isValid()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), screenSetting(folder, screen));
        alone.setProcessEnvironment(environment);
    }
    alone.start(QCoreApplication::applicationFilePath(), { QLatin1String(testCase) });
    QVERIFY(alone.waitForFinished(120'000));
    QVERIFY2(
        alone.exitStatus() == QProcess::NormalExit && alone.exitCode() == 0, alone.readAll().constData());
}

// Whether the case runs on a screen of that size; if not, it runs on one in a process of its own.
inline bool onScreenOf(QSize screen, const char *testCase)
{
    if (QGuiApplication::primaryScreen()->geometry().size() == screen)
        return true;
    runAlone(testCase, screen);
    return false;
}
