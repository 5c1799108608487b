// Dialogs on the real 16-bit screen under the dummy video driver: drawing a full-screen dialog
// full of widgets (what closing a dialog over it costs), and one frame's event passing through
// it with nothing happening.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/dstring.h"
#include "core/event.h"
#include "data/joinfile.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/dialog.h"
#include "gui/inputline.h"
#include "gui/listbox.h"
#include "gui/selector.h"
#include "gui/statictext.h"

namespace {

// The dialog's widgets are given the addresses of these members, so the setup has to outlive every
// dialog made from it; being static in Setup, it does. The name has 21 bytes for the 20 characters
// its input line is given, plus the closing zero.
struct GuiSetup {
    TStringList list;
    bool checks[4] = {true, false, true, false};
    int radio = 2, chosen = 3;
    char name[21] = "Giulia";

    GuiSetup() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        // Screen, pack and font are shared by the whole program, so each is made only if nobody
        // has made it yet. The pack comes before the font, which is loaded from it.
        if (!theScreen) theScreen = new TScreen(640, 480, 16, 0);
        if (!theResources) {
            theResources = new TJoinFile(MERO_GAME_DIR "/resource.bin");
            theResources->Open();
        }
        if (!theDefaultFont) theDefaultFont = LoadPackFont(5, 0);
        for (int i = 1; i <= 12; ++i)
            list.Append(new dstring("Una voce della lista"));
    }

    // A full-screen dialog as an options screen would have it.
    TDialog* MakeDialog() {
        auto* d = new TDialog(0, 0, 639, 479, 0);
        // Four buttons 130 pixels wide with gaps of 20: the first spans 20 to 150, the last 470 to
        // 600. Their numbers run from 100 to 103.
        for (int i = 0; i < 4; ++i)
            d->Insert(new TTextButton(20 + 150 * i, 400, 150 + 150 * i, 450, "~P~ulsante", -1,
                                      100 + i, boCentered));
        auto* boxes = new TCheckBoxes(20, 40, 300, 200, "Opzioni", checks, 0);
        auto* radios = new TRadioButtons(320, 40, 620, 200, "Scelta", &radio, 0);
        // Both groups get the same four texts. The array behind the check boxes has four entries,
        // one for each, so another text here needs a longer array.
        for (const char* s : {"~U~no", "~D~ue", "~T~re", "~Q~uattro"}) {
            boxes->Add(s);
            radios->Add(s);
        }
        d->Insert(boxes);
        d->Insert(radios);
        d->Insert(new TStaticText(20, 220, 200, 240, "~N~ome:", 0));
        d->Insert(new TInputLine(120, 216, 300, 242, 0, name, 20, 0x1F));
        d->Insert(new TListBox(320, 216, 620, 380, 0, &list, &chosen));
        d->Show();
        // The caller owns the dialog and deletes it.
        return d;
    }
};

GuiSetup& Setup() {
    static GuiSetup setup;
    return setup;
}

void BM_DrawFullScreenDialog(benchmark::State& state) {
    // Built outside the loop: only the drawing is timed, not the making of the widgets.
    TDialog* d = Setup().MakeDialog();
    for (auto _ : state)
        d->Draw();
    theScreen->dirty.MakeEmpty();
    delete d;
}
BENCHMARK(BM_DrawFullScreenDialog)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameThroughDialog(benchmark::State& state) {
    TDialog* d = Setup().MakeDialog();
    TEvent ev;
    for (auto _ : state) {
        // Cleared at every pass, so that nothing the dialog may write into the event reaches the
        // next frame. The position (600, 300) lies over the list box, so the pointer rests on a
        // widget and not on bare background.
        ClearEvent(ev);
        ev.pointerX = 600;
        ev.pointerY = 300;
        d->HandleEvent(ev);
        d->Idle();
    }
    delete d;
}
BENCHMARK(BM_IdleFrameThroughDialog);

} // namespace
