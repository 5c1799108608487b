// The lesson's control bar and everything it drives: the classroom, the guide beside the
// blackboard, the sentence of each step in a balloon with its voice, and the drawing of the
// step on the board with its animation.
#pragma once

#include <SDL.h>

#include <vector>

#include "gui/dialog.h"

class TFiguraGeometrica;

class TDialogControlloDemo : public TDialog {
  public:
    // mode 0: the whole lesson of class 2 (its half chosen by classTwoChoice); mode m > 0:
    // chapter m - 1 alone, opened by the designer.
    TDialogControlloDemo(int mode, int classTwoChoice, const std::vector<int>* voices);
    ~TDialogControlloDemo() override;

    void HandleEvent(TEvent& ev) override;
    void Idle() override;
    void DrawBackground() override;

    // The steps. Each asks for a redraw.
    void PreviousChapter();
    void PreviousStep();
    void NextStep();
    void NextChapter();

    // Deletes the chapter's figure; the next redraw makes the current chapter's.
    void DropFigure();

    // The sentence of the current step (empty for the exercise step).
    int SentenceIndex() const;
    // Whether the bar stands at the exercise step of a chapter whose exercise is still to be
    // passed: the exercise is opening, and the bar's buttons wait for it.
    bool ExerciseWaiting() const;

    int mode;
    int firstChapter, lastChapter;
    int chapter;
    int step = 1;
    bool redraw = true;
    TFiguraGeometrica* figure = nullptr;
    TFiguraGeometrica* choices[3] = {};
    int chosen = 0;
    bool choicesClickable = false;
    int animation = 0;
    int tick = -1;
    Uint32 tickTime = 0;
    bool talking = false;
    Uint32 mouthTime = 0, mouthDelay = 0;
    SDL_Surface* classroom = nullptr;
    SDL_Surface* character = nullptr;
    SDL_Surface* eyes[6] = {};
    SDL_Surface* mouths[4] = {};
    const std::vector<int>* voices;
    bool ended = false;    // the lesson's end has been posted
    int shownSentence = 0; // the index of the sentence in the balloon

  private:
    void DrawStep();
    void DrawBoard();
    void DrawEyes();
    void PlaceChoices();
    void Animate();
    bool ChapterDone(int t) const;
    int LastStep(int t) const;
};
