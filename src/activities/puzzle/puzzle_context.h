// The puzzle of class 3: a picture made of plane figures is shown as a one-colour silhouette on
// squared paper and its figures lie scattered in the other half of the screen; the child
// carries every piece onto the silhouette (mouse or switch-steered pointer). A choice dialog
// pages through the ten puzzles of the level with a preview, prints one and starts it.
#pragma once

#include <SDL.h>

#include <vector>

#include "activities/puzzle/puzzle_layout.h"
#include "activities/puzzle/puzzle_table.h"
#include "gui/menucontext.h"

class TActor;
class TFiguraGeometrica;

class TPuzzleContext : public TMenuContext {
  public:
    TPuzzleContext() : TMenuContext(0) {}
    ~TPuzzleContext() override;

    void Enter() override;
    void HandleEvent(TEvent& ev) override;
    void Leave() override;

    // Builds puzzle n for play or for the choice dialog's preview: the silhouette (play
    // only), the pieces, and in play their scatter. A number past the last empties both.
    void BuildPuzzle(int n, bool play);
    // The squared paper, the silhouette and the pieces (the carried one last).
    void DrawBoard();
    // Only the squared paper (behind the choice dialog).
    void DrawPaper();
    // Whether no sampled pixel of any target still shows the silhouette colour.
    bool Solved();
    // The number of the current puzzle's title in section 11 (and of its log record).
    int TitleNumber() const;
    // The silhouette colour while the screen shows the pieces as they are (38), or while a
    // line drawing is printed (3).
    int SilhouetteColour() const { return silhouetteColour; }
    // Draws the preview pieces (inside the choice dialog's preview).
    void DrawPreviewPieces();
    void OpenChoiceDialog();

    // --- state, public for the tests ---
    enum { kSuccessFrames = 17 };
    SDL_Surface* hands[2] = {nullptr, nullptr};
    SDL_Surface* successFrames[kSuccessFrames] = {};
    puzzle::Table table{nullptr, 0};
    std::vector<puzzle::PuzzleExtent> index;
    std::vector<TFiguraGeometrica*> targets; // owned
    std::vector<TFiguraGeometrica*> pieces;  // owned; the last one is drawn on top
    TFiguraGeometrica* carried = nullptr;
    int grabX = 0, grabY = 0;
    puzzle::Layout layout;
    int current = 0;
    TActor* success = nullptr;
    int frame = 0;
    bool waiting = false;
    Uint32 timer = 0;
    bool playing = false;      // a puzzle is on the board (no dialog, no success actor)
    bool printRequest = false; // set by the print dialog, cleared when the print is made
    bool lineDrawing = false;
    int silhouetteColour = 38;
    bool pointerHidden = false;
    int takenFrame = -1; // dragMode 1: the press that took a piece does not put it down

  private:
    void FreeFigures();
    void Play(TEvent& ev);
    void Take(TFiguraGeometrica* piece, int px, int py);
    void PutDown();
    void StartSuccess();
    void SuccessStep();
    void BackToChoice();
    void PrintPuzzle();
    bool ChoiceDialogOpen() const;
};

// The game log records of the puzzle.
enum { kLogPuzzleStart = 12, kLogPuzzleSolved = 13 };

TContext* NewPuzzleGame();
