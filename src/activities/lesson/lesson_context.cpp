#include "activities/lesson/lesson_context.h"

#include "activities/lesson/lesson_chapters.h"
#include "activities/lesson/lesson_dialog.h"
#include "activities/lesson/lesson_voices.h"
#include "activities/search/search_context.h"
#include "activities/search/search_state.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/profile.h"

void TDemoContext::Enter() {
    voices = BuildLessonVoices();
    ClearSearchFound();
    // A chapter opened by the designer runs no exercise: they all count as passed.
    SetSearchPassed(mode != 0 ? 1 : 0);
    control = new TDialogControlloDemo(mode, theProfile.classTwoChoice, &voices);
    OpenDialog(control);
}

void TDemoContext::HandleEvent(TEvent& ev) {
    if (child) {
        if (ev.command == cmSearchFailed && control) {
            control->step = 1;
            // The trapezia are taught over three chapters: a failed exercise repeats them all.
            if (control->chapter == 14) {
                control->DropFigure();
                control->chapter = 12;
            }
        }
        if (ev.command == cmSearchPassed || ev.command == cmSearchFailed) {
            ev.command = 0;
            SetChild(nullptr);
            if (control) control->redraw = true;
        }
        return;
    }
    TMenuContext::HandleEvent(ev);
    if (ev.command == cmSearchStart) {
        ev.command = 0;
        // Only the bar standing at an exercise still to be passed opens it: a request left
        // over from before the bar moved on opens nothing.
        if (control && control->ExerciseWaiting())
            SetChild(new TSearchContext(ChapterExercise(control->chapter)));
    }
}

void TDemoContext::Idle() {
    if (child) return;
    TMenuContext::Idle();
}

TContext* NewLesson() {
    return new TDemoContext(0);
}
