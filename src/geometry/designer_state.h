// The state the designer shares with its drawing area: which school class works (perimeter or
// area), whether a lesson runs or the child draws freely, the tool in hand, whether the
// designer runs its own demonstration, and the user's drag and measure options. The designer
// sets it; the drawing area and its tools read it.
#pragma once

// Tool numbers (`currentTool`). The designer's print and glossary buttons set 6 and 7, which
// act on the sheet like no tool.
enum {
    kToolNone = 0,
    kToolRuler = 1,
    kToolPencil = 2,
    kToolEraser = 3,
    kToolMover = 4,
    kToolHeight = 5,
    kToolPrint = 6,
    kToolGlossary = 7,
};

// Ways of carrying an object with the mover (`dragMode`, the user's option).
enum { kDragClickClick = 1, kDragPressRelease = 2 };

struct TDesignerState {
    bool perimeterMode = false; // school class 4: perimeters; class 5: areas
    bool lessonMode = false;    // a guided lesson runs
    bool freeDrawing = false;   // no exercise figure: the child draws
    int currentTool = kToolNone;
    bool designerMode = false; // the designer runs its demonstration, without an exercise
    int dragMode = kDragClickClick;
    bool decimalMeasures = false; // lengths keep one decimal
};

extern TDesignerState designerState;
