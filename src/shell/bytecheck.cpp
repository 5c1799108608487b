/*
 * Toggles profile bytes directly: the base classes get a null bool pointer, and each box works on
 * its own byte pointer.
 */
#include "shell/bytecheck.h"

TByteCheckBox::TByteCheckBox(int ax1, int ay1, int ax2, int ay2, const char* text, int hk,
                             uint8_t* f, Uint32 opts)
    : TCheckBox(ax1, ay1, ax2, ay2, text, hk, nullptr, opts), flag(f) {}

void TByteCheckBox::Press() {
    TCheckBox::Press(); // without a bool it only does what every view does
    // A box without a byte stays unchanged. Any nonzero value counts as on, so 5 becomes 0 and
    // then 1.
    if (!flag) return;
    *flag = *flag ? 0 : 1;
    SetState(vsPressedDeep, *flag != 0);
}

TByteCheckBoxes::TByteCheckBoxes(int ax1, int ay1, int ax2, int ay2, const char* t, uint8_t* f,
                                 Uint32 opts)
    : TCheckBoxes(ax1, ay1, ax2, ay2, t, nullptr, opts), flags(f) {}

void TByteCheckBoxes::AddItem(const TRect& r, const TPendingItem& item) {
    const size_t i = size_t(ItemCount());
    uint8_t* flag = i < itemFlags.size() ? itemFlags[i] : flags ? &flags[i] : nullptr;
    Insert(new TByteCheckBox(r.x1, r.y1, r.x2, r.y2, item.caption.c_str(), item.hotkey, flag, 0));
}

void TByteCheckBoxes::AddFlag(const char* caption, uint8_t* flag) {
    // Pads with null for items added without a byte, so that the new flag's index matches its
    // item's index in AddItem.
    itemFlags.resize(pending.size() + size_t(ItemCount()));
    itemFlags.push_back(flag);
    Add(caption);
}
