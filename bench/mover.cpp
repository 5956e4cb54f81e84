// The animation-cost baseline: a minimal Qt program that moves small child widgets by 2 pixels, back and
// forth, in three groups at the program's busiest timer rates. Prints its CPU time over 10 s windows.
// Usage: bench-mover <count every 200 ms> <count every 50 ms> <count every 100 ms> <windows>
//                    [<start offset of each group, ms> x 3]
// Without offsets the three timers start together and their ticks coincide; with the program's phases
// they tick apart, as the program's timers do, and each tick repaints on its own.
#include "probe.h"

#include <QApplication>
#include <QPainter>
#include <vector>

namespace {

constexpr int WindowMs = 10'000;

// A 4 x 10 marker that fills itself, like a flow marker's box.
class Marker : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, 3, 5, Qt::red);
    }
};

struct Group {
    int intervalMs;
    std::vector<QWidget *> markers;
    int offset = 2;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 5)
        return 2;
    QWidget window;
    window.resize(713, 560);
    std::vector<Group> groups = { { 200, {} }, { 50, {} }, { 100, {} } };
    int placed = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int count = std::atoi(argv[g + 1]);
        for (int i = 0; i < count; ++i, ++placed) {
            auto *marker = new Marker(&window);
            marker->setGeometry(10 + (placed % 40) * 17, 10 + (placed / 40) * 20, 4, 10);
            groups[g].markers.push_back(marker);
        }
    }
    const int windows = std::atoi(argv[4]);
    std::vector<QTimer *> timers;
    for (Group &group : groups) {
        auto *timer = new QTimer(&window);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(group.intervalMs);
        QObject::connect(timer, &QTimer::timeout, [&group] {
            for (QWidget *marker : group.markers)
                marker->move(marker->x() + group.offset, marker->y());
            group.offset = -group.offset;
        });
        timers.push_back(timer);
    }
    bench::FirstPaintProbe probe(&window, [&] {
        for (std::size_t g = 0; g < timers.size(); ++g) {
            const int offset = argc > 5 + int(g) ? std::atoi(argv[5 + g]) : 0;
            QTimer::singleShot(offset, Qt::PreciseTimer, timers[g], [timer = timers[g]] { timer->start(); });
        }
        auto *window = new int(0);
        auto last = std::make_shared<qint64>(bench::cpuTimeUs());
        auto *sampler = new QTimer(&app);
        sampler->setTimerType(Qt::PreciseTimer);
        QObject::connect(sampler, &QTimer::timeout, [=] {
            const qint64 now = bench::cpuTimeUs();
            bench::report("cpu_window_us", double(now - *last));
            *last = now;
            if (++*window == windows) {
                bench::report("rss_busy_kb", double(bench::residentKb()));
                std::_Exit(0);
            }
        });
        sampler->start(WindowMs);
    });
    window.show();
    return app.exec();
}
