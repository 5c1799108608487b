// Check boxes bound to the one-byte flags of the profile record (0 off, anything else on)
// rather than to bools: the record's bytes are edited in place.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/selector.h"

class TByteCheckBox : public TCheckBox {
  public:
    TByteCheckBox(int x1, int y1, int x2, int y2, const char* caption, int hotkey, uint8_t* flag,
                  Uint32 options);

    void Press() override;
    bool IsChecked() override { return flag && *flag; }

    uint8_t* flag;
};

class TByteCheckBoxes : public TCheckBoxes {
  public:
    // flags[i] is the byte of the i-th box.
    TByteCheckBoxes(int x1, int y1, int x2, int y2, const char* title, uint8_t* flags,
                    Uint32 options);
    void AddItem(const TRect& r, const TPendingItem& item) override;
    // Adds an item bound to a byte of its own, for flags that do not stand side by side.
    void AddFlag(const char* caption, uint8_t* flag);

    uint8_t* flags;
    std::vector<uint8_t*> itemFlags; // per item, when AddFlag was used
};
