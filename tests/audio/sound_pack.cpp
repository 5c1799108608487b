/*
 * Builds WAV files in memory, packs them into a file on disk and makes that pack the global sound
 * bank for the lifetime of a TTestSoundBank.
 */
#include "sound_pack.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

#include "audio/soundbank.h"
#include "data/le.h"

std::vector<unsigned char> WaveBytes(const std::vector<Sint16>& samples, int frequency,
                                     int channels, int bits) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<unsigned char> b(44 + dataBytes);
    std::copy_n("RIFF", 4, b.begin());
    // The RIFF size leaves out its own first 8 bytes, 44 - 8 = 36: 3000 samples give 6000 data
    // bytes and 6036 here.
    WriteU32LE(&b[4], 36 + dataBytes);
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    WriteU32LE(&b[16], 16);
    WriteU16LE(&b[20], 1);
    WriteU16LE(&b[22], uint16_t(channels));
    WriteU32LE(&b[24], uint32_t(frequency));
    // Bytes per second: 22050 * 1 * 16 / 8 = 44100 with the defaults.
    WriteU32LE(&b[28], uint32_t(frequency * channels * bits / 8));
    WriteU16LE(&b[32], uint16_t(channels * bits / 8));
    WriteU16LE(&b[34], uint16_t(bits));
    std::copy_n("data", 4, b.begin() + 36);
    WriteU32LE(&b[40], dataBytes);
    for (size_t i = 0; i < samples.size(); ++i)
        WriteU16LE(&b[44 + 2 * i], uint16_t(samples[i]));
    return b;
}

std::vector<Sint16> Level(int count, Sint16 v) {
    return std::vector<Sint16>(size_t(count), v);
}

TTestSoundBank::TTestSoundBank(const std::vector<TTestSound>& sounds) {
    // A writable array, because mkdtemp replaces the X's in place.
    char tmpl[] = "/tmp/mero_sounds_XXXXXX";
    const char* made = mkdtemp(tmpl);
    folder_ = made ? made : "/tmp";
    path = folder_ + "/wave.bin";
    TJoinFile pack(path.c_str());
    for (const TTestSound& s : sounds)
        pack.AddBuffer(s.bytes.data(), int(s.bytes.size()), s.bookmark, 0, "s.wav");
    pack.Save();
    // The previous bank is closed before its global pointer is overwritten.
    CloseSoundBank();
    theSoundBank = new TJoinFile(path.c_str());
    theSoundBank->Open();
}

TTestSoundBank::~TTestSoundBank() {
    CloseSoundBank();
    // rmdir removes only an empty folder, so the pack goes first.
    unlink(path.c_str());
    rmdir(folder_.c_str());
}
