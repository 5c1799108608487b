// The game's sounds: the sound bank wave.bin and the current effect, message and message
// pair, which exist while a game runs (between OpenSoundBank and CloseSoundBank).
#pragma once

class TJoinFile;
struct ProfileRecord;

// The sound bank; null while no game runs.
extern TJoinFile* theSoundBank;

// Bookmarks of the sound bank.
enum {
    kSoundsWalkBasket = 1, // the walk scene and the basket game
    kSoundsLesson = 2,     // the lesson's voice list
    kSoundsSearch = 3,     // the character's comments in the search exercise
    kSoundsPuzzle = 4,     // the puzzle's praise
    kSoundsDesigner = 5,   // the designer's texts below 1000 (6: 1000 to 7999, 7: from 8000)
    kSoundsEffects = 10,   // effects: 0-3 the walk's own, 4 take / confirm, 5 put down / cancel
};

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
// A message number of the designer: above 255 a pair (low byte first, then the next byte),
// else one message.
void PlayPackedMessage(int bookmark, int value);
