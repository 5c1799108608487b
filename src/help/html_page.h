// The page of the help viewer: a small subset of HTML (or plain text) read into a list of
// positioned text runs. Reading and laying out need only the fonts' measures, which a
// THTMLMetrics gives, so the page can be read without a screen (tests, the fuzzer).
#pragma once
#include <SDL.h>

#include "base/dstring.h"

class TFont;

// Run flags.
enum : Uint32 {
    rfLineEnd = 0x01,
    rfInUnorderedList = 0x04,
    rfInOrderedList = 0x08,
    rfItemStart = 0x10,
    rfWrapped = 0x20,
    rfSpaceAbove = 0x40,
    rfSpaceBelow = 0x80,
    // The run follows the previous one without a blank in the page ("<b>word</b>,"), so
    // none is put between them.
    rfJoined = 0x100,
};

// Run and paragraph alignment.
enum { kRunLeft = 0, kRunCenter = 1, kRunRight = 2, kRunJustify = 3 };

// One run of text in one font and colour, placed inside the text area (before scrolling).
class dHTMLstring : public dstring {
  public:
    explicit dHTMLstring(const char* text) : dstring(text) {}
    // The text, "" when none.
    const char* Chars() const { return Text() ? Text() : ""; }
    int x = 0, y = 0;
    int width = 0, height = 0; // text width in the run's font; the font's line skip
    int alignment = kRunLeft;  // of the line that starts with this run
    TFont* font = nullptr;     // may be none: the run then measures 0 and is not drawn
    Uint32 colour = 0;         // colour number (1..31 standard colours, else a pixel value)
    Uint32 flags = 0;
    int indent = 0;     // left indentation in pixels (lists)
    int listNumber = 0; // 0 a bullet item, n >= 1 item number n
};

// Fonts and colours as the page needs them.
class THTMLMetrics {
  public:
    virtual ~THTMLMetrics() = default;
    // The font of a face at a size in points. face is "" (the default font) or a checked
    // name of letters, digits, '_' and '-'.
    virtual TFont* GetFont(const char* face, int size) = 0;
    virtual int Width(TFont* font, const char* text) = 0;
    virtual int Height(TFont* font) = 0;
    // The screen's pixel value of a colour.
    virtual Uint32 MapRGB(int r, int g, int b) = 0;
};

// Lengths of the layout, in screen pixels.
struct THTMLLayout {
    int areaWidth = 0;
    int margin = 10;     // inside the text area on the left, right and top
    int listIndent = 30; // added per list level
};

// Font sizes a page may ask for; others are clamped into this range.
constexpr int kMinPageFontSize = 6;
constexpr int kMaxPageFontSize = 72;
// The longest face name a page may give; the default face stands for any other name. The
// file name adds at most two letters of style ("bd", "i", "bi").
constexpr int kMaxFaceName = 32;
constexpr int kMaxFaceFileName = kMaxFaceName + 2;
constexpr const char* kDefaultFace = "arial";

// The face name a page asked for, as it may be used in a file name: letters, digits, '_' and
// '-' only, at most maxLength characters. Any other name gives the default face; an
// empty name stays empty (the program's default font).
const char* CheckedFaceName(const char* name, int maxLength = kMaxFaceFileName);
int ClampFontSize(int size);

class THTMLPage {
  public:
    // The runs (dHTMLstring) in reading order, owned.
    TStringList runs;
    bool hasPageColour = false;
    Uint32 pageColour = 0; // set by the body tag's bgcolor
    int height = 0;        // of the laid-out page, margins included

    // Appends the runs of HTML lines (the lines are left as they are).
    void ParseHTML(const TStringList& lines, THTMLMetrics& metrics, const THTMLLayout& layout);
    // Places the runs in lines of the area's width, wrapping and justifying; sets height.
    void LayoutRuns(THTMLMetrics& metrics, const THTMLLayout& layout);
    // One run per piece of each line, wrapped in the font; sets height.
    void LayoutPlainText(const TStringList& lines, TFont* font, THTMLMetrics& metrics,
                         const THTMLLayout& layout);
    dHTMLstring* First() const { return static_cast<dHTMLstring*>(runs.first); }
    static dHTMLstring* Next(const dHTMLstring* r) { return static_cast<dHTMLstring*>(r->next); }
};
