/*
 * Turns key and mouse records into button presses and draws the text, picture and close buttons.
 * TButton::HandleEvent does the input work for the whole family: it sinks and lifts the button
 * through vsPressedDeep and calls Press, which posts the command. The derived classes add only
 * looks, and their drawing reads that same state bit to shift or swap what they show. Picture
 * buttons also carry ownership flags that decide which surfaces their destructors free.
 */
#include "gui/button.h"

#include <cmath>

#include "core/event.h"
#include "data/packimage.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/hotkey.h"

// --- TButton ---

TButton::TButton(int ax1, int ay1, int ax2, int ay2, int hk, int cmd, Uint32 opts)
    : TView(ax1, ay1, ax2, ay2, opts), hotkey(hk), command(cmd) {}

// A command of 0 means the button has nothing to post, so only the base class reacts.
void TButton::Press() {
    TView::Press();
    if (command != 0) PostCommand(command);
}

void TButton::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    if (!ActiveEnabled()) return;

    // Keys: Enter on the focused button, or the hotkey, sinks the button while down and
    // presses it when released.
    const bool keyMatch = (ev.keyKind != 0) && ((Focused() && ev.keyChar == 13) ||
                                                (hotkey != 0 && IsHotkey(ev, hotkey)));
    // Without boAutoRepeat a repeating key does not count as down, and its record is left in the
    // event uncleared.
    const bool keyDown =
        (ev.keyKind & kKeyPressed) || ((options & boAutoRepeat) && (ev.keyKind & kKeyRepeat));
    if (keyMatch && keyDown) {
        // A repeat that finds the button already sunk changes nothing and is only swallowed. A
        // hotkey also works on an unfocused button, hence the Focus call.
        if (!(state & vsPressedDeep)) {
            Focus(this);
            SetState(vsPressedDeep, true);
        }
        ClearKey(ev);
        return;
    }
    if (keyMatch && (ev.keyKind & kKeyReleased)) {
        // The sunk state is the proof that the key went down on this button. A matching release
        // without it is swallowed and posts nothing.
        if (state & vsPressedDeep) {
            SetState(vsPressedDeep, false);
            Press();
        }
        ClearKey(ev);
        return;
    }

    // Mouse: only the focused button follows it. Dragging off the button lifts it, coming
    // back while the button that was pressed here is still held sinks it again.
    const int m = ev.mouseFlags;
    if (m & kMouseLeftReleased) {
        // The switch-steered pointer clicks with one record that holds the press and the
        // release: over the focused button that is a whole click.
        const bool pressedNow = (m & kMouseLeftPressed) != 0;
        // Must be worked out before the resets below, since it reads both values they clear. A
        // press that began elsewhere and is released here leaves mouseDownHere_ false and does not
        // fire.
        const bool fire = Focused() && (state & vsPointerOver) &&
                          (pressedNow || (mouseDownHere_ && (state & vsPressedDeep)));
        // Cleared on every left release that gets here, focused or not, so that a later drag
        // cannot sink the button on the strength of an old press.
        mouseDownHere_ = false;
        if (state & vsPressedDeep) SetState(vsPressedDeep, false);
        if (fire) {
            Press();
            ClearMouse(ev);
        }
        return;
    }
    if (!Focused()) return;
    if (!(state & vsPointerOver)) {
        // Only the look is lifted; mouseDownHere_ stays set, which is what lets the button sink
        // again when the pointer returns.
        if ((m & kMouseLeftHeld) && (state & vsPressedDeep)) SetState(vsPressedDeep, false);
        return;
    }
    if (m & kMouseLeftPressed) {
        mouseDownHere_ = true;
        SetState(vsPressedDeep, true);
        ClearMouse(ev);
        return;
    }
    if ((m & kMouseLeftHeld) && mouseDownHere_) {
        if (!(state & vsPressedDeep)) SetState(vsPressedDeep, true);
        // Each repeat tick presses while the button is held, and letting go over it still adds the
        // press of the release branch.
        if ((options & boAutoRepeat) && (m & kMouseLeftRepeat)) Press();
    }
}

