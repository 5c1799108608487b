/*
 * Walks a child through the lesson's chapters and draws their steps. HandleEvent turns bar
 * commands and clicks on the triangles into a new chapter, step or chosen and sets redraw; Idle
 * then calls DrawStep, which paints the scene, starts the voice and picks an animation. Until the
 * next redraw Idle moves the mouth while sound plays and calls Animate at each tick. DrawStep
 * makes the figure when there is none, so it must be dropped before the chapter changes. Step 10
 * is not drawn: there Idle asks for the exercise or, once it is passed, for the next step.
 */
#include "activities/lesson/lesson_dialog.h"
#include "resources.h"
#include "sounds.h"

#include "activities/game/balloon.h"
#include "activities/game/game_state.h"
#include "activities/lesson/lesson_chapters.h"
#include "activities/lesson/lesson_voices.h"
#include "activities/search/search_state.h"
#include "audio/mixer.h"
#include "audio/soundbank.h"
#include "core/clock.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/packimage.h"
#include "data/strings.h"
#include "geometry/figura.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "help/etimo.h"

namespace {

constexpr Uint32 kKey = 24;
constexpr int kCharacterX = 20, kCharacterY = 220;
// Mouth and eyes are placed relative to the guide's picture, so moving the guide carries them
// along.
constexpr int kMouthX = kCharacterX + 37, kMouthY = kCharacterY;
constexpr int kEyesX = kCharacterX + 81, kEyesY = kCharacterY + 11;
// The short tick serves only animation 13, the turning radius, which needs many small moves; the
// other kinds light one part every 600 ms.
constexpr Uint32 kTickMs = 600, kRadiusTickMs = 10;

// The board: black, in a wooden frame lit from the top left.
constexpr int kBoardX1 = 240, kBoardY1 = 230, kBoardX2 = 590, kBoardY2 = 410;
constexpr int kFrame = 10;

// The colours the steps light things in.
constexpr int kBoardBlack = 0, kChalk = 15, kRed = 8;
constexpr int kThreeColours[3] = {8, 27, 22};

// The control bar: keys and commands of the six buttons, left to right.
struct BarButton {
    int key;
    int command;
};
// The row number is also handed to the button together with res::LESSON_BAR, so reordering rows
// changes which picture goes with which command.
constexpr BarButton kBar[6] = {
    {SDLK_PAGEUP, cmLessonPrevChapter},
    {SDLK_LEFT, cmLessonPrevStep},
    {' ', cmLessonSayAgain},
    {SDLK_RIGHT, cmLessonNextStep},
    {SDLK_PAGEDOWN, cmLessonNextChapter},
    {SDLK_F1, cmLessonExplain},
};

bool In(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}

// The animation of the sides (step 2) and of the angles (step 3) of a chapter.
int SidesAnimation(int t) {
    // The result is a case of Animate. Chapters not named here (4, 7, 8, 9 and 14) get 0, which
    // leaves the figure still in step 2.
    if (In(t, {0, 3})) return 3;
    if (In(t, {1, 5, 15, 16})) return 2;
    if (In(t, {2, 13})) return 4;
    if (In(t, {6, 10, 11})) return 5;
    if (t == 12) return 6;
    return 0;
}
int AnglesAnimation(int t) {
    // These are cases of the same switch in Animate, so the numbers must not clash with those for
    // the sides. Chapters 7, 9 and 12 get 0 and stay still in step 3.
    if (In(t, {0, 3})) return 8;
    if (In(t, {1, 5, 6, 15, 16})) return 7;
    if (t == 2) return 9;
    if (In(t, {4, 8, 14})) return 11;
    if (In(t, {10, 11})) return 10;
    if (t == 13) return 12;
    return 0;
}

} // namespace

