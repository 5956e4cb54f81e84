// The window on a screen of twice the pixel density: same logical layout, sharp pictures, doubled drawings.
#include "support/model.h"
#include "support/radioframe.h"

#include "chart/pressurechart.h"
#include "glyphs/pictures.h"
#include "window/aboutboxunit.h"

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// Draws the program's main window under a scale factor of 2, which main puts in the environment,
// and compares what is drawn with the logical layout and with reference pictures. The tests share
// one Model, built at the first call of shared() and kept until cleanupTestCase, so what one test
// does to the window is there for the next. Positions and sizes asked of a widget are logical,
// while grabbed images are addressed in device pixels, so the pixel tests convert between them by
// a factor of 2. A slot ending in _data fills the rows for the test of the same name.
class tst_HighDpi : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after the last test, so the window goes while main's QApplication still
    // exists, as widgets require.
    void cleanupTestCase() { shared_.reset(); }
    void windowDrawsAtRatioTwo();
    void layoutKeepsItsLogicalPlaces_data();
    void layoutKeepsItsLogicalPlaces();
    void textFitsItsControls();
    void radioItemsLieInsideTheFrame_data();
    void radioItemsLieInsideTheFrame();
    void chosenItemShowsWhileItsHandlerRuns_data();
    void chosenItemShowsWhileItsHandlerRuns();
    void figuresAreTheRatioOnePixelsDoubled_data();
    void figuresAreTheRatioOnePixelsDoubled();
    void picturesShowTheirSharpVersion_data();
    void picturesShowTheirSharpVersion();
    void iconsHaveTwiceSizedVersions();
    void chartSavesItsPictureSharp();

private:
    // Building on demand lets a single test be run by name, without relying on an earlier one to
    // create the window.
    Model &shared()
    {
        if (!shared_)
            shared_ = std::make_unique<Model>();
        return *shared_;
    }
    // The result is in device pixels, so a logical point (x, y) of the client area starts at pixel
    // (2x, 2y). RGB32 makes each pixel read back with alpha 0xFF.
    QImage grabClient2x()
    {
        const QPixmap grab = shared().frm->clientArea()->grab();
        QImage image = grab.toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(grab.devicePixelRatio());
        return image;
    }
    std::unique_ptr<Model> shared_;
};

void tst_HighDpi::windowDrawsAtRatioTwo()
{
    TfrmMain *f = shared().frm;
    QCOMPARE(f->devicePixelRatioF(), 2.0);
    const QPixmap grab = f->clientArea()->grab();
    QCOMPARE(grab.devicePixelRatio(), 2.0);
    QCOMPARE(f->clientArea()->size(), QSize(713, 521));
    // The logical size stays 713 x 521 while the grab holds 1426 x 1042 device pixels.
    QCOMPARE(grab.size(), QSize(2 * 713, 2 * 521));
}

void tst_HighDpi::layoutKeepsItsLogicalPlaces_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QRect>("place");
    QTest::newRow("button") << "btnStartEngine" << QRect(40, 40, 81, 25);
    QTest::newRow("radio group") << "BootLoad" << QRect(608, 32, 73, 65);
    QTest::newRow("gauge") << "barSystemPressure" << QRect(360, 45, 73, 25);
    QTest::newRow("shape") << "FrontAcc" << QRect(316, 88, 10, 10);
    QTest::newRow("paint box") << "MasterCylinder" << QRect(448, 322, 50, 25);
    QTest::newRow("image") << "RearAccWarningLampOff" << QRect(424, 72, 17, 17);
    QTest::newRow("legend") << "GroupBox1" << QRect(8, 344, 153, 145);
    QTest::newRow("pipe") << "SolenoidSignal2" << QRect(462, 248, 122, 7);
}

void tst_HighDpi::layoutKeepsItsLogicalPlaces()
{
    QFETCH(QString, component);
    QFETCH(QRect, place);
    TfrmMain *f = shared().frm;
    // The search goes through nested children too, and the geometry compared below is relative to
    // the widget's direct parent, so the expected places are as well.
    QWidget *widget = f->clientArea()->findChild<QWidget *>(component);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    QCOMPARE(f->StatusBar1->height(), 19);
    QCOMPARE(f->StatusBar1->width(), 713);
    // QRect::right() is x + width - 1, so adding 1 gives the edge just past the label. Only this
    // right edge is fixed; the label's left edge and width are left open.
    QCOMPARE(f->lblSystemPressure->geometry().right() + 1, 432);
}