// --- TTextButton ---

TTextButton::TTextButton(int ax1, int ay1, int ax2, int ay2, const char* text, int hk, int cmd,
                         Uint32 opts)
    : TButton(ax1, ay1, ax2, ay2, hk, cmd, opts), caption(text ? text : "") {
    kind = 5;
    // −1 is a request, not a key: the base constructor has stored it, and it is replaced here by
    // the hotkey found in the caption.
    if (hk == -1) hotkey = Hotkey(caption.c_str());
    state |= vsRounded;
}

void TTextButton::DrawBackground() {
    TView::DrawBackground();
    SetUIPen(12);
    theScreen->SetFont(font);
    theScreen->textAlignV = kAlignMiddle;
    int x;
    if (options & boCentered) {
        theScreen->textAlignH = kAlignCenter;
        x = (x1 + x2) / 2;
    } else {
        theScreen->textAlignH = kAlignLeft;
        // The left margin grows with the screen: 20 pixels at a width of 640.
        x = x1 + ScreenWidth() / 32;
    }
    // The caption moves by the same one pixel as the frame in ButtonFrame, so both sink together.
    const int shift = (state & vsPressedDeep) ? 1 : 0;
    DrawHotkeyText(this, x + shift, (y1 + y2) / 2 + shift, caption.c_str());
}

namespace {

// The frame of text and image buttons: inset by 5, one pixel down and right when sunken.
void ButtonFrame(const TView* v) {
    // Only a disabled button picks its own pen; otherwise the frame is drawn in the pen that is
    // current on entry.
    if (!(v->state & vsEnabled)) SetUIPen(6);
    const int d = (v->state & vsPressedDeep) ? 1 : 0;
    if (v->state & vsRounded)
        theScreen->RoundRect(v->x1 + 5 + d, v->y1 + 5 + d, v->x2 - 5 + d, v->y2 - 5 + d, 10);
    else
        theScreen->Rect(v->x1 + 5 + d, v->y1 + 5 + d, v->x2 - 5 + d, v->y2 - 5 + d);
}

} // namespace

void TTextButton::DrawFrame() {
    ButtonFrame(this);
}

// --- pictures ---

void KeyByFirstPixel(SDL_Surface* image, Uint32 options) {
    if (!image || (options & boNoColorKey)) return;
    // The pixel pointer may only be read while the surface is locked, so an image that cannot be
    // locked stays without a key.
    if (SDL_LockSurface(image) < 0) return;
    const Uint32 key = *static_cast<const Uint8*>(image->pixels);
    SDL_UnlockSurface(image);
    SDL_SetColorKey(image, SDL_SRCCOLORKEY, key);
}

void DrawDither(int x1, int y1, int x2, int y2) {
    if (!theScreen) return;
    const Uint32 black = theScreen->MapColor(0);
    bool took = theScreen->Lock();
    if (!theScreen->locked) return;
    // The start column depends on absolute coordinates, not on the rectangle, so neighbouring
    // areas join without a seam. With x1 = 4, row 2 starts at 5 and row 3 at 4; both sums are 7.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1 + ((x1 + y + 1) & 1); x <= x2; x += 2)
            theScreen->Plot(x, y, black);
    theScreen->Unlock(took);
    theScreen->AddDirty(x1, y1, x2, y2);
}

// --- TImageButton ---

TImageButton::TImageButton(int ax1, int ay1, int ax2, int ay2, TJoinFile* pack, int bookmark,
                           int index, int hk, int cmd, Uint32 opts)
    : TButton(ax1, ay1, ax2, ay2, hk, cmd, opts) {
    kind = 6;
    image = pack ? LoadPackImage(pack, bookmark, index) : LoadPackImage(bookmark, index);
    ownsImage = true;
    KeyByFirstPixel(image, opts);
}

