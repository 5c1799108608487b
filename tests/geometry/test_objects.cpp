// Points, segments, the height and circles on a sheet: hover tests, drags and painting.
#include <cstring>

#include "geo_fixture.h"
#include "geometry/measure.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"

namespace {

// A sheet from (20, 40) to (619, 439): objects stay within x 40..419 and y 60..419.
class TestArea : public TObjectArea {
  public:
    TestArea() { PublishGrid(TRect(20, 40, 619, 439)); }
    void RedrawArea() override { ++redraws; }
    void ClearHover() {
        hoveredPoint = nullptr;
        hoveredSegment = nullptr;
        hoveredCircle = nullptr;
    }
    TPunto* Point(int x, int y) {
        auto* p = new TPunto(this, x, y);
        points.Append(p);
        return p;
    }
    TSegmento* Segment(TPunto* a, TPunto* b) {
        auto* s = new TSegmento(this, a, b);
        segments.Append(s);
        return s;
    }
    TCirconferenza* Circle(TPunto* c, TPunto* r) {
        auto* k = new TCirconferenza(this, c, r);
        circles.Append(k);
        return k;
    }
    int redraws = 0;
};

TEvent Pointer(int x, int y, bool moved = true) {
    TEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.pointerX = x;
    ev.pointerY = y;
    ev.pointerMoved = moved;
    return ev;
}

} // namespace

TEST(GridPublish, FromTheSheetRectangle) {
    TestArea area;
    EXPECT_EQ(area.gx0, 20);
    EXPECT_EQ(area.gy0, 40);
    EXPECT_EQ(area.xLimit, 439);
    EXPECT_EQ(area.bottom, 439);
}

TEST(PointHover, StrictSquareOfTenPixels) {
    TestArea area;
    TPunto* p = area.Point(100, 100);
    struct Case {
        int x, y;
        bool hit;
    } const cases[] = {
        {100, 100, true}, {109, 109, true},  {91, 91, true},   {110, 100, false},
        {90, 100, false}, {100, 110, false}, {100, 90, false}, {109, 91, true},
    };
    for (const Case& c : cases) {
        area.ClearHover();
        p->hovered = false;
        p->TrackPointer(Pointer(c.x, c.y));
        EXPECT_EQ(p->hovered, c.hit) << c.x << "," << c.y;
        EXPECT_EQ(area.hoveredPoint, c.hit ? p : nullptr) << c.x << "," << c.y;
    }
}

TEST(PointHover, RedrawsOnlyWhenTheHoverChanges) {
    TestArea area;
    TPunto* p = area.Point(100, 100);
    p->TrackPointer(Pointer(101, 101));
    p->TrackPointer(Pointer(102, 101));
    EXPECT_EQ(area.redraws, 1);
    p->TrackPointer(Pointer(150, 150));
    p->TrackPointer(Pointer(160, 150));
    EXPECT_EQ(area.redraws, 2);
    EXPECT_FALSE(p->hovered);
}

TEST(SegmentHover, BandOfTenPixelsAlongTheLine) {
    TestArea area;
    struct Case {
        int x1, y1, x2, y2, px, py;
        bool hit;
    } const cases[] = {
        // horizontal: only nearness in y counts
        {100, 200, 200, 200, 150, 209, true},
        {100, 200, 200, 200, 150, 210, false},
        {100, 200, 200, 200, 91, 200, true},
        {100, 200, 200, 200, 90, 200, false},
        {100, 200, 200, 200, 209, 191, true},
        // vertical: only nearness in x counts; the y range is inclusive
        {100, 100, 100, 200, 109, 150, true},
        {100, 100, 100, 200, 110, 150, false},
        {100, 100, 100, 200, 100, 210, true},
        {100, 100, 100, 200, 100, 211, false},
        {100, 100, 100, 200, 100, 90, true},
        // diagonal: the line is 10 pixels away both across and along
        {100, 100, 200, 200, 150, 141, true},
        {100, 100, 200, 200, 150, 140, false},
        {100, 100, 200, 200, 150, 159, true},
        {100, 100, 200, 200, 150, 160, false},
        {200, 200, 100, 100, 150, 141, true}, // ends given the other way round
        // steep: nearness in x finds it where nearness in y does not
        {100, 100, 110, 200, 112, 150, true},
        {100, 100, 110, 200, 116, 150, false},
    };
    for (const Case& c : cases) {
        TPunto a(&area, c.x1, c.y1), b(&area, c.x2, c.y2);
        TSegmento s(&area, &a, &b);
        area.ClearHover();
        s.TrackPointer(Pointer(c.px, c.py));
        EXPECT_EQ(s.hovered, c.hit) << c.x2 << "," << c.y2 << " pointer " << c.px << "," << c.py;
        EXPECT_EQ(area.hoveredSegment, c.hit ? &s : nullptr);
    }
}

