// Writes the gear-change click sound to the WAV file named on the command line.
#include "clicksound.h"

#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-click <output.wav>\n");
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray wav = clickSoundWav();
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.flush()) {
        std::fprintf(stderr, "make-click: cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
