// Plays the click sound from a WAV file, without waiting for it to finish.
#pragma once

#include <QString>

class QSoundEffect;

namespace tk {

class TMediaPlayer {
public:
    TMediaPlayer();
    ~TMediaPlayer();
    bool Open(const QString &fileName);
    bool IsOpen() const;
    bool Play();
    void Close();

private:
    QSoundEffect *effect_ = nullptr;
};

} // namespace tk