// Keeps only a pointer to the voice list, so the list must outlive the dialog. No figure is made
// here: redraw starts as true and the first Idle builds and draws it.
TDialogControlloDemo::TDialogControlloDemo(int m, int classTwoChoice,
                                           const std::vector<int>* voiceList)
    : TDialog(10, 10, 260, 60, doNoCloseButton | doSwitchNavigation), mode(m), voices(voiceList) {
    if (mode == 0) {
        // Choice 1 covers chapters 0 to 7, and every other value covers 8 to 16.
        firstChapter = classTwoChoice == 1 ? 0 : 8;
        lastChapter = classTwoChoice == 1 ? 7 : 16;
    } else {
        firstChapter = lastChapter = mode - 1;
    }
    // A chapter that does not exist becomes chapter 0 alone: mode 18 gives chapter 17, which is
    // past the last one, 16.
    if (firstChapter < 0 || firstChapter >= kLessonChapters) firstChapter = lastChapter = 0;
    chapter = firstChapter;
    // With a bar 50 pixels high each button is 30 wide and they stand 40 apart, so the sixth
    // starts 210 pixels from the bar's left edge.
    const int side = (y2 - y1) - 20;
    for (int i = 0; i < 6; ++i) {
        const int bx = x1 + 10 + i * (side + 10), by = y1 + 10;
        Insert(new TImageButton(bx, by, bx + side - 1, by + side - 1, nullptr, res::LESSON_BAR, i,
                                kBar[i].key, kBar[i].command, 0));
    }
    classroom = LoadPackImage(PackId{res::BACKGROUNDS, 3});
    character = LoadPackImageKeyed(PackId{res::CHARACTER, 0}, kKey);
    LoadShapes(eyes, res::CHARACTER, 1, 6, kKey);
    LoadShapes(mouths, res::MOUTHS, 0, 4, kKey);
}

TDialogControlloDemo::~TDialogControlloDemo() {
    DropFigure();
    for (TFiguraGeometrica*& c : choices) {
        delete c;
        c = nullptr;
    }
    if (classroom) SDL_FreeSurface(classroom);
    if (character) SDL_FreeSurface(character);
    FreeShapes(eyes, 6);
    FreeShapes(mouths, 4);
}

void TDialogControlloDemo::DrawBackground() {
    TDialog::DrawBackground();
}

// Must run before chapter changes: DrawStep builds a figure only when the pointer is null, so a
// figure left in place would be shown in the wrong chapter.
void TDialogControlloDemo::DropFigure() {
    delete figure;
    figure = nullptr;
}

bool TDialogControlloDemo::ChapterDone(int t) const {
    return SearchPassed(ChapterExercise(t));
}

int TDialogControlloDemo::LastStep(int t) const {
    // The exercise counts as the last step only until it is passed; after that, going back lands
    // on the last step that has a sentence.
    if (StepExists(t, kExerciseStep) && !ChapterDone(t)) return kExerciseStep;
    for (int s = 9; s >= 1; --s)
        if (StepExists(t, s)) return s;
    return 1;
}

void TDialogControlloDemo::PreviousChapter() {
    // At the first chapter nothing moves, not even the step; HandleEvent still asks for a redraw,
    // so the current step is played again.
    if (chapter > firstChapter) {
        DropFigure();
        step = 1;
        --chapter;
    }
}

void TDialogControlloDemo::NextChapter() {
    if (chapter < lastChapter) {
        DropFigure();
        step = 1;
        ++chapter;
    }
}

void TDialogControlloDemo::PreviousStep() {
    int s = step - 1;
    // Steps without a sentence are skipped: from step 4, with step 3 empty, the child lands on
    // step 2.
    while (s >= 1 && !StepExists(chapter, s))
        --s;
    if (s >= 1) {
        step = s;
        return;
    }
    if (chapter > firstChapter) {
        DropFigure();
        --chapter;
        // Going back over a chapter's start enters the previous chapter at its end, and that end
        // may be an exercise still to be passed, which then opens.
        step = LastStep(chapter);
    }
}

void TDialogControlloDemo::NextStep() {
    int s = step + 1;
    // The search stops at 10 even when no sentence is left. From step 7 with 8 and 9 empty, s
    // becomes 10 and the tests below choose between the exercise and the next chapter. From step
    // 10 itself s is 11, which leads straight on to the next chapter.
    while (s < kExerciseStep && !StepExists(chapter, s))
        ++s;
    if (s < kExerciseStep) {
        step = s;
        return;
    }
    if (s == kExerciseStep && StepExists(chapter, kExerciseStep) && !ChapterDone(chapter)) {
        step = kExerciseStep;
        return;
    }
    if (chapter < lastChapter) {
        DropFigure();
        ++chapter;
        step = 1;
        return;
    }
    // After the last chapter the lesson is over; the step stays as it was.
    if (!ended) {
        // Further presses of "next" can arrive before the dialog is gone; the flag lets the
        // closing command be posted just once.
        ended = true;
        PostCommand(mode == 0 ? cmMainMenu : cmLessonToDesigner);
    }
}

