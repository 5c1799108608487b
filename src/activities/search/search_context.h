// The search exercise: a scene made of plane figures hides six figures of one family, which
// the child finds by clicking on them. Three wrong clicks end the exercise; all six found and
// the done button let the lesson go on. A small dialog with the guide's face comments every
// click.
#pragma once

#include <SDL.h>

#include <string>

#include "activities/search/search_tables.h"
#include "gui/dialog.h"
#include "gui/menucontext.h"

class TDoneButton;
class TFiguraGeometrica;

// Game log records of the search exercise.
enum { kLogSearchStart = 8, kLogSearchErrors = 9, kLogSearchFound = 10, kLogSearchAllFound = 11 };

// The kinds of comment.
enum {
    kFeedbackStart = 1,
    kFeedbackRight = 2,
    kFeedbackWrong = 3,
    kFeedbackNotAll = 4,
    kFeedbackFoundBefore = 5,
    kFeedbackAllFound = 6,
    kFeedbackThirdError = 7,
};

// The comment: a balloon over the talking face; it closes itself once the message has been
// spoken, or by its button.
class TFeedBack : public TDialog {
  public:
    TFeedBack(int x1, int y1, int kind, int exercise, SDL_Surface* const* faces);
    void DrawBackground() override;
    void Idle() override;

    // The text of a comment of that kind for exercise k.
    static std::string Message(int kind, int k);
    // Its message: offset in the search voices.
    static int Sound(int kind, int k);

    SDL_Surface* const* faces;
    int kind;
    int exercise;
    Uint32 faceDelay = 100;
    Uint32 faceTime = 0;
    bool spoken = false;
    bool closing = false;
};

class TSearchContext : public TMenuContext {
  public:
    // Exercise k, 1 to 9 (anything else is taken as 1).
    explicit TSearchContext(int k);
    ~TSearchContext() override;

    void Enter() override;
    void HandleEvent(TEvent& ev) override;
    void Leave() override;

    // Draws the scene picture, and the solution over it once the exercise is over.
    void DrawScene();
    // Opens the comment of a kind, away from the click at (x, y) when there was one.
    void Feedback(int kind, bool atClick = false, int x = 0, int y = 0);
    // The row and column of the first figure under the point; false when there is none.
    bool FigureAt(int x, int y, int* row, int* column) const;
    // The family of a row (0 based).
    int RowFamily(int row) const { return row + 1 + (exercise > 4 ? 4 : 0); }
    int TargetRow() const { return exercise - 1 - (exercise > 4 ? 4 : 0); }

    int exercise;
    int rows = 4;
    int columns = kSearchColumns;
    TFiguraGeometrica* grid[5][kSearchColumns] = {};
    bool taught[5][kSearchColumns] = {};
    int found = 0;
    int errors = 0;
    bool finished = false;
    bool closing = false;
    bool endPosted = false;
    TDoneButton* doneButton = nullptr;
    SDL_Surface* faces[4] = {};
    SDL_Surface* scene = nullptr;
    int sceneOffset = -1; // the scene picture loaded (its offset of the scenes' bookmark)

  private:
    void BuildGrid();
    void Click(int x, int y);
    void Done();
    void EndLog(bool allFound);
    void DrawDoneButton();
};
