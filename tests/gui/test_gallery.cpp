// The widget gallery: every widget in its states (normal, focused, pressed, checked, disabled,
// inactive) and in both bevel styles on one screen, saved as gui_gallery.bmp in the build
// folder for review. The checks make sure each widget actually painted its place.
#include "gui_fixture.h"
#include "menu_probe.h"

#include <string>

#include "base/dstring.h"
#include "gui/button.h"
#include "gui/colorselector.h"
#include "gui/dialog.h"
#include "gui/image.h"
#include "gui/inputline.h"
#include "gui/listbox.h"
#include "gui/menuline.h"
#include "gui/scrollbar.h"
#include "gui/selector.h"
#include "gui/statictext.h"

namespace {

// Fills one screen-sized dialog with widgets, forces each into a chosen look, draws it through the
// main loop and saves the picture. The looks are set by writing state bits directly, so several
// widgets can appear focused at once. Widgets to be checked are collected in a vector, and at the
// end each one's rectangle must hold more than one colour. The variables bound to the widgets are
// static, because the dialog is still open when the test function returns.
enum Look { kNormal, kFocused, kPressed, kDisabled, kInactive };

// Changes the bits without SetState, on top of whatever the constructor set, so kNormal leaves the
// widget as built. A pressed widget is focused as well.
void Apply(TView* v, Look look) {
    switch (look) {
    case kFocused:
        v->state |= vsFocused;
        break;
    case kPressed:
        v->state |= vsPressedDeep | vsFocused;
        break;
    case kDisabled:
        v->state &= ~vsEnabled;
        break;
    case kInactive:
        v->state &= ~vsActive;
        break;
    default:
        break;
    }
}

// Children of a selector share its look.
void ApplyAll(TGroup* g, Look look) {
    // With kFocused only the current child gets the bit besides the group; the other looks go to
    // every direct child. Children must therefore have been added before the call.
    Apply(g, look);
    if (look == kFocused) {
        if (g->current) g->current->state |= vsFocused;
        return;
    }
    for (TView* v = g->FirstChild(); v; v = TGroup::NextOf(v))
        Apply(v, look);
}

class GalleryTest : public GuiTest {
  protected:
    // Labels are inserted but not collected, so the final check passes over them.
    void Label(TDialog* d, int x, int y, const char* text) {
        d->Insert(new TStaticText(x, y, x + 100, y + 14, text, 0));
    }
    // Whether the area holds more than one colour (something was drawn there).
    bool Painted(const TRect& r) {
        // Compares with the top-left pixel and stops at the first difference. A widget that
        // painted one flat colour fails just like one that painted nothing. The edges are
        // inclusive.
        const Uint32 first = Pixel(r.x1, r.y1);
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x)
                if (Pixel(x, y) != first) return true;
        return false;
    }
};

