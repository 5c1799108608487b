// Check boxes and radio buttons, grouped in selectors that lay their items out in rows.
#pragma once

#include "core/commands.h"

#include <string>
#include <vector>

#include "gui/group.h"

enum : Uint32 {
    soBoxFromHeight = 0x200, // selector items: the box is as high as the item minus 4
};

// Up and Down (pressed or repeating) become the commands that move between a selector's
// items; the key is used up.
void PostArrowAsSelectorCommand(TEvent& ev);

class TSelectorItem : public TView {
  public:
    // hotkey −1 takes the hotkey from the caption.
    TSelectorItem(int x1, int y1, int x2, int y2, const char* caption, int hotkey, Uint32 options);

    void DrawBackground() override;
    void HandleEvent(TEvent& ev) override;
    virtual void DrawBox(int bx1, int by1, int bx2, int by2, int bevel) = 0;
    virtual bool IsChecked() = 0;

    // The frame around the box is left out when the item is alone in its group.
    bool AloneInGroup() const;

    std::string caption;
    int hotkey;
    TRect box;
    int boxSize;
};

class TCheckBox : public TSelectorItem {
  public:
    TCheckBox(int x1, int y1, int x2, int y2, const char* caption, int hotkey, bool* result,
              Uint32 options);

    void Press() override;
    void DrawBox(int bx1, int by1, int bx2, int by2, int bevel) override;
    bool IsChecked() override { return result && *result; }
    void DrawFrame() override;

    bool* result;
};

class TRadioButton : public TSelectorItem {
  public:
    TRadioButton(int x1, int y1, int x2, int y2, const char* caption, int hotkey, int value,
                 int* result, Uint32 options);

    void Press() override;
    void DrawBox(int bx1, int by1, int bx2, int by2, int bevel) override;
    bool IsChecked() override { return result && *result == value; }
    void DrawFrame() override;

    int value;
    int* result;
};

class TCustomSelector : public TGroup {
  public:
    struct TPendingItem {
        std::string caption;
        int hotkey;
    };

    // title may be null.
    TCustomSelector(int x1, int y1, int x2, int y2, const char* title, Uint32 options);

    // Adds an item to be laid out when the selector is first shown.
    void Add(const char* caption, int hotkey = -1);
    // Lays the pending items out in rows (once).
    void Show() override;
    void Draw() override;
    void DrawBackground() override;
    void DrawFrame() override;
    void HandleEvent(TEvent& ev) override;
    // Presses the current item (a switch selects the focused item).
    void Press() override;
    bool ScanWithin(bool forward) override;
    void ScanEnter(bool forward) override;

    virtual void AddItem(const TRect& r, const TPendingItem& item) = 0;
    // Moves the focus to the previous or next item.
    virtual void MoveItem(bool forward);

    int ItemCount() const { return children->count; }

    std::string title;
    bool hasTitle;
    int rowHeight = 0;
    std::vector<TPendingItem> pending;
    bool laidOut = false;
};

class TCheckBoxes : public TCustomSelector {
  public:
    // results[i] is the bool of the i-th box.
    TCheckBoxes(int x1, int y1, int x2, int y2, const char* title, bool* results, Uint32 options);
    void AddItem(const TRect& r, const TPendingItem& item) override;

    bool* results;
};

class TRadioButtons : public TCustomSelector {
  public:
    // *result is the 1-based number of the chosen button.
    TRadioButtons(int x1, int y1, int x2, int y2, const char* title, int* result, Uint32 options);
    void AddItem(const TRect& r, const TPendingItem& item) override;
    // The selection follows the focus.
    void MoveItem(bool forward) override;

    int* result;
};
