/*
 * Builds the list that links lesson sentences to voice numbers and searches it from the start up
 * to the 0 that ends it.
 */
#include "activities/lesson/lesson_voices.h"

#include "data/strings.h"

std::vector<int> BuildLessonVoices(TTextLookup text) {
    if (!text) text = [](int section, int index) { return GetText(section, index); };
    std::vector<int> voices;
    auto add = [&voices](int index) {
        // Stops at 99 entries, so the closing 0 still fits.
        if (int(voices.size()) < kLessonVoiceCapacity - 1) voices.push_back(index);
    };
    for (int t = 0; t <= 16; ++t)
        for (int i = 0; i <= 8; ++i) {
            // Sentence 3 of chapter 2 has index 543.
            const int index = 500 + 20 * t + i;
            if (*text(10, index)) add(index);
        }
    for (int index = 901; index <= 909; ++index)
        add(index);
    voices.push_back(0);
    return voices;
}

int LessonVoiceOf(const std::vector<int>& voices, int index) {
    for (size_t i = 0; i < voices.size() && voices[i] != 0; ++i)
        if (voices[i] == index) return int(i);
    return 0;
}
