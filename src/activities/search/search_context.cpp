/*
 * Runs one search exercise: the child clicks the figures of the wanted row in a scene, and a
 * speaking dialog comments on each answer. Click and Done judge the answer and open the comment
 * through Feedback; HandleEvent takes up the exercise again when the dialog has gone. The flags
 * finished, closing and endPosted carry the outcome from one event to the next, so that the result
 * is posted once. Finds are also kept in theSearchFound, outside the context, from which BuildGrid
 * restores them.
 */
#include "activities/search/search_context.h"
#include "resources.h"
#include "sounds.h"
#include "texts.h"

#include <string>

#include "access/access_device.h"
#include "activities/game/balloon.h"
#include "activities/game/game_state.h"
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

namespace {

constexpr Uint32 kKey = 24;
constexpr int kFeedbackW = 320, kFeedbackH = 200;
// The done button covers this corner of the scene.
constexpr int kDoneX1 = 480, kDoneY1 = 20, kDoneX2 = 620, kDoneY2 = 60;
constexpr int kSolutionOutline = 0;
constexpr int kSearchOutline = 8;

std::string Join(std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts)
        s += p;
    return s;
}

std::string Text(TextId id) {
    return GetText(id);
}

} // namespace

// --- the comment ---

TFeedBack::TFeedBack(int ax1, int ay1, int k, int ex, SDL_Surface* const* f)
    : TDialog(ax1, ay1, ax1 + kFeedbackW - 1, ay1 + kFeedbackH - 1,
              doSaveBackground | doNoCloseButton),
      faces(f), kind(k), exercise(ex) {
    Show(); // the screen under the dialog is saved before its button draws itself
    const TRect r = RelativeRect(this, -160, -60, -20, -20);
    auto* button = new TDoneButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::SEARCH_CONTINUE), ' ',
                                   cmCloseDialog, boCentered);
    Insert(button);
    Focus(button);
}

// The texts of the exercises follow one another, so k counts from the first: k = 1 gives
// SEARCH_TRIANGLES itself and k = 3 the text two places on. The plural serves the opening task,
// the singular the comments on errors.
std::string TFeedBack::Message(int kind, int k) {
    const TextId plural = txt::SEARCH_TRIANGLES + (k - 1);
    const TextId singular = txt::FIGURE_TRIANGLE + (k - 1);
    switch (kind) {
    case kFeedbackStart:
        return Join(
            {::Text(txt::SEARCH_START), " ", ::Text(plural), " ", ::Text(txt::SEARCH_START_END)});
    case kFeedbackRight:
        return ::Text(txt::SEARCH_RIGHT);
    case kFeedbackWrong:
        return Join({::Text(txt::SEARCH_WRONG), " ", ::Text(singular), ", ",
                     ::Text(txt::SEARCH_TRY_AGAIN)});
    case kFeedbackNotAll:
        return Join({::Text(txt::SEARCH_NOT_ALL), " ", ::Text(txt::SEARCH_TRY_AGAIN)});
    case kFeedbackFoundBefore:
        return ::Text(txt::SEARCH_FOUND_BEFORE);
    case kFeedbackAllFound:
        return ::Text(txt::SEARCH_ALL_FOUND);
    case kFeedbackThirdError:
        return Join({::Text(txt::SEARCH_THIRD_ERROR), " ", ::Text(singular), "?"});
    default:
        return std::string();
    }
}

// The result is an offset into the voices. For exercises 1 to 9 the start messages take 0 to 8,
// the wrong answers 13 to 21 and the third errors 22 to 30; 9 to 12 are the messages common to all
// exercises.
int TFeedBack::Sound(int kind, int k) {
    switch (kind) {
    case kFeedbackStart:
        return k - 1;
    case kFeedbackRight:
        return 9;
    case kFeedbackWrong:
        return k + 12;
    case kFeedbackNotAll:
        return 10;
    case kFeedbackFoundBefore:
        return 11;
    case kFeedbackAllFound:
        return 12;
    case kFeedbackThirdError:
        return k + 21;
    default:
        return -1;
    }
}

void TFeedBack::DrawBackground() {
    TDialog::DrawBackground();
    // Without a screen the dialog stays unspoken, and Idle then neither moves the face nor closes
    // it.
    if (!theScreen) return;
    if (theGameFont) theScreen->SetFont(theGameFont);
    const std::string text = Message(kind, exercise);
    DrawBalloon(x1 + 80, y2 - 60, x1 + 20, y1 + 20, x2 - 20, y2 - 90, text.c_str(), 4);
    // Placed by its lower edge, so faces of different heights stand on the same line.
    if (faces[0]) theScreen->PutImage(x1 + 20, y2 - 10 - faces[0]->h, faces[0]);
    // A redraw of the dialog (when a dialog above it closes) does not say it again.
    if (!spoken) {
        // The flag also releases Idle, which would otherwise find no sound playing and close the
        // dialog before it had spoken.
        spoken = true;
        PlayMessage(snd::SEARCH_VOICES, Sound(kind, exercise));
        faceTime = Now();
        faceDelay = 100;
    }
}

