// The game's sounds: the sound bank wave.bin and the current effect, message and message
// pair, which exist while a game runs (between OpenSoundBank and CloseSoundBank).
#pragma once

#include "data/content_id.h"

class TJoinFile;
struct ProfileRecord;

// The sound bank; null while no game runs.
extern TJoinFile* theSoundBank;

// Opens wave.bin (in the current folder) and checks the effects every activity plays. A
// missing, empty or damaged bank, or a damaged effect, is fatal ("Can't load resources:").
void OpenSoundBank();
// Deletes the current sounds (stopping them) and the bank.
void CloseSoundBank();

// Where the two sound switches are read from before each play (the current user's profile);
// null: both on.
void SetSoundProfile(const ProfileRecord* profile);
bool EffectsOn();
bool MessagesOn();

void PlayEffect(int bookmark, int offset);
void PlayMessage(int bookmark, int offset);
void PlayMessagePair(int bookmark, int offset1, int offset2);
// The same by the names of sounds.h.
inline void PlayEffect(PackId id) {
    PlayEffect(id.bookmark, id.offset);
}
inline void PlayMessage(PackId id) {
    PlayMessage(id.bookmark, id.offset);
}
// A message number of the designer: above 255 a pair (low byte first, then the next byte),
// else one message.
void PlayPackedMessage(int bookmark, int value);
