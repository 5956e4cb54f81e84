// The virtual clock: timers, sleeps, scheduled actions, message processing and modal dialogs.
#include "toolkit/clock.h"
#include "toolkit/timer.h"

#include <QDialog>
#include <QTest>

class tst_Clock : public QObject {
    Q_OBJECT
private slots:
    void init() { tk::setClock(&clock_); }
    void cleanup()
    {
        tk::setClock(nullptr);
        clock_.~VirtualClock();
        new (&clock_) tk::VirtualClock;
    }
    void timerTicksAtItsInterval();
    void lateTimerTicksOnce();
    void enablingAgainRestartsTheInterval();
    void newIntervalRestartsARunningTimer();
    void scheduledActionRunsInsideMessageProcessing();
    void tickCountWraps();
    void modalDialogRunsTimersUntilClosed();
    void modalDialogNobodyAnswersIsAccepted();

private:
    tk::VirtualClock clock_;
};

void tst_Clock::timerTicksAtItsInterval()
{
    tk::TTimer timer(nullptr, 200);
    QList<qint64> ticks;
    timer.OnTimer = [&] { ticks << clock_.now(); };
    timer.setEnabled(true);
    clock_.advance(199);
    QVERIFY(ticks.isEmpty());
    clock_.advance(601);
    QCOMPARE(ticks, (QList<qint64> { 200, 400, 600, 800 }));
    timer.setEnabled(false);
    clock_.advance(1000);
    QCOMPARE(ticks.size(), 4);
}

void tst_Clock::lateTimerTicksOnce()
{
    // A handler that blocks for 500 ms makes the 100 ms timer late: it ticks once, then keeps its pace.
    tk::TTimer fast(nullptr, 100), slow(nullptr, 1000);
    QList<qint64> fastTicks;
    fast.OnTimer = [&] { fastTicks << clock_.now(); };
    slow.OnTimer = [&] { tk::Sleep(500); };
    slow.setEnabled(true);
    clock_.advance(900);
    fast.setEnabled(true); // first due at 1000, together with the slow one
    clock_.advance(300);
    // Ticks due at 1100..1500 were missed while the slow handler slept: one late tick at 1500.
    QCOMPARE(fastTicks, (QList<qint64> { 1000, 1500 }));
    clock_.advance(100);
    QCOMPARE(fastTicks, (QList<qint64> { 1000, 1500, 1600 }));
}

void tst_Clock::enablingAgainRestartsTheInterval()
{
    tk::TTimer timer(nullptr, 200);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    clock_.advance(150);
    timer.setEnabled(true); // already enabled: nothing changes
    clock_.advance(50);
    QCOMPARE(ticks, 1);
    clock_.advance(150);
    timer.setEnabled(false);
    timer.setEnabled(true); // a fresh interval from now (350)
    clock_.advance(199);
    QCOMPARE(ticks, 1);
    clock_.advance(1);
    QCOMPARE(ticks, 2);
}

void tst_Clock::newIntervalRestartsARunningTimer()
{
    tk::TTimer timer(nullptr, 200);
    QList<qint64> ticks;
    timer.OnTimer = [&] { ticks << clock_.now(); };
    timer.setEnabled(true);
    clock_.advance(150);
    timer.setInterval(50);
    clock_.advance(100);
    QCOMPARE(ticks, (QList<qint64> { 200, 250 }));
}

void tst_Clock::scheduledActionRunsInsideMessageProcessing()
{
    // A handler that sleeps and processes messages in a loop sees the action inside its loop.
    QList<QString> log;
    clock_.scheduleAt(250, [&] { log << QStringLiteral("click at %1").arg(clock_.now()); });
    for (int pass = 0; pass < 5; ++pass) {
        tk::Sleep(100);
        log << QStringLiteral("pass %1").arg(pass);
        tk::ProcessMessages();
    }
    QCOMPARE(log, (QList<QString> { "pass 0", "pass 1", "pass 2", "click at 300", "pass 3", "pass 4" }));
    QCOMPARE(clock_.sleeps(), (std::vector<int> { 100, 100, 100, 100, 100 }));
}

void tst_Clock::tickCountWraps()
{
    clock_.setTickBase(0xFFFFFF00u);
    const quint32 before = tk::GetTickCount();
    clock_.advance(0x200);
    const quint32 after = tk::GetTickCount();
    QCOMPARE(after, 0x100u);
    QCOMPARE(quint32(after - before), 0x200u);
}

void tst_Clock::modalDialogRunsTimersUntilClosed()
{
    tk::TTimer timer(nullptr, 100);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.setEnabled(true);
    QDialog dialog;
    bool visibleWhileOpen = false;
    clock_.scheduleAt(450, [&] {
        visibleWhileOpen = dialog.isVisible();
        dialog.done(7);
    });
    QCOMPARE(clock_.runModal(&dialog), 7);
    QVERIFY(visibleWhileOpen);
    QCOMPARE(ticks, 4);
    QCOMPARE(clock_.modalsClosedByDefault(), 0);
}

void tst_Clock::modalDialogNobodyAnswersIsAccepted()
{
    QDialog dialog;
    QCOMPARE(clock_.runModal(&dialog), int(QDialog::Accepted));
    QCOMPARE(clock_.modalsClosedByDefault(), 1);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_Clock)
#include "tst_clock.moc"