void TFeedBack::Idle() {
    TDialog::Idle();
    // Once the close is posted, further idle calls must not post it again.
    if (!spoken || closing) return;
    // The end of the voice closes the dialog without a press on the button. If no sound is playing
    // at all, the same happens at the first idle call after drawing.
    if (!IsSoundPlaying()) {
        closing = true;
        if (faces[0] && theScreen) theScreen->PutImage(x1 + 20, y2 - 10 - faces[0]->h, faces[0]);
        PostCommand(cmCloseDialog);
        return;
    }
    if (Elapsed(faceTime, faceDelay)) {
        // A missing face leaves the last one on the screen.
        SDL_Surface* face = faces[Random(0, 3)];
        if (face && theScreen) theScreen->PutImage(x1 + 20, y2 - 10 - face->h, face);
        faceTime = Now();
        faceDelay = Uint32(Random(50, 150));
    }
}

// --- the exercise ---

TSearchContext::TSearchContext(int k) : TMenuContext(0), exercise(k >= 1 && k <= 9 ? k : 1) {}

// Covers a context destroyed without Leave. After Leave the grid, the button and the scene are
// already null, so they are not freed twice.
TSearchContext::~TSearchContext() {
    for (auto& row : grid)
        for (TFiguraGeometrica*& f : row) {
            delete f;
            f = nullptr;
        }
    delete doneButton;
    FreeShapes(faces, 4);
    if (scene) SDL_FreeSurface(scene);
}

void TSearchContext::Enter() {
    // Exercises 1 to 4 have four rows, 5 to 9 have five.
    rows = 4 + (exercise > 4 ? 1 : 0);
    columns = kSearchColumns;
    // Starts from 0 because BuildGrid counts the earlier finds again.
    found = 0;
    errors = 0;
    finished = false;
    closing = false;
    endPosted = false;
    AppendGameLogNumber(kLogSearchStart, exercise);
    LoadShapes(faces, res::FACES, 0, 4, kKey);
    doneButton = new TDoneButton(kDoneX1, kDoneY1, kDoneX2, kDoneY2, GetText(txt::SEARCH_DONE), 13,
                                 cmSearchDone, boCentered);
    // The button stands alone, outside any dialog: it is the one control of the exercise.
    doneButton->state |= vsActive | vsFocused;
    // The order matters: the scene covers the whole screen, so figures and button come after it,
    // and the comment comes last because it saves what lies beneath.
    DrawScene();
    BuildGrid();
    DrawDoneButton();
    Feedback(kFeedbackStart);
    SetDevicePointerMode(true);
}

void TSearchContext::Leave() {
    SetDevicePointerMode(false);
    for (auto& row : grid)
        for (TFiguraGeometrica*& f : row) {
            delete f;
            f = nullptr;
        }
    delete doneButton;
    doneButton = nullptr;
    FreeShapes(faces, 4);
    if (scene) SDL_FreeSurface(scene);
    scene = nullptr;
}

void TSearchContext::DrawScene() {
    // Exercises up to 4 use picture 0 and the others picture 1. When 4 or 9 is finished the
    // picture two places on replaces it: 9 then shows picture 3.
    int offset = exercise <= 4 ? 0 : 1;
    const bool completed = finished && (exercise == 4 || exercise == 9);
    if (completed) offset += 2;
    if (offset != sceneOffset) {
        if (scene) SDL_FreeSurface(scene);
        scene = LoadPackImage(PackId{res::SEARCH_SCENES, offset});
        sceneOffset = offset;
    }
    if (!theScreen) return;
    if (scene)
        theScreen->PutImage(0, 0, scene);
    else
        theScreen->FillRectDirty(0, 0, theScreen->width - 1, theScreen->height - 1, 15);
    // During play BuildGrid and Click draw the figures. The finished pictures of 4 and 9 are shown
    // without any figures over them.
    if (!finished || completed) return;
    // Draws the wanted row whether or not its figures were found, together with the rows before
    // it.
    for (int r = 0; r <= TargetRow(); ++r)
        for (int c = 0; c < columns; ++c) {
            TFiguraGeometrica* f = grid[r][c];
            if (!f) continue;
            f->thin = true;
            f->filled = true;
            f->outlineColour = kSolutionOutline;
            f->Render();
        }
}

// Fills the grid with new figures, so the old ones must have been freed before. Rows before the
// target are taught and drawn at once; the others stay undrawn, present only for the hit test,
// except for target figures found on an earlier visit.
void TSearchContext::BuildGrid() {
    const int target = TargetRow();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            TFiguraGeometrica* f = NewSearchFigure(RowFamily(r), c);
            grid[r][c] = f;
            if (!f) continue;
            if (r < target) {
                taught[r][c] = true;
                f->thin = true;
                f->filled = true;
                f->outlineColour = kSolutionOutline;
                f->Render();
                continue;
            }
            f->outlineColour = kSearchOutline;
            if (r == target && theSearchFound[exercise - 1][c]) {
                f->found = true;
                f->filled = true;
                f->Render();
                // Earlier finds count too, otherwise Done could never reach the full number.
                ++found;
            }
        }
}

