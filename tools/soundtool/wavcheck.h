// Reads the format chunk of a RIFF WAVE file: enough to check what a helper produced.
#pragma once
#include <string>

namespace tools {

struct WavInfo {
    unsigned format = 0; // 1 = PCM
    unsigned channels = 0;
    unsigned long rate = 0;
    unsigned bits = 0;
    unsigned long dataBytes = 0;
    int peak = 0;          // largest absolute sample value (16-bit files)
    double rms = 0;        // root mean square of the samples (16-bit files)
    size_t dataOffset = 0; // where the samples start in the file
    double Seconds() const {
        unsigned long frame = channels * (bits / 8);
        return frame && rate ? double(dataBytes) / frame / rate : 0.0;
    }
};

bool ReadWavInfo(const std::string& bytes, WavInfo& info, std::string& error);

// Brings a 16-bit file to one loudness: the gain that puts its RMS level at targetDb (dBFS),
// lowered where needed so that no peak passes ceilingDb. Returns the gain applied, in dB.
double LevelSamples(std::string& bytes, const WavInfo& info, double targetDb, double ceilingDb);

// Decibels relative to full scale of a 16-bit amplitude.
double Dbfs(double amplitude);

} // namespace tools
