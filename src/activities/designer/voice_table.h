// The designer's voice table: which sound of the sound bank says each text of section 10
// that the character speaks. Texts below 1000 are voiced from one bookmark, 1000 to 7999 from
// a second and the demonstration's texts from 8000 on from a third. A sound above 255 is a pair
// said one after the other: its low byte first, then its high byte.
#pragma once

#include <cstdint>

struct TVoiceEntry {
    uint16_t text;  // index in section 10 of the string table
    uint16_t sound; // offset in the bookmark, or a pair (low byte first)
};

// The table, ended by an entry with text 0.
extern const TVoiceEntry kDesignerVoices[];

// Number of entries before the end mark.
int DesignerVoiceCount();

// The bookmark of the sound bank that voices a text: 0 for the short messages (below 1000),
// 1 for the lessons, exercises and drawing tasks (1000 to 7999), 2 for the demonstration.
int DesignerVoiceGroup(int text);

// The entry of a text, or null when the text has no voice (it is then shown silently).
const TVoiceEntry* FindDesignerVoice(int text);
