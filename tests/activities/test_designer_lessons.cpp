// Every guided lesson of the designer played to its last step, for the perimeters of class 4
// and the areas of class 5 at each level: the last step's text is said, its animation runs to
// its end and the character falls silent. With MERO_SCREENS set to a folder, the screen of
// each last step is saved there (designer-lesson-class<C>-figure<F>.bmp) to be looked at.
#include "designer_fixture.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "activities/designer/designer.h"
#include "activities/designer/designer_rules.h"
#include "geometry/lesson_area.h"
#include "gfx/screen.h"

namespace {

class DesignerLessonTest : public DesignerGameTest {
  protected:
    void Start(int schoolClass, int level) {
        StartDesigner(schoolClass, true, false, false, 10, level);
    }
    // Runs the step's animation on the program clock until it has finished (the sweeping rows
    // and the moving pieces run until the step changes: a while of them) and the character has
    // said the step's text.
    void FinishStep(TDesignerDialog* d) {
        TLessonArea* area = d->drawingArea;
        const int kind = area->animationKind;
        const bool endless = kind == kAnimSweepRows || kind == kAnimMovePieces;
        const bool ended = h->RunUntil(
            [&] {
                return !d->talking && (endless || area->animationKind == kAnimNone ||
                                       area->animationStep >= kAnimationDone);
            },
            4000);
        EXPECT_TRUE(ended) << "animation " << kind << " of figure " << d->figure;
        Frames(endless ? 300 : 20);
    }
    void Save(int schoolClass, int figure) {
        const char* folder = std::getenv("MERO_SCREENS");
        if (!folder || !theScreen) return;
        char path[512];
        std::snprintf(path, sizeof path, "%s/designer-lesson-class%d-figure%d.bmp", folder,
                      schoolClass, figure);
        SDL_SaveBMP(theScreen->surface, path);
    }
};

TEST_F(DesignerLessonTest, EveryLessonOfBothClassesRunsToItsLastStep) {
    for (int schoolClass : {4, 5}) {
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE("class " + std::to_string(schoolClass) + " level " +
                         std::to_string(level));
            Start(schoolClass, level);
            TDesignerDialog* d = Dialog();
            ASSERT_NE(d, nullptr);
            const bool perimeter = schoolClass == 4;
            for (int f = 3 * level - 2; f <= 3 * level; ++f) {
                ASSERT_EQ(d->figure, f);
                ASSERT_GT(d->stepCount, 0);
                while (d->step < d->stepCount) {
                    h->PressKey(SDLK_RIGHT);
                    Frames(4);
                }
                EXPECT_EQ(d->lastSaid, StepText(f, d->stepCount, perimeter, true, false));
                FinishStep(d);
                Save(schoolClass, f);
                if (f < 3 * level) {
                    h->PressKey(SDLK_PAGEDOWN);
                    Frames(4);
                }
            }
            LeaveDesigner();
            ASSERT_TRUE(InMainMenu());
        }
    }
}

} // namespace
