// Free drawing in the designer with the mouse: the figure asked for, drawn with the pencil
// point by point and side by side, is recognised (record 19, which carries nothing), stays on
// the sheet and becomes the next turn's exercise.
#include "designer_fixture.h"

#include <algorithm>
#include <vector>

#include "activities/designer/designer.h"
#include "geometry/answer_input.h"
#include "geometry/lesson_area.h"
#include "gui/button.h"

namespace {

class DesignerDrawingTest : public DesignerGameTest {
  protected:
    void ClickAt(TVertex p) {
        h->MoveMouse(p.x, p.y);
        Frames(2);
        h->MouseDown();
        Frames(2);
        h->MouseUp();
        Frames(2);
    }
    void ClickOn(TView* v) { ClickAt({(v->x1 + v->x2) / 2, (v->y1 + v->y2) / 2}); }
};

TEST_F(DesignerDrawingTest, ARecognisedDrawingBecomesTheNextExercise) {
    StartDesigner(4, false, false, true, 10);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(designerState.freeDrawing);
    ASSERT_TRUE(Quiet());
    TLessonArea* area = d->drawingArea;
    // Perimeter numbering: 1 triangle, 2 rectangle, 3 square; grid nodes of the sheet.
    std::vector<TVertex> corners;
    if (d->figure == 1)
        corners = {{3, 9}, {11, 9}, {6, 4}};
    else if (d->figure == 2)
        corners = {{3, 3}, {9, 3}, {9, 7}, {3, 7}};
    else
        corners = {{3, 3}, {8, 3}, {8, 8}, {3, 8}};
    h->PressKey(SDLK_d, KMOD_NONE, 'd'); // the pencil
    Frames(4);
    for (TVertex c : corners)
        ClickAt(area->GridPoint(c.x, c.y));
    ASSERT_EQ(area->points.count, int(corners.size()));
    for (size_t i = 0; i < corners.size(); ++i) {
        const TVertex a = corners[i], b = corners[(i + 1) % corners.size()];
        ClickAt(area->GridPoint(a.x, a.y));
        ClickAt(area->GridPoint(b.x, b.y));
    }
    ASSERT_EQ(area->segments.count, int(corners.size()));
    ClickOn(d->checkDrawingButton);
    EXPECT_EQ(d->lastSaid, 200) << "figure " << d->figure;
    std::vector<uint32_t> types = LoggedTypes();
    const auto drawing = std::find(types.begin(), types.end(), 16u);
    ASSERT_NE(drawing, types.end());
    EXPECT_NE(std::find(drawing, types.end(), 19u), types.end()) << "record 19 written";
    for (const LogEntry& e : LogEntries())
        if (e.kind == 19) {
            EXPECT_EQ(e.length, 0u);
        }
    // Once the praise is said, the drawing stays and is measured as an exercise.
    ASSERT_TRUE(Quiet());
    Frames(4);
    EXPECT_FALSE(designerState.freeDrawing);
    EXPECT_EQ(area->points.count, int(corners.size()));
    EXPECT_TRUE(d->answerInput->Has(vsVisible));
    types = LoggedTypes();
    EXPECT_EQ(types.back(), 14u);
}

} // namespace
