/*
 * Draws one menu entry and turns a click, its hotkey or Enter into a posted command. HandleEvent
 * looks at the mouse first, then at the keys, and both end in Press. Arrow keys come last and only
 * on the focused line, which hands the focus to a sibling view.
 */
#include "gui/menuline.h"

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/group.h"
#include "gui/hotkey.h"
#include "gui/selector.h"

namespace {
constexpr int kMenuLineKind = 9;
}

TMenuLine::TMenuLine(int ax1, int ay1, int ax2, int ay2, const char* text, int hk, int cmd,
                     Uint32 opts)
    : TView(ax1, ay1, ax2, ay2, opts), hotkey(hk), command(cmd), caption(text ? text : "") {
    kind = kMenuLineKind;
    state &= ~vsOutlined;
    if (hk == -1) hotkey = Hotkey(caption.c_str());
}

void TMenuLine::DrawBackground() {
    int back, ink;
    const bool active = (state & vsActive) != 0;
    if (Focused()) {
        back = 0;
        ink = active ? 3 : 6;
    } else if (active) {
        back = 3;
        ink = (state & vsEnabled) ? 0 : 6;
    } else {
        back = 6;
        ink = 0;
    }
    FillPixels(x1, y1, x2, y2, UIColor(back));
    SetUIPen(ink);
    theScreen->SetFont(font);
    int x;
    if (options & 0x1) {
        theScreen->SetTextAlign(kAlignCenter, kAlignMiddle);
        x = (x1 + x2) / 2;
    } else {
        theScreen->SetTextAlign(kAlignLeft, kAlignMiddle);
        x = x1 + ScreenWidth() / 32;
    }
    // On the inverted (focused) line the hotkey letter keeps the caption's colour.
    DrawHotkeyText(Focused() ? nullptr : this, x, (y1 + y2) / 2, caption.c_str());
}

void TMenuLine::Press() {
    TView::Press();
    if (command != 0) PostCommand(command);
}

void TMenuLine::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    if (!ActiveEnabled()) return;
    const int m = ev.mouseFlags;
    // The focus follows a held button from line to line, while the release below presses only a
    // line that is both focused and under the pointer.
    if ((state & vsPointerOver) && (m & (kMouseLeftPressed | kMouseLeftHeld)) && !Focused())
        Focus(this);
    if ((state & vsPointerOver) && (m & kMouseLeftReleased) && Focused()) {
        ClearMouse(ev);
        Press();
        return;
    }
    if (ev.keyKind & kKeyPressed) {
        if ((hotkey != 0 && IsHotkey(ev, hotkey)) || (Focused() && ev.keyChar == 13)) {
            ClearKey(ev);
            Focus(this);
            Press();
            return;
        }
    }
    if (!Focused()) return;
    // An arrow key is only converted here; the focus moves when an event carrying the posted
    // command arrives.
    PostArrowAsSelectorCommand(ev);
    if (ev.command == cmSelectorPrev || ev.command == cmSelectorNext) {
        const bool forward = ev.command == cmSelectorNext;
        // The nearest neighbour that can take the focus, if it is a menu line too.
        for (TView* v = static_cast<TView*>(forward ? next : prev); v;
             v = static_cast<TView*>(forward ? v->next : v->prev)) {
            // Views that cannot take the focus are skipped, but the first one that can ends the
            // search, so the focus stays put if that one is no menu line.
            if (!v->CanFocus()) continue;
            if (v->kind == kMenuLineKind) Focus(v);
            break;
        }
    }
}
