// A list of texts with a vertical scroll bar; the chosen item (1-based, 0 = none) goes into
// the caller's int.
#pragma once

#include "core/commands.h"

#include "gui/group.h"

class TScrollBar;
class TStringList;

enum : Uint32 { lbKeepHeight = 0x200 }; // do not cut the height to whole rows

class TListBox : public TGroup {
  public:
    TListBox(int x1, int y1, int x2, int y2, Uint32 options, TStringList* strings, int* result);

    void DrawBackground() override;
    void DrawFrame() override;
    void HandleEvent(TEvent& ev) override;
    void Press() override;
    // Switch scanning walks the items: each step chooses the next (or previous) item, and
    // the scan leaves the list after its last (or first) item.
    bool ScanWithin(bool forward) override;
    void ScanEnter(bool forward) override;
    // Chooses item n (1-based, clamped; 0 chooses nothing when the list is empty), keeps it
    // in view, redraws and reports the change.
    virtual void Select(int n);
    virtual void SelectPrev(int n);
    virtual void SelectNext(int n);
    virtual void SelectionChanged() {}

    // The scroll bar moved: first visible item (0-based).
    void ScrollTo(int first);
    int Count() const;
    // The 1-based item under the point, or 0.
    int ItemAt(int x, int y) const;
    int Chosen() const { return result ? *result : 0; }

    TScrollBar* scrollBar;
    TStringList* strings;
    int* result;
    TRect listArea;
    int visibleRows;
    int itemCountSeen = -1;
    int rowHeight;
    int firstVisible = 0;

  private:
    void SyncRange();
    TRect RowRect(int row) const;
};
