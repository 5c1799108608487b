// THTMLViewer: a help page, report or other reading text in a scrollable view. The page is
// read once when the viewer is made; it is drawn in the TrueType faces of the "fonts" folder
// and scrolled with the viewer's scroll bar or Page Up and Page Down.
#pragma once
#include <string>

#include "gui/group.h"
#include "gui/scrollbar.h"
#include "help/html_page.h"

// Viewer option: the file is plain text, shown line by line in the default font.
enum : Uint32 { plainTextOption = 0x20000 };

// A TrueType face opened for the page, kept for the viewer's life (also when it failed).
class THTMLFont : public TElement {
  public:
    THTMLFont(const char* name, int size, TFont* font);
    ~THTMLFont() override;
    std::string name;
    int size;
    TFont* font; // null when the file could not be opened
};

class THTMLViewer;

// The viewer's scroll bar: moving it redraws the page.
class THTMLScrollBar : public TScrollBar {
  public:
    THTMLScrollBar(int x1, int y1, int x2, int y2, THTMLViewer* viewer, int* value);
    void Changed() override;
    THTMLViewer* viewer;
};

class THTMLViewer : public TGroup, public THTMLMetrics {
  public:
    // Reads fileName (plain text with plainTextOption, else HTML); an empty or unreadable
    // file gives an empty page.
    THTMLViewer(int x1, int y1, int x2, int y2, const char* fileName, Uint32 options);
    ~THTMLViewer() override = default;

    void DrawBackground() override;
    void DrawFrame() override;
    void HandleEvent(TEvent& ev) override;

    void LoadDocument(const char* fileName);
    // Reads HTML lines of the caller's (who keeps them) and lays the page out.
    void ParseHTML(const TStringList& lines);
    void LayoutRuns();
    void LayoutPlainText(const TStringList& lines);

    // The viewer's fonts: "" is the default font; others come from the fonts folder.
    TFont* GetFont(const char* name, int size) override;
    int Width(TFont* font, const char* text) override;
    int Height(TFont* font) override;
    Uint32 MapRGB(int r, int g, int b) override;

    // Paints the text area: page colour, bullets, numbers and the visible runs.
    void DrawPage();
    // Scrolls to offset (clamped), redrawing the page when it moved.
    void ScrollTo(int offset);
    int MaxScroll() const { return scrollBar->maximum; }

    TStringList& runs() { return page.runs; }

    THTMLPage page;
    TList fontCache; // THTMLFont
    TRect textArea;
    THTMLScrollBar* scrollBar = nullptr;
    Uint32 pageColour;
    int scrollOffset = 0;
    int areaWidth = 0, areaHeight = 0;
    int margin;

  private:
    THTMLLayout Layout() const;
    void SetScrollRange();
};
