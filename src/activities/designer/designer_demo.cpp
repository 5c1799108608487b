// The designer's demonstration: started with the main menu's designer button, the designer
// teaches no section; a pointer of its own moves by itself, takes the tools one after the
// other and uses them on the sheet (draws a triangle, adds its height, moves a corner and a
// side, erases a side and a corner, measures the base with the ruler while marks show how the
// ruler is read), then points at the print button and opens the glossary and the calculator.
// The character explains every tool first. The child only watches: the screen takes neither
// mouse nor keys; the game ends two seconds after the last step.
//
// The script is a list of steps run one at a time. A step either says a text (the next step
// waits until the character has finished), moves the pointer (5 pixels every 50 ms), clicks
// (a press of the left button where the pointer stands, 20 ms), takes a tool, or goes on at
// once. Everything is timed on the program clock.
#include <algorithm>
#include <cmath>

#include "activities/designer/designer.h"
#include "activities/designer/designer_demo.h"
#include "core/clock.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/packimage.h"
#include "geometry/designer_state.h"
#include "geometry/lesson_area.h"
#include "geometry/measure.h"
#include "geometry/round.h"
#include "gfx/actor.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "resources.h"
#include "texts.h"

Uint32 messageTimer = 0;

namespace {

constexpr Uint32 kColourKey = 24;
constexpr Uint32 kMoveTick = 50;     // ms between two steps of a travel
constexpr int kMovePixels = 5;       // pixels a travel step covers
constexpr Uint32 kClickTime = 20;    // ms a click lasts
constexpr Uint32 kEndDelay = 2000;   // ms from the last step to the end of the game
constexpr Uint32 kDialogTime = 2000; // ms the glossary and the calculator stay open
constexpr int kRulerRow = 8;         // the row on which the ruler is laid
constexpr Uint32 kMarkColour = 23;   // the box under the ruler's tick
constexpr Uint32 kFirstCmColour = 4; // the first centimetre
constexpr Uint32 kMarkPen = 0;       // the tick's line
constexpr int kPrintButton = 6, kGlossaryButton = 7;

// A time stamp that is never 0, so that 0 keeps meaning "not set" at the clock's start.
Uint32 Stamp() {
    return std::max<Uint32>(Now(), 1);
}

} // namespace

void IgnoreChildInput(TEvent& ev) {
    ClearKey(ev);
    ClearMouse(ev);
    ev.accessBits = 0;
    ev.accessValue1 = ev.accessValue2 = 0;
    ev.sdl.type = SDL_NOEVENT;
}

bool DemoDialogTimeUp() {
    if (!messageTimer || !Elapsed(messageTimer, kDialogTime)) return false;
    messageTimer = 0;
    return true;
}

void TDesignerDialog::StartDemo() {
    clickImage = LoadPackImageKeyed(res::PUZZLE_BUTTONS_CLICK, kColourKey);
    ShowPointer(false);
    savedDragMode = theProfile.dragMode;
    theProfile.dragMode = kDragClickClick;
    designerState.dragMode = kDragClickClick;
    messageTimer = 0;
    step = 1;
    advance = true;
    demoRunning = true;
}

void TDesignerDialog::EndDemo() {
    demoRunning = false;
    ShowPointer(true);
    theProfile.dragMode = savedDragMode;
    designerState.dragMode = savedDragMode;
    delete demoPointer;
    demoPointer = nullptr;
    if (clickImage) SDL_FreeSurface(clickImage);
    clickImage = nullptr;
    messageTimer = 0;
}

