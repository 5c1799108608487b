/*
 * Runs the designer's dialog and the context that opens it once per section. Buttons and keys
 * reach HandleEvent as commands; their handlers change the sheet, speak through Say and mostly
 * just set flags. Idle acts on these flags: turnDone and showSolution wait until the voice has
 * ended, while advance makes it call StartTurn at once. The modes live in the shared
 * designerState, which the constructor fills before anything reads it. When a section is used up,
 * cmNextSection goes to the context, which closes the dialog and builds a new one for the next
 * enabled section.
 */
#include "activities/designer/designer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "access/access_device.h"
#include "activities/designer/designer_demo.h"
#include "activities/designer/designer_rules.h"
#include "activities/designer/voice_table.h"
#include "activities/game/balloon.h"
#include "activities/game/game_context.h"
#include "activities/game/game_state.h"
#include "audio/mixer.h"
#include "audio/soundbank.h"
#include "base/fatal.h"
#include "core/clock.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/packimage.h"
#include "data/shellkit_binding.h"
#include "data/strings.h"
#include "geometry/answer_input.h"
#include "geometry/calcolatrice.h"
#include "geometry/glossario.h"
#include "geometry/lesson_area.h"
#include "geometry/tastierino.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "resources.h"
#include "sounds.h"
#include "texts.h"

// Loaded by TDesignerContext::Enter and freed by Leave, so it is null while the designer is not
// running.
TFont* smallNumbersFont = nullptr;

namespace {

constexpr Uint32 kColourKey = 24;
constexpr int kTalkEnd = 0; // the character's frame at rest

// Log records of the designer.
enum {
    kLogPerimeterExercise = 14,
    kLogAreaExercise = 15,
    kLogFreeDrawing = 16,
    kLogRightAnswer = 17,
    kLogWrongAnswer = 18,
    kLogDrawingRecognised = 19,
    kLogDrawingRefused = 20,
};

// Texts of section 10 the designer says.
enum {
    kSayRight = 200,
    kSayNotClosed = 201,
    kSayEmpty = 202,
    kSayNotNumber = 203,
    kSayFourPoints = 205,
    // Base of three texts: CheckAnswer adds the number of earlier errors, so the first, second and
    // third wrong answers say 206, 207 and 208.
    kSayWrongFirst = 206,
    // Base for a wrong but recognised drawing: CheckDrawing adds figure 1 to 6, so drawing figure
    // 3 says 223 here and 233 from the area base.
    kSayDrewPerimeter = 220,
    kSayDrewArea = 230,
};

// Indexed like toolButtons and toolImages; the three must keep the same order.
const int kToolHotkeys[7] = {'r', 'd', 'g', 'm', 'a', 's', SDLK_F1};
// Key k sends cmLessonFirstFigure + k, so this order must match both the commands and the pictures
// of the lesson bar.
const int kLessonKeys[5] = {SDLK_PAGEUP, SDLK_LEFT, SDLK_SPACE, SDLK_RIGHT, SDLK_PAGEDOWN};

} // namespace

// --- the dialog ----------------------------------------------------------------------------

