/*
 * Edits a caller's zero-terminated text in place and draws the part of it around the cursor.
 * HandleEvent passes each key character through FilterChar: a non-zero result goes into the text,
 * and a refused one is tried as an editing key. The cursor and firstVisible are byte indexes into
 * the buffer; keys move the cursor, and ScrollToCursor brings firstVisible after it at the next
 * draw.
 */
#include "gui/inputline.h"

#include <cstring>
#include <string>

#include "core/event.h"
#include "gfx/screen.h"

namespace {

bool Printable(int c) {
    // The gap from 0x7F to 0xA0 holds delete, the Latin-1 control codes and the no-break space.
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFF);
}
// Latin-1 letters: A–Z, a–z and the accented letters (× and ÷ are not letters).
bool IsUpper(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
bool IsLower(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}
int ToUpper(int c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Accented lower-case letters lie 32 above their capitals: é, 0xE9, becomes 0xC9.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c; // ß and ÿ have no upper case of their own in Latin-1
}

} // namespace

TInputLine::TInputLine(int ax1, int ay1, int ax2, int ay2, Uint32 opts, char* buf, int maxLen,
                       Uint32 filt)
    : TView(ax1, ay1, ax2, ay2, opts), buffer(buf), maxLength(maxLen), filter(filt) {
    kind = 20;
    state |= vsPressed | vsDarkFace;
    // Must come before the cut below, which would index in front of the buffer with a negative
    // maximum.
    if (maxLength < 0) maxLength = 0;
    // A text longer than the maximum is cut, so that every edit stays inside the buffer.
    if (buffer && int(std::strlen(buffer)) > maxLength) buffer[maxLength] = 0;
}

int TInputLine::Length() const {
    return buffer ? int(std::strlen(buffer)) : 0;
}

int TInputLine::FilterChar(int c) {
    if (!Printable(c)) return 0;
    if (IsLower(c)) {
        // Tested before ifLower, so conversion wins when both flags are set.
        if (filter & ifToUpper) return ToUpper(c);
        return (filter & ifLower) ? c : 0;
    }
    if (IsUpper(c)) return (filter & ifUpper) ? c : 0;
    if (c >= '0' && c <= '9') return (filter & ifDigits) ? c : 0;
    switch (c) {
    case '_':
        return (filter & ifUnderscore) ? c : 0;
    case ' ':
        return (filter & ifBlank) ? c : 0;
    case ',':
        return (filter & ifComma) ? c : 0;
    case '\'':
        if (!(filter & ifApostrophe)) return 0;
        return (filter & ifApostropheToGrave) ? '`' : c;
    case '`':
        return (filter & ifGrave) ? c : 0;
    case '-':
        return (filter & ifMinus) ? c : 0;
    default:
        return (filter & ifOther) ? c : 0;
    }
}

void TInputLine::Press() {
    TView::Press();
    if (linked)
        Focus(linked);
    else
        PostCommand(cmInputEnter);
}

void TInputLine::SetState(Uint32 bits, bool on) {
    // An unfocused field shows its text from the start. The indexes are reset before the base call
    // so that a redraw made there already uses them.
    if ((bits & vsFocused) && !on) cursor = firstVisible = 0;
    TView::SetState(bits, on);
}

int TInputLine::VisibleWidth(int from, int to) {
    // Measured through DisplayChar, so the cursor stays in place when a subclass shows other
    // characters than the buffer holds.
    std::string s;
    for (int i = from; i < to; ++i)
        s += char(DisplayChar(static_cast<unsigned char>(buffer[i])));
    theScreen->SetFont(font);
    return theScreen->TextWidth(s.c_str());
}

void TInputLine::ScrollToCursor() {
    const int len = Length();
    if (cursor > len) cursor = len;
    if (cursor < 0) cursor = 0;
    if (firstVisible > cursor) firstVisible = cursor;
    const int room = (x2 - x1 + 1) - 16;
    const int cursorWidth =
        cursor < len ? VisibleWidth(cursor, cursor + 1) : theScreen->TextWidth(" ");
    // Drops characters on the left until the text before the cursor and the cursor box fit. With
    // room 100 and every character 10 wide, a cursor at 12 gives firstVisible 3: nine characters
    // and the box fill the 100. The loop ends at the cursor even if the field is too narrow for
    // one character.
    while (firstVisible < cursor && VisibleWidth(firstVisible, cursor) + cursorWidth > room)
        ++firstVisible;
}

