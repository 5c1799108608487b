// Checks the bytes of one sound of the sound bank before anything decodes them: a RIFF WAVE
// file of PCM samples in exactly the format the mixer is opened with (22050 Hz, mono, signed
// 16-bit little-endian). Anything damaged or of another format is refused with a reason, so it
// is never played as noise and never read past its end.
#pragma once

#include <cstddef>
#include <cstdint>

struct TWaveData {
    const unsigned char* samples = nullptr; // inside the checked bytes
    uint32_t sampleBytes = 0;               // a whole number of frames
    uint32_t frequency = 0;
    uint16_t channels = 0;
    uint16_t bitsPerSample = 0;
};

constexpr uint32_t kSoundFrequency = 22050;
constexpr uint16_t kSoundChannels = 1;
constexpr uint16_t kSoundBits = 16;

// True when `bytes` (size bytes) is such a file; *out then describes its samples. False with
// a short English reason in *why (a static text) otherwise.
bool CheckWaveData(const unsigned char* bytes, size_t size, TWaveData* out, const char** why);

// Milliseconds that sampleBytes of the given format last (0 for a format without samples).
uint32_t PlayMilliseconds(uint64_t sampleBytes, uint32_t frequency, uint16_t channels,
                          uint16_t bitsPerSample);
