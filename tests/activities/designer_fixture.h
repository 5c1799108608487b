// The designer of classes 4 and 5 played in the real main loop: its profile, its dialog and
// how it is left, shared by the designer's game tests.
#pragma once
#include "game_fixture.h"

#include <cstdio>
#include <string>

#include "activities/designer/designer.h"

class DesignerGameTest : public GameTest {
  protected:
    // A game of the class with the sections the flags switch on, one exercise a section, at
    // the level. Voices off: the character talks for as long as each voice lasts, on
    // the program clock the test advances (msPerFrame a frame).
    void StartDesigner(int schoolClass, bool lessons, bool exercises, bool drawing, int msPerFrame,
                       int level = 1) {
        theProfile.schoolClass = schoolClass;
        theProfile.levelChoice = level;
        theProfile.topicFlags[0] = lessons;
        theProfile.topicFlags[1] = exercises;
        theProfile.topicFlags[2] = drawing;
        theProfile.designerExercises = 1;
        theProfile.messageSounds = 0;
        h->SetMsPerFrame(msPerFrame);
        registeredActivities = true;
        StartGame();
    }
    TDesignerContext* Context() {
        TMeroGameContext* g = Game();
        return g ? dynamic_cast<TDesignerContext*>(g->child) : nullptr;
    }
    TDesignerDialog* Dialog() {
        TDesignerContext* c = Context();
        return c ? dynamic_cast<TDesignerDialog*>(c->bottomDialog) : nullptr;
    }
    // The dialog above the designer (a question, the keypad), or the designer itself.
    TDialog* Top() {
        TDesignerContext* c = Context();
        return c ? c->topDialog : nullptr;
    }
    // Frames until the character has finished speaking.
    bool Quiet(int frames = 3000) {
        return h->RunUntil([this] { return Dialog() && !Dialog()->talking; }, frames);
    }
    // An amount in hundredths as a child types it: a decimal comma, no ",00".
    static std::string Answer(int hundredths) {
        char text[16];
        if (hundredths % 100 == 0)
            std::snprintf(text, sizeof text, "%d", hundredths / 100);
        else
            std::snprintf(text, sizeof text, "%d,%02d", hundredths / 100, hundredths % 100);
        return text;
    }
    // Escape, and yes to the leave question once it is up: the designer's close button posts
    // the question's command, which arrives some frames after the key ('s' before it would be
    // the print tool's hotkey).
    void LeaveDesigner() {
        h->PressKey(SDLK_ESCAPE, KMOD_NONE, 27);
        Later(10, [this] { h->PressKey(SDLK_s, KMOD_NONE, 's'); });
        Frames(30);
    }
};
