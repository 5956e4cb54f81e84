// A player for one short WAV sound: opened by name, played from the start without waiting.
#pragma once

#include <QString>

namespace tk {

class TSoundEffect;

// Plays a short WAV without waiting; Play() fails while nothing is open. Opening checks that the file is a
// PCM WAV it can play; playing never waits for the sound, and whatever the audio device reports while playing
// is ignored.
class TMediaPlayer {
public:
    TMediaPlayer();
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer &) = delete;
    TMediaPlayer &operator=(const TMediaPlayer &) = delete;

    // A bare file name is looked for beside the executable, in the folder above it, in the installed data
    // folder and in the current folder; a name with a folder is used as given. Returns whether the player
    // is now open; a file that is missing or not a playable PCM WAV leaves it closed.
    bool Open(const QString &fileName);
    bool IsOpen() const;
    void Close();
    // The path of the open file, empty while closed.
    QString FileName() const;

    // Starts the sound from its beginning, cutting off a play still running. False when not open, or when
    // the sound module cannot be loaded.
    bool Play();
    // True once the open sound is loaded and decoded, ready to sound at once; false while closed, before
    // the first play, while loading, and when the file could not be decoded.
    bool IsReady() const;

private:
    TSoundEffect *effect = nullptr; // shared, see effectFor() in the source
    QString openPath;
};

// Loads the sound module, with Qt Multimedia, unless it is loaded already; the first play does so too.
// A window calls it once it has painted, so that its first sound need not wait for the libraries.
// False when the module cannot be loaded: every play then fails, as without a sound file.
bool LoadSoundModule();

} // namespace tk
