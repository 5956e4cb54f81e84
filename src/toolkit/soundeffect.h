// The sound effect that the sound module makes: the one place the program meets Qt Multimedia, whose
// libraries are loaded with the module, once the window has painted, instead of at start-up.
#pragma once

#include <QString>

namespace tk {

// One sound, loaded from its file in the background.
class TSoundEffect {
public:
    virtual ~TSoundEffect() = default;
    // Starts the sound from its beginning once it is loaded.
    virtual void play() = 0;
    virtual void stop() = 0;
    // True once the sound is loaded and decoded, ready to sound at once.
    virtual bool isReady() const = 0;
};

// The module and its one function, which makes an effect for a WAV file given by its absolute path.
inline constexpr char SoundModule[] = "corvane-sound";
inline constexpr char CreateSoundEffectFunction[] = "CorvaneCreateSoundEffect";
using CreateSoundEffectFn = TSoundEffect *(*)(const QString &path);

} // namespace tk
