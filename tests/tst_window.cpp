// The main window as it starts: layout, defaults, hints, menus, About box and the close sequence.
#include "support/model.h"

#include "toolkit/application.h"

#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>

class tst_Window : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void hintRouting_data();
    void hintRouting();
};

void tst_Window::defaults()
{
    Model model;
    TfrmMain *f = model.frm;
    QCOMPARE(f->windowTitle(), QStringLiteral("Maltrey Corvane Hydraulic System"));
    QCOMPARE(f->AccPressure, 1000);
    QCOMPARE(f->SystemPressure, 1000);
    QVERIFY(f->WarningLampsOff && f->DoorsClosed && f->GearInPark && f->SlowLevelling);
    QVERIFY(!f->FastLevelling && !f->EngineRunning && !f->AccumulatorsFull);
    QCOMPARE(f->SolenoidColor, tk::clSilver);
    QCOMPARE(f->BootLoadLevel, 0);
    QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("1000"));
    QCOMPARE(f->lblSystemPressure->text(), QStringLiteral("1000"));
    QCOMPARE(f->barAccPressure->value(), 10);
    QCOMPARE(f->barSystemPressure->value(), 10);
}

void tst_Window::hintRouting_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QString>("status");
    QTest::newRow("front accumulator") << QPoint(320, 92)
                                       << "Has a static nitrogen pressure of 1000 psi. It is built up by the "
                                          "hydraulic pumps to 2500 psi when the engine starts.";
    QTest::newRow("caliper without explanation") << QPoint(208, 352) << "Front Right Hand Front Wheel Caliper";
    QTest::newRow("bare window") << QPoint(100, 200) << "";
    QTest::newRow("label without hint") << QPoint(200, 492) << "";
}

void tst_Window::hintRouting()
{
    QFETCH(QPoint, where);
    QFETCH(QString, status);
    Model model;
    model.hover(QPoint(320, 92));
    model.hover(where);
    QCOMPARE(model.frm->StatusPanel0->text(), status);
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
