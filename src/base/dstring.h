// dstring: a list element holding one text; TStringList: a list of texts that loads and
// saves text files line by line.
#pragma once

#include "base/element.h"

class dstring : public TElement {
  public:
    // A copy of text becomes the data; null gives an element without data.
    explicit dstring(const char* text = nullptr);
    // Replaces the data with a copy of text (null: no data).
    void SetText(const char* text);
    // The text (the data pointer); null when the element has no data.
    char* Text() const { return reinterpret_cast<char*>(data); }
};

class TStringList : public TList {
  public:
    // Compares the texts of two dstrings ignoring case; 0 when either is missing.
    int Compare(TElement* a, TElement* b) override;

    // The text at index; "" when out of range or without text.
    const char* GetString(int index) const;
    // Index of the first text equal to text ignoring case, -1 if none.
    int IndexOfText(const char* text) const;
    // Appends the lines of a text file (without their CR and LF). A line longer than 1023
    // characters arrives as several elements. False, list unchanged, when it cannot be read.
    bool LoadFromFile(const char* fileName);
    // Writes every element as one line ending in CR LF. On failure writes a message to the
    // error stream and returns false (a partly written file may remain).
    bool SaveToFile(const char* fileName) const;
};
