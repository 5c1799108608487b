// Every command number of the program, in one place. Commands travel through the global queue
// (PostCommand) and reach the contexts and views one a frame in the event record. Numbers
// are grouped by the part of the program that posts or handles them; a new command takes a
// number of its group's block, and no number means two things where both can be seen at once.
#pragma once

enum {
    // Understood across the program.
    cmQuit = 1,
    cmCloseDialog = 4,
    cmEndModal = 6,
    cmMainMenu = 7,
    cmFocusNext = 11,
    cmFocusPrev = 12,
    cmHelp = 13,
    cmStart = 14,

    // Widgets (posted by a widget to its own dialog).
    cmListPress = 10,  // a list box item was pressed
    cmInputEnter = 10, // Return in an input line
    cmAnswerYes = 17,
    cmAnswerNo = 18,
    cmSelectorPrev = 20,
    cmSelectorNext = 21,

    // Menus and the program shell.
    cmCloseRequest = 5, // the close button of a menu: asks whether to leave the program
    cmOptions = 27,
    cmDesigner = 28,
    cmArchive = 29,
    cmProfiles = 33,
    cmControl = 38,
    cmDeviceTest = 42, // the control dialog's test button

    // Users and profiles: the OK of the list of users, the lines of the archive dialog and
    // of the profile dialog. 35 is also the mini browser's save button; the profile dialog
    // never opens a mini browser.
    cmUserChosen = 10,
    cmViewLog = 30,
    cmPrintLog = 31,
    cmDeleteLog = 32,
    cmLoadProfile = 34,
    cmStoreProfile = 35,
    cmUserIcon = 36,
    cmDeleteUser = 37,

    // The game flow (the numbers every activity knows): 5 means "ask whether to leave" in the
    // menus and in a game alike, which are never on screen together.
    cmLeaveQuestion = 5, // Escape in a game
    cmPrintScreen = 8,   // Ctrl+P in a game
    cmPause = 41,        // the Pause key in a game
    // Geometry widgets of the designer: the answer field, the on-screen keypad and the
    // calculator, at the numbers the designer has always used. A command reaches only the
    // dialog on top of the stack, so a keypad key and the answer field's request for the
    // keypad share 4000, and the calculator's "C" key the designer's request to open it.
    cmOpenCalculator = 3100,
    cmCalcClear = 3100,  // "C"
    cmCalcDivide = 3104, // 3101-3103, 3105-3107, 3109-3111 and 3114 are the digits
    cmCalcMultiply = 3108,
    cmCalcSubtract = 3112,
    cmCalcComma = 3113,
    cmCalcEquals = 3115,
    cmCalcAdd = 3116,
    cmCalcFirst = 3100,
    cmCalcLast = 3116,
    cmOpenKeypad = 4000,  // the answer field asks for the keypad
    cmKeypadFirst = 4000, // keys in rows: 7 8 9, 4 5 6, 1 2 3, "," 0 C
    cmKeypadClear = 4011,
    cmKeypadLast = 4011,

    // The puzzle's choice and print dialogs, at the numbers the puzzle has always used.
    cmPuzzlePrev = 2000,   // the previous puzzle (Up)
    cmPuzzleNext = 2001,   // the next puzzle (Down)
    cmPuzzlePieces = 2002, // draw the preview's pieces again
    cmPuzzleStart = 2003,  // play the chosen puzzle (Space)
    cmPuzzlePrint = 31,    // choice dialog: open the print dialog; print dialog: print

    // Reading pages and saving them (mini browser, name entry).
    cmNameConfirmed = 15, // the name-entry dialog's OK
    cmBrowserSave = 35,   // save the shown page as a text file
    cmBrowserCopy = 43,   // copy the shown file to the clipboard

    // The designer's glossary: the row r (0 to 8) is added to the number.
    cmGlossaryFormula = 3200, // open the formula card of row r
    cmGlossaryLesson = 3300,  // start the lesson chapter of row r

    // The lesson's control bar (class 2), posted by its buttons to their own dialog.
    cmLessonPrevChapter = 2000,
    cmLessonPrevStep = 2001,
    cmLessonSayAgain = 2002,
    cmLessonNextStep = 2003,
    cmLessonNextChapter = 2004,
    cmLessonExplain = 2005,
    // The lesson and its search exercises.
    cmSearchDone = 3000,       // the exercise's done button
    cmSearchStart = 3001,      // the lesson starts the exercise of its chapter
    cmSearchPassed = 3002,     // the exercise ends with all six found
    cmSearchFailed = 3003,     // the exercise ends after the third wrong click
    cmSearchContinue = 3004,   // the done button turned into the continue button
    cmLessonToDesigner = 3006, // a lesson opened by the designer has ended
    // The designer: the lesson control bar (Page Up, Left, Space, Right, Page Down), the next
    // section, checking an answer, going on after the solution, checking a free drawing, the
    // seven tools (ruler, pencil, eraser, mover, height, print, glossary), the end of a lesson
    // chapter opened from the glossary.
    cmLessonFirstFigure = 2000,
    cmLessonBack = 2001,
    cmLessonAgain = 2002,
    cmLessonForward = 2003,
    cmLessonNextFigure = 2004,
    cmNextSection = 2500,
    cmCheckAnswer = 3000,
    cmGoOn = 3004,
    cmCheckDrawing = 3005,
    cmLessonChapterEnd = 3006,
    cmToolFirst = 3400,
    cmToolLast = 3406,

    // Blocks for what is still to come: access devices 100-199, sounds and the game flow
    // 200-299, help 300-399, geometry widgets (calculator, keypad, answer field) 400-499,
    // the activities 500-999 (a hundred each: walk and basket 500, puzzle 600, lesson and
    // search 700, designer and demonstration 800), users and profiles 900-999. Numbers
    // the activities already use from their own dialogs stay as they are.
};
