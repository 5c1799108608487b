// Buttons: views that post their command when pressed by mouse, Enter, hotkey or switch.
#pragma once

#include <SDL.h>

#include <string>

#include "gui/view.h"

class TJoinFile;

// Button options.
enum : Uint32 {
    boCentered = 0x1,      // text buttons: caption centred
    boAutoRepeat = 0x400,  // presses again on every auto-repeat tick while held
    boNoBevel = 0x4000,    // image buttons: no bevel, never greyed
    boNoColorKey = 0x8000, // images: no colour key
    boNoDither = 0x10000,  // image buttons: not greyed out when inactive or disabled
};

class TButton : public TView {
  public:
    TButton(int x1, int y1, int x2, int y2, int hotkey, int command, Uint32 options);

    void Press() override;
    void HandleEvent(TEvent& ev) override;

    int hotkey;
    int command;

  private:
    bool mouseDownHere_ = false; // the left press that is still held started on this button
};

class TTextButton : public TButton {
  public:
    // hotkey −1 takes the hotkey from the caption.
    TTextButton(int x1, int y1, int x2, int y2, const char* caption, int hotkey, int command,
                Uint32 options);

    void DrawBackground() override;
    void DrawFrame() override;

    std::string caption;
};

// A text button without focus frame.
class TDoneButton : public TTextButton {
  public:
    using TTextButton::TTextButton;
    void DrawFrame() override {}
};

class TImageButton : public TButton {
  public:
    // The picture (bookmark, index) of the pack (the main pack when null), owned.
    TImageButton(int x1, int y1, int x2, int y2, TJoinFile* pack, int bookmark, int index,
                 int hotkey, int command, Uint32 options);
    // A caller's picture, not owned.
    TImageButton(int x1, int y1, int x2, int y2, SDL_Surface* image, int hotkey, int command,
                 Uint32 options);
    ~TImageButton() override;

    void DrawBackground() override;
    void DrawFrame() override;

    bool ownsImage = false;
    SDL_Surface* image = nullptr;
};

class TImage4Button : public TImageButton {
  public:
    // Pack pictures by index; an index below 0 leaves that picture out.
    TImage4Button(int x1, int y1, int x2, int y2, TJoinFile* pack, int bookmark, int normal,
                  int pressed, int focused, int disabled, int hotkey, int command, Uint32 options);
    // A caller's pictures (null leaves one out), not owned.
    TImage4Button(int x1, int y1, int x2, int y2, SDL_Surface* normal, SDL_Surface* pressed,
                  SDL_Surface* focused, SDL_Surface* disabled, int hotkey, int command,
                  Uint32 options);
    ~TImage4Button() override;

    void DrawBackground() override;
    void DrawFrame() override {}

    bool ownsImages = false;
    SDL_Surface* disabledImage = nullptr;
    SDL_Surface* focusedImage = nullptr;
    SDL_Surface* pressedImage = nullptr;
};

// The round button with a cross that closes a dialog.
class TCloseButton : public TButton {
  public:
    TCloseButton(int x1, int y1, int x2, int y2, int hotkey, int command, Uint32 options);

    void DrawBackground() override;
    void DrawFrame() override;
};

// The colour key of button and image pictures: the first byte of the pixel data (the
// top-left pixel of an 8-bit picture), unless option boNoColorKey is set.
void KeyByFirstPixel(SDL_Surface* image, Uint32 options);
// Black pixels at every odd x + y inside the rectangle: the picture looks greyed out.
void DrawDither(int x1, int y1, int x2, int y2);
