#include "audio/sound.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/mixer.h"
#include "audio/wave_check.h"
#include "data/joinfile.h"

namespace {

char* CopyText(const char* s) {
    return strdup(s ? s : "");
}

} // namespace

TSound::TSound(TJoinFile* pack, int bookmark, int offset) {
    TJoinElement* element = pack ? pack->GetBookmarkElement(bookmark, offset) : nullptr;
    if (!element || !element->data) {
        errorText = CopyText("missing from the sound bank");
    } else {
        const char* why = nullptr;
        TWaveData wave;
        if (!CheckWaveData(element->data, element->dataSize, &wave, &why)) {
            errorText = CopyText(why);
        } else {
            length = wave.sampleBytes;
            playMs = PlayMilliseconds(wave.sampleBytes, wave.frequency, wave.channels,
                                      wave.bitsPerSample);
            // The mixer decodes only while it is open; a closed mixer keeps the sound silent
            // but still knows how long it lasts.
            if (AudioOpen()) {
                SDL_RWops* rw = SDL_RWFromConstMem(element->data, int(element->dataSize));
                chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
                if (!chunk) errorText = CopyText(SDL_GetError());
            }
        }
        element->FreeData();
    }
    if (errorText)
        std::fprintf(stderr, "Warning: Can't load sound %d,%d: %s\n", bookmark, offset, errorText);
}

TSound::~TSound() {
    Stop();
    if (chunk) Mix_FreeChunk(chunk);
    free(errorText);
}

void TSound::Play() {
    if (errorText) return;
    StartOnChannel(this);
    CountPlayTime(this, playMs);
}

void TSound::Stop() {
    StopOnChannel(this);
}

TSoundSequence::TSoundSequence(TJoinFile* pack, const int* bookmarks, const int* offsets,
                               int count_) {
    if (count_ <= 0 || !bookmarks || !offsets) return;
    count = count_;
    sounds = new TSound*[count];
    for (int i = 0; i < count; ++i)
        sounds[i] = new TSound(pack, bookmarks[i], offsets[i]);
}

TSoundSequence::~TSoundSequence() {
    // Unlink everything first, so no part can start another while the parts go.
    LockChannels();
    for (int i = 0; i < count; ++i)
        sounds[i]->next = nullptr;
    UnlockChannels();
    for (int i = 0; i < count; ++i)
        delete sounds[i];
    delete[] sounds;
}

void TSoundSequence::Start() {
    if (count <= 0 || sounds[0]->Failed()) return;
    LockChannels();
    for (int i = 1; i < count; ++i)
        sounds[i - 1]->next = sounds[i];
    UnlockChannels();
    StartOnChannel(sounds[0]);
    // The whole sequence counts, so that waiting for it takes as long in silence as with sound.
    Uint32 total = 0;
    for (int i = 0; i < count; ++i)
        if (!sounds[i]->Failed()) total += sounds[i]->playMs;
    CountPlayTime(sounds[0], total);
}
