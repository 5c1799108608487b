/*
 * Walks the chunks of a RIFF WAVE image in memory and points the caller at its samples without
 * copying them, so the result lasts only as long as the bytes. The walk needs the format chunk
 * before the samples and stops at the first data chunk; what follows it is not looked at. A
 * separate calculation turns a byte count and a format into a play time.
 */
#include "audio/wave_check.h"

#include <cstring>

#include "data/le.h"

namespace {

bool Refuse(const char** why, const char* reason) {
    if (why) *why = reason;
    return false;
}

} // namespace

bool CheckWaveData(const unsigned char* bytes, size_t size, TWaveData* out, const char** why) {
    if (!bytes || size < 12) return Refuse(why, "too short for a WAVE file");
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return Refuse(why, "not a RIFF WAVE file");
    // The RIFF length may claim less than the bytes hold (padding after it is ignored), never
    // more.
    const uint64_t riffEnd = uint64_t(ReadU32LE(bytes + 4)) + 8;
    // The sum was made in 64 bits, so a claimed length near 4 GB cannot wrap round to a small one.
    if (riffEnd > size) return Refuse(why, "RIFF length runs past the end");
    const size_t end = size_t(riffEnd);

    bool haveFormat = false;
    TWaveData wave;
    size_t pos = 12;
    // Eight bytes hold a chunk's name and length; a shorter rest ends the walk.
    while (pos + 8 <= end) {
        const unsigned char* chunk = bytes + pos;
        const uint32_t length = ReadU32LE(chunk + 4);
        // The loop condition keeps end - pos - 8 from going below zero.
        if (uint64_t(length) > end - pos - 8) return Refuse(why, "a chunk runs past the end");
        const unsigned char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat) return Refuse(why, "two format chunks");
            if (length < 16) return Refuse(why, "format chunk too short");
            const uint16_t tag = ReadU16LE(body);
            wave.channels = ReadU16LE(body + 2);
            wave.frequency = ReadU32LE(body + 4);
            const uint32_t byteRate = ReadU32LE(body + 8);
            const uint16_t blockAlign = ReadU16LE(body + 12);
            wave.bitsPerSample = ReadU16LE(body + 14);
            if (tag != 1) return Refuse(why, "not PCM");
            if (wave.channels != kSoundChannels || wave.frequency != kSoundFrequency ||
                wave.bitsPerSample != kSoundBits)
                return Refuse(why, "not 22050 Hz mono 16-bit");
            // One mono 16-bit sample takes 2 bytes, so a second takes 44100.
            if (blockAlign != 2 || byteRate != kSoundFrequency * 2)
                return Refuse(why, "format chunk contradicts itself");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Refuse(why, "samples before the format chunk");
            if (length == 0) return Refuse(why, "no samples");
            if (length % 2 != 0) return Refuse(why, "a half sample at the end");
            wave.samples = body;
            wave.sampleBytes = length;
            // Written only on success; a refusal leaves *out as it was.
            if (out) *out = wave;
            return true;
        }
        // Chunks are padded to an even length.
        pos += 8 + size_t(length) + (length & 1);
    }
    return Refuse(why, haveFormat ? "no samples" : "no format chunk");
}

uint32_t PlayMilliseconds(uint64_t sampleBytes, uint32_t frequency, uint16_t channels,
                          uint16_t bitsPerSample) {
    const uint64_t bitsPerSecond = uint64_t(frequency) * channels * bitsPerSample;
    if (bitsPerSecond == 0) return 0;
    // 8000 is 8 bits a byte times 1000 ms: 44100 bytes at 22050 Hz mono 16-bit give 352800000 /
    // 352800 = 1000. Fractions are dropped.
    return uint32_t(sampleBytes * 8000 / bitsPerSecond);
}