bool TDialogControlloDemo::ExerciseWaiting() const {
    return step == kExerciseStep && StepExists(chapter, kExerciseStep) && !ChapterDone(chapter);
}

// The answer to a choice applies only between the click and the redraw that follows it, because
// PlaceChoices sets chosen back to 0.
int TDialogControlloDemo::SentenceIndex() const {
    if (step == 5 && chosen >= 1 && chosen <= 3 && chapter >= 1 && chapter <= 3)
        return ChoiceAnswerIndex(chapter, chosen);
    return StepTextIndex(chapter, step);
}

void TDialogControlloDemo::HandleEvent(TEvent& ev) {
    // The base class sees the event first, and the switch below works on the command it leaves in
    // ev.
    TDialog::HandleEvent(ev);
    // A second press of "next" (or any button) queued before the exercise has opened would
    // step past it: while it opens, the bar does nothing.
    if (ExerciseWaiting() && ev.command >= cmLessonPrevChapter && ev.command <= cmLessonExplain) {
        ev.command = 0;
        return;
    }
    switch (ev.command) {
    case cmLessonPrevChapter:
        PreviousChapter();
        break;
    case cmLessonPrevStep:
        PreviousStep();
        break;
    // Nothing changes here, but the redraw requested below runs DrawStep again, and that repeats
    // the sentence with its voice and animation.
    case cmLessonSayAgain:
        break;
    case cmLessonNextStep:
        NextStep();
        break;
    case cmLessonNextChapter:
        NextChapter();
        break;
    case cmLessonExplain:
        OpenSubDialog(new TEtimoDialog(100, 50, 540, 430, EtimoPage(chapter)));
        break;
    default:
        // The clicked triangle is only remembered here; the redraw speaks its answer and colours
        // it. When triangles overlap, the first in array order wins.
        if (choicesClickable && (ev.mouseFlags & kMouseLeftPressed)) {
            for (int i = 0; i < 3; ++i)
                if (choices[i] && choices[i]->ContainsPoint(ev.pointerX, ev.pointerY)) {
                    chosen = i + 1;
                    redraw = true;
                    ClearMouse(ev);
                    break;
                }
        }
        // Commands that are not the bar's leave with ev.command untouched, so TDemoContext can
        // still answer cmSearchStart after this handler.
        return;
    }
    ev.command = 0;
    redraw = true;
}

void TDialogControlloDemo::DrawBoard() {
    // The frame is one large rectangle drawn first; the black board is filled over its middle at
    // the end and leaves a border of kFrame pixels.
    theScreen->FillRectDirty(kBoardX1 - kFrame, kBoardY1 - kFrame, kBoardX2 + kFrame,
                             kBoardY2 + kFrame, theScreen->MapColor(11));
    theScreen->SetPen(12);
    theScreen->Line(kBoardX1 - kFrame, kBoardY1 - kFrame, kBoardX2 + kFrame, kBoardY1 - kFrame);
    theScreen->Line(kBoardX1 - kFrame, kBoardY1 - kFrame, kBoardX1 - kFrame, kBoardY2 + kFrame);
    theScreen->SetPen(10);
    theScreen->Line(kBoardX1 - kFrame, kBoardY2 + kFrame, kBoardX2 + kFrame, kBoardY2 + kFrame);
    theScreen->Line(kBoardX2 + kFrame, kBoardY1 - kFrame, kBoardX2 + kFrame, kBoardY2 + kFrame);
    theScreen->FillRectDirty(kBoardX1, kBoardY1, kBoardX2, kBoardY2,
                             theScreen->MapColor(kBoardBlack));
}

void TDialogControlloDemo::DrawEyes() {
    SDL_Surface* e = eyes[Random(0, 5)];
    if (e) theScreen->PutImage(kEyesX, kEyesY, e);
}

