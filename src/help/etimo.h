// TEtimoDialog: the further explanation of a lesson chapter, where the figure's name comes
// from. Its page is made of consecutive texts of the string table, read as HTML lines.
#pragma once
#include "data/content_id.h"
#include "gui/dialog.h"

class THTMLViewer;

// Texts one page may hold; the text after them always ends the page.
constexpr int kEtimoPageTexts = 9;

class TEtimoDialog : public TDialog {
  public:
    // The page is the texts from first on, up to the first empty one (at most
    // kEtimoPageTexts).
    TEtimoDialog(int x1, int y1, int x2, int y2, TextId first);
    ~TEtimoDialog() override = default;
    THTMLViewer* viewer = nullptr;
};

// The first text of the etymology page of a lesson chapter (0 to 16).
TextId EtimoPage(int chapter);
