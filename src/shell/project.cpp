/*
 * Runs the title screen. TProjectContext opens a TProjectDialog, with a notice on top if it was
 * given one, and gives way to the main menu when the start command arrives. The dialog holds the
 * pictures, text lines and buttons as child views but paints the title itself, in a font it opens
 * in the constructor and gives back in the destructor. Buttons act through commands, which
 * HandleEvent answers by opening sub-dialogs.
 */
#include "shell/project.h"
#include "resources.h"
#include "texts.h"

#include <SDL.h>

#include "base/fatal.h"
#include "core/app.h"
#include "core/event.h"
#include "data/joinfile.h"
#include "data/strings.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/image.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "help/minibrowser.h"
#include "shell/mainmenu.h"

namespace {

// Pixel size of the title lettering; the raster fallback 5:1 is cut at the same size.
constexpr int kTitleSize = 28;

} // namespace

// Only the font file is asked for at a scaled size; the pack font comes as it is. The result may
// be null, which the dialog's constructor treats as fatal.
TFont* OpenTitleFont() {
    if (TFont* f = OpenFontFile("fonts/title.ttf", Scale(kTitleSize))) return f;
    return LoadPackFont(5, 1);
}

void ReleaseTitleFont(TFont* font) {
    // The order matters: the address of the raster bytes is read while the font still exists, the
    // screen is moved off the font before it is freed, and the bytes go back to the pack only when
    // no font uses them.
    if (!font) return;
    const void* bytes = font->IsRaster() ? font->data : nullptr;
    if (theScreen && theScreen->font == font) theScreen->SetFont(theDefaultFont);
    FreeFont(font);
    if (bytes && theResources) theResources->ReleaseData(bytes);
}

TProjectDialog::TProjectDialog(const TRect& frame) : TMenu(frame) {
    titleFont = OpenTitleFont();
    if (!titleFont) FatalError(GetText(txt::FAIL_FONT), "Project Title Font");

    // Lengths are scaled; negative ones count from the right or bottom edge.
    auto at = [this](int ax1, int ay1, int ax2, int ay2) {
        // The magnitude is scaled and the sign put back afterwards, so -28 becomes -Scale(28) and
        // a right margin rounds exactly like a left one.
        auto s = [](int v) { return v < 0 ? -Scale(-v) : Scale(v); };
        return RelativeRect(this, s(ax1), s(ay1), s(ax2), s(ay2));
    };
    TRect r = at(27, 65, -28, 300);
    Insert(new TImage(r.x1, r.y1, r.x2, r.y2, boNoColorKey, res::TITLE_TITLE));
    r = at(20, -140, 140, -20);
    Insert(new TImage(r.x1, r.y1, r.x2, r.y2, boNoBevel, res::TITLE_LOGO));

    // Top and bottom of each text line, measured up from the bottom edge. The loop adds i to
    // TITLE_SUBTITLE, so the three texts must have consecutive ids.
    const int lines[3][2] = {{-120, -90}, {-85, -55}, {-50, -30}};
    for (int i = 0; i < 3; ++i) {
        r = at(100, lines[i][0], -200, lines[i][1]);
        Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, GetText(txt::TITLE_SUBTITLE + i),
                               toCenterH | toCenterV));
    }

    r = at(-230, -120, -20, -80);
    Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::TITLE_HELP), SDLK_F10, cmHelp,
                           boCentered));
    r = at(-230, -60, -20, -20);
    TView* start = Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::TITLE_ENTER),
                                          SDLK_RETURN, cmStart, boCentered));
    LockDraw();
    SetCurrent(start);
    UnlockDraw();
}

TProjectDialog::~TProjectDialog() {
    ReleaseTitleFont(titleFont);
}

void TProjectDialog::DrawBackground() {
    TMenu::DrawBackground();
    if (!titleFont || !theScreen) return;
    // The screen's font is shared with other drawing, so it is remembered here and put back at the
    // end.
    TFont* oldFont = theScreen->font;
    theScreen->SetFont(titleFont);
    theScreen->SetTextAlign(kAlignCenter, kAlignMiddle);
    const char* title = GetText(txt::TITLE_NAME);
    const int x = theScreen->width / 2, y = Scale(45);
    // A one-pixel relief: light above left and dark below right while the dialog is the
    // active one; greyed out while another dialog covers it.
    const bool active = (state & vsActive) != 0;
    SetUIPen(active ? 5 : 0);
    theScreen->DrawText(x - 1, y - 1, title);
    SetUIPen(0);
    theScreen->DrawText(x + 1, y + 1, title);
    // The face goes on last, over both shifted copies, so that only their one-pixel rims stay
    // visible.
    SetUIPen(active ? 4 : 3);
    theScreen->DrawText(x, y, title);
    theScreen->SetFont(oldFont);
}

void TProjectDialog::HandleEvent(TEvent& ev) {
    TMenu::HandleEvent(ev);
    switch (ev.command) {
    case cmCloseRequest:
        OpenSubDialog(
            new TQueryDialog(Scale(130), Scale(390), GetText(txt::LEAVE_QUESTION), &quitAnswer, 0));
        break;
    case cmHelp:
        OpenSubDialog(new TMiniBrowser(x1 + Scale(10), y1 + Scale(10), x2 - Scale(10),
                                       y2 - Scale(10), GetText(txt::TITLE_HELP_TITLE),
                                       GetText(txt::HELP_PAGE_TITLE), 0));
        break;
    default:
        break;
    }
    // Tested after every event and not in a case above, because the question dialog writes
    // quitAnswer through the pointer it was given and no command here reports it.
    if (quitAnswer) PostCommand(cmQuit);
}

void TProjectContext::Enter() {
    TDidaMenuContext::Enter();
    TProjectDialog* dialog = new TProjectDialog(frame);
    OpenDialog(dialog);
    // Opened as a sub-dialog after the title dialog itself, so that it lies on top. Without a
    // first line there is no notice.
    if (notice1_) dialog->OpenSubDialog(new TMessageDialog(320, 240, notice1_, notice2_, 0));
}

void TProjectContext::HandleEvent(TEvent& ev) {
    TDidaMenuContext::HandleEvent(ev);
    // This must stay the last statement: no member may be touched once the context has been
    // replaced.
    if (ev.command == cmStart) ReplaceWith(new TMainMenuContext()); // deletes this
}
