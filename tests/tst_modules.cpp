// The modules: their libraries load only when needed (the sound's once the window has painted, the
// chart's when the chart first opens), where they are found, and what a failed load reports.
#include "chart/pressurechartmodule.h"
#include "support/model.h"
#include "toolkit/firstpaint.h"
#include "toolkit/modules.h"
#include "toolkit/soundeffect.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <elf.h>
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

// A window that counts the paint events it has handled.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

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
    void aLoadedModuleOutlivesItsFile();
    void aModuleCutShortIsRefused_data();
    void aModuleCutShortIsRefused();
    void aHeaderOfAnotherKindIsLeftToTheLoader_data();
    void aHeaderOfAnotherKindIsLeftToTheLoader();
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
    int paintsBeforeRun = -1;
    auto window = std::make_unique<CountingWindow>();
    window->resize(200, 100);
    tk::AfterFirstPaint(window.get(), [&, w = window.get()] {
        ++ran;
        paintsBeforeRun = w->paints;
    });
    window->show();
    QCOMPARE(ran, 0); // not before the window is on the screen
    if (goneBeforePainting)
        window.reset();
    else
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(50);
    if (window) {
        // It ran after the window had painted itself, and later paints run nothing more.
        QVERIFY(paintsBeforeRun >= 1);
        window->repaint();
        window->resize(300, 150);
        QTest::qWait(50);
        QVERIFY(window->paints > 1);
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
    // Its function resolves by itself, but the module needs one that nobody defines.
    QTest::newRow("a module the program cannot serve")
        << QStringLiteral("corvane-test-unservable") << QByteArray("CorvaneTestAnswer") << false
        << QStringLiteral("CorvaneNobodyDefinesThis");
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

// A module stays loaded: when its file goes away meanwhile (an upgrade replacing the installed files), the
// program goes on using the one it has.
void tst_Modules::aLoadedModuleOutlivesItsFile()
{
    using Answer = int (*)();
    const QString module = QStringLiteral("corvane-test-answer");
    const auto first = reinterpret_cast<Answer>(tk::ModuleFunction(module, "CorvaneTestAnswer"));
    QVERIFY(first);
    QCOMPARE(first(), 42);
    const QString path = tk::ModulePath(module);
    QVERIFY(QFile::rename(path, path + QStringLiteral(".aside")));
    const auto restore = qScopeGuard([&] { QFile::rename(path + QStringLiteral(".aside"), path); });
    QVERIFY(tk::ModulePath(module).isEmpty());
    QString error;
    QVERIFY(reinterpret_cast<Answer>(tk::ModuleFunction(module, "CorvaneTestAnswer", &error)) == first);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Modules::aModuleCutShortIsRefused_data()
{
    QTest::addColumn<QString>("module"); // whose file is copied, cut short
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("percent"); // of the module's file that is left
    QTest::addColumn<int>("bytes"); // or a number of bytes, where percent is 0
    const QString answer = QStringLiteral("corvane-test-answer");
    const QByteArray answerFunction = "CorvaneTestAnswer";
    QTest::newRow("the first bytes of its header") << answer << answerFunction << 0 << 10;
    QTest::newRow("its header only") << answer << answerFunction << 0 << 64;
    QTest::newRow("a tenth") << answer << answerFunction << 10 << 0;
    QTest::newRow("half") << answer << answerFunction << 50 << 0;
    QTest::newRow("all but its last byte") << answer << answerFunction << 100 << -1;
    QTest::newRow("the chart, half") << QString::fromLatin1(PressureChartModule)
                                     << QByteArray(CreatePressureChartFunction) << 50 << 0;
    QTest::newRow("the sound, half") << QString::fromLatin1(tk::SoundModule)
                                     << QByteArray(tk::CreateSoundEffectFunction) << 50 << 0;
}

// A module whose file was cut short (a broken copy, a full disk during an upgrade) is refused with a reason
// before it is loaded: loaded, it would map pages past the file's end, and the first touch of one kills the
// program.
void tst_Modules::aModuleCutShortIsRefused()
{
    QFETCH(QString, module);
    QFETCH(QByteArray, function);
    QFETCH(int, percent);
    QFETCH(int, bytes);
    QFile whole(tk::ModulePath(module));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray contents = whole.readAll();
    const qsizetype kept = percent > 0 ? contents.size() * percent / 100 + bytes : bytes;
    // A copy under a name of its own: the suites running beside this one load the real modules.
    const QString copy = QStringLiteral("%1-cut-%2-%3").arg(module).arg(percent).arg(bytes);
    const QString path = QStringLiteral(CORVANE_BUILD_DIR "/lib%1.so").arg(copy);
    QFile cut(path);
    QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(contents.left(kept)) == kept);
    cut.close();
    const auto remove = qScopeGuard([&] { QFile::remove(path); });
    QString error;
    QVERIFY(!tk::ModuleFunction(copy, function.constData(), &error));
    QVERIFY2(error.contains(QStringLiteral("is damaged")), qPrintable(error));
}

void tst_Modules::aHeaderOfAnotherKindIsLeftToTheLoader_data()
{
    QTest::addColumn<int>("offset"); // of the header byte changed
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("damaged"); // refused as damaged, else refused by the loader for its own reason
    QTest::newRow("the other byte order") << int(EI_DATA) << int(ELFDATA2MSB) << false;
    QTest::newRow("a class of no machine") << int(EI_CLASS) << 0x7f << false;
    // e_phentsize, the low byte: program headers too small to hold a segment's place.
    QTest::newRow("program headers too small") << 54 << 1 << true;
}

// A library file whose header is of another kind than this machine's (another byte order, an unknown class)
// is not judged by its sizes: the loader refuses it and says why. One whose program headers are too small to
// describe a segment cannot be checked, and is refused as damaged.
void tst_Modules::aHeaderOfAnotherKindIsLeftToTheLoader()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(bool, damaged);
    QFile whole(tk::ModulePath(QStringLiteral("corvane-test-answer")));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QByteArray contents = whole.readAll();
    contents[offset] = char(value);
    const QString module = QStringLiteral("corvane-test-header-%1-%2").arg(offset).arg(value);
    const QString path = QStringLiteral(CORVANE_BUILD_DIR "/lib%1.so").arg(module);
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::WriteOnly) && changed.write(contents) == contents.size());
    changed.close();
    const auto remove = qScopeGuard([&] { QFile::remove(path); });
    QString error;
    QVERIFY(!tk::ModuleFunction(module, "CorvaneTestAnswer", &error));
    QCOMPARE(error.contains(QStringLiteral("is damaged")), damaged);
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(tst_Modules)
#include "tst_modules.moc"
