// The exercise figures: every row of the tables built on the designer's sheet, measured with
// the ruler's measure, recognised as the figure it is meant to be, and the random choice that
// never gives the same figure twice in a row. A gallery of every figure of both levels is
// written to screens/ in the build folder.
#include "drawing_fixture.h"
#include "geometry/exercise_tables.h"
#include "geometry/measure.h"
#include "geometry/round.h"

#include <set>

namespace {

double Cm(TVertex a, TVertex b) {
    return std::hypot(double(b.x - a.x), double(b.y - a.y));
}
// Distance of p from the line through a and b, in centimetres.
double LineDistance(TVertex p, TVertex a, TVertex b) {
    const double cross = double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x);
    return std::fabs(cross) / Cm(a, b);
}

class ExerciseFigures : public DrawingTest {
  protected:
    // Sides in tenths as the ruler measures them with decimal measures on.
    std::vector<int> MeasuredSides() {
        std::vector<int> out;
        for (TElement* e = area->segments.First(); e; e = e->next) {
            TSegmento* s = static_cast<TSegmento*>(e);
            MeasureSegment(s, true);
            out.push_back(s->lengthTenths);
        }
        return out;
    }
    // The height from point `apex` onto segment `base`, measured.
    int MeasuredHeight(int apex, int base) {
        delete area->height;
        area->height = new TAltezza(area, P(apex), S(base));
        MeasureSegment(area->height, true);
        return area->height->lengthTenths;
    }
    // The row's points lie on the sheet, inside the strip the texts leave free.
    void ExpectOnSheet(const TVertex* p, int n, const std::string& what) {
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(p[i].x, 1) << what;
            EXPECT_LE(X(p[i].x), area->xLimit) << what;
            EXPECT_GE(p[i].y, 1) << what;
            EXPECT_LE(Y(p[i].y), area->bottom - 20) << what;
        }
    }
    void Expected(const TVertex* p, int n, const std::string& what) {
        const std::vector<int> sides = MeasuredSides();
        ASSERT_GE(int(sides.size()), n) << what;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(P(i)->x, X(p[i].x)) << what;
            EXPECT_EQ(P(i)->y, Y(p[i].y)) << what;
            EXPECT_EQ(sides[i], RoundNearest(Cm(p[i], p[(i + 1) % n]) * 10))
                << what << " side " << i;
        }
    }
};

TEST_F(ExerciseFigures, EveryTriangleRowMeasuresAsItsTableAndIsATriangle) {
    for (bool perimeter : {true, false}) {
        designerState.perimeterMode = perimeter;
        for (int r = 0; r < kTriangleRows; ++r) {
            const std::string what = "triangle " + std::to_string(r);
            const TTriangleRow& row = kTriangles[r];
            area->ClearObjects();
            area->BuildTriangle(row.p[0], row.p[1], row.p[2]);
            ExpectOnSheet(row.p, 3, what);
            Expected(row.p, 3, what);
            // The height from the third corner onto the first side: within a tenth, the foot
            // lying on a whole pixel.
            const int hgt = MeasuredHeight(2, 0);
            EXPECT_NEAR(hgt, LineDistance(row.p[2], row.p[0], row.p[1]) * 10, 1.01) << what;
            EXPECT_EQ(area->Classify(), perimeter ? kPerimTriangle : kAreaTriangle) << what;
        }
    }
}

TEST_F(ExerciseFigures, EveryQuadrilateralRowMeasuresAsItsTableAndIsItsFigure) {
    struct Table {
        const TQuadRow* rows;
        int count;
        int figure;
        const char* name;
    } const tables[] = {
        {kParallelograms, kParallelogramRows, kFigParallelogram, "parallelogram"},
        {kRhombi, kRhombusRows, kFigRhombus, "rhombus"},
        {kTrapezia, kTrapeziumRows, kFigTrapezium, "trapezium"},
    };
    for (const Table& t : tables)
        for (int r = 0; r < t.count; ++r) {
            const std::string what = std::string(t.name) + " " + std::to_string(r);
            const TQuadRow& row = t.rows[r];
            area->ClearObjects();
            area->BuildQuadrilateral(row.p[0], row.p[1], row.p[2], row.p[3]);
            ExpectOnSheet(row.p, 4, what);
            Expected(row.p, 4, what);
            const int hgt = MeasuredHeight(2, 0);
            EXPECT_NEAR(hgt, LineDistance(row.p[2], row.p[0], row.p[1]) * 10, 1.01) << what;
            TPunto* first = P(0);
            EXPECT_EQ(area->Classify(), t.figure) << what;
            // The first side stays first: for the trapezium it is the longer base.
            EXPECT_EQ(P(0), first) << what;
        }
}

