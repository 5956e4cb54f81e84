// The modules: their libraries load only when needed (the sound's once the window has painted, the
// chart's when the chart first opens), where they are found, and what a failed load reports.
#include "support/model.h"
#include "toolkit/firstpaint.h"
#include "toolkit/modules.h"
#include "toolkit/soundeffect.h"
#include "window/pressurechartmodule.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Whether a shared library whose file name starts so is mapped into this process.
bool isLoaded(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/" + library);
}

} // namespace

class tst_Modules : public QObject {
    Q_OBJECT
private slots:
    // First: it watches this process's libraries, which the later tests load.
    void librariesLoadWhenNeeded();
    void afterFirstPaint_data();
    void afterFirstPaint();
    void moduleFunction_data();
    void moduleFunction();
};

void tst_Modules::librariesLoadWhenNeeded()
{
    Model model(false);
    QVERIFY(!isLoaded("libQt6Multimedia"));
    QVERIFY(!isLoaded("libQt6Charts"));

    // The window's first picture needs neither; the sound's libraries follow once it has painted.
    model.frm->show();
    model.frm->FormActivate(model.frm);
    QVERIFY(!isLoaded("libQt6Multimedia"));
    QTRY_VERIFY(isLoaded("libQt6Multimedia"));
    QVERIFY(isLoaded("libcorvane-sound"));
    QVERIFY(!isLoaded("libQt6Charts"));

    model.frm->PressureChart1->trigger();
    QVERIFY(model.frm->pressureChart() && model.frm->pressureChart()->isVisible());
    QVERIFY(isLoaded("libQt6Charts"));
    QVERIFY(isLoaded("libcorvane-chart"));
}

void tst_Modules::afterFirstPaint_data()
{
    QTest::addColumn<bool>("goneBeforePainting");
    QTest::addColumn<int>("runs");
    QTest::newRow("painted") << false << 1;
    QTest::newRow("gone before it painted") << true << 0;
}

void tst_Modules::afterFirstPaint()
{
    QFETCH(bool, goneBeforePainting);
    QFETCH(int, runs);
    int ran = 0;
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    tk::AfterFirstPaint(window.get(), [&ran] { ++ran; });
    window->show();
    QCOMPARE(ran, 0); // not before the window is on the screen
    if (goneBeforePainting)
        window.reset();
    else
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(50);
    if (window) {
        // Later paints run nothing more.
        window->repaint();
        window->resize(300, 150);
        QTest::qWait(50);
    }
    QCOMPARE(ran, runs);
}

void tst_Modules::moduleFunction_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<bool>("resolves");
    QTest::addColumn<QString>("reason"); // a part of the error
    const QString chart = QString::fromLatin1(PressureChartModule),
                  sound = QString::fromLatin1(tk::SoundModule);
    QTest::newRow("the chart") << chart << QByteArray(CreatePressureChartFunction) << true << QString();
    QTest::newRow("the sound") << sound << QByteArray(tk::CreateSoundEffectFunction) << true << QString();
    QTest::newRow("a module nobody built")
        << QStringLiteral("corvane-nosuch") << QByteArray("Create") << false
        << QStringLiteral("libcorvane-nosuch.so is not in any of these folders:");
    QTest::newRow("a function the module lacks")
        << sound << QByteArray("CorvaneNoSuchFunction") << false << QStringLiteral("CorvaneNoSuchFunction");
}

void tst_Modules::moduleFunction()
{
    QFETCH(QString, module);
    QFETCH(QByteArray, function);
    QFETCH(bool, resolves);
    QFETCH(QString, reason);
    QString error;
    const QFunctionPointer resolved = tk::ModuleFunction(module, function.constData(), &error);
    QCOMPARE(resolved != nullptr, resolves);
    if (resolves) {
        // The build puts the modules beside the program, in the folder above the suites.
        QCOMPARE(tk::ModulePath(module),
            QFileInfo(QStringLiteral(CORVANE_BUILD_DIR "/lib%1.so").arg(module)).canonicalFilePath());
    } else {
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
}

QTEST_MAIN(tst_Modules)
#include "tst_modules.moc"
