// Selectors, menu lines, labels, list boxes, scroll bars and the colour picker, driven by
// keys and the mouse through the real main loop.
#include "gui_fixture.h"
#include "menu_probe.h"

#include <algorithm>

#include "base/dstring.h"
#include "gui/button.h"
#include "gui/colorselector.h"
#include "gui/dialog.h"
#include "gui/inputline.h"
#include "gui/listbox.h"
#include "gui/menuline.h"
#include "gui/scrollbar.h"
#include "gui/selector.h"
#include "gui/statictext.h"

namespace {

class WidgetTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        menu = new MenuProbe();
        h.SetFirstContext(menu);
        dialog = new TDialog(40, 40, 600, 440, doSaveBackground);
    }
    void TearDown() override {
        if (!dialog->context) delete dialog; // never opened: nobody else owns it
    }
    // Opens the dialog with `focus` as its current child.
    void Open(TView* focus) {
        if (focus) dialog->SetCurrent(focus);
        menu->OpenDialog(dialog);
        h.RunFrames(2);
    }
    void Key(SDLKey sym, Uint16 unicode = 0) {
        h.PressKey(sym, 0, unicode);
        h.RunFrames(4);
    }
    void ClickAt(int x, int y) {
        h.Click(x, y);
        h.RunFrames(4);
    }
    MenuProbe* menu = nullptr;
    TDialog* dialog = nullptr;
};

// --- radio buttons and check boxes ---

TEST_F(WidgetTest, RadioGroupStartsAtItsValueAndSelectionFollowsTheFocus) {
    int choice = 3;
    auto* radios = new TRadioButtons(60, 60, 300, 300, "Figure", &choice, 0);
    for (const char* s : {"~U~no", "~D~ue", "~T~re", "~Q~uattro", "~C~inque"})
        radios->Add(s);
    dialog->Insert(radios);
    Open(radios);
    ASSERT_EQ(radios->ItemCount(), 5);
    auto* third = static_cast<TRadioButton*>(radios->children->At(2));
    EXPECT_EQ(radios->current, third);
    EXPECT_TRUE(third->Focused());
    EXPECT_TRUE(third->state & vsPressedDeep);
    Key(SDLK_DOWN);
    EXPECT_EQ(choice, 4);
    EXPECT_EQ(radios->current, radios->children->At(3));
    EXPECT_FALSE(third->state & vsPressedDeep);
    Key(SDLK_UP);
    Key(SDLK_UP);
    EXPECT_EQ(choice, 2);
    Key(SDLK_UP);
    Key(SDLK_UP); // no wrap at the first item
    EXPECT_EQ(choice, 1);
    // Hotkey and click choose directly.
    Key(SDLK_c);
    EXPECT_EQ(choice, 5);
    const TView* second = static_cast<TView*>(radios->children->At(1));
    ClickAt(second->x1 + 60, (second->y1 + second->y2) / 2);
    EXPECT_EQ(choice, 2);
}

TEST_F(WidgetTest, RadioItemsAreLaidOutInRowsBelowTheTitle) {
    int choice = 1;
    auto* radios = new TRadioButtons(60, 60, 300, 259, "Figure", &choice, 0);
    radios->Add("~U~no");
    radios->Add("~D~ue");
    radios->Add("~T~re");
    dialog->Insert(radios);
    Open(nullptr);
    // n = 3 items + 1 + title: rows centred on 60 + (i + 2) * 200 / 5.
    for (int i = 0; i < 3; ++i) {
        const TView* item = static_cast<TView*>(radios->children->At(i));
        const int line = 60 + (i + 2) * 200 / 5;
        EXPECT_EQ(item->Bounds(), TRect(69, line - 10, 291, line + 10)) << i;
    }
}

TEST_F(WidgetTest, CheckBoxesToggleByClickHotkeyAndSpace) {
    bool checks[3] = {false, true, false};
    auto* boxes = new TCheckBoxes(60, 60, 300, 250, nullptr, checks, 0);
    boxes->Add("~R~osso");
    boxes->Add("~V~erde");
    boxes->Add("~B~lu");
    dialog->Insert(boxes);
    auto* ok = new TTextButton(400, 360, 560, 400, "~O~K", -1, 300, boCentered);
    dialog->Insert(ok);
    Open(ok);
    const TView* first = static_cast<TView*>(boxes->children->At(0));
    ClickAt(first->x1 + 30, (first->y1 + first->y2) / 2);
    EXPECT_TRUE(checks[0]);
    EXPECT_EQ(dialog->current, boxes);
    Key(SDLK_v);
    EXPECT_FALSE(checks[1]);
    EXPECT_EQ(boxes->current, boxes->children->At(1));
    Key(SDLK_SPACE, ' ');
    EXPECT_TRUE(checks[1]);
    Key(SDLK_DOWN); // moves the focus; check boxes do not follow it
    EXPECT_EQ(boxes->current, boxes->children->At(2));
    EXPECT_FALSE(checks[2]);
    // A disabled box ignores clicks.
    auto* third = static_cast<TView*>(boxes->children->At(2));
    third->SetState(vsEnabled, false);
    ClickAt(third->x1 + 30, (third->y1 + third->y2) / 2);
    EXPECT_FALSE(checks[2]);
}