TDesignerDialog::TDesignerDialog(int aSection) : TDialog(10, 10, 630, 470, 0), section(aSection) {
    if (closeButton) closeButton->command = cmLeaveQuestion;
    // These modes are set first because the button loop and CountSteps below depend on them. The
    // demonstration counts as free drawing and not as a lesson, whatever section was passed in.
    designerState.perimeterMode = theProfile.schoolClass == 4;
    designerState.lessonMode = section == 1 && !designerMode;
    designerState.freeDrawing = section == 3 || designerMode;
    designerState.designerMode = designerMode;
    designerState.dragMode = theProfile.dragMode;
    designerState.decimalMeasures = theProfile.decimalMeasures != 0;
    designerState.currentTool = kToolNone;
    const bool lesson = designerState.lessonMode;
    // Perimeter lessons give 0, perimeter exercises 100, area lessons 200 and area exercises 300.
    textBase = (designerState.perimeterMode ? 0 : 200) + (lesson ? 0 : 100);

    LoadShapes(toolImages, res::TOOLS, 0, 7, kColourKey);
    LoadShapes(characterImages, res::MOUTHS, 0, 6, kColourKey);

    for (int i = 0; i < 7; ++i) {
        const TRect r = RelativeRect(this, 10, 10 + 64 * i, 70, 68 + 64 * i);
        toolButtons[i] = new TImageButton(r.x1, r.y1, r.x2, r.y2, toolImages[i], kToolHotkeys[i],
                                          cmToolFirst + i, 0x18000);
        Insert(toolButtons[i]);
        // Buttons 5 and 6 (print and glossary) are on in each mode. Section 1 has just these,
        // section 2 adds button 0, section 3 adds buttons 0 to 3, and the demonstration has all
        // seven.
        bool on = i >= 5 || (i == 0 ? (designerMode || !lesson)
                                    : (designerMode || (!lesson && designerState.freeDrawing)));
        // The height tool waits for a figure that needs it; the demonstration uses it at once.
        if (i == 4 && !designerMode) on = false;
        SetEnabled(toolButtons[i], on);
    }
    const TRect sheet = RelativeRect(this, 85, 75, -15, -145);
    drawingArea = new TLessonArea(sheet.x1, sheet.y1, sheet.x2, sheet.y2);
    Insert(drawingArea);
    // The demonstration shows the calculator button whatever section the profile starts in.
    if (section != 1 || designerMode) {
        const TRect r = RelativeRect(this, -110, 10, -60, 60);
        calculatorButton = new TImageButton(r.x1, r.y1, r.x2, r.y2, nullptr, res::TOOLS, 7, SDLK_F3,
                                            cmOpenCalculator, 0x10000);
        Insert(calculatorButton);
    }
    if (lesson) {
        state |= vsOutlined;
        const TRect f = RelativeRect(this, 350, 10, 560, 60);
        // Not inserted into the dialog like the other views, which is why DrawBackground paints it
        // and the destructor deletes it.
        lessonBarFrame = new TView(f.x1, f.y1, f.x2, f.y2, 0);
        lessonBarFrame->state |= vsOutlined | vsRounded;
        for (int k = 0; k < 5; ++k) {
            // The pictures of the class-2 lesson's bar: first, back, again, next, last.
            const TRect b = RelativeRect(this, 360 + 40 * k, 20, 390 + 40 * k, 50);
            lessonButtons[k] = new TImageButton(b.x1, b.y1, b.x2, b.y2, nullptr, res::LESSON_BAR, k,
                                                kLessonKeys[k], cmLessonFirstFigure + k, 0);
            Insert(lessonButtons[k]);
        }
        // A child with switches reaches the bar with the switch-steered pointer, as the tools
        // and buttons of the exercises.
        SetDevicePointerMode(true);
    } else if (!designerMode) {
        SetDevicePointerMode(true);
        const TRect p = RelativeRect(this, 100, 20, -150, 50);
        promptText = new TStaticText(p.x1, p.y1, p.x2, p.y2, "", 3);
        Insert(promptText);
        // This button, checkButton and continueButton all use Return. One of the three is visible
        // at a time, and HandleEvent tests visibility before it acts on their commands, so whoever
        // shows one must hide the others.
        checkDrawingButton = new TTextButton(455, 185, 575, 225, GetText(txt::SEARCH_DONE),
                                             SDLK_RETURN, cmCheckDrawing, 3);
        Insert(checkDrawingButton);
        // Works on the dialog's own answerText, which CheckAnswer judges and StartTurn clears.
        answerInput = new TAnswerInput(455, 165, 535, 205, 0, answerText, 9, 0x84);
        Insert(answerInput);
        checkButton = new TTextButton(455, 225, 575, 265, GetText(txt::FORMULA_OK), SDLK_RETURN,
                                      cmCheckAnswer, 3);
        Insert(checkButton);
        continueButton = new TTextButton(435, 265, 595, 305, GetText(txt::SEARCH_CONTINUE),
                                         SDLK_RETURN, cmGoOn, 3);
        Insert(continueButton);
        SetVisible(continueButton, false);
        if (designerState.freeDrawing) {
            SetVisible(answerInput, false);
            SetVisible(checkButton, false);
            SetOverlays(checkDrawingButton, nullptr);
        } else {
            SetVisible(checkDrawingButton, false);
            SetOverlays(answerInput, checkButton);
        }
    }
    // When the profile yields no range, a single figure is used: level 1 gives 3, level 2 gives 6,
    // level 3 gives 9, and a level outside 1 to 3 counts as level 1.
    if (!FigureRange(theProfile, designerState.perimeterMode, &firstFigure, &lastFigure))
        firstFigure = lastFigure = 3 * ((theProfile.levelChoice >= 1 && theProfile.levelChoice <= 3)
                                            ? theProfile.levelChoice
                                            : 1);
    figure = firstFigure;
    step = 1;
    stepCount = CountSteps(figure);
    // Leaves the first turn to Idle, so nothing is said or drawn on the sheet from inside the
    // constructor.
    advance = true;
    SetCurrent(toolButtons[0]);
    if (designerMode) StartDemo();
}

