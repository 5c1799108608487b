#include "audio/mixer.h"

#include <SDL_mixer.h>

#include <atomic>

#include "audio/sound.h"
#include "core/clock.h"

namespace {

bool audioOpen = false;
bool soundsEnabled = true;
// What each channel plays (or last played, until UpdateSounds sees it finished).
TSound* channelTable[kMixChannels] = {};
// Set by the mixer's notification when a channel stops; cleared by the main thread.
std::atomic<bool> channelFinished[kMixChannels];
// Sounds started without being heard, each counted as playing until its own end time, so
// that stopping one (an effect replaced by the next) leaves the others their time.
struct TSilentPlay {
    const TSound* sound;
    Uint32 end;
};
constexpr int kSilentPlays = 16;
TSilentPlay silentPlays[kSilentPlays] = {};

void ForgetSilentPlays() {
    for (TSilentPlay& p : silentPlays)
        p = TSilentPlay{nullptr, 0};
}

void ForgetSilentPlay(const TSound* sound) {
    for (TSilentPlay& p : silentPlays)
        if (p.sound == sound) p = TSilentPlay{nullptr, 0};
}

bool SilentPlayPending() {
    const Uint32 now = Now();
    bool pending = false;
    for (TSilentPlay& p : silentPlays) {
        if (p.sound && now > p.end) p = TSilentPlay{nullptr, 0};
        pending = pending || p.sound != nullptr;
    }
    return pending;
}

// The mixer's channel-finished notification. It runs on the audio thread, or inside a mixer
// call of the main thread, always with the device locked. It calls no mixer function: the
// follower of the sound that ended is started by UpdateSounds.
void ChannelFinished(int channel) {
    if (channel >= 0 && channel < kMixChannels) channelFinished[channel] = true;
}

void ClearTable() {
    for (int i = 0; i < kMixChannels; ++i) {
        channelTable[i] = nullptr;
        channelFinished[i] = false;
    }
}

// The first sound from s on that can be heard: a follower that failed to load is passed over,
// so the channel never waits for a sound that cannot start.
TSound* FirstPlayable(TSound* s) {
    while (s && !s->chunk)
        s = s->next;
    return s;
}

} // namespace

void LockChannels() {
    if (audioOpen) SDL_LockAudio();
}

void UnlockChannels() {
    if (audioOpen) SDL_UnlockAudio();
}

int OpenAudio(const SDL_AudioSpec& spec) {
    ClearTable();
    const int result = Mix_OpenAudio(spec.freq, spec.format, spec.channels, kMixChunkSize);
    if (result >= 0) {
        Mix_AllocateChannels(kMixChannels);
        Mix_ChannelFinished(ChannelFinished);
    }
    ForgetSilentPlays();
    audioOpen = result >= 0;
    return result;
}

void CloseAudio() {
    if (audioOpen) {
        StopAllSounds();
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
        audioOpen = false;
        ClearTable();
    }
    ForgetSilentPlays();
}

bool AudioOpen() {
    return audioOpen;
}

void SetSoundsEnabled(bool enabled) {
    soundsEnabled = enabled;
}

bool SoundsEnabled() {
    return soundsEnabled;
}

bool Audible() {
    return audioOpen && soundsEnabled;
}

void UpdateSounds() {
    if (!audioOpen) return;
    LockChannels();
    for (int ch = 0; ch < kMixChannels; ++ch) {
        if (!channelFinished[ch]) continue;
        channelFinished[ch] = false;
        TSound* ended = channelTable[ch];
        TSound* follower = ended ? FirstPlayable(ended->next) : nullptr;
        channelTable[ch] = follower;
        if (follower) Mix_PlayChannelTimed(ch, follower->chunk, 0, -1);
    }
    UnlockChannels();
}

// A sound plays while the mixer plays it or, started unheard, for as long as it would play:
// both are asked whatever kind of sound was switched on last, so that a voice switched off
// still lasts its length while an effect is heard, and the other way round.
bool IsSoundPlaying() {
    bool playing = false;
    if (audioOpen) {
        UpdateSounds();
        LockChannels();
        for (TSound* s : channelTable)
            playing = playing || s != nullptr;
        UnlockChannels();
    }
    return SilentPlayPending() || playing;
}

void StopAllSounds() {
    if (audioOpen) {
        LockChannels();
        Mix_HaltGroup(-1);
        ClearTable();
        UnlockChannels();
    }
    ForgetSilentPlays();
}

void PauseSounds() {
    if (Audible()) Mix_Pause(0);
}

void ResumeSounds() {
    if (Audible()) Mix_Resume(0);
}

void PauseMusic() {
    if (audioOpen) Mix_PauseMusic();
}

void ResumeMusic() {
    if (audioOpen) Mix_ResumeMusic();
}

void StartOnChannel(TSound* sound) {
    const int ch = sound->channel;
    if (!Audible() || !sound->chunk || ch < 0 || ch >= kMixChannels) return;
    LockChannels();
    // Halting first lets the notification for the sound being cut arrive now, before the new
    // sound is registered; its mark is then wiped, so it cannot move the table past the new one.
    Mix_HaltChannel(ch);
    channelFinished[ch] = false;
    channelTable[ch] = sound;
    if (Mix_PlayChannelTimed(ch, sound->chunk, 0, -1) < 0) channelTable[ch] = nullptr;
    UnlockChannels();
}

void StopOnChannel(TSound* sound) {
    const int ch = sound->channel;
    LockChannels();
    sound->next = nullptr;
    // Only the sound itself is halted: the channel may play another one by now (a finished
    // effect deleted while a voice plays must not cut the voice).
    if (audioOpen && ch >= 0 && ch < kMixChannels && channelTable[ch] == sound) {
        Mix_HaltChannel(ch);
        channelTable[ch] = nullptr;
        channelFinished[ch] = false;
    }
    ForgetSilentPlay(sound);
    UnlockChannels();
}

void CountPlayTime(const TSound* sound, Uint32 ms) {
    if (Audible() || !sound) return;
    const Uint32 end = Now() + ms;
    TSilentPlay* slot = nullptr;
    for (TSilentPlay& p : silentPlays)
        if (p.sound == sound || (!slot && !p.sound)) slot = &p;
    if (!slot) { // every slot taken: the play ending first gives way
        slot = &silentPlays[0];
        for (TSilentPlay& p : silentPlays)
            if (p.end < slot->end) slot = &p;
    }
    *slot = TSilentPlay{sound, end};
}
