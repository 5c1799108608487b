// The drawing area in the real main loop: a stand-in for the designer's dialog with the sheet
// where the designer puts it, (95, 85)-(615, 325), the tools chosen by the test, the sounds the
// tools play noted, and the clicks of a pencil, a ruler or a mover given as grid nodes.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "access/access_device.h"
#include "geometry/drawing_area.h"
#include "gui/dialog.h"
#include "gui/gui_fixture.h"
#include "gui/menu_probe.h"

class DrawingProbe : public TDialog {
  public:
    DrawingProbe() : TDialog(10, 10, 630, 470, doNoCloseButton) {
        area = new TDrawingArea(95, 85, 615, 325);
        Insert(area);
    }
    // The designer runs the access device's translation before its own handling.
    void HandleEvent(TEvent& ev) override {
        TranslateAccessInput(ev);
        TDialog::HandleEvent(ev);
    }
    TDrawingArea* area;
};

class DrawingTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        designerState = TDesignerState();
        effects().clear();
        drawingHooks.playEffect = [](int bookmark, int offset) {
            effects().push_back(bookmark * 100 + offset);
        };
        menu = new MenuProbe();
        h.SetFirstContext(menu);
        probe = new DrawingProbe();
        menu->OpenDialog(probe);
        area = probe->area;
        h.RunFrames(2);
    }
    void TearDown() override {
        DeleteAccessDevice();
        pointerMode = false;
        drawingHooks = TDrawingHooks();
        designerState = TDesignerState();
        GuiTest::TearDown();
    }
    static std::vector<int>& effects() {
        static std::vector<int> e;
        return e;
    }

    // Pixel of grid node (gx, gy) of the designer's sheet.
    static int X(int gx) { return 95 + 20 * gx; }
    static int Y(int gy) { return 85 + 20 * gy; }

    void Tool(int tool) {
        area->SelectTool(tool);
        h.RunFrames(1);
    }
    void ClickAt(int x, int y) {
        h.MoveMouse(x, y);
        h.RunFrames(1);
        h.Click(x, y);
        h.RunFrames(2);
    }
    void ClickNode(int gx, int gy) { ClickAt(X(gx), Y(gy)); }
    // With the pencil: a point on every node, then the segments from each to the next (and
    // from the last back to the first when closed).
    void Pencil(const std::vector<TVertex>& nodes, bool closed = true) {
        Tool(kToolPencil);
        for (const TVertex& n : nodes)
            ClickNode(n.x, n.y);
        const size_t last = closed ? nodes.size() : nodes.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            const TVertex a = nodes[i], b = nodes[(i + 1) % nodes.size()];
            ClickNode(a.x, a.y);
            ClickNode(b.x, b.y);
        }
    }
    // Point i, segment i, as the area holds them.
    TPunto* P(int i) { return area->PointAt(i); }
    TSegmento* S(int i) { return area->SegmentAt(i); }
    TPunto* PointOn(int gx, int gy) {
        for (TElement* e = area->points.First(); e; e = e->next) {
            TPunto* p = static_cast<TPunto*>(e);
            if (p->x == X(gx) && p->y == Y(gy)) return p;
        }
        return nullptr;
    }

    void Screenshot(const std::string& name) {
        const std::string dir = std::string(MERO_BINARY_DIR) + "/screens";
        mkdir(dir.c_str(), 0755);
        const std::string bmp = dir + "/" + name + ".bmp";
        SDL_SaveBMP(theScreen->surface, bmp.c_str());
        const std::string cmd = "command -v convert >/dev/null && convert '" + bmp + "' '" + dir +
                                "/" + name + ".png' && rm -f '" + bmp + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }

    // Whatever happened, the sheet holds sound objects: ends that are its own points, points
    // on the sheet, finite lengths, and a height that stands on one of its segments.
    void ExpectSound() {
        for (TElement* e = area->points.First(); e; e = e->next) {
            const TPunto* p = static_cast<TPunto*>(e);
            EXPECT_TRUE(p->x >= area->gx0 && p->x <= area->xLimit && p->y >= area->gy0 &&
                        p->y <= area->bottom)
                << p->x << "," << p->y;
        }
        for (TElement* e = area->segments.First(); e; e = e->next) {
            const TSegmento* s = static_cast<TSegmento*>(e);
            EXPECT_GE(area->points.IndexOf(s->a), 0);
            EXPECT_GE(area->points.IndexOf(s->b), 0);
            EXPECT_TRUE(std::isfinite(s->exactLength));
        }
        for (TElement* e = area->circles.First(); e; e = e->next) {
            const TCirconferenza* c = static_cast<TCirconferenza*>(e);
            EXPECT_GE(area->points.IndexOf(c->centre), 0);
            EXPECT_GE(area->points.IndexOf(c->rim), 0);
        }
        if (TAltezza* hgt = area->height) {
            EXPECT_GE(area->points.IndexOf(hgt->apex()), 0);
            EXPECT_GE(area->segments.IndexOf(hgt->base), 0);
            EXPECT_TRUE(std::isfinite(hgt->exactLength));
        }
        for (TPunto* pick : {area->firstPick, area->secondPick}) {
            if (!pick) continue;
            const bool own = area->points.IndexOf(pick) >= 0;
            const bool foot = area->height && pick == area->height->foot();
            EXPECT_TRUE(own || foot);
        }
        const int kind = area->Classify();
        EXPECT_TRUE((kind >= 0 && kind <= 6) || kind == kNothingDrawn || kind == kPointsOnOneSpot)
            << kind;
    }

    MenuProbe* menu = nullptr;
    DrawingProbe* probe = nullptr;
    TDrawingArea* area = nullptr;
};