TDesignerDialog::~TDesignerDialog() {
    SetDevicePointerMode(false);
    if (demoRunning) EndDemo();
    // The pointer may still show one of toolImages, so it is reset before these surfaces are
    // freed.
    SetPointerImage(nullptr);
    delete lessonBarFrame;
    FreeShapes(toolImages, 7);
    FreeShapes(characterImages, 6);
}

// Tells the sheet which controls currently stand on it, two at most, nullptr for an unused place.
// The constructor, StartTurn and ShowSolution renew the pair when they swap controls.
void TDesignerDialog::SetOverlays(TView* first, TView* second) {
    drawingArea->overlayViews[0] = first;
    drawingArea->overlayViews[1] = second;
}

// Counts the steps of figure f by looking for texts: it stops at the first empty one, so texts for
// steps 1 to 3 and none for step 4 give 3. A gap would hide the steps after it. The result depends
// on the modes in designerState, and 50 is the upper bound.
int TDesignerDialog::CountSteps(int f) const {
    int n = 0;
    while (n < 50 && *GetText(10, StepText(f, n + 1, designerState.perimeterMode,
                                           designerState.lessonMode, designerState.freeDrawing)))
        ++n;
    return n;
}

void TDesignerDialog::DrawBackground() {
    TDialog::DrawBackground();
    if (lessonBarFrame) lessonBarFrame->DrawBackground();
    if (!theScreen) return;
    if (characterImages[kTalkEnd]) theScreen->PutImage(characterX, characterY, characterImages[0]);
    // Image 5 is laid over the resting character at a fixed offset; the talking frames picked in
    // Idle come from images 0 to 3.
    if (characterImages[5])
        theScreen->PutImage(characterX + 44, characterY + 11, characterImages[5]);
}

// Redraws the whole dialog first, which wipes the previous balloon, then puts the character and
// the new balloon on top; the other order would cover the balloon. Setting talking holds back
// turnDone and showSolution until Idle finds the sound finished. A text without a voice entry is
// still shown, but does not hold them back by itself.
void TDesignerDialog::Say(int n) {
    lastSaid = n;
    talking = true;
    talkStart = lastFrame = Now();
    frameDelay = 0;
    Draw();
    if (theScreen && characterImages[0])
        theScreen->PutImage(characterX, characterY, characterImages[0]);
    if (theScreen && theGameFont) theScreen->SetFont(theGameFont);
    const TRect box = RelativeRect(this, 200, -135, -20, -15);
    DrawBalloon(190, 415, box.x1, box.y1, box.x2, box.y2, GetText(10, n),
                kBalloonSmallRadius | kBalloonTailLeft);
    const TVoiceEntry* voice = FindDesignerVoice(n);
    // Indexed by DesignerVoiceGroup, which must therefore return 0, 1 or 2.
    static const int kBookmarks[3] = {snd::DESIGNER_VOICES, snd::DESIGNER_LONG_VOICES,
                                      snd::DEMO_VOICES};
    if (voice) PlayPackedMessage(kBookmarks[DesignerVoiceGroup(n)], voice->sound);
}

