/*
 * Draws captions whose rectangle is refitted to the text as they are drawn, and labels that act
 * for another view. Draw reads an anchor from the current bounds, rewrites the bounds around it
 * and passes the anchor to DrawHotkeyText. A label copies the linked view's active and enabled
 * bits before drawing; its Press, reached by hotkey or click, moves the focus to that view.
 */
#include "gui/statictext.h"

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/hotkey.h"

TStaticText::TStaticText(int ax1, int ay1, int ax2, int ay2, const char* t, Uint32 opts)
    : TView(ax1, ay1, ax2, ay2, opts), text(t ? t : "") {
    kind = 7;
    state &= ~(vsSelectable | vsFramed);
}

void TStaticText::Draw() {
    if (DrawLocked() || !(state & vsVisible) || !theScreen) return;
    // Cleared before the hidden test, so a hidden text does not stay pending, while a locked one
    // does.
    state &= ~vsRedrawPending;
    if (options & toHidden) return;
    theScreen->SetFont(font);
    const int w = TextWidthNoTilde(text.c_str()), h = theScreen->LineSkip();
    int ax, ay;
    // The bounds fit the text around the anchor point.
    if (options & toCenterH) {
        // Both halves are equal, so redrawing does not shift the centre: bounds 100..200 with w 41
        // give c 150 and 130..170, whose centre is again 150.
        const int c = (x1 + x2) / 2;
        x1 = c - w / 2;
        x2 = c + w / 2;
        ax = c;
        theScreen->textAlignH = kAlignCenter;
    } else if (options & toRight) {
        ax = x2 - 1;
        x1 = ax - w;
        theScreen->textAlignH = kAlignRight;
    } else {
        ax = x1 + 1;
        x2 = ax + w;
        theScreen->textAlignH = kAlignLeft;
    }
    if (options & toCenterV) {
        const int c = (y1 + y2) / 2;
        y1 = c - h / 2;
        y2 = c + h / 2;
        ay = c;
        theScreen->textAlignV = kAlignMiddle;
    } else if (options & toBottom) {
        y1 = y2 - h;
        ay = y2;
        theScreen->textAlignV = kAlignBottom;
    } else {
        y2 = y1 + h;
        ay = y1;
        theScreen->textAlignV = kAlignTop;
    }
    const int colour = ActiveEnabled() ? activeColor : inactiveColor;
    if (colourNumbers)
        theScreen->SetPen(Uint32(colour));
    else
        SetUIPen(colour);
    DrawHotkeyText(this, ax, ay, text.c_str());
}

TLabel::TLabel(int ax1, int ay1, int ax2, int ay2, const char* t, int hk, TView* link, Uint32 opts)
    : TStaticText(ax1, ay1, ax2, ay2, t, opts), hotkey(hk), linked(link) {
    kind = 8;
    if (hk == -1) hotkey = Hotkey(text.c_str());
    // This replaces the state set by the base constructor, so the selectable and framed bits must
    // be cleared again.
    if (linked) state = linked->state & ~(vsSelectable | vsFocused | vsFramed);
}

void TLabel::Draw() {
    // The label looks as active and enabled as the view it names.
    if (linked) state = (state & ~vsActiveEnabled) | (linked->state & vsActiveEnabled);
    TStaticText::Draw();
}

void TLabel::Press() {
    TStaticText::Press();
    Focus(linked);
}

void TLabel::HandleEvent(TEvent& ev) {
    // The base runs first because it updates vsPointerOver, which the click test below reads.
    TStaticText::HandleEvent(ev);
    if (!ActiveEnabled()) return;
    if ((ev.keyKind & kKeyPressed) && hotkey != 0 && IsHotkey(ev, hotkey)) {
        ClearKey(ev);
        Press();
    } else if ((ev.mouseFlags & kMouseLeftPressed) && (state & vsPointerOver)) {
        Press();
    }
}
