#include "gui/group.h"

#include "core/event.h"

TGroup::TGroup(int ax1, int ay1, int ax2, int ay2, Uint32 opts)
    : TView(ax1, ay1, ax2, ay2, opts), children(new TViewList(this)) {}

TGroup::~TGroup() {
    current = nullptr;
    delete children;
}

TView* TGroup::Insert(TView* view) {
    children->Append(view);
    return view;
}

void TGroup::SetCurrent(TView* view) {
    if (!view || view == current || view->Group() != this || !view->CanFocus()) return;
    TView* old = current;
    current = view;
    if (old) old->SetState(vsFocused, false);
    // A nested group that is not focused itself keeps its current child unmarked; the mark
    // arrives when the group receives the focus.
    if (!Group() || Focused()) view->SetState(vsFocused, true);
}

void TGroup::Draw() {
    if (DrawLocked() || !(state & vsVisible)) return;
    TView::Draw();
    for (TView* v = FirstChild(); v; v = NextOf(v))
        v->Draw();
}

void TGroup::SetState(Uint32 bits, bool on) {
    LockDraw();
    if (on)
        state |= bits;
    else
        state &= ~bits;
    const Uint32 shared = bits & ~vsFocused;
    for (TView* v = FirstChild(); v; v = NextOf(v)) {
        if (shared) v->SetState(shared, on);
        if ((bits & vsFocused) && v == current) v->SetState(vsFocused, on);
    }
    UnlockDraw();
    if (!DrawLocked()) Draw();
}

void TGroup::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    TView* cur = current;
    if (cur && (cur->state & vsVisible)) cur->HandleEvent(ev);
    const Uint32 need = vsActive | vsEnabled | vsVisible;
    for (TView* v = FirstChild(); v;) {
        TView* next = NextOf(v); // read first: a handler may not outlive its own call
        if (v != cur && v->Has(need) && !v->Focused()) v->HandleEvent(ev);
        v = next;
    }
}

void TGroup::Show() {
    for (TView* v = FirstChild(); v; v = NextOf(v))
        v->Show();
}

void TGroup::Hide() {
    for (TView* v = FirstChild(); v; v = NextOf(v))
        v->Hide();
}

void TGroup::Idle() {
    for (TView* v = FirstChild(); v; v = NextOf(v))
        v->Idle();
}

// Past the last focusable child the focus wraps (focusWraps) to the first child that can
// take it. With no current child the first focusable child is taken as well.
void TGroup::FocusNext() {
    if (current)
        for (TView* v = NextOf(current); v; v = NextOf(v))
            if (v->CanFocus()) {
                SetCurrent(v);
                return;
            }
    if (current && !(state & vsFocusWraps)) return;
    for (TView* v = FirstChild(); v && v != current; v = NextOf(v))
        if (v->CanFocus()) {
            SetCurrent(v);
            return;
        }
}

void TGroup::FocusPrev() {
    if (current)
        for (TView* v = PrevOf(current); v; v = PrevOf(v))
            if (v->CanFocus()) {
                SetCurrent(v);
                return;
            }
    if (current && !(state & vsFocusWraps)) return;
    for (TView* v = static_cast<TView*>(children->last); v && v != current; v = PrevOf(v))
        if (v->CanFocus()) {
            SetCurrent(v);
            return;
        }
}
