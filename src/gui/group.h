// Groups: views that own a list of child views and one current (focused) child.
#pragma once

#include "gui/view.h"

class TGroup;

// The children list of a group; it knows its group so that a child can find it.
class TViewList : public TList {
  public:
    explicit TViewList(TGroup* g) : group(g) {}
    TGroup* group;
};

class TGroup : public TView {
  public:
    TGroup(int x1, int y1, int x2, int y2, Uint32 options);
    ~TGroup() override;

    void Draw() override;
    // Changes the group's bits and every child's under the redraw lock, then draws the group
    // once. The focused bit goes to the current child only, so that a group never has two
    // focused children.
    void SetState(Uint32 bits, bool on) override;
    void HandleEvent(TEvent& ev) override;
    void Show() override;
    void Hide() override;
    void Idle() override;
    virtual void FocusPrev();
    virtual void FocusNext();

    // Appends a child; the group owns it from then on. Returns the view.
    TView* Insert(TView* view);
    // Makes view current if it can take the focus: the old current is unfocused first. The
    // new current shows the focus when the group is focused or is a top-level group.
    void SetCurrent(TView* view);
    TView* FirstChild() const { return static_cast<TView*>(children->first); }
    static TView* NextOf(const TView* v) { return static_cast<TView*>(v->next); }
    static TView* PrevOf(const TView* v) { return static_cast<TView*>(v->prev); }

    TViewList* children;
    TView* current = nullptr;
};