// The switch-steered pointer clicks with press and release in one event record: radio
// buttons, check boxes and menu lines each answer it once, as they answer a mouse click.
TEST_F(WidgetTest, AWholeClickInOneEventChoosesTogglesAndPressesOnce) {
    int choice = 1;
    auto* radios = new TRadioButtons(60, 60, 300, 200, "Figure", &choice, 0);
    for (const char* s : {"~U~no", "~D~ue", "~T~re"})
        radios->Add(s);
    bool checks[2] = {false, false};
    auto* boxes = new TCheckBoxes(60, 220, 300, 320, nullptr, checks, 0);
    boxes->Add("~R~osso");
    boxes->Add("~V~erde");
    auto* line = new TMenuLine(340, 100, 580, 126, "~N~uovo", -1, 401, 0);
    dialog->Insert(radios);
    dialog->Insert(boxes);
    dialog->Insert(line);
    Open(radios);
    auto click = [this](const TView* v) {
        TEvent ev = ClickEvent(v->x1 + 30, (v->y1 + v->y2) / 2);
        ev.pointerMoved = true;
        ev.mouseFlags |= kMouseLeftReleased;
        dialog->HandleEvent(ev);
        h.RunFrames(4);
    };
    click(static_cast<TView*>(radios->children->At(2)));
    EXPECT_EQ(choice, 3);
    click(static_cast<TView*>(boxes->children->At(1)));
    EXPECT_FALSE(checks[0]);
    EXPECT_TRUE(checks[1]); // toggled once, not back
    EXPECT_EQ(dialog->current, boxes);
    click(line);
    EXPECT_EQ(dialog->current, line);
    EXPECT_EQ(std::count(menu->commands.begin(), menu->commands.end(), 401), 1);
}

// --- menu lines and labels ---

TEST_F(WidgetTest, MenuLinesWalkWithArrowsAndPostOnEnterOrRelease) {
    TMenuLine* lines[3];
    const char* captions[3] = {"~N~uovo", "~C~arica", "~E~sci"};
    for (int i = 0; i < 3; ++i) {
        lines[i] = new TMenuLine(100, 100 + 30 * i, 400, 126 + 30 * i, captions[i], -1, 401 + i, 0);
        dialog->Insert(lines[i]);
    }
    Open(lines[0]);
    Key(SDLK_DOWN);
    EXPECT_EQ(dialog->current, lines[1]);
    Key(SDLK_DOWN);
    Key(SDLK_DOWN); // the close button after the last line is no menu line
    EXPECT_EQ(dialog->current, lines[2]);
    Key(SDLK_UP);
    Key(SDLK_RETURN, 13);
    EXPECT_EQ(menu->commands, std::vector<int>({cmSelectorNext, cmSelectorNext, cmSelectorNext,
                                                cmSelectorPrev, 402}));
    // Pressing on one line and releasing on another presses the line released on.
    menu->commands.clear();
    h.MoveMouse(200, 110);
    h.MouseDown();
    h.RunFrames(2);
    EXPECT_EQ(dialog->current, lines[0]);
    h.MoveMouse(200, 170);
    h.RunFrames(2);
    EXPECT_EQ(dialog->current, lines[2]);
    h.MouseUp();
    h.RunFrames(3);
    EXPECT_EQ(menu->commands, std::vector<int>({403}));
    // The focused line is drawn inverted.
    EXPECT_EQ(Pixel(390, 170), UIColor(0));
    EXPECT_EQ(Pixel(390, 110), UIColor(3));
}

TEST_F(WidgetTest, LabelHotkeyFocusesItsLinkedView) {
    char name[21] = "";
    auto* line = new TInputLine(200, 100, 400, 126, 0, name, 20, ifLower);
    auto* ok = new TTextButton(200, 300, 300, 340, "~O~K", -1, 300, boCentered);
    dialog->Insert(new TLabel(100, 104, 190, 122, "~N~ome:", -1, line, 0));
    dialog->Insert(line);
    dialog->Insert(ok);
    Open(ok);
    Key(SDLK_n);
    EXPECT_EQ(dialog->current, line);
    ClickAt(250, 320);
    EXPECT_EQ(dialog->current, ok);
    ClickAt(120, 112); // on the label
    EXPECT_EQ(dialog->current, line);
}