// The pointer part of the engine, in place of the dialog's own event handling: the child's
// mouse and keys reach nothing; the travels and clicks of the script reach the sheet.
void TDesignerDialog::DemoHandleEvent() {
    if (!demoPointer) return;
    if (moving && Elapsed(moveTime, kMoveTick)) {
        moveTime = Now();
        if (moveStep < moveSteps) {
            ++moveStep;
            demoPointer->RestoreBackground();
            demoPointer->MoveTo(moveFrom.x + (moveTo.x - moveFrom.x) * moveStep / moveSteps,
                                moveFrom.y + (moveTo.y - moveFrom.y) * moveStep / moveSteps);
            TEvent motion;
            ClearEvent(motion);
            motion.pointerMoved = true;
            DemoHandToArea(motion);
            demoPointer->Update();
        } else {
            moving = false;
            advance = true;
        }
    }
    if (clickPending && !clickTime) {
        TEvent click;
        ClearEvent(click);
        click.mouseFlags = kMouseLeftPressed;
        demoPointer->RestoreBackground();
        DemoHandToArea(click);
        if (theScreen && clickImage)
            theScreen->PutImageCentered(demoPointer->x, demoPointer->y, clickImage);
        demoPointer->Update();
        clickTime = Stamp();
    } else if (clickPending && Elapsed(clickTime, kClickTime)) {
        clickPending = false;
        clickTime = 0;
        advance = true;
    }
}

// The sheet gets an event of the demonstration's pointer alone, at its position: the child's
// mouse, keys and switches of the frame stay out.
void TDesignerDialog::DemoHandToArea(TEvent& ev) {
    ev.pointerX = demoPointer->x;
    ev.pointerY = demoPointer->y;
    drawingArea->HandleEvent(ev);
}

// The idle part of the engine, after the talking: the end of a message lets the script go
// on; a due step runs; two seconds after the last step the game ends.
void TDesignerDialog::DemoIdle() {
    if (waitingForSpeech && !talking) {
        waitingForSpeech = false;
        advance = true;
    }
    if (advance && step <= kDemoSteps) {
        advance = false;
        DemoStep(step);
        ++step;
    }
    if (endTime && Elapsed(endTime, kEndDelay)) {
        endTime = 0;
        PostCommand(cmMainMenu);
    }
}

void TDesignerDialog::DemoSay(int k) {
    Say(txt::DEMO_START.index + k - 1);
    if (demoPointer) demoPointer->Update();
    waitingForSpeech = true;
}

void TDesignerDialog::DemoMove(int x, int y) {
    moveFrom = {demoPointer->x, demoPointer->y};
    moveTo = {x, y};
    const double dx = x - moveFrom.x, dy = y - moveFrom.y;
    moveSteps = RoundNearest(std::sqrt(dx * dx + dy * dy) / kMovePixels);
    moveStep = 0;
    moveTime = Now();
    moving = true;
}

void TDesignerDialog::DemoMoveToGrid(int gx, int gy) {
    const TVertex p = drawingArea->GridPoint(gx, gy);
    DemoMove(p.x, p.y);
}

void TDesignerDialog::DemoMoveToButton(TView* button) {
    demoPointer->RestoreBackground();
    DemoMove((button->x1 + button->x2) / 2, (button->y1 + button->y2) / 2);
}

void TDesignerDialog::DemoClick() {
    clickPending = true;
    clickTime = 0;
}

void TDesignerDialog::DemoTakeTool(int t, bool withPicture) {
    demoPointer->RestoreBackground();
    demoPointer->SetImage(withPicture ? toolImages[t - 1] : theCursorImage);
    SetCurrent(toolButtons[t - 1]);
    demoPointer->Update();
    drawingArea->SelectTool(t);
    DemoMoveToGrid(1, 1);
}

// The marks that show how the ruler laid along row 8 is read at grid column `column`: a box
// under the tick, the tick drawn long, the number below; at column 3 the first centimetre is
// coloured as well.
void TDesignerDialog::DrawRulerMarks(int column, const char* label) {
    if (!theScreen) return;
    TScreen& scr = *theScreen;
    const TVertex at = drawingArea->GridPoint(column, kRulerRow);
    const int x = at.x, y = at.y;
    scr.SetPen(kMarkPen);
    scr.FillRectDirty(x - 5, y + 25, x + 5, y + 35, scr.MapColor(kMarkColour));
    scr.Line(x, y + 5, x, y + 30);
    if (column == 3) {
        const int x2 = drawingArea->GridPoint(2, kRulerRow).x;
        scr.FillRectDirty(x2 + 1, y + 6, x - 1, y + 30, scr.MapColor(kFirstCmColour));
    }
    TFont* const oldFont = scr.font;
    const int oldH = scr.textAlignH, oldV = scr.textAlignV;
    scr.SetFont(theDefaultFont);
    scr.SetTextAlign(kAlignCenter, kAlignMiddle);
    scr.DrawText(x, y + 40, label);
    scr.SetFont(oldFont);
    scr.SetTextAlign(oldH, oldV);
    scr.AddDirty(x - 20, y + 5, x + 20, y + 50);
}

