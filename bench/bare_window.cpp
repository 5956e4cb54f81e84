// The startup and memory baseline: a bare Qt program that opens one empty main window.
// Prints the monotonic time of its first painted frame, then its resident memory a second later.
#include "probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(713, 560); // the size of the program's window
    const bool stay = argc > 1 && qstrcmp(argv[1], "memory") == 0;
    bench::FirstPaintProbe probe(&window, [stay] {
        bench::report("first_paint_ns", double(bench::monotonicNs()));
        if (!stay)
            std::_Exit(0);
        QTimer::singleShot(1000, [] {
            bench::report("rss_start_kb", double(bench::residentKb()));
            std::_Exit(0);
        });
    });
    window.show();
    return app.exec();
}
