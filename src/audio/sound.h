// Sound objects: one sound of a pack, and a sequence of sounds played one after the other.
#pragma once

#include <SDL.h>

#include <cstdint>

class TJoinFile;
struct Mix_Chunk;

class TSound {
  public:
    // Makes the sound from element (bookmark, offset) of the pack. The element's bytes are
    // checked (RIFF WAVE, PCM, 22050 Hz mono 16-bit) and decoded when the mixer is open, then
    // released. A missing, damaged or foreign element leaves an error text, and a line on the
    // error stream; such a sound never plays and never counts as playing.
    TSound(TJoinFile* pack, int bookmark, int offset);
    // Stops the sound first.
    ~TSound();

    void Play();
    // Unlinks the follower and halts the sound if it is what its channel plays.
    void Stop();

    bool Failed() const { return errorText != nullptr; }
    // How long one play lasts, in milliseconds.
    Uint32 PlayTime() const { return playMs; }

    char* errorText = nullptr; // owned
    TSound* next = nullptr;    // played after this one on the same channel (not owned)
    uint32_t length = 0;       // bytes of the samples
    Uint32 playMs = 0;
    int channel = 0;            // every sound plays on channel 0
    Mix_Chunk* chunk = nullptr; // owned; null while the mixer is closed or loading failed

    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;
};

class TSoundSequence {
  public:
    // Sound i from (bookmarks[i], offsets[i]).
    TSoundSequence(TJoinFile* pack, const int* bookmarks, const int* offsets, int count);
    // Stops and deletes every sound.
    ~TSoundSequence();

    // Links the sounds and plays the first; each one then starts the next when it ends.
    void Start();

    TSound** sounds = nullptr; // owned
    int count = 0;

    TSoundSequence(const TSoundSequence&) = delete;
    TSoundSequence& operator=(const TSoundSequence&) = delete;
};