void TDialogControlloDemo::PlaceChoices() {
    // The triangles are made anew at each drawing of step 5, so they also change places after a
    // choice and when the sentence is repeated.
    for (TFiguraGeometrica*& c : choices) {
        delete c;
        c = nullptr;
    }
    // Three places around the board's centre, dealt to the three triangles at random.
    const int places[3][2] = {{-100, -10}, {100, -20}, {0, 15}};
    int order[3] = {0, 1, 2};
    // Shuffles by swapping each place, from the last down, with a random one at or before it, so
    // order always holds 0, 1 and 2 once each.
    for (int i = 2; i > 0; --i) {
        const int j = Random(0, i);
        const int t = order[i];
        order[i] = order[j];
        order[j] = t;
    }
    // Gives the screen coordinate of triangle i, with axis 0 for x and 1 for y. If order[0] is 2,
    // triangle 0 takes the place {0, 15} and stands at 415, 335.
    auto at = [&](int i, int axis) { return (axis ? kBoardY : kBoardX) + places[order[i]][axis]; };
    choices[0] = TTriangolo::Equilateral(at(0, 0), at(0, 1), 80);
    choices[1] = TTriangolo::Isosceles(at(1, 0), at(1, 1), 80, -100);
    choices[2] = TTriangolo::ByOffsets(at(2, 0), at(2, 1), -50, 25, 30, -40, 70, 25);
    choices[2]->rotation = 10;
    for (TFiguraGeometrica* c : choices) {
        c->outlineColour = kChalk;
        c->Render();
    }
    // The colouring comes after Render so that it lies over the chalk outline. With chosen at 0
    // all three stay in chalk, which is how the question is first shown.
    switch (chosen) {
    case 1:
        choices[0]->OutlineShape(kRed);
        break;
    case 2:
        choices[1]->DrawEdge(0, kChalk);
        choices[1]->DrawEdge(1, kRed);
        choices[1]->DrawEdge(2, kRed);
        break;
    case 3:
        for (int i = 0; i < 3; ++i)
            choices[2]->DrawEdge(i, kThreeColours[i]);
        break;
    default:
        break;
    }
    choicesClickable = true;
    // Cleared only now: SentenceIndex and the switch above both needed it. From here on, repeating
    // the step asks the question again.
    chosen = 0;
}

void TDialogControlloDemo::DrawStep() {
    // Stops whatever the previous step was playing. A tick of -1 means that no part is lit yet, so
    // the first call of Animate moves on to part 0.
    animation = 0;
    tick = -1;
    // The triangles stay in memory after step 5 until they are replaced or the dialog is
    // destroyed; this flag keeps clicks from reaching them during other steps.
    choicesClickable = false;
    if (!figure) {
        figure = NewChapterFigure(chapter);
    } else {
        // Steps 6 and 7 leave the figure rotated and animation 13 leaves the radius turned, so a
        // figure that is used again must first go back to its starting position.
        figure->rotation = 0;
        if (auto* c = dynamic_cast<TCerchio*>(figure)) c->radiusAngle = 0;
    }
    if (!theScreen) return;
    if (classroom)
        theScreen->PutImage(0, 0, classroom);
    else
        theScreen->FillRectDirty(0, 0, 639, 479, theScreen->MapColor(14));
    DrawBoard();
    if (character) theScreen->PutImage(kCharacterX, kCharacterY, character);
    // The classroom has just covered the whole screen, so the bar has to be drawn again on top of
    // it.
    Draw();

    const int sentence = SentenceIndex();
    shownSentence = sentence;
    if (theGameFont) theScreen->SetFont(theGameFont);
    DrawBalloon(160, 250, 40, 40, 600, 200, GetText(10, sentence), 1);
    if (*GetText(10, sentence) && voices)
        PlayMessage(snd::LESSON_VOICES, LessonVoiceOf(*voices, sentence));
    DrawEyes();

    // Step 5 shows the three triangles to choose from instead of the chapter's figure.
    if (figure && step <= 4) figure->Render();
    auto* circle = dynamic_cast<TCerchio*>(figure);
    switch (step) {
    case 1:
        // Step 1 lights the corners one by one, except in chapter 10, where it lights the sides.
        animation = chapter == 10 ? 2 : 1;
        break;
    case 2:
        animation = SidesAnimation(chapter);
        break;
    case 3:
        animation = AnglesAnimation(chapter);
        break;
    case 5:
        PlaceChoices();
        break;
    case 6:
        if (!figure) break;
        figure->rotation = -10;
        figure->Render();
        if (circle) circle->DrawCentreDot(kRed);
        break;
    case 7:
        if (!figure) break;
        figure->rotation = 20;
        figure->Render();
        if (circle) {
            // The circle has already been rendered with the rotation; it is set back to 0 before
            // the radius is drawn, and animation 13 goes on from there.
            circle->rotation = 0;
            circle->DrawCentreDot(kRed);
            circle->DrawRadius(kRed);
            animation = 13;
        }
        break;
    case 8: {
        TFiguraGeometrica* examples[3] = {};
        const int n = NewChapterExamples(chapter, examples);
        // The examples are drawn once and deleted at once; only their pixels remain, so they
        // cannot be animated or clicked.
        for (int i = 0; i < n; ++i) {
            examples[i]->outlineColour = kChalk;
            examples[i]->Render();
            delete examples[i];
        }
        break;
    }
    default:
        break;
    }
    // Set even for a sentence without a voice: if no sound is playing, the next Idle clears it
    // again.
    talking = true;
    mouthTime = tickTime = Now();
    mouthDelay = 100;
}