// --- list box ---

class ListBoxTest : public WidgetTest {
  protected:
    TListBox* MakeList(int n, int x1, int y1, int x2, int y2) {
        for (int i = 1; i <= n; ++i) {
            char text[16];
            std::snprintf(text, sizeof text, "Voce %d", i);
            list.Append(new dstring(text));
        }
        box = new TListBox(x1, y1, x2, y2, 0, &list, &chosen);
        dialog->Insert(box);
        return box;
    }
    // The centre of visible row r.
    int RowY(int r) const { return box->listArea.y1 + 3 + r * box->rowHeight + box->rowHeight / 2; }
    TStringList list;
    TListBox* box = nullptr;
    int chosen = 0;
};

TEST_F(ListBoxTest, GeometryRowsAndScrollRangeFollowTheStrings) {
    MakeList(2, 60, 60, 300, 400);
    const int rowH = theScreen->LineSkip() + 2;
    box->visibleRows = 5; // as a box of five rows would have
    Open(box);
    EXPECT_EQ(box->rowHeight, rowH);
    EXPECT_EQ(box->scrollBar->minimum, 0);
    EXPECT_EQ(box->scrollBar->maximum, 0);
    // The scroll bar sits at the right, trimmed to its thickness, first and current child.
    EXPECT_EQ(box->scrollBar->x2, 300);
    EXPECT_EQ(box->scrollBar->x2 - box->scrollBar->x1 + 1, 640 / 48 + 4);
    EXPECT_EQ(box->FirstChild(), box->scrollBar);
}

TEST_F(ListBoxTest, HeightIsCutToWholeRows) {
    MakeList(3, 60, 60, 300, 200);
    const int rowH = theScreen->LineSkip() + 2;
    const int rows = (141 - 5) / rowH;
    EXPECT_EQ(box->visibleRows, rows);
    EXPECT_EQ(box->y2, 60 + 5 + rows * rowH);
}

TEST_F(ListBoxTest, KeysChooseAndScroll) {
    MakeList(20, 60, 60, 300, 200);
    Open(box);
    const int rows = box->visibleRows;
    ASSERT_LT(rows, 20);
    EXPECT_EQ(box->scrollBar->maximum, 20 - rows);
    Key(SDLK_DOWN);
    EXPECT_EQ(chosen, 1);
    Key(SDLK_PAGEDOWN);
    EXPECT_EQ(chosen, 1 + rows);
    EXPECT_EQ(box->firstVisible, 1 + rows - rows); // the chosen item is the last visible row
    Key(SDLK_PAGEDOWN);
    Key(SDLK_PAGEDOWN);
    Key(SDLK_PAGEDOWN);
    EXPECT_EQ(chosen, 20);
    EXPECT_EQ(box->firstVisible, 20 - rows);
    EXPECT_EQ(*box->scrollBar->value, 20 - rows);
    Key(SDLK_DOWN);
    EXPECT_EQ(chosen, 20);
    Key(SDLK_PAGEUP);
    EXPECT_EQ(chosen, 20 - rows);
    EXPECT_EQ(box->firstVisible, chosen - 1); // scrolled back to show it
    Key(SDLK_UP);
    EXPECT_EQ(chosen, 19 - rows);
    EXPECT_EQ(box->firstVisible, chosen - 1);
    Key(SDLK_RETURN, 13);
    EXPECT_TRUE(menu->Saw(cmListPress));
}

TEST_F(ListBoxTest, ClicksChooseRowsButNotTheEmptyOnesAndDoubleClickPresses) {
    MakeList(3, 60, 60, 300, 250);
    Open(nullptr);
    ClickAt(150, RowY(1));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dialog->current, box);
    h.AdvanceClock(400);
    ClickAt(150, RowY(4)); // below the last string
    EXPECT_EQ(chosen, 2);
    h.AdvanceClock(400);
    EXPECT_FALSE(menu->Saw(cmListPress));
    h.Click(150, RowY(0));
    h.Click(150, RowY(0));
    h.RunFrames(6);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(menu->Saw(cmListPress));
}

TEST_F(ListBoxTest, DraggingOverRowsChoosesAndHoldingBelowScrolls) {
    MakeList(30, 60, 60, 300, 200);
    Open(nullptr);
    h.SetMsPerFrame(10);
    h.MoveMouse(150, RowY(0));
    h.MouseDown();
    h.RunFrames(2);
    EXPECT_EQ(chosen, 1);
    h.MoveMouse(150, RowY(2));
    h.RunFrames(2);
    EXPECT_EQ(chosen, 3);
    // Held below the rows: one item further per repeat tick. The button went down 40 ms
    // ago; 400 ms more give the ticks at about 210, 270, 330 and 390 ms.
    h.MoveMouse(150, box->y2 + 30);
    h.RunFrames(40);
    EXPECT_GE(chosen, 3 + 3);
    EXPECT_LE(chosen, 3 + 5);
    EXPECT_EQ(box->firstVisible, chosen - box->visibleRows);
    h.MouseUp();
    h.RunFrames(2);
    EXPECT_FALSE(box->state & vsTracking);
    const int after = chosen;
    h.MoveMouse(150, RowY(0));
    h.RunFrames(3);
    EXPECT_EQ(chosen, after);
}

