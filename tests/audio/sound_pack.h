// Sounds for the tests: WAV files made from samples, and a sound bank of them on disk.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "data/joinfile.h"

struct TTestSound {
    int bookmark, offset;
    std::vector<unsigned char> bytes;
};

// A RIFF WAVE file of the samples (22050 Hz mono 16-bit unless told otherwise).
std::vector<unsigned char> WaveBytes(const std::vector<Sint16>& samples, int frequency = 22050,
                                     int channels = 1, int bits = 16);
// `count` samples all of value v (a level the test can recognise in the mixer's output).
std::vector<Sint16> Level(int count, Sint16 v);

// Writes the sounds as a pack in a fresh temporary folder and opens it as theSoundBank.
class TTestSoundBank {
  public:
    explicit TTestSoundBank(const std::vector<TTestSound>& sounds);
    // Closes the bank (the current sounds go with it) and removes the folder.
    ~TTestSoundBank();
    std::string path;

  private:
    std::string folder_;
};