TImageButton::TImageButton(int ax1, int ay1, int ax2, int ay2, SDL_Surface* img, int hk, int cmd,
                           Uint32 opts)
    : TButton(ax1, ay1, ax2, ay2, hk, cmd, opts), image(img) {
    kind = 6;
    // The key is set on the caller's own surface and stays there after this button is gone.
    KeyByFirstPixel(image, opts);
}

TImageButton::~TImageButton() {
    if (ownsImage && image) SDL_FreeSurface(image);
}

void TImageButton::DrawBackground() {
    if (!(options & boNoBevel)) TView::DrawBackground();
    const int d = (state & vsPressedDeep) ? 1 : 0;
    if (image) theScreen->PutImageCentered((x1 + x2 + 1) / 2 + d, (y1 + y2 + 1) / 2 + d, image);
    // The dither is inset by bevelWidth, so the bevel itself is not greyed.
    if (!(options & (boNoBevel | boNoDither)) && !ActiveEnabled())
        DrawDither(x1 + bevelWidth, y1 + bevelWidth, x2 - bevelWidth, y2 - bevelWidth);
}

void TImageButton::DrawFrame() {
    ButtonFrame(this);
}

// --- TImage4Button ---

namespace {
SDL_Surface* PackPicture(TJoinFile* pack, int bookmark, int index, Uint32 options) {
    // A negative index yields null, which the drawing code and the destructors take as "no such
    // picture".
    if (index < 0) return nullptr;
    SDL_Surface* s = pack ? LoadPackImage(pack, bookmark, index) : LoadPackImage(bookmark, index);
    KeyByFirstPixel(s, options);
    return s;
}
} // namespace

TImage4Button::TImage4Button(int ax1, int ay1, int ax2, int ay2, TJoinFile* pack, int bookmark,
                             int normal, int pressed, int focused, int disabled, int hk, int cmd,
                             Uint32 opts)
    : TImageButton(ax1, ay1, ax2, ay2, PackPicture(pack, bookmark, normal, opts), hk, cmd,
                   opts | boNoColorKey) {
    // PackPicture has already applied the key, so the base was given boNoColorKey to keep it from
    // doing so again. The caller's options are put back here.
    options = opts;
    // The base constructor used here treats its picture as borrowed. This flag makes the base
    // destructor free the normal picture; ownsImages covers the other three.
    ownsImage = true;
    ownsImages = true;
    pressedImage = PackPicture(pack, bookmark, pressed, opts);
    focusedImage = PackPicture(pack, bookmark, focused, opts);
    disabledImage = PackPicture(pack, bookmark, disabled, opts);
}

TImage4Button::TImage4Button(int ax1, int ay1, int ax2, int ay2, SDL_Surface* normal,
                             SDL_Surface* pressed, SDL_Surface* focused, SDL_Surface* disabled,
                             int hk, int cmd, Uint32 opts)
    : TImageButton(ax1, ay1, ax2, ay2, normal, hk, cmd, opts) {
    pressedImage = pressed;
    focusedImage = focused;
    disabledImage = disabled;
    KeyByFirstPixel(pressedImage, opts);
    KeyByFirstPixel(focusedImage, opts);
    KeyByFirstPixel(disabledImage, opts);
}

TImage4Button::~TImage4Button() {
    // The normal picture is not in the list below, because ~TImageButton frees it under its own
    // flag.
    if (!ownsImages) return;
    for (SDL_Surface* s : {pressedImage, focusedImage, disabledImage})
        if (s) SDL_FreeSurface(s);
}

