// Tests of the sound player and of the synthesised gear click.
#include "clicksound.h"
#include "support/files.h"
#include "toolkit/soundplayer.h"

#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Offsets in the 44-byte header that the click generator writes.
constexpr int riffSizeOffset = 4;
constexpr int waveTagOffset = 8;
constexpr int formatTagOffset = 20;
constexpr int channelsOffset = 22;
// 1 here means uncompressed PCM, the only format the tests below expect to open.
constexpr int sampleRateOffset = 24;
// Bytes per frame, which is channels times bits / 8: 2 for 16-bit mono, 6 for three 16-bit
// channels.
constexpr int blockAlignOffset = 32;
constexpr int bitsOffset = 34;
constexpr int dataTagOffset = 36;
constexpr int dataSizeOffset = 40;
// The samples start here, right after the four-byte data size at 40.
constexpr int headerSize = 44;

// WAV numbers are little-endian, so the value is converted from that order whatever the host uses.
// The pointer arithmetic has no bounds check: two bytes must exist at the offset.
quint16 read16(const QByteArray &wav, int offset)
{
    return qFromLittleEndian<quint16>(wav.constData() + offset);
}
quint32 read32(const QByteArray &wav, int offset)
{
    return qFromLittleEndian<quint32>(wav.constData() + offset);
}

// Overwrites bytes in place and never grows the array, so the offset must already exist. data()
// detaches first, so another QByteArray sharing the bytes keeps its old contents.
void write16(QByteArray &wav, int offset, quint16 value)
{
    qToLittleEndian(value, wav.data() + offset);
}
void write32(QByteArray &wav, int offset, quint32 value)
{
    qToLittleEndian(value, wav.data() + offset);
}

using WavEdit = std::function<void(QByteArray &)>;

// The generated click with one change made to it.
QByteArray editedClick(const WavEdit &edit)
{
    QByteArray wav = clickSoundWav();
    edit(wav);
    return wav;
}

// The generated click with an extra chunk between the format and the data.
QByteArray clickWithListChunk()
{
    const QByteArray wav = clickSoundWav();
    QByteArray list("LIST");
    list.append(QByteArray(4, '\0'));
    // The size goes over the four zero bytes just appended. It counts the body without the pad
    // byte, hence 5 and not 6.
    write32(list, 4, 5);
    // The explicit length is needed because the text holds a zero byte, where a plain append would
    // stop.
    list.append("INFOx\0", 6); // five bytes of body and the pad byte
    QByteArray result = wav.left(dataTagOffset) + list + wav.mid(dataTagOffset);
    // The RIFF size leaves out the first 8 bytes of the file. The new chunk takes 8 + 6 = 14
    // bytes, so the data tag moves from 36 to 50 and this size must follow.
    write32(result, riffSizeOffset, quint32(result.size() - 8));
    return result;
}

// Eight-bit stereo sound: two frames of silence.
QByteArray eightBitStereo()
{
    // Eight-bit samples are unsigned with their middle at 128. Two frames of two one-byte channels
    // make 4 bytes.
    QByteArray wav = clickSoundWav().left(headerSize) + QByteArray(4, char(128));
    write16(wav, channelsOffset, 2);
    write16(wav, bitsOffset, 8);
    write16(wav, blockAlignOffset, 2);
    write32(wav, dataSizeOffset, 4);
    write32(wav, riffSizeOffset, quint32(wav.size() - 8));
    return wav;
}

// Removes the files and folders a test put beside the test executable, also when the test fails.
struct Cleanup {
    // Paths are listed before or right after they are created. A failing QVERIFY returns from the
    // test function, which still runs this destructor.
    QStringList files;
    QStringList folders;
    ~Cleanup()
    {
        for (const QString &file : files)
            QFile::remove(file);
        // rmpath removes only empty folders, and then also parents left empty, so the files have
        // to go first.
        for (const QString &folder : folders)
            QDir().rmpath(folder);
    }
};

// Needs a running application object, which QTEST_MAIN creates before the tests start.
QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