void TDesignerDialog::HandleEvent(TEvent& ev) {
    // The demonstration's screen takes none of the child's input: its own pointer works.
    if (demoRunning) {
        DemoHandleEvent();
    } else {
        TypingGoesToTheAnswer(ev);
        TDialog::HandleEvent(ev);
    }
    // The question opened by Navigate writes its answer into this flag. Clearing it before posting
    // makes one answer move on one section.
    if (goOnAnswer) {
        goOnAnswer = false;
        PostCommand(cmNextSection);
    }
    // Read after the base class has handled the event, so that a command it puts into the event is
    // seen here.
    const int c = ev.command;
    // Enter in the answer field takes the same route as the button. CheckAnswer disables the
    // button and Idle enables it after the voice, so Enter does nothing while a verdict is being
    // spoken.
    if (c == cmInputEnter && checkButton && checkButton->Has(vsEnabled | vsVisible)) {
        PostCommand(cmCheckAnswer);
    } else if (c >= cmLessonFirstFigure && c <= cmLessonNextFigure && designerState.lessonMode) {
        Navigate(c);
    } else if (c == cmCheckAnswer && checkButton && checkButton->Has(vsEnabled | vsVisible)) {
        CheckAnswer();
    } else if (c == cmGoOn && continueButton && continueButton->Has(vsVisible)) {
        SetVisible(continueButton, false);
        // Going on after a shown solution ends the turn just as a right answer does, so Idle
        // counts it as one of the section's exercises.
        turnDone = true;
        Draw();
    } else if (c == cmCheckDrawing && checkDrawingButton &&
               checkDrawingButton->Has(vsEnabled | vsVisible)) {
        CheckDrawing();
    } else if (c == cmOpenCalculator && calculatorButton) {
        OpenSubDialog(new TCalcolatrice(420, 200, 620, 460));
    } else if (c >= cmToolFirst && c <= cmToolLast) {
        ChooseTool(c - cmToolFirst);
    } else if (c == cmPencilRefused) {
        Say(kSayFourPoints);
    } else if (c == cmOpenKeypad && answerInput && theProfile.deviceSettings.deviceOn) {
        OpenSubDialog(new TTastierino(450, 220, 610, 440, answerInput));
    }
    // Set by the print question that ChooseTool opens; the printing itself is done here, once per
    // answer.
    if (printAnswer) {
        printAnswer = false;
        PrintSheet();
    }
}

// Taking a tool gives its button the focus; a digit or a decimal sign typed afterwards is
// meant for the answer, so the answer field takes the focus back before the key reaches it.
void TDesignerDialog::TypingGoesToTheAnswer(const TEvent& ev) {
    if (!(ev.keyKind & kKeyPressed) || !answerInput || current == answerInput) return;
    if (!answerInput->Has(vsVisible | vsEnabled)) return;
    const int c = ev.keyChar;
    if ((c >= '0' && c <= '9') || c == ',' || c == '.') SetCurrent(answerInput);
}

