#include "activities/game/balloon.h"

#include <algorithm>
#include <cstring>

#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

constexpr int kBalloonFill = 15;
constexpr int kBalloonInk = 0;
constexpr int kBalloonHighlight = 21;

// The text as shown: upper case a to z, "~" left out (each one switches the colour of what
// follows), "_" as a blank that is no place to break.
struct TBalloonText {
    std::string shown;
    std::vector<bool> highlighted; // per character of shown
    std::vector<bool> breakable;   // per character of shown: a blank where a line may end
};

TBalloonText Prepare(const char* text) {
    TBalloonText t;
    bool high = false;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c == '~') {
            high = !high;
            continue;
        }
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        t.breakable.push_back(c == ' ');
        if (c == '_') c = ' ';
        t.shown.push_back(c);
        t.highlighted.push_back(high);
    }
    return t;
}

// A line: characters [begin, end) of the shown text.
struct TSpan {
    size_t begin, end;
};

int Width(const TFont* font, const TBalloonText& t, size_t begin, size_t end) {
    return TextWidth(font, t.shown.substr(begin, end - begin).c_str());
}

// How many lines the text needs when each line is filled as far as it fits.
int CountLines(const TFont* font, const TBalloonText& t, int usable) {
    const size_t n = t.shown.size();
    int lines = 0;
    size_t start = 0;
    while (start < n) {
        size_t cut = n;
        while (Width(font, t, start, cut) > usable) {
            size_t p = cut;
            while (p > start + 1 && !t.breakable[p - 1])
                --p;
            if (p <= start + 1) break; // one word wider than the box
            cut = p - 1;
        }
        if (cut < n && !t.breakable[cut]) {
            // A word wider than the box stays whole on a line of its own.
            while (cut < n && !t.breakable[cut])
                ++cut;
        }
        ++lines;
        start = cut < n ? cut + 1 : n;
    }
    return std::max(lines, 1);
}

// Cuts the text into about `lines` lines of equal length at the blanks nearest to the ideal
// points.
std::vector<TSpan> CutEvenly(const TBalloonText& t, int lines) {
    const size_t n = t.shown.size();
    std::vector<TSpan> spans;
    size_t start = 0;
    for (int i = 1; i < lines; ++i) {
        const size_t ideal = start + (n - start) / size_t(lines + 1 - i);
        size_t cut = n;
        for (size_t d = 0; ideal + d < n || ideal >= start + d; ++d) {
            if (ideal + d < n && t.breakable[ideal + d]) {
                cut = ideal + d;
                break;
            }
            if (d > 0 && ideal >= start + d && ideal - d > start && t.breakable[ideal - d]) {
                cut = ideal - d;
                break;
            }
        }
        if (cut >= n) break; // no blank left: the rest is the last line
        spans.push_back({start, cut});
        start = cut + 1;
    }
    spans.push_back({start, n});
    return spans;
}

std::vector<TSpan> Layout(const TFont* font, const TBalloonText& t, int usable) {
    const int lines = CountLines(font, t, usable);
    if (lines <= 1) return {{0, t.shown.size()}};
    return CutEvenly(t, lines);
}

// One line in its colours, starting at x, vertically centred on y.
void DrawLine(TScreen* s, const TBalloonText& t, TSpan line, int x, int y) {
    size_t i = line.begin;
    while (i < line.end) {
        size_t j = i;
        while (j < line.end && t.highlighted[j] == t.highlighted[i])
            ++j;
        const std::string run = t.shown.substr(i, j - i);
        s->SetPen(t.highlighted[i] ? kBalloonHighlight : kBalloonInk);
        s->DrawText(x, y, run.c_str());
        x += s->TextWidth(run.c_str());
        i = j;
    }
}

// The share of the way to the tip reached after k of `length` steps: the steps grow by the
// weights 10, 11, 12, ..., so the sides bend towards the tip.
double Bend(int k, int length) {
    if (length <= 0) return 1.0;
    const double total = length * 10.0 + length * (length - 1) / 2.0;
    const double done = k * 10.0 + k * (k - 1) / 2.0;
    return done / total;
}

