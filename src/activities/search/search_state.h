// What the search exercises remember while a lesson runs: the figures found so far (which a
// second attempt starts with) and the exercises passed (which the lesson then skips).
#pragma once

#include "activities/search/search_tables.h"

extern unsigned char theSearchFound[kSearchFamilies][kSearchColumns];
extern unsigned char theSearchPassed[kSearchFamilies];

// Clears every found flag.
void ClearSearchFound();
// Sets all nine passed flags to the value (a lesson opened for one chapter passes them all).
void SetSearchPassed(unsigned char value);
// Whether exercise k (1 to 9) has been passed; false for any other k.
bool SearchPassed(int k);