void TDesignerDialog::PrintSheet() {
    if (!theScreen) return;
    // Both edges belong to the rectangle, hence the 1: a sheet from x 95 to 615 is 521 pixels
    // wide.
    const int w = drawingArea->x2 - drawingArea->x1 + 1, h = drawingArea->y2 - drawingArea->y1 + 1;
    SDL_Surface* copy = theScreen->CreateSurface(w, h);
    if (!copy) return;
    theScreen->GetBackground(drawingArea->x1, drawingArea->y1, copy);
    shellkit::PrintBitmap(GetText(txt::PRINT_TITLE), copy, 1);
    SDL_FreeSurface(copy);
}

// Takes the button index, counted from 0, while designerState and the sheet number tools from 1:
// button 4, the height tool, becomes tool 5. Buttons 1 to 3 turn their picture into the pointer,
// buttons 0 and 4 restore the normal one, and 5 and 6 open a dialog.
void TDesignerDialog::ChooseTool(int i) {
    designerState.currentTool = i + 1;
    bool opened = false;
    if (i == 5) {
        OpenSubDialog(new TQueryDialog(320, 240, GetText(txt::DESIGNER_PRINT_QUESTION),
                                       &printAnswer, doSwitchNavigation));
        opened = true;
    } else if (i == 6) {
        OpenSubDialog(new TGlossario(40, 40, 600, 440));
        opened = true;
    } else if (i >= 1 && i <= 3) {
        SetPointerImage(toolImages[i]);
    } else {
        SetPointerImage(nullptr);
    }
    drawingArea->SelectTool(i + 1);
    // Skipped when a dialog has just been opened, since drawing the sheet now would paint over it.
    if (!opened) drawingArea->Draw();
}

// Returns the nearest enabled figure below the current one, or 0 for none. Navigate uses the
// result as a condition, which works because figure numbers start at 1.
int TDesignerDialog::PreviousFigure() const {
    for (int g = figure - 1; g >= firstFigure; --g)
        if (FigureEnabled(theProfile, g, designerState.perimeterMode)) return g;
    return 0;
}

int TDesignerDialog::NextFigure() const {
    for (int g = figure + 1; g <= lastFigure; ++g)
        if (FigureEnabled(theProfile, g, designerState.perimeterMode)) return g;
    return 0;
}

void TDesignerDialog::Navigate(int command) {
    // Packs the position into one number to detect a move: figure 3, step 2 is 302. Steps stop at
    // 50, so two positions cannot give the same value.
    const int before = figure * 100 + step;
    switch (command) {
    case cmLessonFirstFigure:
        // Jumps to the start of the previous enabled figure, even from the middle of this one;
        // with none before it, back to step 1 of this figure.
        if (int g = PreviousFigure()) {
            figure = g;
            step = 1;
        } else if (step >= 2) {
            step = 1;
        }
        break;
    case cmLessonBack:
        if (step >= 2) {
            --step;
        } else if (int g = PreviousFigure()) {
            figure = g;
            // Going back over a figure's start lands on the last step of the one before, so the
            // steps can be walked in reverse without a jump.
            step = CountSteps(g);
        }
        break;
    case cmLessonAgain:
        // Leaves figure and step alone; Idle then runs StartTurn again, which rebuilds and repeats
        // the same step.
        advance = true;
        return;
    case cmLessonForward:
        if (step < stepCount) {
            ++step;
        } else if (int g = NextFigure()) {
            figure = g;
            // After the last step of the last figure the lesson is over. If no later section can
            // follow, leaving is proposed; otherwise the child is asked whether to go on. Level 3
            // rules out section 3, as in TDesignerContext::HandleEvent, and the two tests must
            // agree.
            step = 1;
        } else if (!theProfile.topicFlags[1] &&
                   (!theProfile.topicFlags[2] || theProfile.levelChoice == 3)) {
            PostCommand(cmLeaveQuestion);
            return;
        } else {
            OpenSubDialog(
                new TQueryDialog(320, 240, GetText(txt::DESIGNER_GO_ON_QUESTION), &goOnAnswer, 0));
            return;
        }
        break;
    case cmLessonNextFigure:
        if (int g = NextFigure()) {
            figure = g;
            step = 1;
        }
        break;
    }
    // A command that moved nowhere is ignored, except the first-figure one, which replays step 1
    // when already there.
    if (figure * 100 + step == before && command != cmLessonFirstFigure) return;
    stepCount = CountSteps(figure);
    advance = true;
}