void TDialogControlloDemo::Idle() {
    TDialog::Idle();
    if (redraw) {
        // Cleared before the work, so several requests made since the last call lead to a single
        // drawing.
        redraw = false;
        if (step < kExerciseStep)
            DrawStep();
        else if (!ExerciseWaiting())
            PostCommand(cmLessonNextStep); // the exercise is passed: on with the next chapter
    }
    // At the exercise step the exercise is asked for whenever no other command is queued:
    // presses queued before it are answered first (and ignored, see HandleEvent), and a request
    // that a question's own loop took meanwhile (Escape and "no") is made again. The lesson
    // calls this only while no exercise runs.
    if (ExerciseWaiting() && !HasCommands()) PostCommand(cmSearchStart);
    if (!theScreen) return;
    if (talking) {
        if (!IsSoundPlaying()) {
            talking = false;
            // Drawing the whole guide again wipes off the last mouth, and also the eyes, which is
            // why they are drawn afterwards.
            if (character) theScreen->PutImage(kCharacterX, kCharacterY, character);
            DrawEyes();
        } else if (Elapsed(mouthTime, mouthDelay)) {
            SDL_Surface* m = mouths[Random(0, 3)];
            if (m) theScreen->PutImage(kMouthX, kMouthY, m);
            mouthTime = Now();
            mouthDelay = Uint32(Random(50, 150));
        }
    }
    // Animate uses the figure without checking it, so this test for null must stay in front of the
    // call.
    if (animation != 0 && figure && Elapsed(tickTime, animation == 13 ? kRadiusTickMs : kTickMs)) {
        tickTime = Now();
        Animate();
    }
}

