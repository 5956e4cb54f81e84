// The sound player over Qt's sound effect, with its own check of the WAV file and the search for bare names.
#include "toolkit/soundplayer.h"

#include "toolkit/datafolders.h"
#include "toolkit/modules.h"
#include "toolkit/soundeffect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <optional>

namespace tk {

namespace {

    struct ChunkHeader {
        QByteArray id;
        quint32 size = 0;
        qint64 bodyOffset = 0;
    };

    std::optional<ChunkHeader> readChunkHeader(QFile &file)
    {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return std::nullopt;
        return ChunkHeader { header.left(4), qFromLittleEndian<quint32>(header.constData() + 4), file.pos() };
    }

    bool isPlayablePcmFormat(const QByteArray &fmt)
    {
        if (fmt.size() < 16)
            return false;
        const char *raw = fmt.constData();
        const auto formatTag = qFromLittleEndian<quint16>(raw);
        const auto channels = qFromLittleEndian<quint16>(raw + 2);
        const auto sampleRate = qFromLittleEndian<quint32>(raw + 4);
        const auto blockAlign = qFromLittleEndian<quint16>(raw + 12);
        const auto bitsPerSample = qFromLittleEndian<quint16>(raw + 14);
        constexpr quint16 pcm = 1;
        return formatTag == pcm && (channels == 1 || channels == 2) && sampleRate > 0
            && (bitsPerSample == 8 || bitsPerSample == 16) && blockAlign == channels * bitsPerSample / 8;
    }

    // Walks the chunks of a RIFF/WAVE file: a PCM format chunk must come first, then a data chunk with sound.
    bool isPlayablePcmWav(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray riff = file.read(12);
        if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
            return false;
        bool formatSeen = false;
        while (const auto chunk = readChunkHeader(file)) {
            if (chunk->bodyOffset + chunk->size > file.size())
                return false;
            if (chunk->id == "fmt ") {
                if (!isPlayablePcmFormat(file.read(chunk->size)))
                    return false;
                formatSeen = true;
            } else if (chunk->id == "data") {
                return formatSeen && chunk->size > 0;
            }
            // Chunks are padded to an even length.
            if (!file.seek(chunk->bodyOffset + chunk->size + (chunk->size & 1)))
                return false;
        }
        return false;
    }

    // Where a bare name is looked for, in order: the program's data folders, then the current folder.
    QStringList searchFolders()
    {
        return DataFolders() << QDir::currentPath();
    }

    QString locate(const QString &fileName)
    {
        if (fileName.isEmpty())
            return {};
        if (fileName.contains(QLatin1Char('/')) || QDir::isAbsolutePath(fileName))
            return fileName;
        for (const QString &folder : searchFolders()) {
            const QFileInfo candidate(QDir(folder), fileName);
            if (candidate.isFile())
                return QDir::cleanPath(candidate.absoluteFilePath());
        }
        return {};
    }

    // The sound module's maker of effects, loaded at the first call; null when the module is missing.
    CreateSoundEffectFn soundEffectMaker()
    {
        static const auto make = reinterpret_cast<CreateSoundEffectFn>(
            ModuleFunction(QLatin1String(SoundModule), CreateSoundEffectFunction));
        return make;
    }

    // One sound effect per file for the whole run, never destroyed. Qt's sample cache can deadlock when a
    // sound effect is destroyed shortly after its sample loaded (the destructor waits for the loading thread,
    // whose end is signalled through the event loop it blocks), so players share effects and let them live.
    // Null when the sound module cannot be loaded.
    TSoundEffect *effectFor(const QString &absolutePath)
    {
        // The table outlives the program's static objects too: its effects then stay reachable to the end
        // instead of being orphaned when a static table is destroyed at exit.
        static auto *const effects = new QHash<QString, TSoundEffect *>;
        TSoundEffect *&effect = (*effects)[absolutePath];
        if (!effect) {
            if (const CreateSoundEffectFn make = soundEffectMaker())
                effect = make(absolutePath);
        }
        return effect;
    }

} // namespace

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

bool TMediaPlayer::Open(const QString &fileName)
{
    Close();
    const QString path = locate(fileName);
    if (path.isEmpty() || !isPlayablePcmWav(path))
        return false;
    // The sound effect is made at the first play: a process that only opens the sound never starts
    // Qt's sample loader, whose thread can hold up the process's exit.
    openPath = QFileInfo(path).absoluteFilePath();
    return true;
}

bool TMediaPlayer::IsOpen() const
{
    return !openPath.isEmpty();
}

void TMediaPlayer::Close()
{
    if (effect)
        effect->stop();
    effect = nullptr;
    openPath.clear();
}

QString TMediaPlayer::FileName() const
{
    return openPath;
}

bool TMediaPlayer::Play()
{
    if (!IsOpen())
        return false;
    // Loads in the background: the play starts once it is loaded. An effect whose load failed (its file
    // changed after the open) stays silent; loading it again is not tried, because clearing the source
    // of an effect can wait forever on Qt's sample loader while that is still busy.
    if (!effect)
        effect = effectFor(openPath);
    // Without the sound module nothing can sound, as without the file.
    if (!effect)
        return false;
    // Stopping first makes a play still under way start over from the beginning.
    effect->stop();
    effect->play();
    return true;
}

bool TMediaPlayer::IsReady() const
{
    return effect && effect->isReady();
}

bool LoadSoundModule()
{
    return soundEffectMaker() != nullptr;
}

} // namespace tk