void TDesignerDialog::CheckAnswer() {
    drawingArea->firstPick = drawingArea->secondPick = nullptr;
    // Stays off while the verdict is spoken; Idle enables it again when the voice ends, if it is
    // still visible.
    SetEnabled(checkButton, false);
    const int expected =
        designerState.perimeterMode ? drawingArea->Perimeter() : drawingArea->Area();
    // An empty field, text that is no number and a sheet without a value are answered with a text
    // but are neither logged nor counted as errors.
    switch (JudgeAnswer(answerText, expected)) {
    case kAnswerEmpty:
        Say(kSayEmpty);
        return;
    case kAnswerNotNumber:
        Say(kSayNotNumber);
        return;
    case kAnswerNoValue:
        Say(NoValueText(expected));
        return;
    case kAnswerRight:
        AppendGameLog(kLogRightAnswer, answerText, sizeof answerText);
        Say(kSayRight);
        turnDone = true;
        return;
    case kAnswerWrong:
        break;
    }
    AppendGameLog(kLogWrongAnswer, answerText, sizeof answerText);
    if (errors >= 3) return;
    Say(kSayWrongFirst + errors);
    ++errors;
    // The second error measures everything on the sheet, so the height tool is no longer needed:
    // its button goes off and, if it was in use, it is dropped.
    if (errors == 2) {
        drawingArea->MeasureAll();
        SetEnabled(toolButtons[4], false);
        if (designerState.currentTool == kToolHeight) designerState.currentTool = kToolNone;
        drawingArea->Draw();
    }
    // Only a request: Idle calls ShowSolution once the third text has been spoken.
    if (errors == 3) showSolution = true;
}

void TDesignerDialog::CheckDrawing() {
    const int t = drawingArea->Classify();
    if (t == figure) {
        Say(kSayRight);
        // Puts down a tool that could still change the finished drawing.
        const int tool = designerState.currentTool;
        if (tool == kToolPencil || tool == kToolEraser || tool == kToolMover)
            drawingArea->SelectTool(kToolNone);
        for (int i = 1; i <= 3; ++i)
            SetEnabled(toolButtons[i], false);
        turnDone = true;
        // Makes the next StartTurn switch from drawing to exercise with the same figure, so the
        // child now measures what was just drawn.
        drawingArea->rebuildFigure = false;
        SetEnabled(checkDrawingButton, false);
        // The record carries nothing: the task's record 16 before it names the figure.
        AppendGameLog(kLogDrawingRecognised, nullptr, 0);
        return;
    }
    int m = kSayNotClosed;
    if (t >= 1 && t <= 6) m = (designerState.perimeterMode ? kSayDrewPerimeter : kSayDrewArea) + t;
    // These two results of Classify are themselves text numbers and are said as they are. A result
    // that is neither one of them nor a figure from 1 to 6 keeps the not-closed text.
    if (t == kNothingDrawn || t == kPointsOnOneSpot) m = t;
    Say(m);
    AppendGameLogNumber(kLogDrawingRefused, m);
}

// Replaces the answer field and its button with the continue button, which takes the focus and the
// place on the sheet. The turn stays open until cmGoOn arrives.
void TDesignerDialog::ShowSolution() {
    SetVisible(answerInput, false);
    SetVisible(checkButton, false);
    SetVisible(continueButton, true);
    SetEnabled(continueButton, true);
    SetCurrent(continueButton);
    SetOverlays(continueButton, nullptr);
    drawingArea->showFormula = true;
    drawingArea->Draw();
}