// Nothing is cut off: every caption fits the control that shows it, at the density's own font metrics.
void tst_HighDpi::textFitsItsControls()
{
    TfrmMain *f = shared().frm;
    for (QLabel *label : f->clientArea()->findChildren<tk::TLabel *>()) {
        const QFontMetrics metrics(label->font());
        // Both widths are in logical pixels, so no factor of 2 belongs here. A label exactly as
        // wide as its text passes; the buttons below must be wider than theirs.
        QVERIFY2(label->width() >= metrics.horizontalAdvance(label->text()), qPrintable(label->objectName()));
        QVERIFY2(f->clientArea()->rect().contains(label->geometry()), qPrintable(label->objectName()));
    }
    for (tk::TRadioGroup *group : f->clientArea()->findChildren<tk::TRadioGroup *>()) {
        for (int i = 0; i < group->count(); ++i) {
            QRadioButton *radio = group->button(i);
            QVERIFY2(group->rect().contains(radio->geometry()), qPrintable(radio->text()));
            QVERIFY2(radio->geometry().right() < group->width(), qPrintable(radio->text()));
        }
    }
    for (QPushButton *button : { f->btnStartEngine, f->btnPushPedal }) {
        const QFontMetrics metrics(button->font());
        QVERIFY2(button->width() > metrics.horizontalAdvance(button->text()), qPrintable(button->text()));
    }
}

void tst_HighDpi::radioItemsLieInsideTheFrame_data()
{
    // The helper must add a QString column called "group", because QFETCH looks columns up by name
    // and type.
    addRadioGroupRows();
}

// At ratio 2 too, each item lies inside the frame and draws nothing over its lines or outside it.
void tst_HighDpi::radioItemsLieInsideTheFrame()
{
    QFETCH(QString, group);
    auto *radioGroup = shared().frm->clientArea()->findChild<tk::TRadioGroup *>(group);
    QVERIFY(radioGroup);
    QCOMPARE(radioGroup->devicePixelRatioF(), 2.0);
    const QString flaw = radioGroupFlaw(radioGroup, 2);
    // An empty string means that no flaw was found; otherwise the text becomes the failure
    // message.
    QVERIFY2(flaw.isEmpty(), qPrintable(flaw));
}

void tst_HighDpi::chosenItemShowsWhileItsHandlerRuns_data()
{
    addChoicesThatRunASequenceRows();
}

// At ratio 2 too, the screen shows the clicked item chosen while its handler's sequence runs.
void tst_HighDpi::chosenItemShowsWhileItsHandlerRuns()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, group);
    QFETCH(int, item);
    QFETCH(bool, withSound);
    const QString flaw = chosenItemShownWhileItsHandlerRuns(setup, group, item, withSound);
    QVERIFY2(flaw.isEmpty(), qPrintable(flaw));
}

// Shapes and pipe panels drawn at ratio 2 are exactly their ratio-1 pixels, each made a 2 x 2 block: the
// proportions hold and no outline shifts by a device pixel.
void tst_HighDpi::figuresAreTheRatioOnePixelsDoubled_data()
{
    QTest::addColumn<QString>("component");
    QTest::newRow("accumulator") << "FrontAcc";
    QTest::newRow("wheel") << "Shape3";
    QTest::newRow("pump") << "RearPump";
    QTest::newRow("brake linkage") << "BrakeLinkage";
    QTest::newRow("pipe with markers") << "HCVToReservoir";
    QTest::newRow("signal pipe") << "SolenoidSignal2";
}

