/*
 * Shows a help page or plain text in a scrolling area beside a scroll bar. Loading runs once from
 * the constructor: the lines are read, turned into runs and laid out, and the scroll range is then
 * set from the page height. While that happens the viewer serves as the page's source of fonts,
 * text sizes and pixel colours. The scroll bar writes to scrollOffset, which DrawPage subtracts
 * from the run positions. Runs only borrow their fonts, which stay open in fontCache.
 */
#include "help/html_viewer.h"

#include <cstdio>
#include <string>

#include "base/strfuncs.h"
#include "core/app.h"
#include "core/event.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "help/page_text.h"

namespace {

// Faces a single page may open; further ones are shown in the default font.
constexpr int kMaxFonts = 32;

} // namespace

THTMLFont::THTMLFont(const char* n, int s, TFont* f) : name(n), size(s), font(f) {}

THTMLFont::~THTMLFont() {
    if (font) FreeFont(font);
}

THTMLScrollBar::THTMLScrollBar(int ax1, int ay1, int ax2, int ay2, THTMLViewer* v, int* value)
    : TScrollBar(ax1, ay1, ax2, ay2, 0, value, 0, 0, 10, 0), viewer(v) {}

void THTMLScrollBar::Changed() {
    viewer->DrawPage();
}

THTMLViewer::THTMLViewer(int ax1, int ay1, int ax2, int ay2, const char* fileName, Uint32 opts)
    : TGroup(ax1, ay1, ax2, ay2, opts), pageColour(UIColor(3)), margin(Scale(10)) {
    const int f = bevelWidth;
    // The strip for the scroll bar grows with the screen: at a width of 1920 it is 4 + 40 = 44
    // pixels.
    const int strip = 4 + ScreenWidth() / 48;
    textArea = TRect(x1 + 1 + f, y1 + 1 + f, x2 - strip - 1 - f, y2 - 1 - f);
    areaWidth = textArea.Width();
    areaHeight = textArea.Height();
    scrollBar = new THTMLScrollBar(x2 - strip + 1, y1, x2, y2, this, &scrollOffset);
    Insert(scrollBar);
    LockDraw(); // nothing is drawn before the viewer's dialog is
    SetCurrent(scrollBar);
    UnlockDraw();
    // Loading comes last because Layout reads areaWidth and margin, and SetScrollRange needs
    // scrollBar to exist.
    LoadDocument(fileName);
}

THTMLLayout THTMLViewer::Layout() const {
    THTMLLayout l;
    l.areaWidth = areaWidth;
    l.margin = margin;
    l.listIndent = Scale(30);
    return l;
}

void THTMLViewer::LoadDocument(const char* fileName) {
    TStringList lines;
    if (!fileName || !*fileName || !LoadPageLines(fileName, lines)) return;
    if (options & plainTextOption) {
        LayoutPlainText(lines);
    } else {
        ParseHTML(lines);
        LayoutRuns();
    }
}

void THTMLViewer::ParseHTML(const TStringList& lines) {
    page.ParseHTML(lines, *this, Layout());
    // A page without a body colour keeps the colour set in the constructor.
    if (page.hasPageColour) pageColour = page.pageColour;
}

void THTMLViewer::LayoutRuns() {
    page.LayoutRuns(*this, Layout());
    SetScrollRange();
}

void THTMLViewer::LayoutPlainText(const TStringList& lines) {
    page.LayoutPlainText(lines, GetFont("", 0), *this, Layout());
    SetScrollRange();
}

void THTMLViewer::SetScrollRange() {
    // A page 900 high in an area of 400 scrolls from 0 to 500, which puts its last line at the
    // bottom edge. A page that fits gets the range 0 to 0.
    if (page.height > areaHeight)
        scrollBar->SetRange(0, page.height - areaHeight, 10, areaHeight);
    else
        scrollBar->SetRange(0, 0, 10, areaHeight);
}