TEST_F(GalleryTest, EveryWidgetInEveryStateOnOneScreen) {
    auto* menu = new MenuProbe();
    h.SetFirstContext(menu);
    theScreen->ClearScreen(UIColor(1));

    auto* d = new TDialog(0, 0, 639, 479, doSaveBackground);
    std::vector<TView*> widgets;
    // The look is set before the insertion, so the widget never enters the dialog in another
    // state. Only views that pass through here or are pushed by hand are checked.
    auto add = [&](TView* v, Look look) {
        Apply(v, look);
        d->Insert(v);
        widgets.push_back(v);
        return v;
    };
    const Look looks[5] = {kNormal, kFocused, kPressed, kDisabled, kInactive};
    const char* names[5] = {"normale", "a fuoco", "premuto", "disattivo", "inattivo"};

    // Text buttons, rounded and square.
    for (int i = 0; i < 5; ++i) {
        // Each button ends at x + 112 and the next starts at x + 122. The fifth runs from 498 to
        // 610 and still fits the 640 pixels.
        const int x = 10 + 122 * i;
        Label(d, x + 4, 8, names[i]);
        add(new TTextButton(x, 24, x + 112, 60, "~A~vanti", -1, 0, boCentered), looks[i]);
        auto* sq = new TTextButton(x, 66, x + 112, 102, "~C~hiudi", -1, 0, boCentered);
        // Cleared before the insertion, so the square bevel is in place from the start.
        sq->state &= ~vsRounded;
        add(sq, looks[i]);
    }
    // Image buttons in four states, close buttons and pictures.
    for (int i = 0; i < 4; ++i) {
        const int x = 10 + 56 * i;
        add(new TImageButton(x, 110, x + 50, 158, nullptr, 4, 4, 0, 0, 0), looks[i == 3 ? 3 : i]);
    }
    for (int i = 0; i < 4; ++i) {
        const int x = 240 + 32 * i;
        // The fourth close button shows the inactive look, where the image buttons show the
        // disabled one.
        const Look l = i == 3 ? kInactive : looks[i];
        add(new TCloseButton(x, 122, x + 20, 142, 27, 0, 0), l);
    }
    add(new TImage(380, 110, 430, 158, 0, 4, 1), kNormal);
    add(new TImage(436, 110, 486, 158, 0, 4, 1), kInactive);
    add(new TImage(492, 110, 542, 158, boNoBevel, 4, 2), kNormal);

    // Selectors: check boxes and radio buttons, rounded and square, with their states.
    static bool checks[3] = {true, false, true};
    // Check boxes take one bool per item, so the array must have as many entries as there are Add
    // calls.
    auto* boxes = new TCheckBoxes(10, 166, 200, 290, "Caselle", checks, 0);
    boxes->Add("~P~rima");
    boxes->Add("~S~econda");
    boxes->Add("~T~erza");
    d->Insert(boxes);
    boxes->Show();
    ApplyAll(boxes, kFocused);
    Apply(TGroup::NextOf(boxes->FirstChild()), kNormal);
    // Items exist only once they are added, so single ones can be changed only from here on.
    Apply(static_cast<TView*>(boxes->children->last), kDisabled);
    widgets.push_back(boxes);

    static int radio = 2;
    // Radio buttons share one int for the whole group instead of a bool per item.
    auto* radios = new TRadioButtons(210, 166, 400, 290, "Bottoni", &radio, 0);
    radios->Add("~U~no");
    radios->Add("~D~ue");
    radios->Add("~T~re");
    d->Insert(radios);
    radios->Show();
    Apply(static_cast<TView*>(radios->children->last), kDisabled);
    widgets.push_back(radios);

    static bool squareChecks[2] = {true, false};
    auto* squareBoxes = new TCheckBoxes(410, 166, 520, 290, nullptr, squareChecks, 0);
    // Turned off before the items are added, so the group is already square when they join it.
    squareBoxes->state &= ~vsRounded;
    squareBoxes->Add("~Q~uadro");
    squareBoxes->Add("~L~ato");
    d->Insert(squareBoxes);
    squareBoxes->Show();
    // Reaches the group and each of its items.
    ApplyAll(squareBoxes, kInactive);
    widgets.push_back(squareBoxes);

    static int squareRadio = 1;
    auto* squareRadios = new TRadioButtons(526, 166, 630, 290, nullptr, &squareRadio, 0);
    squareRadios->state &= ~vsRounded;
    squareRadios->Add("~S~\xEC");
    squareRadios->Add("~N~o");
    d->Insert(squareRadios);
    squareRadios->Show();
    ApplyAll(squareRadios, kFocused);
    widgets.push_back(squareRadios);

    // Menu lines.
    const char* lines[4] = {"~N~uovo gioco", "~C~ontinua", "~O~pzioni", "~E~sci"};
    // Lines are 24 pixels apart, from 298 to 392 in all. The looks are normal, focused, disabled
    // and inactive; pressed is left out.
    for (int i = 0; i < 4; ++i)
        add(new TMenuLine(10, 298 + 24 * i, 200, 320 + 24 * i, lines[i], -1, 0, 0),
            looks[i == 3   ? 4
                  : i == 2 ? 3
                           : i]);

    // Input lines with a label.
    static char name[21] = "Giulia";
    static char longer[41] = "Una riga molto lunga che scorre";
    static char digits[9] = "2005";
    static char off[21] = "spento";
    // Each buffer is one byte larger than the length given here, 21 for 20, 41 for 40 and 9 for 8,
    // which leaves room for the closing zero.
    auto* in1 = new TInputLine(270, 298, 400, 322, 0, name, 20, 0x1F);
    auto* in2 = new TInputLine(270, 328, 400, 352, ioOverwrite, longer, 40, 0x3F);
    auto* in3 = new TInputLine(270, 358, 400, 382, 0, digits, 8, ifDigits);
    auto* in4 = new TInputLine(270, 388, 400, 412, 0, off, 20, 0x1F);
    in1->cursor = 2;
    // The text has 31 characters, so the cursor stands in its middle, behind "lunga".
    in2->cursor = 20;
    add(in1, kFocused);
    add(in2, kFocused);
    add(in3, kNormal);
    add(in4, kDisabled);
    // The label is tied to its input line by pointer, so the line has to be created first.
    d->Insert(new TLabel(210, 302, 266, 318, "~N~ome:", -1, in1, 0));
    d->Insert(new TLabel(210, 362, 266, 378, "~A~nno:", -1, in3, 0));
    auto* dim = new TStaticText(210, 392, 266, 408, "Spento", 0);
    dim->state &= ~vsEnabled;
    d->Insert(dim);

    // A list box with its scroll bar, focused, one item chosen.
    static TStringList list;
    // The list is static and would still hold its items if the test were repeated in the same
    // process.
    list.DeleteAll();
    const char* items[] = {"Triangolo",       "Quadrato",        "Rettangolo", "Cerchio",
                           "Rombo",           "Parallelogramma", "Trapezio",   "Pentagono regolare",
                           "Esagono regolare"};
    for (const char* s : items)
        list.Append(new dstring(s));
    static int chosen = 3;
    auto* lb = new TListBox(410, 298, 630, 400, 0, &list, &chosen);
    add(lb, kNormal);
    // Uses the real focus call instead of the bit, and so comes after the insertion.
    Focus(lb);
    static int chosen2 = 1;
    auto* lb2 = new TListBox(410, 404, 520, 470, 0, &list, &chosen2);
    add(lb2, kInactive);
    // The call before marked only the list box itself; this one includes its children.
    ApplyAll(lb2, kInactive);

    // Scroll bars, a slider and the colour picker.
    static int sv = 30, sv2 = 70, slider = 5, color = 7;
    // The two bars stand at 30 and 70 of 0 to 100, so the picture shows the thumb in two places.
    add(new TScrollBar(10, 396, 200, 412, 0, &sv, 0, 100, 1, 20), kFocused);
    add(new TScrollBar(10, 416, 200, 432, 0, &sv2, 0, 100, 1, 20), kDisabled);
    add(new TAnalogSel(10, 440, 150, 456, 0, &slider, 0, 10, 1, 1), kNormal);
    add(new TColorSelector(210, 418, 400, 474, 0, &color), kFocused);
    add(new TTextButton(530, 430, 630, 470, "~O~K", 13, 0, boCentered), kNormal);

    // Opened last, when all widgets and their looks are in place, so the first drawing is already
    // complete.
    menu->OpenDialog(d);
    h.RunFrames(2);

    const std::string path = std::string(MERO_BINARY_DIR) + "/gui_gallery.bmp";
    // Saved before the checks, so the picture is there to look at even when one of them fails.
    ASSERT_EQ(SDL_SaveBMP(theScreen->surface, path.c_str()), 0) << SDL_GetError();
    // A failed check does not stop the loop, so one run names the kind of every widget that stayed
    // blank.
    for (TView* v : widgets)
        EXPECT_TRUE(Painted(v->Bounds())) << "kind " << v->kind;
    list.DeleteAll();
}

} // namespace