TEST(SegmentHover, RedrawsWhileThePointerMovesOverIt) {
    TestArea area;
    TPunto a(&area, 100, 200), b(&area, 200, 200);
    TSegmento s(&area, &a, &b);
    s.TrackPointer(Pointer(150, 200, true));
    s.TrackPointer(Pointer(150, 200, false));
    s.TrackPointer(Pointer(151, 200, true));
    EXPECT_EQ(area.redraws, 2);
    s.TrackPointer(Pointer(151, 260, true)); // leaving redraws once
    s.TrackPointer(Pointer(151, 270, true));
    EXPECT_EQ(area.redraws, 3);
}

TEST(CircleHover, RingOfTenPixelsInsideTheGridOnly) {
    TestArea area;
    TPunto c(&area, 200, 200), r(&area, 250, 200);
    TCirconferenza k(&area, &c, &r);
    struct Case {
        int px, py;
        bool hit;
    } const cases[] = {
        {259, 200, true},  {260, 200, false}, {241, 200, true}, {240, 200, false},
        {200, 200, false}, {200, 150, true},  {236, 236, true}, // 50.9 rounds to 51
    };
    for (const Case& t : cases) {
        area.ClearHover();
        k.TrackPointer(Pointer(t.px, t.py));
        EXPECT_EQ(k.hovered, t.hit) << t.px << "," << t.py;
        EXPECT_EQ(area.hoveredCircle, t.hit ? &k : nullptr);
    }
    // Beyond the grid limits (above gy0 here) nothing changes, not even a lost hover.
    k.hovered = true;
    const int before = area.redraws;
    k.TrackPointer(Pointer(200, 30));
    EXPECT_TRUE(k.hovered);
    EXPECT_EQ(area.redraws, before);
}

TEST(PointDrag, KeepsTheGrabOffsetAndStopsTwentyInsideTheLimits) {
    TestArea area;
    TPunto* p = area.Point(100, 100);
    TPunto* q = area.Point(200, 100);
    TPunto* o = area.Point(300, 300);
    TSegmento* pq = area.Segment(p, q);
    TSegmento* qo = area.Segment(q, o);
    MeasureSegment(pq, true);
    MeasureSegment(qo, true);
    p->BeginDrag(105, 103);
    p->DragTo(125, 113);
    EXPECT_EQ(p->x, 120);
    EXPECT_EQ(p->y, 110);
    // A measured segment whose end moved shows no label until measured again.
    EXPECT_EQ(pq->lengthTenths, 0);
    EXPECT_EQ(qo->lengthTenths, 112); // (200,100)-(300,300): 223.6 px, untouched
    p->DragTo(1000, 0);
    EXPECT_EQ(p->x, area.xLimit - 20);
    EXPECT_EQ(p->y, area.gy0 + 20);
    p->DragTo(-50, 1000);
    EXPECT_EQ(p->x, area.gx0 + 20);
    EXPECT_EQ(p->y, area.bottom - 20);
}

TEST(SegmentDrag, RigidAndStoppedWholeByALimit) {
    TestArea area;
    TPunto* a = area.Point(100, 100);
    TPunto* b = area.Point(200, 150);
    TSegmento* s = area.Segment(a, b);
    s->BeginDrag(110, 110);
    s->DragTo(140, 90);
    EXPECT_EQ((TVertex{a->x, a->y}), (TVertex{130, 80}));
    EXPECT_EQ((TVertex{b->x, b->y}), (TVertex{230, 130}));
    // The second end reaches the right limit (419): the whole segment stops there.
    s->DragTo(400, 110);
    EXPECT_EQ((TVertex{b->x, b->y}), (TVertex{419, 150}));
    EXPECT_EQ((TVertex{a->x, a->y}), (TVertex{319, 100}));
    // The first end reaching the top limit stops it as well.
    s->DragTo(200, -500);
    EXPECT_EQ((TVertex{a->x, a->y}), (TVertex{190, 60}));
    EXPECT_EQ((TVertex{b->x, b->y}), (TVertex{290, 110}));
}

TEST(CircleDrag, CentreAndRimMoveTogether) {
    TestArea area;
    TPunto* c = area.Point(200, 200);
    TPunto* r = area.Point(240, 230);
    TCirconferenza* k = area.Circle(c, r);
    k->BeginDrag(200, 200);
    k->DragTo(420, 200);
    EXPECT_EQ((TVertex{r->x, r->y}), (TVertex{419, 230}));
    EXPECT_EQ((TVertex{c->x, c->y}), (TVertex{379, 200}));
    EXPECT_DOUBLE_EQ(k->Radius(), 50.0);
}