// Each private slot is a test, except init, which runs before every test and data row, and the
// slots ending in _data, which supply the rows for the test of the same name.
class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(scratch.isValid()); }

    void clickIsAShortAudibleMonoPcmWav()
    {
        const QByteArray wav = clickSoundWav();
        QVERIFY(wav.size() > headerSize);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(read32(wav, riffSizeOffset), quint32(wav.size() - 8));
        // One comparison covers two tags, because the format chunk follows the WAVE tag directly.
        QCOMPARE(wav.mid(waveTagOffset, 8), QByteArray("WAVEfmt "));
        QCOMPARE(read16(wav, formatTagOffset), 1);
        QCOMPARE(read16(wav, channelsOffset), 1);
        QCOMPARE(read32(wav, sampleRateOffset), 44100u);
        QCOMPARE(read16(wav, bitsOffset), 16);
        QCOMPARE(wav.mid(dataTagOffset, 4), QByteArray("data"));
        // The data chunk must reach exactly to the end of the file, with nothing after it.
        QCOMPARE(read32(wav, dataSizeOffset), quint32(wav.size() - headerSize));

        // Mono 16-bit sound takes two bytes per sample.
        const int sampleCount = (wav.size() - headerSize) / 2;
        const double milliseconds = 1000.0 * sampleCount / 44100;
        // At 44100 Hz these limits allow 221 to 7937 samples. A failure returns here, so the
        // 44-sample tail looked at below always lies within the list.
        QVERIFY2(milliseconds > 5 && milliseconds < 180, qPrintable(QString::number(milliseconds)));

        // Held as int, because the magnitude of the lowest 16-bit sample, 32768, does not fit in a
        // qint16.
        QList<int> magnitudes;
        for (int i = 0; i < sampleCount; ++i)
            magnitudes.append(std::abs(qFromLittleEndian<qint16>(wav.constData() + headerSize + 2 * i)));
        const int peak = *std::ranges::max_element(magnitudes);
        QVERIFY2(peak > 8000, qPrintable(QString::number(peak)));
        // A click starts loud and dies away: the last millisecond is far quieter than the peak.
        const int tailPeak = *std::max_element(magnitudes.end() - 44, magnitudes.end());
        // Integer division: a peak of 8005 gives 800, so the tail may reach 799 at most.
        QVERIFY2(tailPeak < peak / 10, qPrintable(QStringLiteral("%1 of %2").arg(tailPeak).arg(peak)));
    }

    void clickIsTheSameEveryTime() { QCOMPARE(clickSoundWav(), clickSoundWav()); }

    void openAcceptsPlayablePcm_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("the generated click") << clickSoundWav();
        QTest::newRow("8-bit stereo") << eightBitStereo();
        // The data tag is no longer at 36 here, so Open has to step over an unknown chunk and its
        // pad byte to find the samples.
        QTest::newRow("another chunk before the data") << clickWithListChunk();
    }
    void openAcceptsPlayablePcm()
    {
        QFETCH(QByteArray, contents);
        const QString path = scratch.filePath(QStringLiteral("good.wav"));
        QVERIFY(writeFile(path, contents));
        tk::TMediaPlayer player;
        QVERIFY(player.Open(path));
        QVERIFY(player.IsOpen());
        QCOMPARE(player.FileName(), path);
        QVERIFY(player.Play());
    }

    void openRejectsWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("This is not a sound at all, just some words in a file.\n");
        // The cut falls inside the format chunk, before the block align and the sample width.
        QTest::newRow("header cut short") << clickSoundWav().left(30);
        // Ends just where the data tag would begin, so the format chunk is complete.
        QTest::newRow("no data chunk") << clickSoundWav().left(dataTagOffset);
        QTest::newRow("not RIFF") << editedClick([](QByteArray &wav) { wav.replace(0, 4, "RIFX"); });
        QTest::newRow("not WAVE") << editedClick(
            [](QByteArray &wav) { wav.replace(waveTagOffset, 4, "AVI "); });
        QTest::newRow("compressed format")
            << editedClick([](QByteArray &wav) { write16(wav, formatTagOffset, 2); });
        // The block align changes with the sample width, so the two agree and the width itself is
        // what must be refused. The three-channel row does the same.
        QTest::newRow("24-bit samples") << editedClick([](QByteArray &wav) {
            write16(wav, bitsOffset, 24);
            write16(wav, blockAlignOffset, 3);
        });
        QTest::newRow("no channels") << editedClick([](QByteArray &wav) { write16(wav, channelsOffset, 0); });
        QTest::newRow("three channels") << editedClick([](QByteArray &wav) {
            write16(wav, channelsOffset, 3);
            write16(wav, blockAlignOffset, 6);
        });
        QTest::newRow("zero sample rate")
            << editedClick([](QByteArray &wav) { write32(wav, sampleRateOffset, 0); });
        // Keeps the data tag and gives it a size of 0: a full 44-byte header with no samples.
        QTest::newRow("empty data chunk") << clickSoundWav().left(dataSizeOffset) + QByteArray(4, '\0');
        // Only samples are cut off; the header still announces the full length.
        QTest::newRow("data longer than the file") << editedClick([](QByteArray &wav) { wav.chop(100); });
        // Swaps the two chunks behind the 12-byte RIFF header. Both stay whole and the file length
        // is unchanged, so only their order is wrong.
        QTest::newRow("data before the format") << editedClick([](QByteArray &wav) {
            const QByteArray format = wav.mid(12, dataTagOffset - 12);
            const QByteArray data = wav.mid(dataTagOffset);
            wav = wav.left(12) + data + format;
        });
    }
    void openRejectsWhatItCannotPlay()
    {
        QFETCH(QByteArray, contents);
        const QString path = scratch.filePath(QStringLiteral("bad.wav"));
        QVERIFY(writeFile(path, contents));
        tk::TMediaPlayer player;
        QVERIFY(!player.Open(path));
        QVERIFY(!player.IsOpen());
        QVERIFY(player.FileName().isEmpty());
        QVERIFY(!player.Play());
    }

    // Covers a path into a folder that does not exist, a bare name that no search folder holds,
    // and a null name.
    void openRejectsAMissingFile()
    {
        tk::TMediaPlayer player;
        QVERIFY(!player.Open(scratch.filePath(QStringLiteral("nowhere/clickerx.wav"))));
        QVERIFY(!player.Open(QStringLiteral("no-such-sound-anywhere.wav")));
        QVERIFY(!player.Open(QString()));
        QVERIFY(!player.IsOpen());
        QVERIFY(!player.Play());
    }

    void aFailedOpenClosesThePreviousSound()
    {
        const QString good = scratch.filePath(QStringLiteral("good.wav"));
        QVERIFY(writeFile(good, clickSoundWav()));
        tk::TMediaPlayer player;
        QVERIFY(player.Open(good));
        // The failed call must not leave the earlier sound loaded, or the next Play would sound
        // the wrong file.
        QVERIFY(!player.Open(scratch.filePath(QStringLiteral("missing.wav"))));
        QVERIFY(!player.IsOpen());
        QVERIFY(!player.Play());
    }

    void closeEndsPlaying()
    {
        const QString good = scratch.filePath(QStringLiteral("good.wav"));
        QVERIFY(writeFile(good, clickSoundWav()));
        tk::TMediaPlayer player;
        QVERIFY(player.Open(good));
        QVERIFY(player.Play());
        player.Close();
        QVERIFY(!player.IsOpen());
        QVERIFY(player.FileName().isEmpty());
        QVERIFY(!player.Play());
        // Closing is not final: the same player can open and play the file again.
        QVERIFY(player.Open(good));
        QVERIFY(player.Play());
    }

    // The gear click: three plays 180 ms apart, with the event loop running between them, then again at once.
    // The sound stays loaded and ready throughout. (A file of its own: rewriting one that an earlier test's
    // effect is still loading would race that load.)
    void playsRepeatedlyWithoutWaiting()
    {
        const QString click = scratch.filePath(QStringLiteral("repeated.wav"));
        QVERIFY(writeFile(click, clickSoundWav()));
        tk::TMediaPlayer player;
        QVERIFY(player.Open(click));
        QVERIFY(!player.IsReady()); // loading starts with the first play
        for (int round = 0; round < 3; ++round) {
            QVERIFY(player.Play());
            // qWait runs the event loop, which lets the load begun by the first play finish before
            // readiness is checked.
            QTest::qWait(180);
        }
        QVERIFY(player.IsReady());
        // No events are handled between these plays, so each must be accepted while the one before
        // may still be sounding.
        for (int round = 0; round < 10; ++round)
            QVERIFY(player.Play());
        QTest::qWait(100);
        QVERIFY(player.IsOpen());
        QVERIFY(player.IsReady());
    }

    // A file that changed after opening and failed to load (here: float samples written over it) plays
    // again once it is mended: the next play loads it afresh instead of staying silent.
    void bareNameIsFoundInTheSearchFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("beside the executable") << appDir();
        QTest::newRow("the folder above") << QDir::cleanPath(appDir() + QStringLiteral("/.."));
        QTest::newRow("the installed data folder")
            << QDir::cleanPath(appDir() + QStringLiteral("/../share/corvane-hydraulics"));
        QTest::newRow("the current folder") << QString();
    }
    void bareNameIsFoundInTheSearchFolders()
    {
        QFETCH(QString, folder);
        // The row without a folder stands for the scratch folder, made current just below.
        if (folder.isEmpty())
            folder = scratch.path();
        const QString previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch.path()));
        // The current folder belongs to the whole process, so it is put back on every way out,
        // including a failed check.
        const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previousCurrent); });

        const QString name = QStringLiteral("tst_soundplayer-lookup.wav");
        Cleanup cleanup;
        // Only a folder the test itself creates is listed for removal; one that was already there
        // stays.
        if (!QDir(folder).exists()) {
            QVERIFY(QDir().mkpath(folder));
            cleanup.folders << folder;
        }
        const QString path = QDir(folder).filePath(name);
        // Listed before writing, so a partly written file is removed too.
        cleanup.files << path;
        QVERIFY(writeFile(path, clickSoundWav()));

        tk::TMediaPlayer player;
        QVERIFY(player.Open(name));
        // For a bare name the player reports the full path of the file it found, not the name it
        // was given.
        QCOMPARE(player.FileName(), QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        QVERIFY(player.Play());
    }

    // Both folders hold the file, so the reported path shows which one is searched first.
    void bareNameBesideTheExecutableComesFirst()
    {
        const QString name = QStringLiteral("tst_soundplayer-first.wav");
        const QString beside = QDir(appDir()).filePath(name);
        const QString above = QDir::cleanPath(appDir() + QStringLiteral("/../") + name);
        Cleanup cleanup { { beside, above }, {} };
        QVERIFY(writeFile(beside, clickSoundWav()));
        QVERIFY(writeFile(above, clickSoundWav()));
        tk::TMediaPlayer player;
        QVERIFY(player.Open(name));
        QCOMPARE(player.FileName(), QDir::cleanPath(beside));
    }

    // The build puts the click beside the program, one folder above the tests.
    void theBuiltClickOpensByItsBareName()
    {
        tk::TMediaPlayer player;
        QVERIFY(player.Open(QStringLiteral("clickerx.wav")));
        QVERIFY(player.Play());
    }

    void aPathWithAFolderIsNotSearched()
    {
        const QString name = QStringLiteral("tst_soundplayer-relative.wav");
        // A decoy with the same file name in the first search folder. Open must not fall back to
        // it when a path names a folder.
        const QString beside = QDir(appDir()).filePath(name);
        Cleanup cleanup { { beside }, {} };
        QVERIFY(writeFile(beside, clickSoundWav()));
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("sounds")));
        QVERIFY(writeFile(scratch.filePath(QStringLiteral("sounds/") + name), clickSoundWav()));

        const QString previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch.path()));
        const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(previousCurrent); });
        tk::TMediaPlayer player;
        QVERIFY(player.Open(QStringLiteral("sounds/") + name));
        // Both sides are made absolute while the scratch folder is still current, so a relative
        // FileName compares equal too.
        QCOMPARE(QFileInfo(player.FileName()).absoluteFilePath(),
            QFileInfo(scratch.filePath(QStringLiteral("sounds/") + name)).absoluteFilePath());
        // No such folder exists here, and the decoy beside the executable must not be found
        // instead.
        QVERIFY(!player.Open(QStringLiteral("elsewhere/") + name));
    }

private:
    // One folder serves the whole run, so files such as good.wav are rewritten from test to test.
    // It is deleted with the test object.
    QTemporaryDir scratch;
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
