// A search exercise run by the real game, inside a small host context that stands in for the
// lesson: it starts the exercise and takes it away when the exercise says it has ended.
#pragma once
#include "game_fixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "activities/search/search_context.h"
#include "activities/search/search_state.h"
#include "core/context.h"
#include "geometry/figura.h"
#include "gfx/screen.h"
#include "gui/button.h"

class TSearchHost : public TContext {
  public:
    explicit TSearchHost(int k) : exercise(k) {}
    void Enter() override { SetChild(new TSearchContext(exercise)); }
    void HandleEvent(TEvent& ev) override {
        if (ev.command == cmSearchPassed || ev.command == cmSearchFailed) {
            ends.push_back(ev.command);
            SetChild(nullptr);
        }
    }
    int exercise;
    std::vector<int> ends;
};

class SearchTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        theProfile.schoolClass = 2;
        theProfile.saveResults = 1;
        // Silent: the comments then last their length on the program clock.
        theProfile.soundEffects = 0;
        theProfile.messageSounds = 0;
        h->SetMsPerFrame(10);
        ClearSearchFound();
        SetSearchPassed(0);
    }
    void TearDown() override {
        SetActivityFactory(2, nullptr);
        GameTest::TearDown();
    }

    static int& Exercise() {
        static int k = 1;
        return k;
    }
    void StartExercise(int k) {
        Exercise() = k;
        SetMainMenuFactory([]() -> TContext* { return new TMainMenuContext(); });
        SetActivityFactory(2, []() -> TContext* { return new TSearchHost(Exercise()); });
        h->SetFirstContext(new TMeroGameContext());
        Frames();
        ASSERT_NE(Search(), nullptr);
        ASSERT_TRUE(WaitQuiet());
    }
    TSearchHost* Host() { return Game() ? dynamic_cast<TSearchHost*>(Game()->child) : nullptr; }
    TSearchContext* Search() {
        TSearchHost* host = Host();
        return host ? dynamic_cast<TSearchContext*>(host->child) : nullptr;
    }
    // The open comment, or null.
    TFeedBack* Comment() {
        TSearchContext* s = Search();
        return s ? dynamic_cast<TFeedBack*>(s->topDialog) : nullptr;
    }
    // Until no comment is open (the comment closes when it has been said).
    bool WaitQuiet() {
        return h->RunUntil([&] { return !Search() || !Search()->topDialog; }, 3000);
    }
    // Clicks and returns the kind of the comment that opens (0: none).
    int ClickAt(int x, int y) {
        h->Click(x, y);
        Frames(3);
        const int kind = Comment() ? Comment()->kind : 0;
        EXPECT_TRUE(WaitQuiet());
        return kind;
    }
    // A point inside figure c of the target row, away from its edges.
    TVertex Inside(int c) {
        TSearchContext* s = Search();
        TFiguraGeometrica* f = s->grid[s->TargetRow()][c];
        return TVertex{f->originX, f->originY};
    }
    // Saves the screen as build/screens/<name>.png (a BMP when ImageMagick is missing), to be
    // looked at.
    void Screenshot(const char* name) {
        const std::string dir = std::string(MERO_BINARY_DIR) + "/screens";
        mkdir(dir.c_str(), 0755);
        const std::string bmp = dir + "/" + name + ".bmp";
        SDL_SaveBMP(theScreen->surface, bmp.c_str());
        const std::string cmd = "command -v convert >/dev/null && convert '" + bmp + "' '" + dir +
                                "/" + name + ".png' && rm -f '" + bmp + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    // (type, number) of the search records (types 8 to 11; -1 for a record without number).
    std::vector<std::pair<uint32_t, int>> SearchRecords() {
        std::vector<std::pair<uint32_t, int>> out;
        for (const LogEntry& e : LogEntries()) {
            if (e.kind < 8 || e.kind > 11) continue;
            int n = -1;
            if (e.length == 4) std::memcpy(&n, e.data, 4);
            out.push_back({e.kind, n});
        }
        return out;
    }
};