void tst_HighDpi::figuresAreTheRatioOnePixelsDoubled()
{
    QFETCH(QString, component);
    QWidget *widget = shared().frm->findChild<QWidget *>(component);
    QVERIFY(widget);
    // A new QImage has ratio 1, so render() draws one device pixel for each logical one here, even
    // though the screen's ratio is 2.
    QImage single(widget->size(), QImage::Format_RGB32);
    // A new image's memory is uninitialised; after the fill, a pixel the widget leaves unpainted
    // has a known, conspicuous colour.
    single.fill(Qt::magenta);
    widget->render(&single);
    QImage doubled = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(doubled.size(), 2 * widget->size());
    for (int y = 0; y < doubled.height(); ++y) {
        for (int x = 0; x < doubled.width(); ++x) {
            // Integer division maps each 2 x 2 block to one pixel: (4,2), (5,2), (4,3) and (5,3)
            // are all compared with (2,1).
            if (doubled.pixel(x, y) != single.pixel(x / 2, y / 2))
                QFAIL(qPrintable(QStringLiteral("device pixel (%1,%2) differs").arg(x).arg(y)));
        }
    }
}

void tst_HighDpi::picturesShowTheirSharpVersion_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QImage>("picture");
    QTest::newRow("front lamp") << "FrontAccWarningLampOff" << pictures::lampDark(2);
    QTest::newRow("rear lamp") << "RearAccWarningLampOff" << pictures::lampDark(2);
    QTest::newRow("interior light") << "InteriorLightsOff" << pictures::bulbDark(2);
}

// The twice-sized picture shows pixel for pixel: no blur, only the picture's own colours.
void tst_HighDpi::picturesShowTheirSharpVersion()
{
    QFETCH(QString, component);
    QFETCH(QImage, picture);
    QWidget *image = shared().frm->clientArea()->findChild<QWidget *>(component);
    QVERIFY(image);
    const QImage client = grabClient2x();
    // pos() is relative to the parent, so this holds for direct children of the client area. The
    // rear lamp at (424, 72) starts at device pixel (848, 144).
    const QPoint origin = 2 * image->pos();
    // Covers 34 x 32 device pixels, which is 17 x 16 logical ones. The rear lamp's control is 17
    // high, so its last logical row is not compared.
    for (int y = 0; y < 2 * 16; ++y) {
        for (int x = 0; x < 2 * 17; ++x) {
            const QRgb shown = client.pixel(origin + QPoint(x, y));
            // The grabbed pixel is opaque, so the picture's alpha is forced to 0xFF and only the
            // colours decide.
            if (shown != (picture.pixel(x, y) | 0xFF000000u))
                QFAIL(qPrintable(QStringLiteral("device pixel (%1,%2) is not the picture's").arg(x).arg(y)));
        }
    }
}

void tst_HighDpi::iconsHaveTwiceSizedVersions()
{
    TfrmMain *f = shared().frm;
    const QPixmap windowIcon = f->windowIcon().pixmap(QSize(32, 32), 2.0);
    QCOMPARE(windowIcon.size(), QSize(64, 64));
    QImage expected = pictures::programIcon(64).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // QCOMPARE on images also compares ratio and format, so the expected icon needs both to match.
    expected.setDevicePixelRatio(2);
    QCOMPARE(windowIcon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    const QPixmap aboutIcon = shared().about->ProgramIcon->pixmap();
    QCOMPARE(aboutIcon.devicePixelRatio(), 2.0);
    QCOMPARE(aboutIcon.size(), QSize(64, 64));
}

// The saved chart has the screen's pixels: twice the window's logical size, as drawn.
void tst_HighDpi::chartSavesItsPictureSharp()
{
    TfrmMain *f = shared().frm;
    f->PressureChart1->trigger();
    auto *chart = qobject_cast<TPressureChart *>(f->pressureChart());
    QVERIFY(chart);
    // The window is shared, so the chart must also be closed when a failing check returns early.
    const auto closeChart = qScopeGuard([chart] { chart->close(); });
    // Lets pending layout and paint events run before the chart is saved and measured.
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    QVERIFY(chart->SaveTo(path));
    const QImage saved(path);
    QCOMPARE(saved.size(), chart->chartView()->size() * 2);
    const QPixmap drawn = chart->chartView()->grab();
    QCOMPARE(drawn.devicePixelRatio(), 2.0);
    // QImage's == ignores the device pixel ratio, which QCOMPARE would compare: the loaded file
    // has ratio 1, the grab 2.
    QVERIFY(
        saved.convertToFormat(QImage::Format_RGB32) == drawn.toImage().convertToFormat(QImage::Format_RGB32));
}

int main(int argc, char *argv[])
{
    // The scale must be set before the application reads it.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed before it.
    tst_HighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
