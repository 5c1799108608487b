// The mixer and the global switches of the sounds.
//
// All sounds play on mixer channel 0, so a new sound cuts off the one before it. A sound that
// is followed by another (the two parts of a message) hands over in two steps: the mixer's
// channel-finished notification, which runs on the audio thread or inside a mixer call, only
// marks the channel finished; UpdateSounds, on the main thread once a frame, then moves the
// channel table on and starts the follower. The channel table, the finished marks and the
// followers are touched only while the audio device is locked.
//
// The layer works the same whether a sound can be heard or not: while the device is closed,
// or the kind of sound being played is switched off, every operation still runs and a sound
// started unheard counts as playing, by the program clock, for as long as it would play.
// IsSoundPlaying asks both the channels and those counts, whichever kind was played last.
#pragma once

#include <SDL.h>

class TSound;

constexpr int kMixChannels = 20;
constexpr int kMixChunkSize = 1024;

// Opens the mixer with the frequency, format and channels of the given audio format. Returns
// the mixer's result (negative on failure).
int OpenAudio(const SDL_AudioSpec& spec);
void CloseAudio();
bool AudioOpen();

// The switch of the kind of sound about to be played (from the user's profile).
void SetSoundsEnabled(bool enabled);
bool SoundsEnabled();

bool IsSoundPlaying();
void StopAllSounds();
void PauseSounds();
void ResumeSounds();
void PauseMusic();
void ResumeMusic();

// Starts the follower of every sound that has ended. Called once a frame by the game; the
// other calls here run it first as well, so their answers are current.
void UpdateSounds();

// --- For the sound objects ---

// Whether a play now is heard: audio open and sounds enabled.
bool Audible();
// Halts the channel, then registers the sound and plays its chunk once (audible only).
void StartOnChannel(TSound* sound);
// Unlinks the sound's follower; halts the sound's channel and empties its table entry when the
// channel plays this very sound; forgets the sound's counted play time.
void StopOnChannel(TSound* sound);
// A sound started unheard counts as playing for ms from now (until it is stopped).
void CountPlayTime(const TSound* sound, Uint32 ms);
// The lock of the channel table against the audio thread (the audio device's lock; it may
// be taken again by the thread that holds it).
void LockChannels();
void UnlockChannels();
