// The search exercise played through the real main loop: won with the done button and the
// continue button, abandoned after three wrong clicks, clicks on a figure's edge and just
// outside it, and a bounded run of random input.
#include "search_fixture.h"

#include <cstdlib>

namespace {

using Records = std::vector<std::pair<uint32_t, int>>;

TEST_F(SearchTest, SixSquaresFoundThenDoneAndContinuePassTheExercise) {
    StartExercise(2);
    TSearchContext* s = Search();
    EXPECT_EQ(s->rows, 4);
    // The triangles were taught before: a click on one does nothing at all.
    const TSearchTriangle& t = kSearchTriangles[0];
    EXPECT_EQ(ClickAt(t.x3, t.y3 + 20), 0);
    EXPECT_EQ(s->errors, 0);

    for (int c = 0; c < 5; ++c) {
        const TVertex p = Inside(c);
        EXPECT_EQ(ClickAt(p.x, p.y), kFeedbackRight) << "square " << c;
    }
    EXPECT_EQ(s->found, 5);
    // A square found before is said so, and is no mistake.
    EXPECT_EQ(ClickAt(Inside(1).x, Inside(1).y), kFeedbackFoundBefore);
    // Done with five: not all found, and no mistake either.
    EXPECT_EQ(ClickAt(550, 40), kFeedbackNotAll);
    EXPECT_EQ(s->errors, 0);
    EXPECT_FALSE(s->finished);

    EXPECT_EQ(ClickAt(Inside(5).x, Inside(5).y), kFeedbackRight);
    Screenshot("search-squares-found");
    h->PressKey(SDLK_RETURN, KMOD_NONE, 13);
    Frames(3);
    ASSERT_NE(Comment(), nullptr);
    EXPECT_EQ(Comment()->kind, kFeedbackAllFound);
    ASSERT_TRUE(WaitQuiet());
    Frames(2);
    EXPECT_TRUE(s->finished);
    EXPECT_EQ(s->doneButton->command, cmSearchContinue);
    // Once over, clicks on the scene count for nothing.
    h->Click(20, 20);
    Frames(3);
    EXPECT_EQ(Comment(), nullptr);
    EXPECT_EQ(s->errors, 0);

    h->PressKey(SDLK_RIGHT);
    Frames(4);
    ASSERT_NE(Host(), nullptr);
    EXPECT_EQ(Host()->ends, std::vector<int>{cmSearchPassed});
    EXPECT_EQ(Search(), nullptr);
    EXPECT_TRUE(SearchPassed(2));
    EXPECT_FALSE(SearchPassed(1));
    EXPECT_EQ(SearchRecords(), (Records{{8, 2}, {9, 0}, {10, 6}, {11, -1}}));
}

TEST_F(SearchTest, ThreeWrongClicksEndTheExerciseAndTheFoundSquaresStayFound) {
    StartExercise(2);
    EXPECT_EQ(ClickAt(Inside(0).x, Inside(0).y), kFeedbackRight);
    // Empty sky, a circle (not what is asked) and the road: three mistakes.
    EXPECT_EQ(ClickAt(20, 150), kFeedbackWrong);
    const TSearchCircle& c = kSearchCircles[0];
    EXPECT_EQ(ClickAt(c.x, c.y), kFeedbackWrong);
    EXPECT_EQ(Search()->errors, 2);
    h->Click(320, 470);
    Frames(3);
    ASSERT_NE(Comment(), nullptr);
    EXPECT_EQ(Comment()->kind, kFeedbackThirdError);
    Screenshot("search-squares-third-error");
    EXPECT_TRUE(Search()->finished);
    // The solution is on the scene: the squares are filled while the question is asked.
    const TSearchQuad& q = kSearchSquares[3];
    EXPECT_EQ(theScreen->GetPixel((q.x1 + q.x2) / 2, (q.y1 + q.y3) / 2), theScreen->MapColor(12));
    // The exercise ends as soon as the question has been said.
    ASSERT_TRUE(h->RunUntil([&] { return !Search(); }, 3000));
    EXPECT_EQ(Host()->ends, std::vector<int>{cmSearchFailed});
    EXPECT_FALSE(SearchPassed(2));
    EXPECT_EQ(SearchRecords(), (Records{{8, 2}, {9, 3}, {10, 1}}));

    // A second attempt starts with the square found before.
    Host()->SetChild(new TSearchContext(2));
    Frames(3);
    ASSERT_NE(Search(), nullptr);
    EXPECT_EQ(Search()->found, 1);
    EXPECT_TRUE(Search()->grid[Search()->TargetRow()][0]->found);
}

TEST_F(SearchTest, AClickOnAFiguresEdgeFindsItAndOneJustOutsideIsAMistake) {
    struct Case {
        int k, x, y;
        int kind;
    };
    const TSearchQuad& sq = kSearchSquares[3];     // (545,408)-(593,456)
    const TSearchCircle& ci = kSearchCircles[3];   // (44,349) r 10
    const TSearchPolygon& hx = kSearchHexagons[0]; // flat top and bottom
    const int hexTop = hx.y - 17;                  // RoundNearest(20 cos 30°) = 17
    const Case cases[] = {
        {2, sq.x1, (sq.y1 + sq.y3) / 2, kFeedbackRight},     // on the left side
        {2, sq.x1 - 2, (sq.y1 + sq.y3) / 2, kFeedbackWrong}, // two pixels left of it
        {4, ci.x + ci.radius, ci.y, kFeedbackRight},         // on the rim
        {4, ci.x + ci.radius + 2, ci.y, kFeedbackWrong},
        {9, hx.x, hexTop, kFeedbackRight},
        {9, hx.x, hexTop - 2, kFeedbackWrong},
    };
    for (const Case& c : cases) {
        ClearSearchFound();
        StartExercise(c.k);
        EXPECT_EQ(ClickAt(c.x, c.y), c.kind) << "exercise " << c.k << " at " << c.x << "," << c.y;
        Leave(true);
        ASSERT_TRUE(InMainMenu());
    }
}

// The last exercise of each scene (circles, hexagons) ends on the completed scene picture.
TEST_F(SearchTest, TheLastExerciseOfEachSceneShowsTheCompletedScene) {
    const struct {
        int exercise;
        int completedOffset;
        const char* screenshot;
    } cases[] = {{4, 2, "search-circles-completed"}, {9, 3, "search-hexagons-completed"}};
    for (const auto& c : cases) {
        ClearSearchFound();
        StartExercise(c.exercise);
        for (int col = 0; col < kSearchColumns; ++col)
            ClickAt(Inside(col).x, Inside(col).y);
        ClickAt(550, 40);
        Frames(3);
        Screenshot(c.screenshot);
        EXPECT_EQ(Search()->sceneOffset, c.completedOffset) << c.screenshot;
        EXPECT_EQ(Search()->doneButton->command, cmSearchContinue) << c.screenshot;
        Leave(true);
        ASSERT_TRUE(InMainMenu());
    }
}

TEST_F(SearchTest, RandomInputNeverBreaksTheExercise) {
    std::srand(5);
    StartExercise(7);
    // Return is left out: it would answer yes to a leave question that Escape opened.
    FeedRandomInput(2500, {{SDLK_SPACE},
                           {SDLK_LEFT},
                           {SDLK_RIGHT},
                           {SDLK_ESCAPE},
                           {SDLK_n},
                           {SDLK_F10},
                           {SDLK_F10, KMOD_LCTRL}});
    while (RandomInputLeft() && !InMainMenu()) {
        Frames(1);
        TSearchContext* s = Search();
        if (s && s->active) {
            ASSERT_GE(s->found, 0);
            ASSERT_LE(s->found, kSearchColumns);
            ASSERT_LE(s->errors, 3);
        }
        // An exercise that ended is started again, so that the run goes on.
        if (Host() && !Search()) Host()->SetChild(new TSearchContext(7));
    }
    h->OnFrame(nullptr);
    Frames(30);
    EXPECT_FALSE(InMainMenu());
    ASSERT_NE(Host(), nullptr);
    Leave(true);
    EXPECT_TRUE(InMainMenu());
}

} // namespace