// The tail from a base (a..b along the edge at `edge`) to the tip, one row or column at a
// time: the fill between the two sides, the sides in ink. `across` is the tip's coordinate
// along the edge, `to` its distance coordinate; `vertical` means the rows run in y.
void DrawTail(TScreen* s, bool vertical, int edge, int a, int b, int to, int across) {
    const int length = std::abs(to - edge);
    const int step = to >= edge ? 1 : -1;
    const Uint32 fill = s->MapColor(kBalloonFill), ink = s->MapColor(kBalloonInk);
    for (int k = 0; k <= length; ++k) {
        const double f = Bend(k, length);
        const int lo = int(a + (across - a) * f + 0.5);
        const int hi = int(b + (across - b) * f + 0.5);
        const int at = edge + k * step;
        const int p = std::min(lo, hi), q = std::max(lo, hi);
        for (int v = p; v <= q; ++v) {
            const Uint32 colour = (v == p || v == q) ? ink : fill;
            if (vertical)
                s->PutPixel(v, at, colour);
            else
                s->PutPixel(at, v, colour);
        }
    }
    if (vertical)
        s->AddDirty(std::min(a, across), std::min(edge, to), std::max(b, across),
                    std::max(edge, to));
    else
        s->AddDirty(std::min(edge, to), std::min(a, across), std::max(edge, to),
                    std::max(b, across));
}

} // namespace

std::vector<std::string> BalloonLines(const TFont* font, const char* text, int boxWidth,
                                      int screenWidth) {
    std::vector<std::string> out;
    if (!text || !*text) return out;
    const TBalloonText t = Prepare(text);
    const int usable = boxWidth - 2 * (screenWidth / 32);
    for (const TSpan& line : Layout(font, t, usable))
        out.push_back(t.shown.substr(line.begin, line.end - line.begin));
    return out;
}

void DrawBalloon(int tipX, int tipY, int x1, int y1, int x2, int y2, const char* text, int style) {
    TScreen* s = theScreen;
    if (!s || !text || !*text) return;
    const TBalloonText t = Prepare(text);
    const int margin = s->width / 32;
    const std::vector<TSpan> lines = Layout(s->font, t, (x2 - x1) - 2 * margin);
    const int n = int(lines.size());

    const int h = s->LineSkip();
    const int boxHeight = h * (n + 1) + (n + 3) * (s->height / 48);
    const int top = (y1 + y2) / 2 - boxHeight / 2, bottom = top + boxHeight;
    int r = boxHeight / 2;
    if (style & kBalloonSmallRadius)
        r = std::min(boxHeight / 3, s->width / 16);
    else if (style & kBalloonTinyRadius)
        r = s->width / 32;
    int widest = 0;
    for (const TSpan& line : lines)
        widest = std::max(widest, Width(s->font, t, line.begin, line.end));
    const int boxWidth = widest + 2 * r;
    const int left = (x1 + x2) / 2 - boxWidth / 2, right = left + boxWidth;

    s->SetPen(kBalloonFill);
    s->FillRoundRect(left, top, right, bottom, r);
    s->SetPen(kBalloonInk);
    s->RoundRect(left, top, right, bottom, r);

    if (style & kBalloonTailLeft) {
        const int mid = (top + bottom) / 2;
        if (tipX < left) DrawTail(s, false, left, mid - margin / 2, mid + margin / 2, tipX, tipY);
    } else if (tipY > bottom) {
        const int centre = (left + right) / 2;
        const int third = (centre - (left + r)) / 3;
        const int base =
            (style & kBalloonTailRight) ? right - r - third - margin : left + r + third;
        DrawTail(s, true, bottom, base, base + margin, tipY, tipX);
    }

    const int lineStep = boxHeight / (n + 1);
    const Uint8 oldH = s->textAlignH, oldV = s->textAlignV;
    s->SetTextAlign(kAlignLeft, kAlignMiddle);
    for (int i = 0; i < n; ++i) {
        const int w = Width(s->font, t, lines[i].begin, lines[i].end);
        DrawLine(s, t, lines[i], (left + right) / 2 - w / 2, top + (i + 1) * lineStep);
    }
    s->SetTextAlign(oldH, oldV);
}