TEST(Height, FootOnTheBaseLineAndRecomputedWhenDragged) {
    TestArea area;
    TPunto* apex = area.Point(150, 80);
    TPunto* b1 = area.Point(100, 200);
    TPunto* b2 = area.Point(300, 200);
    TSegmento* base = area.Segment(b1, b2);
    {
        TAltezza h(&area, apex, base);
        EXPECT_EQ(h.kind, kObjectHeight);
        EXPECT_EQ(h.apex(), apex);
        EXPECT_EQ((TVertex{h.foot()->x, h.foot()->y}), (TVertex{150, 200})); // straight below
        EXPECT_EQ(area.points.IndexOf(h.foot()), -1);
        MeasureSegment(&h, false);
        EXPECT_EQ(h.lengthTenths, 60);
        h.BeginDrag(150, 80);
        h.DragTo(170, 100);
        EXPECT_EQ((TVertex{apex->x, apex->y}), (TVertex{170, 100}));
        EXPECT_EQ(b1->x, 120);
        EXPECT_EQ((TVertex{h.foot()->x, h.foot()->y}), (TVertex{170, 220}));
        EXPECT_EQ(h.lengthTenths, 0);
        // The hover of a height is that of its foot.
        area.ClearHover();
        h.TrackPointer(Pointer(175, 225));
        EXPECT_EQ(area.hoveredPoint, h.foot());
        EXPECT_EQ(area.hoveredSegment, nullptr);
    }
    // A vertical base: the foot lies straight beside the apex.
    TPunto* v1 = area.Point(300, 100);
    TPunto* v2 = area.Point(300, 300);
    TAltezza beside(&area, apex, area.Segment(v1, v2));
    EXPECT_EQ((TVertex{beside.foot()->x, beside.foot()->y}), (TVertex{300, apex->y}));
}

// --- painting ---

class ObjectPaintTest : public GeoScreenTest {
  protected:
    TestArea area;
};

TEST_F(ObjectPaintTest, PointDiscAndHighlightRing) {
    TPunto p(&area, 100, 100);
    p.Paint();
    EXPECT_EQ(Picture(97, 97, 103, 103, 8),
              (std::vector<std::string>{".......", "..###..", ".#####.", ".#####.", ".#####.",
                                        "..###..", "......."}));
    p.PaintHighlighted();
    EXPECT_TRUE(Is(108, 100, 21));
    EXPECT_TRUE(Is(100, 92, 21));
    EXPECT_FALSE(Is(109, 100, 21));
    EXPECT_TRUE(Is(100, 100, 8)); // the ring leaves the disc alone
}

TEST_F(ObjectPaintTest, ThickLineIsThreePixelsAcross) {
    TPunto a(&area, 100, 200), b(&area, 200, 200), c(&area, 150, 150);
    TSegmento s(&area, &a, &b);
    s.Paint();
    // Rows 199 to 201 from x 99 to 201, in dark green; nothing beyond.
    EXPECT_EQ(Count(99, 199, 201, 201, 25), 103 * 3);
    EXPECT_EQ(Count(90, 190, 210, 210, 25), 103 * 3);
    s.PaintHighlighted();
    EXPECT_EQ(Count(99, 199, 201, 201, 8), 103 * 3);
    // A slanted thick line covers every pixel within one step of the one-pixel line.
    TSegmento d(&area, &a, &c);
    d.Paint();
    for (int i = 0; i <= 50; ++i)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                EXPECT_TRUE(Is(100 + i + dx, 200 - i + dy, 25)) << i << " " << dx << "," << dy;
}

TEST_F(ObjectPaintTest, ThickCircleAndTheSheetClip) {
    TPunto c(&area, 200, 200), r(&area, 230, 240); // radius 50
    TCirconferenza k(&area, &c, &r);
    k.Paint();
    for (int d = -1; d <= 1; ++d) {
        EXPECT_TRUE(Is(250 + d, 200, 21));
        EXPECT_TRUE(Is(200, 150 + d, 21));
    }
    EXPECT_FALSE(Is(252, 200, 21));
    EXPECT_FALSE(Is(248, 200, 21));
    // Painting stops at the sheet's edges and gives the screen its whole clip back.
    TPunto a(&area, 0, 300), b(&area, 639, 300);
    TSegmento s(&area, &a, &b);
    s.Paint();
    EXPECT_EQ(Count(0, 299, 19, 301, 25), 0);
    EXPECT_EQ(Count(620, 299, 639, 301, 25), 0);
    EXPECT_EQ(Count(20, 299, 619, 301, 25), 600 * 3);
    EXPECT_EQ(this->s->clip, this->s->bounds);
}

TEST_F(ObjectPaintTest, LabelOnlyOnceMeasured) {
    TPunto a(&area, 100, 200), b(&area, 200, 200);
    TSegmento s(&area, &a, &b);
    s.Paint();
    EXPECT_EQ(Count(140, 190, 160, 210, 15), 0);
    MeasureSegment(&s, true);
    ASSERT_EQ(s.lengthTenths, 50);
    s.Paint();
    // Without a font the box is (0 + 8) / 2 = 4 wide and (0 + 4) / 2 = 2 high each side of
    // the middle, filled white inside its black frame.
    EXPECT_EQ(Count(140, 190, 160, 210, 15), 7 * 3);
    EXPECT_TRUE(Is(150, 200, 15));
    EXPECT_TRUE(Is(146, 198, 0) && Is(154, 202, 0));
    // At three quarters of the way from a to b.
    s.labelAtThreeQuarters = true;
    s.Paint();
    EXPECT_TRUE(Is(175, 200, 15));
}
