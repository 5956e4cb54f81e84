// Synthesis of the gear-change click: a decaying noise burst over a short low thump.
#include "clicksound.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr int bitsPerSample = 16;
constexpr int channelCount = 1;
constexpr double lengthSeconds = 0.030;

// The metal-on-metal snap: white noise that dies away within a few milliseconds.
constexpr double noiseLevel = 0.75;
constexpr double noiseDecaySeconds = 0.0025;
// The lever hitting its stop: a low sine that dies away more slowly.
constexpr double thumpLevel = 0.45;
constexpr double thumpHertz = 140.0;
constexpr double thumpDecaySeconds = 0.008;
// A soft start and end keep the speaker from adding clicks of its own.
constexpr double attackSeconds = 0.0003;
constexpr double releaseSeconds = 0.004;
// A fixed seed makes every build produce the same file.
constexpr std::uint32_t noiseSeed = 20240611;

std::vector<std::int16_t> clickSamples()
{
    const int count = int(std::lround(lengthSeconds * sampleRate));
    std::minstd_rand noise(noiseSeed);
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        const double white = 2.0 * (noise() - noise.min()) / double(noise.max() - noise.min()) - 1.0;
        const double snap = noiseLevel * white * std::exp(-t / noiseDecaySeconds);
        const double thump
            = thumpLevel * std::sin(2 * std::numbers::pi * thumpHertz * t) * std::exp(-t / thumpDecaySeconds);
        const double envelope = std::min({ 1.0, t / attackSeconds, (lengthSeconds - t) / releaseSeconds });
        const double value = std::clamp((snap + thump) * envelope, -1.0, 1.0);
        samples[i] = std::int16_t(std::lround(value * 32767));
    }
    return samples;
}

void appendTag(QByteArray &out, const char (&tag)[5])
{
    out.append(tag, 4);
}

template <typename T> void appendLittleEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

} // namespace

QByteArray clickSoundWav()
{
    const std::vector<std::int16_t> samples = clickSamples();
    constexpr int blockAlign = channelCount * bitsPerSample / 8;
    const auto dataSize = std::uint32_t(samples.size() * blockAlign);
    constexpr std::uint32_t fmtSize = 16;
    constexpr std::uint16_t pcmFormat = 1;

    QByteArray wav;
    appendTag(wav, "RIFF");
    appendLittleEndian<std::uint32_t>(wav, 4 + (8 + fmtSize) + (8 + dataSize));
    appendTag(wav, "WAVE");
    appendTag(wav, "fmt ");
    appendLittleEndian<std::uint32_t>(wav, fmtSize);
    appendLittleEndian<std::uint16_t>(wav, pcmFormat);
    appendLittleEndian<std::uint16_t>(wav, channelCount);
    appendLittleEndian<std::uint32_t>(wav, sampleRate);
    appendLittleEndian<std::uint32_t>(wav, sampleRate * blockAlign);
    appendLittleEndian<std::uint16_t>(wav, blockAlign);
    appendLittleEndian<std::uint16_t>(wav, bitsPerSample);
    appendTag(wav, "data");
    appendLittleEndian<std::uint32_t>(wav, dataSize);
    for (const std::int16_t sample : samples)
        appendLittleEndian<std::int16_t>(wav, sample);
    return wav;
}
