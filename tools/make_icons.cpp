// Writes the program icon into a hicolor icon-theme tree: make-icons <theme folder> <icon name>
#include "glyphs/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Nominal size and scale stay separate in the folder name but are multiplied for the painting:
// size 32 at scale 2 goes to 32x32@2/apps, painted at 64. Scale 1 gets no suffix.
bool writeIcon(const QDir &theme, const QString &name, int size, int scale)
{
    const QString folder = QStringLiteral("%1x%1%2/apps")
                               .arg(size)
                               .arg(scale == 1 ? QString() : QStringLiteral("@%1").arg(scale));
    const QString path = theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    // The folder must exist before save, which creates none; mkpath also succeeds when it is
    // already there.
    if (!theme.mkpath(folder) || !pictures::programIcon(size * scale).save(path, "PNG")) {
        std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: make-icons <theme folder> <icon name>\n", stderr);
        return 2;
    }
    // Painting text-free images needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    // The first failure ends the run with 1, leaving icons already written in place.
    for (const int size : pictures::IconSizes) {
        for (const int scale : { 1, 2 }) {
            if (!writeIcon(theme, name, size, scale))
                return 1;
        }
    }
    return 0;
}
