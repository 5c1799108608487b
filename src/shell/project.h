// The title screen: the program's name in the title font, the title picture, the maker's
// emblem, three lines of text, a help button and the start button that leads to the main
// menu.
#pragma once

#include "shell/menu.h"

class TFont;

class TProjectDialog : public TMenu {
  public:
    explicit TProjectDialog(const TRect& frame);
    // Gives the title font back (a raster font's bytes return to the resource pack).
    ~TProjectDialog() override;

    // The dialog's face, then the title with a one-pixel relief.
    void DrawBackground() override;
    void HandleEvent(TEvent& ev) override;

    bool quitAnswer = false;
    TFont* titleFont = nullptr;
};

class TProjectContext : public TDidaMenuContext {
  public:
    TProjectContext() = default;
    // A title screen that first shows a message (two lines, kept by the caller).
    TProjectContext(const char* noticeLine1, const char* noticeLine2)
        : notice1_(noticeLine1), notice2_(noticeLine2) {}
    void Enter() override;
    // Start (command 14) replaces the title screen by the main menu.
    void HandleEvent(TEvent& ev) override;

  private:
    const char* notice1_ = nullptr;
    const char* notice2_ = nullptr;
};

// The title font: fonts/title.ttf, else the raster font 5:1 of the resource pack; null
// when neither can be had.
TFont* OpenTitleFont();
// Gives a font from OpenTitleFont back.
void ReleaseTitleFont(TFont* font);
