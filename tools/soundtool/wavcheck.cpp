/*
 * Measures a WAVE file held in memory and changes its loudness in place. ReadWavInfo walks the
 * chunks and fills a WavInfo; LevelSamples then relies on its bits, peak, rms and data range, so
 * it must run after a successful read of the same bytes. Dbfs turns both measured amplitudes into
 * decibels for the gain.
 */
#include "wavcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tools {

namespace {
unsigned long U32(const std::string& b, size_t at) {
    return (unsigned long)(unsigned char)b[at] | (unsigned long)(unsigned char)b[at + 1] << 8 |
           (unsigned long)(unsigned char)b[at + 2] << 16 |
           (unsigned long)(unsigned char)b[at + 3] << 24;
}
unsigned U16(const std::string& b, size_t at) {
    return unsigned((unsigned char)b[at]) | unsigned((unsigned char)b[at + 1]) << 8;
}
} // namespace

bool ReadWavInfo(const std::string& b, WavInfo& info, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        unsigned long size = U32(b, at + 4);
        size_t body = at + 8;
        // A declared size beyond the end is cut to what is there: in a 100-byte file with the body
        // at 44, a size of 1000 becomes 56. The sample loop depends on this to stay inside the
        // buffer.
        if (size > b.size() - body) size = b.size() - body;
        if (id == "fmt " && size >= 16) {
            info.format = U16(b, body);
            info.channels = U16(b, body + 2);
            info.rate = U32(b, body + 4);
            info.bits = U16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            info.dataBytes = size;
            info.dataOffset = body;
            haveData = true;
            // Needs bits from a format chunk that came earlier in the file.
            if (info.bits == 16) {
                double sum = 0;
                size_t n = 0;
                for (size_t i = body; i + 1 < body + size; i += 2, ++n) {
                    const int v = short(U16(b, i));
                    info.peak = std::max(info.peak, std::abs(v));
                    sum += double(v) * v;
                }
                info.rms = n ? std::sqrt(sum / double(n)) : 0.0;
            }
        }
        // Chunks are padded to even length: a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = "WAVE file without format or data";
        return false;
    }
    return true;
}

double Dbfs(double amplitude) {
    // Zero has no logarithm, so silence gets a floor of -200.
    return amplitude > 0 ? 20.0 * std::log10(amplitude / 32768.0) : -200.0;
}

double LevelSamples(std::string& b, const WavInfo& info, double targetDb, double ceilingDb) {
    if (info.bits != 16 || info.peak == 0 || info.rms <= 0) return 0.0;
    // The smaller gain wins: a peak of 16384 is about -6.02 dBFS, so a ceiling of -1 allows 5.02
    // dB even if the RMS asks for 6.
    const double gainDb = std::min(targetDb - Dbfs(info.rms), ceilingDb - Dbfs(info.peak));
    const double factor = std::pow(10.0, gainDb / 20.0);
    const size_t end = std::min(b.size(), info.dataOffset + info.dataBytes);
    for (size_t i = info.dataOffset; i + 1 < end; i += 2) {
        const int v = short(U16(b, i));
        const long scaled = std::lround(v * factor);
        // Saturates, since storing two bytes of a larger value would wrap and flip its sign.
        const int clamped = int(std::clamp(scaled, -32768L, 32767L));
        b[i] = char(clamped & 0xFF);
        b[i + 1] = char((clamped >> 8) & 0xFF);
    }
    return gainDb;
}

} // namespace tools