// The order of the blocks matters: the end of the voice releases turnDone, which sets advance,
// which starts the next turn, all in one pass. Each flag is cleared before its action, because the
// action may speak and set flags anew.
void TDesignerDialog::Idle() {
    TDialog::Idle();
    if (talking) {
        if (!IsSoundPlaying()) {
            if (theScreen && characterImages[0])
                theScreen->PutImage(characterX, characterY, characterImages[0]);
            talking = false;
            if (checkButton && checkButton->Has(vsVisible)) {
                SetEnabled(checkButton, true);
                checkButton->Draw();
            }
        } else if (Elapsed(lastFrame, Uint32(frameDelay))) {
            SDL_Surface* frame = characterImages[Random(0, 3)];
            if (theScreen && frame) theScreen->PutImage(characterX, characterY, frame);
            frameDelay = Random(50, 150);
            lastFrame = Now();
        }
    }
    if (turnDone && !talking) {
        turnDone = false;
        // A recognised drawing is not counted, as the exercise on it follows; drawing and
        // measuring together add one to solvedCount.
        if (designerState.freeDrawing) {
            advance = true;
        } else if (++solvedCount >= theProfile.designerExercises) {
            PostCommand(cmNextSection);
        } else {
            advance = true;
        }
    }
    if (showSolution && !talking) {
        showSolution = false;
        ShowSolution();
    }
    if (demoRunning) {
        DemoIdle();
        return;
    }
    if (designerMode) return;
    // Does not wait for the voice, so a command of the lesson bar takes effect in mid-sentence.
    if (advance) {
        advance = false;
        StartTurn();
    }
}

void TDesignerDialog::StartTurn() {
    const bool lesson = designerState.lessonMode;
    if (!lesson) {
        // In section 3 turns alternate: while rebuildFigure is set the child draws a figure, and
        // after CheckDrawing has cleared it the same figure becomes an exercise.
        if (!drawingArea->rebuildFigure)
            designerState.freeDrawing = false;
        else if (section == 3)
            designerState.freeDrawing = true;
        const bool drawing = designerState.freeDrawing;
        SetVisible(checkDrawingButton, drawing);
        SetEnabled(checkDrawingButton, drawing);
        SetVisible(checkButton, !drawing);
        SetEnabled(checkButton, !drawing);
        SetVisible(answerInput, !drawing);
        SetVisible(continueButton, false);
        if (!drawing) {
            std::memset(answerText, 0, sizeof answerText);
            SetOverlays(answerInput, checkButton);
        } else {
            SetOverlays(checkDrawingButton, nullptr);
        }
    }
    errors = 0;
    if (!lesson) {
        // A new figure is drawn by lot for an exercise of section 2 or a new drawing. The exercise
        // that follows a drawing keeps its figure, and lessons keep the one Navigate chose.
        if (section == 2 || (designerState.freeDrawing && drawingArea->rebuildFigure)) {
            // Bounded: at most a few draws, then the first enabled figure of the range.
            int g = 0;
            for (int tries = 0; tries < 100 && !g; ++tries) {
                const int f = Random(firstFigure, lastFigure);
                if (FigureEnabled(theProfile, f, designerState.perimeterMode)) g = f;
            }
            figure = g ? g : firstFigure;
        }
        const int index = FigureIndex(figure, designerState.perimeterMode);
        char line[160];
        if (designerState.freeDrawing) {
            AppendGameLogNumber(kLogFreeDrawing, index);
            std::snprintf(line, sizeof line, "%s %s", GetText(txt::TASK_DRAW),
                          GetText(txt::FIGURE_TRIANGLE +
                                  FigureNameOrder(figure, designerState.perimeterMode)));
        } else {
            const bool perimeter = designerState.perimeterMode;
            AppendGameLogNumber(perimeter ? kLogPerimeterExercise : kLogAreaExercise, index);
            std::snprintf(line, sizeof line, "%s",
                          GetText(perimeter ? txt::TASK_PERIMETER : txt::TASK_AREA));
        }
        if (promptText) promptText->SetText(line);
    }
    drawingArea->NewExercise(figure, step);
    const bool drawing = designerState.freeDrawing;
    for (int i = 1; i <= 3; ++i)
        SetEnabled(toolButtons[i], drawing && !lesson);
    // Set anew each turn, which also undoes the switching off after a second error. The height is
    // needed for the areas of figures 3, 4 and 6.
    const bool heightNeeded =
        !designerState.perimeterMode && (figure == 3 || figure == 4 || figure == 6);
    SetEnabled(toolButtons[4], !lesson && heightNeeded);
    // Comes after the sheet and buttons are set up, because Say redraws the dialog and must show
    // the new state.
    Say(StepText(figure, step, designerState.perimeterMode, lesson, drawing));
    if (!lesson && !drawing && answerInput) {
        SetCurrent(answerInput);
        answerInput->Draw();
    } else if (!lesson && drawing && checkDrawingButton) {
        // Enter checks the drawing, as it checks the typed answer of an exercise; left on the
        // ruler it would only pick the ruler again.
        SetCurrent(checkDrawingButton);
        checkDrawingButton->Draw();
    }
}

