// Placing the runs of a page: lines as wide as the text area, wrapped at blanks, aligned or
// justified, lists indented.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "help/html_page.h"

namespace {

int Blank(THTMLMetrics& m, TFont* font) {
    return m.Width(font, " ");
}

// The room before a run of a line: one blank in its font, none for the line's first run and
// for a run joined to the previous one.
int Gap(THTMLMetrics& m, const dHTMLstring* r, const dHTMLstring* start) {
    return r == start || (r->flags & rfJoined) ? 0 : Blank(m, r->font);
}

int PrefixWidth(THTMLMetrics& m, TFont* font, const std::string& text, size_t n) {
    return m.Width(font, text.substr(0, n).c_str());
}

// The largest candidate length (candidates ascending) whose prefix is at most room wide;
// -1 when none fits. Wider prefixes never measure less, so halving finds it.
int LongestFitting(THTMLMetrics& m, TFont* font, const std::string& text,
                   const std::vector<size_t>& candidates, int room) {
    int lo = 0, hi = int(candidates.size()) - 1, best = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (PrefixWidth(m, font, text, candidates[size_t(mid)]) <= room) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best < 0 ? -1 : int(candidates[size_t(best)]);
}

// The longest prefix (at least one character) that fits into room.
size_t FittingCharacters(THTMLMetrics& m, TFont* font, const std::string& text, int room) {
    std::vector<size_t> all;
    for (size_t n = 1; n < text.size(); ++n)
        all.push_back(n);
    const int n = LongestFitting(m, font, text, all, room);
    return n < 1 ? 1 : size_t(n);
}

// A new run after r with r's style and the given text; r keeps the text before the cut.
dHTMLstring* SplitRun(THTMLPage& page, THTMLMetrics& m, dHTMLstring* r, size_t keep, size_t skip) {
    const std::string text = r->Chars();
    const Uint32 oldFlags = r->flags;
    auto* rest = new dHTMLstring(text.substr(keep + skip).c_str());
    r->SetText(text.substr(0, keep).c_str());
    r->width = m.Width(r->font, r->Chars());
    r->flags = (oldFlags & ~(rfLineEnd | rfSpaceBelow)) | rfWrapped;
    rest->font = r->font;
    rest->colour = r->colour;
    rest->height = r->height;
    rest->alignment = r->alignment;
    rest->indent = r->indent;
    rest->listNumber = r->listNumber;
    rest->flags = oldFlags & ~(rfItemStart | rfSpaceAbove | rfJoined);
    rest->width = m.Width(rest->font, rest->Chars());
    page.runs.InsertAfter(r, rest);
    return rest;
}

// Replaces the runs first..last of a justified line by one run per word, spread over avail.
void Justify(THTMLPage& page, THTMLMetrics& m, dHTMLstring* first, dHTMLstring* last, int xStart,
             int avail) {
    std::vector<dHTMLstring*> words;
    for (dHTMLstring* r = first;; r = THTMLPage::Next(r)) {
        const bool end = r == last;
        for (;;) {
            r->x = xStart;
            const char* text = r->Chars();
            const char* blank = strchr(text, ' ');
            if (!blank) break;
            const size_t keep = size_t(blank - text);
            const Uint32 flags = r->flags;
            dHTMLstring* rest = SplitRun(page, m, r, keep, 1);
            // Splitting a line into words is no wrap: each word keeps its run's flags.
            r->flags = flags & ~(rfLineEnd | rfSpaceBelow | rfWrapped);
            if (keep > 0) words.push_back(r);
            r = rest;
        }
        if (*r->Chars()) words.push_back(r);
        if (end) break;
    }
    if (words.empty()) return;
    int total = 0;
    for (dHTMLstring* w : words)
        total += w->width;
    const int n = int(words.size());
    int before = 0;
    for (int k = 0; k < n; ++k) {
        words[size_t(k)]->x =
            n > 1 ? xStart + before + int((long long)k * (avail - total) / (n - 1)) : xStart;
        before += words[size_t(k)]->width;
    }
}

} // namespace

