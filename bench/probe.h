// Measuring helpers shared by the benchmark programs: clocks, resident memory and the first painted frame.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace bench {

// Nanoseconds on the system's monotonic clock, comparable between processes.
inline qint64 monotonicNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// User plus system CPU time of this process, all threads, in microseconds.
inline qint64 cpuTimeUs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec
        + usage.ru_stime.tv_usec;
}

// Resident set size in KiB, from /proc.
inline qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// One "RESULT name value" line for the driver.
inline void report(const char *name, double value)
{
    std::printf("RESULT %s %.6f\n", name, value);
    std::fflush(stdout);
}

// Reports the CPU time of each of the next windows of 10 s; after the last, runs done, which ends the
// program.
inline void sampleCpuWindows(int windows, std::function<void()> done)
{
    auto count = std::make_shared<int>(0);
    auto last = std::make_shared<qint64>(cpuTimeUs());
    auto *sampler = new QTimer(QCoreApplication::instance());
    sampler->setTimerType(Qt::PreciseTimer);
    QObject::connect(sampler, &QTimer::timeout, [=] {
        const qint64 now = cpuTimeUs();
        report("cpu_window_us", double(now - *last));
        *last = now;
        if (++*count == windows)
            done();
    });
    sampler->start(10'000);
}

// Calls back once when the first paint of a window (or any widget in it) has been delivered and the
// event loop is idle again, that is when the whole first frame has been painted and flushed.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget *window, std::function<void()> painted)
        : window_(window)
        , painted_(std::move(painted))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window is mapped when its native window is first exposed; "mapped_ns" reports the moment.
        if (!mapped_ && event->type() == QEvent::Expose && watched == window_->windowHandle()
            && window_->windowHandle()->isExposed()) {
            mapped_ = true;
            report("mapped_ns", double(monotonicNs()));
        }
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == window_) {
            seen_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, painted_);
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void()> painted_;
    bool seen_ = false;
    bool mapped_ = false;
};

} // namespace bench