TFont* THTMLViewer::GetFont(const char* name, int size) {
    name = CheckedFaceName(name);
    if (!*name) return theDefaultFont;
    // Clamping before the search lets sizes beyond the limit share one cache entry.
    size = ClampFontSize(size);
    for (TElement* e = fontCache.first; e; e = e->next) {
        auto* f = static_cast<THTMLFont*>(e);
        if (f->size == size && StrICmp(f->name.c_str(), name) == 0) return f->font;
    }
    // The limit is tested after the search, so faces already open are still found when the cache
    // is full.
    if (fontCache.count >= kMaxFonts) return theDefaultFont;
    char path[64];
    snprintf(path, sizeof path, "%s%c%s%s", "fonts", '/', name, ".ttf");
    // A face that fails to open is cached with a null font, so its file is not tried again for
    // each run.
    auto* entry = new THTMLFont(name, size, OpenFontFile(path, Scale(size)));
    fontCache.Append(entry);
    return entry->font;
}

int THTMLViewer::Width(TFont* font, const char* text) {
    return ::TextWidth(font, text);
}

int THTMLViewer::Height(TFont* font) {
    return font ? ::LineSkip(font) : 0;
}

Uint32 THTMLViewer::MapRGB(int r, int g, int b) {
    if (!theScreen) return 0;
    // Colours are made in the screen surface's own pixel format, so DrawPage can use them without
    // converting.
    return SDL_MapRGB(theScreen->surface->format, Uint8(r), Uint8(g), Uint8(b));
}

void THTMLViewer::DrawBackground() {
    TGroup::DrawBackground();
    DrawPage();
}

void THTMLViewer::DrawPage() {
    if (DrawLocked() || !(state & vsVisible) || !theScreen) return;
    TScreen* s = theScreen;
    TFont* oldFont = s->font;
    const Uint8 oldH = s->textAlignH, oldV = s->textAlignV;
    s->SetClip(textArea.x1, textArea.y1, textArea.x2, textArea.y2);
    s->FillRectDirty(textArea.x1, textArea.y1, textArea.x2, textArea.y2, pageColour);
    s->SetTextAlign(kAlignLeft, kAlignTop);
    for (dHTMLstring* r = page.First(); r; r = THTMLPage::Next(r)) {
        if (!r->font) continue;
        const int X = textArea.x1 + r->x;
        const int Y = textArea.y1 + r->y - scrollOffset;
        // Runs wholly outside the view are skipped. With offset 100 and height 400, a run from 80
        // to 96 is left out, while one from 90 to 106 is drawn and cut by the clip.
        if (r->y + r->height < scrollOffset || r->y >= scrollOffset + areaHeight) continue;
        s->SetFont(r->font);
        s->SetPen(r->colour);
        if (r->flags & rfItemStart) {
            // Number 0 means an unordered list and gets a bullet; otherwise the item's number is
            // drawn. Both stand to the left of the text, within the Scale(30) indent of a list.
            if (r->listNumber == 0) {
                s->FillEllipse(X - Scale(15), Y + 2 * r->height / 3, 2, 2);
            } else {
                char number[16];
                snprintf(number, sizeof number, "%d.", r->listNumber);
                s->DrawText(X - Scale(25), Y, number);
            }
        }
        s->DrawText(X, Y, r->Chars());
    }
    s->ResetClip();
    s->SetFont(oldFont);
    s->SetTextAlign(oldH, oldV);
}

void THTMLViewer::DrawFrame() {
    theScreen->Rect(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
}

void THTMLViewer::ScrollTo(int offset) {
    scrollBar->SetValue(offset);
}

void THTMLViewer::HandleEvent(TEvent& ev) {
    TGroup::HandleEvent(ev);
    // The mouse wheel over the page scrolls it three steps.
    if (ev.sdl.type == SDL_MOUSEBUTTONDOWN && (state & vsActive) &&
        (ev.sdl.button.button == SDL_BUTTON_WHEELUP ||
         ev.sdl.button.button == SDL_BUTTON_WHEELDOWN) &&
        PointInRect(ev.pointerX, ev.pointerY, Bounds())) {
        const int steps = ev.sdl.button.button == SDL_BUTTON_WHEELUP ? -3 : 3;
        ScrollTo(scrollOffset + steps * scrollBar->step);
        return;
    }
    if (!Focused() || !(ev.keyKind & (kKeyPressed | kKeyRepeat))) return;
    if (ev.keyChar != SDLK_PAGEUP && ev.keyChar != SDLK_PAGEDOWN) return;
    // A page step is the full area height, so no line of the old view is kept on purpose.
    ScrollTo(scrollOffset + (ev.keyChar == SDLK_PAGEUP ? -areaHeight : areaHeight));
    ClearKey(ev);
}
