// A sound of the sound bank wave.bin: the bytes of one element. The check must never read past
// them, and what it accepts must be what SDL's own WAVE reader makes of the same bytes.
#include "audio/wave_check.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TWaveData wave;
    const char* why = nullptr;
    if (!CheckWaveData(data, size, &wave, &why)) {
        if (!why) abort();
        return 0;
    }
    if (wave.samples < data || wave.samples + wave.sampleBytes > data + size) abort();
    if (wave.sampleBytes == 0 || wave.sampleBytes % 2 != 0) abort();
    if (PlayMilliseconds(wave.sampleBytes, wave.frequency, wave.channels, wave.bitsPerSample) !=
        uint32_t(uint64_t(wave.sampleBytes) * 1000 / (2 * 22050)))
        abort();

    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) abort();
    if (spec.freq != 22050 || spec.channels != 1 || spec.format != AUDIO_S16LSB) abort();
    if (length != wave.sampleBytes) abort();
    SDL_FreeWAV(buffer);
    return 0;
}
