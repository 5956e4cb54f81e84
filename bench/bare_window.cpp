// The startup, memory and idle baseline: a bare Qt program that opens one empty main window.
// Prints the monotonic time of its first painted frame; with "memory", its resident memory a second later;
// with "idle N", its CPU time in each of N windows of 10 s while it waits for input.
#include "probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(713, 560); // the size of the program's window
    const bool memory = argc > 1 && qstrcmp(argv[1], "memory") == 0;
    const int idleWindows = argc > 2 && qstrcmp(argv[1], "idle") == 0 ? std::atoi(argv[2]) : 0;
    bench::FirstPaintProbe probe(&window, [memory, idleWindows] {
        bench::report("first_paint_ns", double(bench::monotonicNs()));
        if (memory) {
            QTimer::singleShot(1000, [] {
                bench::report("rss_start_kb", double(bench::residentKb()));
                std::_Exit(0);
            });
        } else if (idleWindows > 0) {
            // Once the window has settled, as the program's samples start once its state has.
            QTimer::singleShot(
                1000, [idleWindows] { bench::sampleCpuWindows(idleWindows, [] { std::_Exit(0); }); });
        } else {
            std::_Exit(0);
        }
    });
    window.show();
    return app.exec();
}
