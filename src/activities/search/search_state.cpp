/*
 * Keeps the search progress as byte flags in global arrays, zero at program start.
 */
#include "activities/search/search_state.h"

#include <cstring>

unsigned char theSearchFound[kSearchFamilies][kSearchColumns];
unsigned char theSearchPassed[kSearchFamilies];

void ClearSearchFound() {
    std::memset(theSearchFound, 0, sizeof theSearchFound);
}

void SetSearchPassed(unsigned char value) {
    std::memset(theSearchPassed, value, sizeof theSearchPassed);
}

// Exercise 9 reads index 8; the range test runs before the indexing.
bool SearchPassed(int k) {
    return k >= 1 && k <= kSearchFamilies && theSearchPassed[k - 1] != 0;
}
