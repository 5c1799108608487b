/*
 * Keeps at most one effect, and one message or message pair, alive at a time. Each play deletes
 * the previous sound of its kind, sets the mixer's switch from the profile, then builds the new
 * sound from the bank and starts it. A sound object stays after it has ended and goes at the next
 * play of its kind or when the bank closes.
 */
#include "audio/soundbank.h"
#include "sounds.h"

#include "audio/mixer.h"
#include "audio/sound.h"
#include "base/fatal.h"
#include "data/joinfile.h"
#include "data/profile.h"

TJoinFile* theSoundBank = nullptr;

namespace {

const char kSoundBankFile[] = "wave.bin";
const int kCheckedEffects = 6;

const ProfileRecord* soundProfile = nullptr;
TSound* currentEffect = nullptr;
TSound* currentMessage = nullptr;
TSoundSequence* currentPair = nullptr;

void DeleteCurrentMessages() {
    delete currentMessage;
    currentMessage = nullptr;
    delete currentPair;
    currentPair = nullptr;
}

} // namespace

void OpenSoundBank() {
    CloseSoundBank();
    theSoundBank = new TJoinFile(kSoundBankFile);
    if (theSoundBank->Open() == 0) FatalError("Can't load resources:", kSoundBankFile);
    // The effects belong to every activity: a bank that cannot give them stops the start with
    // a clear message instead of a game that is silent for no visible reason.
    for (int i = 0; i < kCheckedEffects; ++i) {
        // The probe is built but not played, and its destructor runs at the end of each pass.
        TSound probe(theSoundBank, snd::EFFECTS, i);
        if (probe.Failed()) FatalError("Can't load resources:", kSoundBankFile);
    }
}

void CloseSoundBank() {
    delete currentEffect;
    currentEffect = nullptr;
    DeleteCurrentMessages();
    delete theSoundBank;
    theSoundBank = nullptr;
}

void SetSoundProfile(const ProfileRecord* profile) {
    soundProfile = profile;
}

bool EffectsOn() {
    return !soundProfile || soundProfile->soundEffects != 0;
}

bool MessagesOn() {
    return !soundProfile || soundProfile->messageSounds != 0;
}

void PlayEffect(int bookmark, int offset) {
    delete currentEffect;
    currentEffect = nullptr;
    SetSoundsEnabled(EffectsOn());
    currentEffect = new TSound(theSoundBank, bookmark, offset);
    currentEffect->Play();
}

void PlayMessage(int bookmark, int offset) {
    DeleteCurrentMessages();
    // Effects and messages share the mixer's one switch, so it is set again before each play.
    SetSoundsEnabled(MessagesOn());
    currentMessage = new TSound(theSoundBank, bookmark, offset);
    currentMessage->Play();
}

void PlayMessagePair(int bookmark, int offset1, int offset2) {
    DeleteCurrentMessages();
    SetSoundsEnabled(MessagesOn());
    // Local arrays are enough: the sequence reads them only in its constructor.
    const int bookmarks[2] = {bookmark, bookmark};
    const int offsets[2] = {offset1, offset2};
    currentPair = new TSoundSequence(theSoundBank, bookmarks, offsets, 2);
    currentPair->Start();
}

void PlayPackedMessage(int bookmark, int value) {
    // For example 1283 (5 * 256 + 3) plays offset 3, then offset 5.
    if (value > 255)
        PlayMessagePair(bookmark, value & 255, value >> 8);
    else
        PlayMessage(bookmark, value);
}
