// The lesson's voice list: the numbers of the lesson's spoken texts in the order their voices
// stand in the sound bank. It is made from the string table when a lesson starts.
#pragma once

#include <vector>

// Places of the list, the end mark included.
constexpr int kLessonVoiceCapacity = 100;

// The indices (section 10) of every non-empty step text 500 + 20t + i (t = 0 to 16, i = 0 to
// 8) in that order, then 901 to 909, then the end mark 0. The list never grows beyond its
// capacity: what does not fit is left out, and the end mark always closes it. The texts come
// from `text` (the string table by default).
typedef const char* (*TTextLookup)(int section, int index);
std::vector<int> BuildLessonVoices(TTextLookup text = nullptr);
// The voice of a text: its place in the list; 0 when the list does not hold it.
int LessonVoiceOf(const std::vector<int>& voices, int index);