void TDialogControlloDemo::Animate() {
    TFiguraGeometrica* f = figure;
    const int n = f->vertexCount;
    switch (animation) {
    case 1:
        // Each call puts out the part lit before and lights the next; the call after the last part
        // lights them all and stops. A triangle takes four calls: corners 0, 1 and 2 alone, then
        // all three together.
        if (tick < n) {
            if (tick >= 0) f->DrawVertexDot(tick, kBoardBlack);
            ++tick;
            // The black dot has also covered the chalk lines that meet at the corner; rendering
            // the figure restores them before the next dot is drawn.
            f->Render();
            if (tick < n)
                f->DrawVertexDot(tick, kRed);
            else
                for (int i = 0; i < n; ++i)
                    f->DrawVertexDot(i, kRed);
        }
        if (tick >= n) animation = 0;
        return;
    case 2:
    case 3:
        if (tick < n) {
            if (tick >= 0) f->DrawEdge(tick, kChalk);
            ++tick;
            if (tick < n) {
                // Kind 3 goes through three colours, so in a figure with four sides the fourth
                // takes the colour of the first.
                f->DrawEdge(tick, animation == 3 ? kThreeColours[tick % 3] : kRed);
            } else if (animation == 2) {
                f->OutlineShape(kRed);
            } else {
                for (int i = 0; i < n; ++i)
                    f->DrawEdge(i, kThreeColours[i % 3]);
            }
        }
        if (tick >= n) animation = 0;
        return;
    case 7:
    case 8:
        if (tick < n) {
            // The old angle is erased by drawing it again in the board's black.
            if (tick >= 0) f->DrawAngle(tick, 30, kBoardBlack);
            ++tick;
            if (tick < n) {
                f->DrawAngle(tick, 30, animation == 8 ? kThreeColours[tick % 3] : kRed);
            } else {
                for (int i = 0; i < n; ++i)
                    f->DrawAngle(i, 30, animation == 8 ? kThreeColours[i % 3] : kRed);
            }
        }
        if (tick >= n) animation = 0;
        return;
    case 13:
        if (auto* c = dynamic_cast<TCerchio*>(f)) {
            // The old radius has to be erased before TurnRadius changes its angle. This kind never
            // sets animation to 0, so the radius turns until the next DrawStep.
            c->DrawRadius(kBoardBlack);
            c->Render();
            c->DrawCentreDot(kRed);
            c->TurnRadius(3);
            c->DrawRadius(kRed);
        }
        return;
    default:
        break;
    }
    // The kinds that light pairs at the second, third and fourth tick.
    ++tick;
    const int otherPairColour = chapter == 10 ? kRed : 22;
    switch (animation) {
    case 4:
        if (tick == 1) {
            // Edges 1 and n - 1 are the two that touch edge 0: edges 1 and 2 with three corners, 1
            // and 3 with four.
            f->DrawEdge(1, kRed);
            f->DrawEdge(n - 1, kRed);
        }
        break;
    case 5:
        // The first pair goes back to chalk while the second lights up, then comes on again at
        // tick 3 with the second still lit, so both pairs stay coloured at the end.
        if (tick == 1 || tick == 3) {
            f->DrawEdge(0, kRed);
            f->DrawEdge(2, kRed);
        } else if (tick == 2) {
            f->DrawEdge(0, kChalk);
            f->DrawEdge(2, kChalk);
            f->DrawEdge(1, otherPairColour);
            f->DrawEdge(3, otherPairColour);
        }
        break;
    case 6:
        if (tick == 1) {
            f->DrawEdge(0, kRed);
            f->DrawEdge(2, kRed);
        }
        break;
    case 9:
        if (tick == 1) {
            f->DrawAngle(0, 30, kRed);
            f->DrawAngle(1, 30, kRed);
        }
        break;
    case 10:
    case 12: {
        // Kind 10 pairs opposite corners, 0 with 2 and 1 with 3; kind 12 pairs neighbours, 2 with
        // 3 and 0 with 1.
        const int a = animation == 10 ? 0 : 2, b = animation == 10 ? 2 : 3;
        const int c = animation == 10 ? 1 : 0, d = animation == 10 ? 3 : 1;
        if (tick == 1 || tick == 3) {
            f->DrawAngle(a, 30, kRed);
            f->DrawAngle(b, 30, kRed);
        } else if (tick == 2) {
            f->DrawAngle(a, 30, kBoardBlack);
            f->DrawAngle(b, 30, kBoardBlack);
            f->DrawAngle(c, 30, 22);
            f->DrawAngle(d, 30, 22);
        }
        break;
    }
    case 11:
        if (f->shape == kShapePerpendicular) {
            // The four right angles one after another, then three of them lit again.
            const int lit[4] = {1, 3, 5, 7};
            if (tick >= 1 && tick <= 4) {
                if (tick > 1) f->DrawAngle(lit[tick - 2], 30, kBoardBlack);
                f->DrawAngle(lit[tick - 1], 30, kRed);
            } else if (tick == 5) {
                // Angle 7 is still red from tick 4, so lighting 1, 3 and 5 again leaves all four
                // lit.
                for (int i = 0; i < 3; ++i)
                    f->DrawAngle(lit[i], 30, kRed);
            }
        } else if (tick == 1) {
            f->DrawAngle(0, 30, kRed);
            if (n == 4) f->DrawAngle(3, 30, kRed);
        }
        break;
    default:
        break;
    }
    // Tick 5 is still drawn above before the animation ends; a lower limit would cut off the last
    // picture of kind 11.
    if (tick >= 5) animation = 0;
}