TEST_F(ListBoxTest, ScrollBarArrowScrollsWithoutChoosing) {
    MakeList(30, 60, 60, 300, 200);
    Open(box);
    const TRect down = box->scrollBar->arrowUp;
    ClickAt((down.x1 + down.x2) / 2, (down.y1 + down.y2) / 2);
    ClickAt((down.x1 + down.x2) / 2, (down.y1 + down.y2) / 2);
    EXPECT_EQ(box->firstVisible, 2);
    EXPECT_EQ(chosen, 0);
}

// --- scroll bar ---

TEST_F(WidgetTest, ScrollBarStepsClampsAndDragsTheThumb) {
    int value = 0;
    auto* bar = new TScrollBar(100, 100, 400, 130, 0, &value, 0, 10, 1, 2);
    dialog->Insert(bar);
    Open(bar);
    EXPECT_TRUE(bar->horizontal);
    EXPECT_EQ(bar->y2 - bar->y1 + 1, 17);
    // Left arrow at the minimum: stays.
    ClickAt(bar->arrowDown.x1 + 3, bar->arrowDown.y1 + 3);
    EXPECT_EQ(value, 0);
    ClickAt(bar->arrowUp.x1 + 3, bar->arrowUp.y1 + 3);
    EXPECT_EQ(value, 1);
    Key(SDLK_RIGHT);
    Key(SDLK_DOWN);
    EXPECT_EQ(value, 3);
    Key(SDLK_LEFT);
    EXPECT_EQ(value, 2);
    // The track after the thumb steps up.
    ClickAt(bar->track.x2 - 3, bar->track.y1 + 3);
    EXPECT_EQ(value, 3);
    // Drag the thumb far past the end: clamped at the maximum; back past the start: minimum.
    const TRect thumb = bar->ThumbRect();
    h.MoveMouse(thumb.x1 + 4, thumb.y1 + 4);
    h.MouseDown();
    h.RunFrames(2);
    EXPECT_TRUE(bar->state & vsTracking);
    h.MoveMouse(630, thumb.y1 + 4);
    h.RunFrames(2);
    EXPECT_EQ(value, 10);
    h.MoveMouse(bar->track.x1 + (bar->track.Width() - bar->thumbLength) / 2 + 4, thumb.y1 + 4);
    h.RunFrames(2);
    EXPECT_GE(value, 4);
    EXPECT_LE(value, 6);
    h.MoveMouse(0, thumb.y1 + 4);
    h.RunFrames(2);
    EXPECT_EQ(value, 0);
    h.MouseUp();
    h.RunFrames(2);
    EXPECT_FALSE(bar->state & vsTracking);
    for (int i = 0; i < 15; ++i)
        bar->StepUp();
    EXPECT_EQ(value, 10);
}

TEST_F(WidgetTest, ScrollBarThumbLengthFollowsThePage) {
    int value = 0;
    auto* bar = new TScrollBar(100, 100, 130, 400, 0, &value, 0, 100, 1, 100);
    EXPECT_FALSE(bar->horizontal);
    EXPECT_EQ(bar->x1, 130 - 16);
    EXPECT_EQ(bar->thumbLength, bar->track.Height() / 2);
    bar->SetRange(0, 1000, 1, 1);
    EXPECT_EQ(bar->thumbLength, 17); // at least the thickness
    delete bar;
}

// --- colour picker ---

TEST_F(WidgetTest, ColourPickerMovesInItsGridWithoutWrapping) {
    int colour = 7;
    auto* picker = new TColorSelector(100, 100, 340, 200, 0, &colour);
    dialog->Insert(picker);
    Open(picker);
    Key(SDLK_RIGHT);
    EXPECT_EQ(colour, 7); // column 7 is the last
    Key(SDLK_DOWN);
    EXPECT_EQ(colour, 15);
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    EXPECT_EQ(colour, 31);
    Key(SDLK_LEFT);
    EXPECT_EQ(colour, 30);
    Key(SDLK_UP);
    EXPECT_EQ(colour, 22);
    const TRect cell = picker->CellRect(10);
    ClickAt((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
    EXPECT_EQ(colour, 10);
    // The cell shows its colour.
    EXPECT_EQ(Pixel((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2), theScreen->MapColor(10));
}

} // namespace
