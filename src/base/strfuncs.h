// Small in-place functions on zero-terminated 8-bit strings. Null strings are ignored.
#pragma once

// Deletes every occurrence of c.
void RemoveChar(char* s, char c);
// 'A'-'Z' become 'a'-'z'; every other byte stays as it is.
void ToLower(char* s);
// Every run of blanks becomes one blank.
void CollapseSpaces(char* s);
// Removes leading and trailing blanks.
void Trim(char* s);

// Case-insensitive comparison of 8-bit strings (only 'A'-'Z' fold), like strcmp otherwise.
// A null string compares as "".
int StrICmp(const char* a, const char* b);
// The same over at most n characters.
int StrNICmp(const char* a, const char* b, int n);