void TSearchContext::DrawDoneButton() {
    if (doneButton) doneButton->Draw();
}

// Writes row and column only on a hit. Where figures overlap, the first in row order wins.
bool TSearchContext::FigureAt(int x, int y, int* row, int* column) const {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (grid[r][c] && grid[r][c]->ContainsPoint(x, y)) {
                *row = r;
                *column = c;
                return true;
            }
    return false;
}

void TSearchContext::Feedback(int kind, bool atClick, int x, int y) {
    if (doneButton) {
        // Disabled while the comment is open; HandleEvent enables it again when no dialog is left.
        SetEnabled(doneButton, false);
        DrawDoneButton();
    }
    int fx = 160, fy = 140;
    if (atClick) {
        // The comment goes to the opposite quarter so that the clicked place stays visible: a
        // click at (100, 100) puts it at (310, 270), one at (400, 300) at (10, 10).
        fx = x < 320 ? 310 : 10;
        fy = y < 240 ? 270 : 10;
    }
    OpenDialog(new TFeedBack(fx, fy, kind, exercise, faces));
}

void TSearchContext::EndLog(bool allFound) {
    AppendGameLogNumber(kLogSearchErrors, errors);
    AppendGameLogNumber(kLogSearchFound, found);
    if (allFound) AppendGameLog(kLogSearchAllFound, nullptr, 0);
}

// Taught figures are ignored and a repeated find only gets a comment; neither costs an error. A
// click on an empty spot or on a figure of a later row does.
void TSearchContext::Click(int x, int y) {
    int r = 0, c = 0;
    if (FigureAt(x, y, &r, &c)) {
        TFiguraGeometrica* f = grid[r][c];
        if (taught[r][c]) return;
        if (f->found) {
            Feedback(kFeedbackFoundBefore, true, x, y);
            return;
        }
        if (r == TargetRow()) {
            f->found = true;
            f->filled = true;
            f->Render();
            // Stored at once, so the find survives leaving the exercise halfway.
            theSearchFound[exercise - 1][c] = 1;
            ++found;
            Feedback(kFeedbackRight, true, x, y);
            return;
        }
    }
    ++errors;
    if (errors >= 3) {
        // Must be set before DrawScene, which shows the solution only when finished. The failure
        // itself is posted by HandleEvent after the comment closes.
        finished = true;
        EndLog(false);
        // The child sees where the figures were while the guide asks the last question.
        DrawScene();
        DrawDoneButton();
        Feedback(kFeedbackThirdError, true, x, y);
        return;
    }
    Feedback(kFeedbackWrong, true, x, y);
}

void TSearchContext::Done() {
    // Pressing too early costs no error.
    if (found < kSearchColumns) {
        Feedback(kFeedbackNotAll);
        return;
    }
    finished = true;
    closing = true;
    EndLog(true);
    Feedback(kFeedbackAllFound);
}

void TSearchContext::HandleEvent(TEvent& ev) {
    TMenuContext::HandleEvent(ev);
    if (!doneButton) return;

    // 1. The comment on the last find has closed: the done button becomes the way on.
    if (closing && !topDialog && doneButton->command == cmSearchDone) {
        doneButton->caption = GetText(txt::SEARCH_CONTINUE);
        doneButton->hotkey = 0;
        doneButton->command = cmSearchContinue;
        SetEnabled(doneButton, true);
        DrawScene();
        DrawDoneButton();
    }
    // 2. Ctrl+F10: the exercise counts as done (for the teacher).
    if ((ev.keyKind & kKeyPressed) && ev.keySym == SDLK_F10 && (ev.keyMods & KMOD_CTRL)) {
        // Step 1 has already run for this event, so the button changes at a later one.
        finished = true;
        closing = true;
    }
    // 3. The way on.
    if (ev.command == cmSearchContinue && !endPosted) {
        // The pass is recorded on the way on, not at the last find; endPosted keeps a second press
        // from posting it again.
        theSearchPassed[exercise - 1] = 1;
        endPosted = true;
        PostCommand(cmSearchPassed);
        ev.command = 0;
    }
    // 4. The scene itself, while no comment is open.
    if (topDialog) return;
    // Reached after the comment on the third error has closed. From then on input is dropped.
    if (finished && errors > 2) {
        if (!endPosted) {
            endPosted = true;
            PostCommand(cmSearchFailed);
        }
        return;
    }
    if (!(doneButton->state & vsEnabled)) {
        SetEnabled(doneButton, true);
        DrawDoneButton();
    }
    if (closing && (ev.keyKind & kKeyPressed) && ev.keySym == SDLK_RIGHT) {
        doneButton->Press();
        return;
    }
    doneButton->HandleEvent(ev);
    // With the exercise over, only the button still reacts.
    if (closing) return;
    // A press on the button is excluded, or it would also count as a wrong click on the scene.
    if ((ev.mouseFlags & kMouseLeftPressed) &&
        !PointInRect(ev.pointerX, ev.pointerY, doneButton->Bounds())) {
        Click(ev.pointerX, ev.pointerY);
        return;
    }
    if (ev.command == cmSearchDone) {
        ev.command = 0;
        Done();
    }
}
