// The designer, the activity of school classes 4 (perimeters) and 5 (areas): a sheet of
// centimetre squares, seven tools on the left and a character in the lower-left corner who
// says every instruction in a balloon with its voice. Three sections follow each other as the
// profile switches them on: guided lessons (a control bar steps through them), exercises
// (the child measures the figure and types its perimeter or area) and free drawing (the child
// draws the figure named, which then becomes an exercise).
#pragma once

#include <SDL.h>

#include "geometry/vertex.h"
#include "gui/dialog.h"
#include "gui/menucontext.h"

class TActor;
class TAnswerInput;
class TFont;
class TImageButton;
class TLessonArea;
class TStaticText;
class TTextButton;

class TDesignerDialog : public TDialog {
  public:
    explicit TDesignerDialog(int section);
    ~TDesignerDialog() override;

    void DrawBackground() override;
    void HandleEvent(TEvent& ev) override;
    void Idle() override;

    // The character says text (10, n) in the balloon, with its voice when it has one.
    void Say(int n);

    TView* lessonBarFrame = nullptr; // owned, drawn by DrawBackground
    TLessonArea* drawingArea = nullptr;
    SDL_Surface* toolImages[7] = {};
    SDL_Surface* characterImages[6] = {};
    TImageButton* toolButtons[7] = {};
    TImageButton* lessonButtons[5] = {};
    TImageButton* calculatorButton = nullptr;
    TAnswerInput* answerInput = nullptr;
    TTextButton* checkButton = nullptr;
    TTextButton* checkDrawingButton = nullptr;
    TTextButton* continueButton = nullptr;
    TStaticText* promptText = nullptr;

    int section;
    char answerText[11] = {};
    int characterX = 100, characterY = 370;
    bool talking = false;
    bool turnDone = false;
    Uint32 talkStart = 0, lastFrame = 0;
    int frameDelay = 0;
    int firstFigure = 1, lastFigure = 1;
    int stepCount = 0;
    int figure = 1;
    int step = 1;
    int textBase = 0;
    bool advance = false;
    bool printAnswer = false;
    bool goOnAnswer = false;
    int solvedCount = 0;
    int errors = 0;
    bool showSolution = false;
    int lastSaid = 0; // the text of the last Say, for the tests

    // The demonstration of the tools (designer_demo.cpp), run instead of the sections when
    // the game was started with the main menu's designer button.
    TActor* demoPointer = nullptr; // owned
    SDL_Surface* clickImage = nullptr;
    bool waitingForSpeech = false;
    bool clickPending = false;
    Uint32 clickTime = 0; // 0: the pending click is not made yet
    bool moving = false;
    int moveStep = 0, moveSteps = 0;
    Uint32 moveTime = 0;
    TVertex moveFrom, moveTo;
    Uint32 endTime = 0; // 0 until the script has ended
    int savedDragMode = 0;
    bool demoRunning = false; // built in designerMode: the destructor ends the demonstration

  private:
    void StartDemo();
    void EndDemo();
    void DemoHandleEvent();
    void DemoIdle();
    void DemoStep(int n);
    void DemoSay(int k);
    void DemoMove(int x, int y);
    void DemoMoveToGrid(int gx, int gy);
    void DemoMoveToButton(TView* button);
    void DemoClick();
    void DemoTakeTool(int t, bool withPicture);
    void DemoHandToArea(TEvent& ev);
    void DrawRulerMarks(int column, const char* label);

    void StartTurn();
    int CountSteps(int f) const;
    void Navigate(int command);
    void CheckAnswer();
    void CheckDrawing();
    void ChooseTool(int i);
    void TypingGoesToTheAnswer(const TEvent& ev);
    void ShowSolution();
    void PrintSheet();
    void SetOverlays(TView* first, TView* second);
    int PreviousFigure() const;
    int NextFigure() const;
};

class TDesignerContext : public TMenuContext {
  public:
    void Enter() override;
    void HandleEvent(TEvent& ev) override;
    void Leave() override;

    int section = 1;
};

// A new designer, for the game flow's activity of classes 4 and 5.
class TContext;
TContext* NewDesigner();

// The designer's small digits of the ruler (resource bookmark 18).
extern TFont* smallNumbersFont;