TEST_F(ExerciseFigures, RectanglesSquaresCirclesAndPolygonsFromTheirRules) {
    designerState.perimeterMode = true;
    for (int w = kRectWidthMin; w <= kRectWidthMax; ++w)
        for (int hgt = kRectHeightMin; hgt <= kRectHeightMax; ++hgt) {
            const std::string what = std::to_string(w) + "x" + std::to_string(hgt);
            const TQuadRow q = CentredRectangle(w, hgt);
            area->ClearObjects();
            area->BuildQuadrilateral(q.p[0], q.p[1], q.p[2], q.p[3]);
            ExpectOnSheet(q.p, 4, what);
            EXPECT_EQ(MeasuredSides(), (std::vector<int>{10 * w, 10 * hgt, 10 * w, 10 * hgt}))
                << what;
            EXPECT_EQ(area->Classify(), w == hgt ? kPerimSquare : kPerimRectangle) << what;
        }
    for (int variant = 1; variant <= 3; ++variant)
        for (int r = 2; r <= (variant == 3 ? 3 : 5); ++r) {
            area->ClearObjects();
            area->BuildCircle(kCircleCentre, CircleRim(variant, r));
            ASSERT_EQ(area->circles.count, 1);
            const double cm = variant == 3 ? r * std::sqrt(2.0) : r;
            EXPECT_EQ(MeasuredSides(), std::vector<int>{RoundNearest(cm * 10)});
            EXPECT_EQ(RoundNearest(area->CircleAt(0)->Radius()), RoundNearest(cm * 20));
        }
    // Pentagon sides v + 2 and hexagon sides v + 1 centimetres, to the tenth the rounding of
    // the corners to pixels leaves.
    for (int v = 1; v <= 3; ++v)
        for (int n : {5, 6}) {
            area->ClearObjects();
            if (n == 5)
                area->BuildRegularPolygon(7, v + 9, v + 7, 5);
            else
                area->BuildRegularPolygon(7, v + 8, v + 7, 6);
            const std::vector<int> sides = MeasuredSides();
            ASSERT_EQ(int(sides.size()), n);
            for (int s : sides)
                EXPECT_NEAR(s, 10 * (n == 5 ? v + 2 : v + 1), 1) << n << " sides, variant " << v;
            for (TElement* e = area->points.First(); e; e = e->next) {
                const TPunto* p = static_cast<TPunto*>(e);
                EXPECT_TRUE(area->Inside(p->x, p->y));
            }
        }
}

TEST_F(ExerciseFigures, NewExerciseNeverRepeatsTheLastChoice) {
    for (bool perimeter : {true, false}) {
        designerState.perimeterMode = perimeter;
        const int rectangle = perimeter ? kPerimRectangle : kAreaRectangle;
        for (int type = 1; type <= 9; ++type) {
            int previous = -1;
            std::set<int> seen;
            for (int i = 0; i < 40; ++i) {
                area->NewExercise(type, 0);
                ASSERT_GT(area->points.count, 0) << type;
                // The row or variant chosen; the rectangle's width and height.
                const int choice = type == rectangle
                                       ? 100 * area->lastRectWidth + area->lastRectHeight
                                       : area->lastChoice[type];
                EXPECT_NE(choice, previous) << "type " << type;
                if (type == rectangle) {
                    EXPECT_NE(area->lastRectWidth, area->lastRectHeight);
                }
                previous = choice;
                seen.insert(choice);
            }
            EXPECT_GT(seen.size(), 2u) << type;
        }
    }
}