namespace {

// The script. Grid points are (column, row) of the sheet; half-grid points count in half
// steps (the midpoint of a side); the buttons are the tool buttons 1 (ruler) to 7 (glossary)
// and 8, the calculator button. The steps the table cannot say are done by DemoStep.
enum TDemoKind : Uint8 {
    kDemoSpecial,  // done by DemoStep's own code
    kDemoSay,      // text 8000 + a
    kDemoGrid,     // travel to grid point (a, b)
    kDemoHalfGrid, // travel to the half-grid point (a, b)
    kDemoButton,   // travel to the centre of button a
    kDemoClick,    // click where the pointer is
    kDemoTool,     // take tool a, with its picture when b is 1
};
struct TDemoStep {
    TDemoKind kind;
    Sint8 a, b;
};
// clang-format off
const TDemoStep kScript[kDemoSteps] = {
    {kDemoSpecial, 0, 0},  // 1: the pointer appears; the greeting
    // The pencil: three points, then the three sides, with a detour or two.
    {kDemoButton, 2, 0}, {kDemoTool, kToolPencil, 1}, {kDemoSay, 2, 0},
    {kDemoGrid, 4, 7}, {kDemoClick, 0, 0}, {kDemoGrid, 13, 7}, {kDemoClick, 0, 0},
    {kDemoGrid, 10, 3}, {kDemoClick, 0, 0},
    {kDemoGrid, 7, 1}, {kDemoSay, 3, 0},
    {kDemoGrid, 4, 7}, {kDemoClick, 0, 0}, {kDemoGrid, 13, 7}, {kDemoClick, 0, 0},
    {kDemoGrid, 15, 8}, {kDemoGrid, 13, 7}, {kDemoClick, 0, 0},
    {kDemoGrid, 10, 3}, {kDemoClick, 0, 0}, {kDemoGrid, 12, 4}, {kDemoGrid, 10, 3},
    {kDemoClick, 0, 0},
    {kDemoGrid, 4, 7}, {kDemoClick, 0, 0}, {kDemoGrid, 7, 1}, {kDemoSay, 4, 0},
    // The height from the top corner onto the middle of the base.
    {kDemoButton, 5, 0}, {kDemoTool, kToolHeight, 0}, {kDemoSay, 5, 0},
    {kDemoGrid, 10, 3}, {kDemoClick, 0, 0}, {kDemoHalfGrid, 17, 14}, {kDemoClick, 0, 0},
    {kDemoGrid, 5, 10}, {kDemoSay, 6, 0},
    // The mover: the top corner to (7, 2), then the base by its middle one down, two left.
    {kDemoButton, 4, 0}, {kDemoTool, kToolMover, 1}, {kDemoSay, 7, 0},
    {kDemoGrid, 10, 3}, {kDemoClick, 0, 0}, {kDemoGrid, 7, 2}, {kDemoClick, 0, 0},
    {kDemoHalfGrid, 17, 14}, {kDemoClick, 0, 0}, {kDemoHalfGrid, 13, 16}, {kDemoClick, 0, 0},
    {kDemoGrid, 4, 11}, {kDemoSay, 8, 0},
    // The eraser: the left side, then the top corner.
    {kDemoButton, 3, 0}, {kDemoTool, kToolEraser, 1}, {kDemoSay, 9, 0},
    {kDemoHalfGrid, 9, 10}, {kDemoClick, 0, 0}, {kDemoGrid, 7, 2}, {kDemoClick, 0, 0},
    {kDemoSay, 10, 0},
    // The ruler along what is left of the base, and how it is read.
    {kDemoButton, 1, 0}, {kDemoTool, kToolRuler, 0}, {kDemoSay, 11, 0},
    {kDemoGrid, 2, 8}, {kDemoClick, 0, 0}, {kDemoGrid, 11, 8}, {kDemoClick, 0, 0},
    {kDemoGrid, 15, 8},
    {kDemoSpecial, 0, 0},  // 67: the first centimetre read
    {kDemoSpecial, 0, 0},  // 68: the length read at the end
    {kDemoSpecial, 0, 0},  // 69: the base measured, the ruler put away
    // Print, glossary and calculator: pointed at; the two dialogs open for a while.
    {kDemoSpecial, 0, 0},  // 70: to the print button
    {kDemoSay, 14, 0},
    {kDemoSpecial, 0, 0},  // 72: the print button chosen
    {kDemoButton, 7, 0}, {kDemoSay, 15, 0},
    {kDemoSpecial, 0, 0},  // 75: the glossary opens
    {kDemoSay, 16, 0}, {kDemoButton, 8, 0},
    {kDemoSpecial, 0, 0},  // 78: the calculator opens
    {kDemoSpecial, 0, 0},  // 79: the end, two seconds later
};
// clang-format on

} // namespace