// --- the context ---------------------------------------------------------------------------

void TDesignerContext::Enter() {
    smallNumbersFont = LoadPackFont(res::SMALL_DIGITS_DIGITS);
    if (!smallNumbersFont) FatalError(GetText(txt::FAIL_FONT), "Small Numbers Font");
    // The hooks are filled before the dialog is opened, so its sheet finds the font and the sound
    // function from the start.
    drawingHooks.smallNumbersFont = smallNumbersFont;
    drawingHooks.playEffect = PlayEffect;
    // Starts with the first section the profile enables; section 3 is also the fallback when none
    // is. The demonstration uses section 1.
    if (designerMode || theProfile.topicFlags[0])
        section = 1;
    else if (theProfile.topicFlags[1])
        section = 2;
    else
        section = 3;
    OpenDialog(new TDesignerDialog(section));
}

void TDesignerContext::HandleEvent(TEvent& ev) {
    // During the demonstration the child only watches: neither the designer nor the glossary
    // or calculator it opens take the child's mouse, keys or switches (the game context
    // above has seen them already: Escape, Pause and Ctrl+P work).
    if (designerMode) IgnoreChildInput(ev);
    TMenuContext::HandleEvent(ev);
    // The glossary or calculator the demonstration opened closes after a while (never the
    // designer itself, should the dialog have failed to open).
    if (DemoDialogTimeUp() && topDialog != bottomDialog) PostCommand(cmCloseDialog);
    if (ev.command != cmNextSection) return;
    int s = section;
    // Looks for the next enabled section: from section 1 with topicFlags[1] off and topicFlags[2]
    // on, s ends at 3. Past 3 the activity is over and the main menu follows.
    for (;;) {
        ++s;
        if (s > 3) {
            PostCommand(cmMainMenu);
            return;
        }
        if (theProfile.topicFlags[s - 1]) break;
    }
    if (s == 3 && theProfile.levelChoice == 3) {
        PostCommand(cmMainMenu);
        return;
    }
    section = s;
    // The old dialogs go before the new one is built: the designer's destructor turns off the
    // device pointer mode and resets the pointer, which would undo what a new constructor has set.
    while (topDialog)
        CloseTopDialog();
    OpenDialog(new TDesignerDialog(section));
}

void TDesignerContext::Leave() {
    // The hooks are cleared before the font is freed, so they do not keep a pointer to it.
    drawingHooks.smallNumbersFont = nullptr;
    drawingHooks.playEffect = nullptr;
    FreeFont(smallNumbersFont);
    smallNumbersFont = nullptr;
    SetPointerImage(nullptr);
}

TContext* NewDesigner() {
    return new TDesignerContext();
}