TEST_F(ExerciseFigures, TheAreaRhombusHasItsDiagonalsAndAKeptDrawingGetsThemToo) {
    designerState.perimeterMode = true;
    area->NewExercise(kFigRhombus, 0);
    EXPECT_EQ(area->segments.count, 4);
    designerState.perimeterMode = false;
    area->NewExercise(kFigRhombus, 0);
    ASSERT_EQ(area->segments.count, 6);
    EXPECT_TRUE(S(4)->labelAtThreeQuarters && S(5)->labelAtThreeQuarters);
    EXPECT_EQ(S(4)->a, P(0));
    EXPECT_EQ(S(4)->b, P(2));
    EXPECT_EQ(S(5)->a, P(1));
    EXPECT_EQ(S(5)->b, P(3));

    // A recognised free drawing stays for the measuring exercise.
    designerState.freeDrawing = true;
    area->NewExercise(kFigRhombus, 0);
    EXPECT_EQ(area->points.count, 0);
    Pencil({{3, 6}, {9, 9}, {15, 6}, {9, 3}});
    ASSERT_EQ(area->Classify(), kFigRhombus);
    area->rebuildFigure = false;
    designerState.freeDrawing = false;
    area->NewExercise(kFigRhombus, 0);
    EXPECT_TRUE(area->rebuildFigure);
    EXPECT_EQ(area->points.count, 4);
    EXPECT_EQ(area->segments.count, 6);
}

TEST_F(ExerciseFigures, GalleryOfEveryFigureOfBothLevels) {
    const Uint32 white = theScreen->MapColor(15);
    for (bool perimeter : {true, false}) {
        designerState.perimeterMode = perimeter;
        for (int type = 1; type <= 9; ++type) {
            area->NewExercise(type, 0);
            area->MeasureAll();
            probe->Draw();
            Screenshot(std::string("drawing-") + (perimeter ? "perimeter-" : "area-") +
                       std::to_string(type));
            // A clean grid: the corner squares far from any figure are white with grey lines.
            EXPECT_EQ(theScreen->GetPixel(area->gx0 + 10, area->gy0 + 10), white);
            EXPECT_EQ(theScreen->GetPixel(area->xLimit - 10, area->bottom - 10), white);
            // Every corner of the figure is painted where the table puts it.
            for (TElement* e = area->points.First(); e; e = e->next) {
                const TPunto* p = static_cast<TPunto*>(e);
                EXPECT_NE(theScreen->GetPixel(p->x, p->y), white) << type;
            }
        }
    }
}

} // namespace

namespace {

// Ink in the strip right of the grid, where the answer line or the formula lines stand.
int StripInk(TDrawingArea* area) {
    const Uint32 white = theScreen->MapColor(15), grey = theScreen->MapColor(3);
    int n = 0;
    for (int y = area->y1 + 1; y < area->y2; ++y)
        for (int x = area->xLimit + 1; x < area->x2; ++x) {
            const Uint32 p = theScreen->GetPixel(x, y);
            n += p != white && p != grey;
        }
    return n;
}

TEST_F(ExerciseFigures, ASolvedExerciseShowsItsFormulaLinesInsteadOfTheAnswerLine) {
    designerState.perimeterMode = true;
    area->ClearObjects();
    area->figureType = kPerimRectangle;
    const TQuadRow q = CentredRectangle(10, 6);
    area->BuildQuadrilateral(q.p[0], q.p[1], q.p[2], q.p[3]);
    probe->Draw();
    const int answerLine = StripInk(area);
    EXPECT_GT(answerLine, 0);
    area->MeasureAll();
    area->showFormula = true;
    EXPECT_EQ(FormulaLines(area->FormulaFigure()),
              (std::vector<std::string>{"P = 10+6+10+6", "P = 32 cm"}));
    EXPECT_EQ(area->Perimeter(), 3200);
    probe->Draw();
    EXPECT_NE(StripInk(area), answerLine);
    Screenshot("drawing-formula-lines");
    // Free drawing and the demonstration show neither.
    designerState.freeDrawing = true;
    area->showFormula = false;
    probe->Draw();
    EXPECT_EQ(StripInk(area), 0);
}

} // namespace