void TDesignerDialog::DemoStep(int n) {
    const TDemoStep& s = kScript[n - 1];
    switch (s.kind) {
    case kDemoSay:
        DemoSay(s.a);
        return;
    case kDemoGrid:
        DemoMoveToGrid(s.a, s.b);
        return;
    case kDemoHalfGrid: {
        // The midpoint of two grid points, as the pixels' integer mean.
        const TVertex lo = drawingArea->GridPoint(s.a / 2, s.b / 2);
        const TVertex hi = drawingArea->GridPoint((s.a + 1) / 2, (s.b + 1) / 2);
        DemoMove((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
        return;
    }
    case kDemoButton:
        if (TView* b = s.a == 8 ? calculatorButton : toolButtons[s.a - 1])
            DemoMoveToButton(b);
        else
            advance = true;
        return;
    case kDemoClick:
        DemoClick();
        return;
    case kDemoTool:
        DemoTakeTool(s.a, s.b != 0);
        return;
    case kDemoSpecial:
        break;
    }
    switch (n) {
    case 1:
        demoPointer = new TActor(320, 240, theCursorImage);
        DemoSay(1);
        break;
    case 67:
        DemoSay(12);
        DrawRulerMarks(3, "1");
        break;
    case 68:
        DemoSay(13);
        DrawRulerMarks(3, "1");
        DrawRulerMarks(11, "9");
        break;
    case 69:
        if (TSegmento* seg = drawingArea->SegmentAt(0))
            MeasureSegment(seg, designerState.decimalMeasures);
        DemoClick();
        break;
    case 70:
        // The dialog drawn afresh; what the pointer covers is saved anew before it travels.
        Draw();
        demoPointer->SaveBackground();
        demoPointer->RestoreBackground();
        DemoMoveToButton(toolButtons[kPrintButton - 1]);
        break;
    case 72:
        SetCurrent(toolButtons[kPrintButton - 1]);
        advance = true;
        break;
    case 75:
        messageTimer = Stamp();
        SetCurrent(toolButtons[kGlossaryButton - 1]);
        PostCommand(cmToolFirst + kGlossaryButton - 1);
        advance = true;
        break;
    case 78:
        messageTimer = Stamp();
        if (calculatorButton) SetCurrent(calculatorButton);
        PostCommand(cmOpenCalculator);
        advance = true;
        break;
    case 79:
        // Closing the calculator redrew the designer without the pointer: it is put back
        // for the last two seconds.
        demoPointer->Update();
        endTime = Stamp();
        break;
    default:
        advance = true;
        break;
    }
}
