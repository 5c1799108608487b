/*
 * Runs the puzzle activity from the choice dialog with its preview, through play, to the success
 * animation and back to the choice. HandleEvent picks the phase from shared state: success set
 * means the animation, no open dialog means play, otherwise the choice dialog's commands are
 * answered. BuildPuzzle replaces all figures for either the preview or play, and the context owns
 * them. The solved test reads pixels from the screen, so the board must be drawn before it is
 * asked.
 */
#include "activities/puzzle/puzzle_context.h"
#include "resources.h"
#include "sounds.h"

#include <algorithm>

#include "access/access_device.h"
#include "activities/game/game_context.h"
#include "activities/game/game_state.h"
#include "activities/puzzle/puzzle_dialogs.h"
#include "activities/puzzle/puzzle_piece.h"
#include "activities/puzzle/puzzle_scatter.h"
#include "audio/mixer.h"
#include "audio/soundbank.h"
#include "core/clock.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/packimage.h"
#include "data/profile.h"
#include "geometry/figura.h"
#include "gfx/actor.h"
#include "gfx/screen.h"

namespace {

constexpr Uint32 kKey = 24;
constexpr int kW = 640, kH = 480;
constexpr int kPaper = 15, kGrid = 3, kShadow = 38, kPrintShadow = 3;
constexpr int kPreviewX = 170, kPreviewY = 150;
constexpr int kLastFrame = 16;
constexpr Uint32 kFrameMs = 25, kFinalWaitMs = 1000;

// The figure of a table shape, its points placed on the screen by the layout.
TFiguraGeometrica* BuildFigure(const puzzle::Shape& s, const puzzle::Layout& l) {
    if (s.code == 9) return new TCerchio(l.ScreenX(s.x[0]), l.ScreenY(s.y[0]), s.r * l.cell);
    // There is room for four points: a shape that is not a circle must have three or four, and
    // anything other than three is read as a quadrilateral.
    int x[4], y[4];
    for (int i = 0; i < s.count; ++i) {
        x[i] = l.ScreenX(s.x[i]);
        y[i] = l.ScreenY(s.y[i]);
    }
    if (s.count == 3) return TTriangolo::ByPoints(x[0], y[0], x[1], y[1], x[2], y[2]);
    return TQuadrilatero::ByPoints(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
}

// Moves the figure and makes the new position its home. Later MoveTo calls leave that home alone,
// and PutDown passes it to SnapCoordinate.
void Shift(TFiguraGeometrica* f, int dx, int dy) {
    f->MoveTo(f->originX + dx, f->originY + dy);
    f->homeX = f->originX;
    f->homeY = f->originY;
}

} // namespace

TContext* NewPuzzleGame() {
    return new TPuzzleContext();
}

TPuzzleContext::~TPuzzleContext() {
    // Leave has run when the context was active; this frees what a context that never
    // entered may hold.
    delete success;
    success = nullptr;
    FreeFigures();
}

// --- entering and leaving ---

void TPuzzleContext::Enter() {
    LoadShapes(hands, res::HANDS, 0, 2, kKey);
    LoadShapes(successFrames, res::SUCCESS, 0, kSuccessFrames, kKey);
    table = puzzle::TableForLevel(theProfile.levelChoice);
    index = puzzle::BuildPuzzleIndex(table);
    current = 0;
    carried = nullptr;
    success = nullptr;
    frame = 0;
    // DrawPaper spaces its grid by the cell, so the cell is set before the paper is drawn.
    layout.cell = 10;
    DrawPaper();
    BuildPuzzle(0, false);
    SetDevicePointerMode(true);
    OpenChoiceDialog();
}

void TPuzzleContext::Leave() {
    // The pointer may still show one of the hands, which are freed below, so it gets the ordinary
    // cursor first.
    SetPointerImage(theCursorImage);
    if (success) {
        // The actor was given images from successFrames, so it is deleted before they are freed.
        delete success;
        success = nullptr;
    }
    if (pointerHidden) {
        ShowPointer(true);
        pointerHidden = false;
    }
    SetDevicePointerMode(false);
    index.clear();
    FreeFigures();
    FreeShapes(successFrames, kSuccessFrames);
    FreeShapes(hands, 2);
}

void TPuzzleContext::FreeFigures() {
    for (TFiguraGeometrica* f : targets)
        delete f;
    for (TFiguraGeometrica* f : pieces)
        delete f;
    targets.clear();
    pieces.clear();
    // carried points to one of the pieces just deleted and owns nothing itself.
    carried = nullptr;
}

void TPuzzleContext::OpenChoiceDialog() {
    // The game's Escape stays off for the rest of the activity: during play there is no way
    // out but the choice dialog's close button.
    if (auto* game = dynamic_cast<TGameContext*>(parent)) game->escapeAllowed = false;
    printRequest = false;
    OpenDialog(new TDialogSceltaPuzzle(this));
}

bool TPuzzleContext::ChoiceDialogOpen() const {
    return bottomDialog != nullptr;
}

int TPuzzleContext::TitleNumber() const {
    const int level = std::clamp(int(theProfile.levelChoice), 1, 3);
    // Numbers start at 1, 11 and 21 for levels 1, 2 and 3: puzzle 3 of level 2 gives 3 - 9 + 20 =
    // 14.
    return current - 9 + 10 * level;
}

// --- building a puzzle ---

void TPuzzleContext::BuildPuzzle(int n, bool play) {
    // Line drawing depends on printRequest, so a printed puzzle must be built while the request is
    // still set.
    lineDrawing = printRequest && theProfile.printChoice == 1;
    silhouetteColour = lineDrawing ? kPrintShadow : kShadow;
    FreeFigures();
    // An index out of range leaves the puzzle without figures and the layout as it was.
    if (n < 0 || n >= int(index.size())) return;
    const puzzle::PuzzleExtent& e = index[size_t(n)];
    layout = play ? puzzle::PlayLayout(e, kW, kH) : puzzle::PreviewLayout(e, kW, kH);
    const std::vector<puzzle::Shape> shapes = puzzle::ReadPuzzle(table, size_t(e.start));
    std::vector<puzzle::Piece> model;
    for (const puzzle::Shape& s : shapes) {
        if (play) {
            TFiguraGeometrica* t = BuildFigure(s, layout);
            t->filled = true;
            t->fillColour = silhouetteColour;
            // Without visible edges the outline takes the silhouette's colour, so neighbouring
            // targets merge into one shape.
            t->outlineColour = theProfile.puzzleTargetEdges ? kGrid : silhouetteColour;
            t->thin = true;
            targets.push_back(t);
        }
        TFiguraGeometrica* p = BuildFigure(s, layout);
        p->filled = true;
        if (play) {
            p->outlineColour = 0;
            Shift(p, layout.PieceShiftX(), layout.PieceShiftY());
            // The model gets the same shift as the figure and one entry for each piece in the same
            // order; the loop at the end relies on model[i] belonging to pieces[i].
            model.push_back(
                puzzle::MakePiece(s, layout, layout.PieceShiftX(), layout.PieceShiftY()));
        } else {
            p->outlineColour = s.colour;
            p->thin = true;
            Shift(p, kPreviewX, kPreviewY);
        }
        p->fillColour = s.colour;
        if (lineDrawing) {
            p->fillColour = kPaper;
            p->thin = true;
        }
        pieces.push_back(p);
    }
    if (!play) return;
    puzzle::Scatter(model, layout, [](int lo, int hi) { return Random(lo, hi); });
    // Only the position changes here; each piece keeps the home that Shift gave it.
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->MoveTo(model[i].x, model[i].y);
}

// --- drawing ---

void TPuzzleContext::DrawPaper() {
    if (!theScreen) return;
    theScreen->FillRect(0, 0, kW - 1, kH - 1, theScreen->MapColor(kPaper));
    theScreen->SetPen(kGrid);
    const int c = std::max(1, layout.cell);
    for (int x = 0; x < kW - 1; x += c)
        theScreen->Line(x, 0, x, kH - 1);
    for (int y = 0; y < kH - 1; y += c)
        theScreen->Line(0, y, kW - 1, y);
    theScreen->AddDirty(0, 0, kW - 1, kH - 1);
}

void TPuzzleContext::DrawBoard() {
    DrawPaper();
    // Targets come first so that pieces cover them. Among the pieces, later ones in the vector are
    // drawn over earlier ones.
    for (TFiguraGeometrica* t : targets)
        t->Render();
    for (TFiguraGeometrica* p : pieces)
        p->DrawBackground();
}

void TPuzzleContext::DrawPreviewPieces() {
    for (TFiguraGeometrica* p : pieces)
        p->Render();
}

// --- the solved test ---

bool TPuzzleContext::Solved() {
    if (!theScreen) return false;
    // Any pixel still in the silhouette's colour inside a target's box means that part of the
    // figure is uncovered.
    const Uint32 shadow = theScreen->MapColor(Uint32(silhouetteColour));
    const int cell = std::max(1, layout.cell);
    // Nine points are tested in each cell, its centre and a quarter cell to each side: with a cell
    // of 20 the offsets are -5, 0 and 5. Below 4 d is 0, and only the centre is tested.
    const int d = cell / 4;
    for (const TFiguraGeometrica* t : targets) {
        const int left = t->originX + t->x1, right = t->originX + t->x2;
        const int top = t->originY + t->y1, bottom = t->originY + t->y2;
        // Starts at the centre of the first cell. The 2 pixels of tolerance keep an edge just
        // short of a grid line from pulling in the cell before it: with a cell of 20, left = 59
        // starts at 70, not at 50.
        for (int x = ((left + 2) / cell) * cell + cell / 2; x < right; x += cell)
            for (int y = ((top + 2) / cell) * cell + cell / 2; y < bottom; y += cell)
                for (int dx = -d; dx <= d; dx += std::max(1, d))
                    for (int dy = -d; dy <= d; dy += std::max(1, d))
                        if (theScreen->GetPixel(x + dx, y + dy) == shadow) return false;
    }
    return true;
}

// --- events ---

void TPuzzleContext::HandleEvent(TEvent& ev) {
    TMenuContext::HandleEvent(ev);
    if (!active) return;
    // While the animation runs, each event only moves it on, so clicks cannot reach the board.
    if (success) {
        SuccessStep();
        return;
    }
    if (!ChoiceDialogOpen()) {
        if (playing) Play(ev);
        return;
    }
    // Only the choice dialog is open (the print dialog has closed).
    if (topDialog != bottomDialog) return;
    if (printRequest) {
        PrintPuzzle();
        return;
    }
    switch (ev.command) {
    case cmPuzzleNext:
    case cmPuzzlePrev: {
        const int count = int(index.size());
        if (count == 0) break;
        // Both directions wrap around. Adding count keeps the value from going negative: with 8
        // puzzles, going back from 0 gives 7.
        current =
            ev.command == cmPuzzleNext ? (current + 1) % count : (current + count - 1) % count;
        BuildPuzzle(current, false);
        RedrawDialogs();
        break;
    }
    case cmPuzzlePieces:
        DrawPreviewPieces();
        break;
    case cmPuzzleStart:
        ev.command = 0;
        CloseTopDialog();
        SetPointerImage(hands[0]);
        waiting = false;
        BuildPuzzle(current, true);
        AppendGameLogNumber(kLogPuzzleStart, TitleNumber());
        DrawBoard();
        playing = true;
        break;
    default:
        break;
    }
}

void TPuzzleContext::Play(TEvent& ev) {
    const int mx = ev.pointerX, my = ev.pointerY;
    if (!carried) {
        if (!(ev.mouseFlags & kMouseLeftPressed)) return;
        for (TFiguraGeometrica* p : pieces)
            if (p->ContainsPoint(mx, my)) {
                // Take reorders pieces, so the loop must end right after it.
                Take(p, mx, my);
                break;
            }
        // Returning here keeps the press that picks a piece up from also putting it down below.
        return;
    }
    if (ev.pointerMoved) {
        // The order matters: the old place is restored before the move, and the new place is saved
        // before the piece is drawn over it.
        carried->RestoreBackground();
        carried->MoveTo(mx + grabX, my + grabY);
        carried->SaveBackground();
        carried->Render();
    }
    // A profile that names neither way of putting down is read as "by the next press":
    // otherwise the piece would stay on the pointer for good.
    const bool onRelease = theProfile.dragMode == 2;
    if (onRelease ? (ev.mouseFlags & kMouseLeftReleased) : (ev.mouseFlags & kMouseLeftPressed))
        PutDown();
}

void TPuzzleContext::Take(TFiguraGeometrica* piece, int px, int py) {
    PlayEffect(snd::EFFECTS, 4);
    pieces.erase(std::find(pieces.begin(), pieces.end(), piece));
    // At the end of the vector the piece is drawn last and so lies above the others.
    pieces.push_back(piece);
    carried = piece;
    DrawBoard();
    // Keeps the point that was grabbed under the pointer: a piece at 200, 150 pressed at 210, 140
    // gives -10 and 10, so with the pointer at 300, 200 it stands at 290, 210.
    grabX = piece->originX - px;
    grabY = piece->originY - py;
    SetPointerImage(hands[1]);
}

void TPuzzleContext::PutDown() {
    PlayEffect(snd::EFFECTS, 5);
    carried->MoveTo(puzzle::SnapCoordinate(carried->originX, carried->homeX, layout.cell),
                    puzzle::SnapCoordinate(carried->originY, carried->homeY, layout.cell));
    carried = nullptr;
    SetPointerImage(hands[0]);
    // Must come before Solved, which looks at the pixels on the screen.
    DrawBoard();
    if (Solved()) StartSuccess();
}

// --- success ---

void TPuzzleContext::StartSuccess() {
    playing = false;
    AppendGameLog(kLogPuzzleSolved, nullptr, 0);
    PlayMessage(snd::PUZZLE_VOICES, 0);
    frame = 0;
    success = new TActor(100, 10, successFrames[0]);
    timer = Now();
    // The flag keeps hiding and showing in pairs, whether the animation ends normally or Leave
    // cuts it short.
    if (!pointerHidden) {
        ShowPointer(false);
        pointerHidden = true;
    }
    success->Update();
}

void TPuzzleContext::SuccessStep() {
    // Frames 1 to 16 follow at least 25 ms apart. After them the step waits for the sound to end,
    // then one more second, and only then returns to the choice.
    if (frame < kLastFrame) {
        if (!Elapsed(timer, kFrameMs)) return;
        ++frame;
        // The background is restored while the actor still has its old image, before the next one
        // is set.
        success->RestoreBackground();
        success->SetImage(successFrames[frame]);
        success->Update();
        timer = Now();
        return;
    }
    if (!waiting) {
        if (IsSoundPlaying()) return;
        waiting = true;
        timer = Now();
        return;
    }
    if (Elapsed(timer, kFinalWaitMs)) BackToChoice();
}

void TPuzzleContext::BackToChoice() {
    delete success;
    success = nullptr;
    frame = 0;
    waiting = false;
    // Play used a cell size of its own; the paper behind the choice dialog goes back to 10 before
    // it is drawn.
    layout.cell = 10;
    DrawPaper();
    BuildPuzzle(current, false);
    if (pointerHidden) {
        ShowPointer(true);
        pointerHidden = false;
    }
    SetPointerImage(theCursorImage);
    OpenChoiceDialog();
}

// --- printing ---

void TPuzzleContext::PrintPuzzle() {
    BuildPuzzle(current, true);
    // Cleared only after the build, which needs it for line drawing, and before the preview is
    // rebuilt, which must have its normal colours. It also keeps the next event from printing
    // again.
    printRequest = false;
    DrawBoard();
    PrintScreen();
    lineDrawing = false;
    silhouetteColour = kShadow;
    layout.cell = 10;
    DrawPaper();
    BuildPuzzle(current, false);
    RedrawDialogs();
}
