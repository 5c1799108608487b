// Measures as the child reads them: lengths in tenths and areas in hundredths of a
// centimetre, written with the decimal comma and without trailing zeros.
#pragma once

// 35 → "3,5", 40 → "4", 5 → "0,5", −35 → "-3,5".
const char* FormatTenths(int tenths);
// 1235 → "12,35", 1205 → "12,05", 1250 → "12,5", 1200 → "12", 5 → "0,05", −5 → "-0,05".
const char* FormatHundredths(int hundredths);

// Both return a text of at most 19 characters that stays valid for the next seven calls of
// either function, so that one line may hold several measures; keep a copy for longer.
