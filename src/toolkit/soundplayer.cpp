// Provisional player: never opens.
#include "toolkit/soundplayer.h"

namespace tk {
TMediaPlayer::TMediaPlayer() = default;
TMediaPlayer::~TMediaPlayer() = default;
bool TMediaPlayer::Open(const QString &) { return false; }
bool TMediaPlayer::IsOpen() const { return false; }
bool TMediaPlayer::Play() { return false; }
void TMediaPlayer::Close() { }
} // namespace tk
