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
    int peak = 0; // largest absolute sample value (16-bit files)
    double Seconds() const {
        unsigned long frame = channels * (bits / 8);
        return frame && rate ? double(dataBytes) / frame / rate : 0.0;
    }
};

bool ReadWavInfo(const std::string& bytes, WavInfo& info, std::string& error);

} // namespace tools
