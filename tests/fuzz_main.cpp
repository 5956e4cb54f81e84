// Long fuzz runs from the command line: corvane-fuzz [--seeds FIRST-LAST] [--actions N] [--language CODE]
// Every seed replays the same actions; a failure prints the seed and the shortest failing sequence.
#include "support/fuzz.h"
#include "support/model.h"

#include "app/translations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <malloc.h>
#include <optional>

namespace {

// Resident memory of this process in kB, from /proc, after the allocator has returned the memory it
// keeps free to the system (so that the reading shows what is in use, not what the heap once held).
long residentKilobytes()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// What the allocator has handed out and not got back, in kB. Beside the resident memory it tells memory
// that is kept from memory that only the heap's fragmentation holds.
long heapInUseKilobytes()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

constexpr const char *Usage
    = "usage: corvane-fuzz [--seeds FIRST-LAST] [--actions N] [--language CODE]\n"
      "\n"
      "  --seeds FIRST-LAST  the seeds to play, one window session after another (default 1-10)\n"
      "  --actions N         actions per seed (default 20000)\n"
      "  --language CODE     the window's language, e.g. de or es (default en)\n"
      "  -h, --help          print this and exit\n"
      "\n"
      "Exit status: 0 when no invariant failed, 1 when one did, 2 for a wrong command line.\n";

struct Options {
    quint64 firstSeed = 1, lastSeed = 10;
    std::size_t actionsPerSeed = 20000;
    QString language = QStringLiteral("en");
};

// The options, or nothing when the command line is not one corvane-fuzz understands.
std::optional<Options> parse(const QStringList &args)
{
    Options options;
    for (qsizetype i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return std::nullopt;
        const QString &value = args[i + 1];
        bool ok = true;
        if (args[i] == QLatin1String("--seeds")) {
            const QStringList range = value.split(QLatin1Char('-'));
            bool firstOk = false, lastOk = false;
            options.firstSeed = range.first().toULongLong(&firstOk);
            options.lastSeed = range.last().toULongLong(&lastOk);
            ok = range.size() <= 2 && firstOk && lastOk && options.firstSeed <= options.lastSeed;
        } else if (args[i] == QLatin1String("--actions")) {
            options.actionsPerSeed = value.toULongLong(&ok);
        } else if (args[i] == QLatin1String("--language")) {
            options.language = value;
        } else {
            return std::nullopt;
        }
        if (!ok)
            return std::nullopt;
    }
    return options;
}

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const std::optional<Options> options = parse(args);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const auto [firstSeed, lastSeed, actionsPerSeed, language] = *options;
    InitializeTestApplication();
    if (InstallTranslations(QLocale(language)) != QLocale(language).name().section(QLatin1Char('_'), 0, 0)) {
        std::fprintf(stderr, "corvane-fuzz: no translation for the language %s\n", qPrintable(language));
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    FuzzStats total;
    int violations = 0;
    const long startKb = residentKilobytes();
    for (quint64 seed = firstSeed; seed <= lastSeed; ++seed) {
        const std::vector<FuzzAction> actions = Fuzz::generate(seed, actionsPerSeed);
        FuzzStats stats;
        const auto violation = Fuzz::run(actions, &stats);
        total.actions += stats.actions;
        total.windows += stats.windows;
        total.withLesson += stats.withLesson;
        total.questionWaiting += stats.questionWaiting;
        total.stepsDone += stats.stepsDone;
        if (violation) {
            ++violations;
            std::printf("seed %llu: action %zu: %s\nshortest failing sequence:\n%s\n",
                (unsigned long long)seed, violation->actionIndex + 1, qPrintable(violation->what),
                qPrintable(Fuzz::listing(Fuzz::shrink(actions))));
        }
        const long residentKb = residentKilobytes();
        std::printf(
            "seed %llu done: %zu actions, %zu windows, lesson open after %zu (question waiting after %zu), "
            "%zu steps done, %s, resident %ld kB, heap in use %ld kB, %.1f s\n",
            (unsigned long long)seed, stats.actions, stats.windows, stats.withLesson, stats.questionWaiting,
            stats.stepsDone, violation ? "VIOLATION" : "ok", residentKb, heapInUseKilobytes(),
            clock.elapsed() / 1000.0);
        std::fflush(stdout);
    }
    const long endKb = residentKilobytes();
    std::printf(
        "total: %zu actions over seeds %llu-%llu, %zu windows, lesson open after %zu (question waiting "
        "after %zu), %zu steps done, %d violations, %.1f s, resident %ld -> %ld kB\n",
        total.actions, (unsigned long long)firstSeed, (unsigned long long)lastSeed, total.windows,
        total.withLesson, total.questionWaiting, total.stepsDone, violations, clock.elapsed() / 1000.0,
        startKb, endKb);
    return violations == 0 ? 0 : 1;
}