void THTMLPage::LayoutRuns(THTMLMetrics& m, const THTMLLayout& layout) {
    const int areaWidth = layout.areaWidth;
    int y = layout.margin;
    bool firstLine = true;
    for (dHTMLstring* start = First(); start;) {
        // 1. Take runs into the line until one ends it, the page ends or the line is full.
        int lineWidth = 0, avail = 1;
        dHTMLstring* last = start;
        for (dHTMLstring* r = start; r; r = Next(r)) {
            lineWidth += r->width + Gap(m, r, start);
            avail = std::max(1, areaWidth - 2 * layout.margin - r->indent);
            last = r;
            if ((r->flags & rfLineEnd) || !r->next || lineWidth >= avail) break;
        }
        // 2. Too wide: cut the last run at the last blank that lets the line fit.
        if (lineWidth > avail) {
            const std::string text = last->Chars();
            const int before = lineWidth - last->width; // the line up to this run's text
            std::vector<size_t> blanks;
            for (size_t i = 1; i < text.size(); ++i)
                if (text[i] == ' ') blanks.push_back(i);
            const int cut = LongestFitting(m, last->font, text, blanks, avail - before);
            if (cut > 0) {
                SplitRun(*this, m, last, size_t(cut), 1);
            } else if (last != start) {
                last = static_cast<dHTMLstring*>(last->prev); // the whole run starts the next line
            } else if (text.size() > 1) {
                // Not even the first word fits: it is cut between characters.
                SplitRun(*this, m, last, FittingCharacters(m, last->font, text, avail), 0);
            }
        }
        // The line as it stands now.
        lineWidth = 0;
        int lineHeight = 0;
        for (dHTMLstring* r = start;; r = Next(r)) {
            lineWidth += r->width + Gap(m, r, start);
            lineHeight = std::max(lineHeight, r->height);
            if (r == last) break;
        }
        avail = std::max(1, areaWidth - 2 * layout.margin - start->indent);
        // 3. Where the line starts.
        int x;
        if (start->alignment == kRunCenter)
            x = (areaWidth - lineWidth) / 2;
        else if (start->alignment == kRunRight)
            x = areaWidth - layout.margin - lineWidth;
        else
            x = layout.margin + start->indent;
        // 4. Space above a heading, then the line's bottom.
        if (!firstLine && (start->flags & rfSpaceAbove)) y += lineHeight / 2;
        y += lineHeight;
        // 5., 6. The runs' x.
        dHTMLstring* after = Next(last);
        if (start->alignment == kRunJustify && (last->flags & rfWrapped)) {
            Justify(*this, m, start, last, x, avail);
            last = after ? static_cast<dHTMLstring*>(after->prev)
                         : static_cast<dHTMLstring*>(runs.last);
        } else {
            for (dHTMLstring* r = start;; r = Next(r)) {
                x += Gap(m, r, start);
                r->x = x;
                x += r->width;
                if (r == last) break;
            }
        }
        // 7. The runs' y; space below a heading that does not end the page.
        bool spaceBelow = false;
        for (dHTMLstring* r = start;; r = Next(r)) {
            r->y = y - r->height;
            if (r->flags & rfSpaceBelow) spaceBelow = true;
            if (r == last) break;
        }
        if (spaceBelow && after) y += lineHeight / 2;
        firstLine = false;
        start = after;
    }
    height = y + layout.margin;
}

void THTMLPage::LayoutPlainText(const TStringList& lines, TFont* font, THTMLMetrics& m,
                                const THTMLLayout& layout) {
    const int lineHeight = m.Height(font);
    const int avail = std::max(1, layout.areaWidth - 2 * layout.margin);
    int y = layout.margin;
    auto add = [&](const std::string& text) {
        auto* run = new dHTMLstring(text.c_str());
        run->font = font;
        run->width = m.Width(font, run->Chars());
        run->height = lineHeight;
        run->x = layout.margin;
        run->y = y;
        run->flags = rfLineEnd;
        runs.Append(run);
        y += lineHeight;
    };
    for (TElement* e = lines.first; e; e = e->next) {
        const char* t = static_cast<dstring*>(e)->Text();
        std::string text = t ? t : "";
        while (m.Width(font, text.c_str()) > avail && text.size() > 1) {
            // Cut after the last blank (dropped) or hyphen (kept) that lets the piece fit.
            std::vector<size_t> cuts; // lengths of the piece before each cut point
            for (size_t i = 1; i < text.size(); ++i) {
                if (text[i] == ' ') cuts.push_back(i);
                if (text[i - 1] == '-') cuts.push_back(i);
            }
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            const int cut = LongestFitting(m, font, text, cuts, avail);
            size_t keep, skip = 0;
            if (cut > 0) {
                keep = size_t(cut);
                skip = text[keep] == ' ' ? 1 : 0;
            } else {
                keep = FittingCharacters(m, font, text, avail);
            }
            add(text.substr(0, keep));
            text.erase(0, keep + skip);
        }
        add(text);
    }
    height = y + layout.margin;
}