void TInputLine::DrawBackground() {
    TView::DrawBackground();
    if (!buffer) return;
    theScreen->SetFont(font);
    ScrollToCursor();
    const int len = Length();
    const int h = theScreen->LineSkip(), cy = (y1 + y2) / 2;
    const int tx = x1 + 8, top = cy - h / 2;
    const int room = (x2 - x1 + 1) - 16;
    if (Focused()) {
        int w = cursor < len ? VisibleWidth(cursor, cursor + 1) : theScreen->TextWidth(" ");
        // A character without width would leave the cursor invisible.
        if (w <= 0) w = h / 2;
        const int cx = tx + VisibleWidth(firstVisible, cursor);
        const bool overwrite = (options & ioOverwrite) != 0;
        // A full-height box marks overwrite mode and a lower half box insert mode. It is filled
        // before the text is drawn, so the character stays readable on it.
        FillPixels(cx, overwrite ? top : top + h / 2, cx + w - 1, top + h - 1, UIColor(13));
    }
    // The visible characters, as many as fit.
    std::string shown;
    for (int i = firstVisible; i < len; ++i) {
        shown += char(DisplayChar(static_cast<unsigned char>(buffer[i])));
        if (theScreen->TextWidth(shown.c_str()) > room) {
            shown.pop_back();
            break;
        }
    }
    int ink = 15;
    if (!ActiveEnabled())
        ink = 17;
    else if (!Focused())
        ink = 16;
    SetUIPen(ink);
    theScreen->SetTextAlign(kAlignLeft, kAlignTop);
    theScreen->DrawText(tx, top, shown.c_str());
}

void TInputLine::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    if (!Focused() || !buffer || !ActiveEnabled()) return;
    if (!(ev.keyKind & (kKeyPressed | kKeyRepeat))) return;
    if (ev.keyMods & (KMOD_CTRL | KMOD_ALT)) return;
    int len = Length();
    if (cursor > len) cursor = len;
    const int c = FilterChar(ev.keyChar);
    if (c != 0) {
        if ((options & ioOverwrite) && cursor < len) {
            // Overwriting is a removal followed by an insertion, so it works in a full text too:
            // with maxLength 3 and the cursor on the b of "abc", typing x gives "ac" and then
            // "axc".
            std::memmove(buffer + cursor, buffer + cursor + 1, size_t(len - cursor));
            --len;
        }
        // When the text is full the character is dropped, but its key is still cleared so that no
        // other view acts on it.
        if (len < maxLength) {
            // The extra byte in the count carries the closing zero along.
            std::memmove(buffer + cursor + 1, buffer + cursor, size_t(len - cursor + 1));
            buffer[cursor++] = char(c);
        }
        ClearKey(ev);
        Draw();
        return;
    }
    switch (ev.keyChar) {
    case SDLK_RIGHT:
        if (cursor < len) ++cursor;
        break;
    case SDLK_LEFT:
        if (cursor > 0) --cursor;
        break;
    case SDLK_HOME:
        cursor = 0;
        break;
    case SDLK_END:
        cursor = len;
        break;
    case SDLK_BACKSPACE:
        if (cursor > 0) {
            std::memmove(buffer + cursor - 1, buffer + cursor, size_t(len - cursor + 1));
            --cursor;
        }
        break;
    case SDLK_DELETE:
        if (cursor < len) std::memmove(buffer + cursor, buffer + cursor + 1, size_t(len - cursor));
        break;
    case SDLK_INSERT:
        options ^= ioOverwrite;
        break;
    case 13:
        ClearKey(ev);
        // The key is cleared before this call because Press may move the focus, and the newly
        // focused view should not receive the same Return.
        Press();
        Draw();
        return;
    default:
        return; // not ours: other views may use it
    }
    ClearKey(ev);
    Draw();
}
