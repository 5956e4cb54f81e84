// The gear-change click, synthesised as a WAV file.
#pragma once

#include <QByteArray>

// A short mechanical click: a complete RIFF/WAVE file, 16-bit PCM mono at 44100 Hz. Always the same bytes.
QByteArray clickSoundWav();