// Picks one picture by state, with the normal one standing in for those left out. A dedicated
// pressed picture is drawn unshifted, while the normal one moves by a pixel to look sunk.
void TImage4Button::DrawBackground() {
    const int cx = (x1 + x2 + 1) / 2, cy = (y1 + y2 + 1) / 2;
    const bool sunk = (state & vsPressedDeep) != 0;
    const int d = sunk ? 1 : 0;
    if (sunk) {
        if (pressedImage)
            theScreen->PutImageCentered(cx, cy, pressedImage);
        else if (image)
            theScreen->PutImageCentered(cx + 1, cy + 1, image);
    } else if (Focused() && focusedImage) {
        theScreen->PutImageCentered(cx, cy, focusedImage);
    } else {
        if (image) theScreen->PutImageCentered(cx, cy, image);
        // DrawFrame is empty for this class, so without a focused picture the focus has to be
        // shown here.
        if (Focused()) {
            SetUIPen(ActiveEnabled() ? 9 : 7);
            if (state & vsRounded)
                theScreen->RoundRect(x1 + 5, y1 + 5, x2 - 5, y2 - 5, 10);
            else
                theScreen->Rect(x1 + 5, y1 + 5, x2 - 5, y2 - 5);
        }
    }
    // Drawn last, over the picture chosen above, so a disabled picture covers it rather than
    // replacing it.
    if (!(options & (boNoBevel | boNoDither)) && !ActiveEnabled()) {
        if (disabledImage)
            theScreen->PutImageCentered(cx + d, cy + d, disabledImage);
        else
            DrawDither(x1 + bevelWidth, y1 + bevelWidth, x2 - bevelWidth, y2 - bevelWidth);
    }
}

// --- TCloseButton ---

TCloseButton::TCloseButton(int ax1, int ay1, int ax2, int ay2, int hk, int cmd, Uint32 opts)
    : TButton(ax1, ay1, ax2, ay2, hk, cmd, opts) {
    kind = 4;
    state = (state | vsRounded) & ~vsOutlined;
}

void TCloseButton::DrawBackground() {
    // Forces a square box by overwriting the member: x1 = 10, x2 = 40, y1 = 5 give y2 = 35. The
    // height passed to the constructor has no effect on the drawing.
    y2 = y1 + x2 - x1;
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const int r = (x2 - x1) / 2, b = bevelWidth;
    Uint32 face, light, dark;
    if (ActiveEnabled()) {
        face = UIColor(3), light = UIColor(4), dark = UIColor(5);
    } else {
        face = UIColor(6), light = UIColor(7), dark = UIColor(8);
    }
    if (state & vsPressedDeep) std::swap(light, dark);
    auto disc = [&](Uint32 pixel, int x, int y) {
        theScreen->pen = pixel;
        theScreen->FillEllipse(x, y, r, r);
    };
    // The order matters, as each disc covers the earlier ones. The shifted discs leave a light rim
    // at the upper left and a dark one at the lower right, and the last, centred disc fills the
    // face.
    disc(face, cx - b, cy + b);
    disc(face, cx + b, cy - b);
    disc(light, cx - b, cy);
    disc(dark, cx + b, cy + b);
    disc(dark, cx + b, cy);
    disc(dark, cx, cy + b);
    disc(light, cx - b, cy - b);
    disc(light, cx, cy - b);
    disc(face, cx, cy);
    // How far the circle lies inside its box on the diagonal: r = 20 gives 20 − 14 = 6. The cross
    // starts 4 pixels further in, so its ends stay within the disc.
    const int k = r - int(std::lround(r / std::sqrt(2.0)));
    SetUIPen(0);
    const int a1 = x1 + 4 + k, a2 = x2 - k - 4, b1 = y1 + 4 + k, b2 = y2 - k - 4;
    // The second pass, one pixel to the right, thickens the strokes.
    for (int s = 0; s <= 1; ++s) {
        theScreen->Line(a1 + s, b1, a2 + s, b2);
        theScreen->Line(a1 + s, b2, a2 + s, b1);
    }
}

void TCloseButton::DrawFrame() {
    // Relies on the y2 that DrawBackground has set; before that the centre may be off.
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const int r = (x2 - x1) / 2 - bevelWidth;
    theScreen->Ellipse(cx, cy, r, r);
}
