// The context chain and the main loop, run for real through the harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"

namespace {

// Records the order in which contexts are entered, left, sent commands and deleted, and compares
// it with the order the chain must keep. Probes append to this one journal, which outlives them,
// so even a deletion can be checked afterwards. A test builds a chain under the harness's
// application, often clears the journal to drop the setup, and then runs frames. Handlers set on a
// probe act from inside event handling, which is where replacing a context or opening a modal one
// is delicate.
std::vector<std::string> journal;

// A context that writes what happens to it into the journal.
class Probe : public TContext {
  public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    ~Probe() override { journal.push_back("delete " + name_); }
    void Enter() override { journal.push_back("enter " + name_); }
    void Leave() override { journal.push_back("leave " + name_); }
    void HandleEvent(TEvent& ev) override {
        ++events;
        if (ev.command != 0) journal.push_back(name_ + " got " + std::to_string(ev.command));
        // A copy: the handler may delete this context (ReplaceWith), and with it onEvent.
        if (auto handler = onEvent) handler(this, ev);
    }
    void Idle() override { ++idles; }
    // Gets the probe as an argument, so one handler can act on the context that received the
    // event. When empty, events are only counted.
    std::function<void(Probe*, TEvent&)> onEvent;
    int events = 0;
    int idles = 0;
    std::string name_;
};

class ContextTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    MeroHarness h;
};

TEST_F(ContextTest, SetChildLeavesInnermostFirstThenDeletes) {
    auto* a = new Probe("a");
    auto* b = new Probe("b");
    h.SetFirstContext(a);
    a->SetChild(b);
    b->SetChild(new Probe("c"));
    journal.clear();
    h.app()->SetChild(new Probe("d"));
    // Leaving runs from the innermost context outwards, but deletion starts at the outermost: a
    // destructor's body writes its line before the contexts below it go.
    std::vector<std::string> expected = {"leave c",  "leave b",  "leave a", "delete a",
                                         "delete b", "delete c", "enter d"};
    EXPECT_EQ(journal, expected);
}

TEST_F(ContextTest, ReplaceWithDuringHandleEventEndsThePass) {
    auto* top = new Probe("top");
    auto* below = new Probe("below");
    h.SetFirstContext(top);
    top->SetChild(below);
    Probe* replacement = nullptr;
    bool enteredBeforeReturn = false;
    top->onEvent = [&](Probe* self, TEvent&) {
        replacement = new Probe("new");
        self->ReplaceWith(replacement);
        // self is already deleted here, so the handler may touch only what it captured. The
        // captures live on in the copy that HandleEvent made.
        enteredBeforeReturn = replacement->active;
    };
    journal.clear();
    ASSERT_TRUE(h.RunFrames(1));
    EXPECT_TRUE(enteredBeforeReturn);
    // The old chain was left and deleted; nothing below the replaced context saw the event.
    std::vector<std::string> expected = {"leave below", "leave top", "delete top", "delete below",
                                         "enter new"};
    EXPECT_EQ(journal, expected);
    // The replacement is entered at once but gets no event in the same pass; its first one comes
    // with the next frame.
    EXPECT_EQ(replacement->events, 0);
    ASSERT_TRUE(h.RunFrames(1));
    EXPECT_EQ(replacement->events, 1);
    EXPECT_EQ(h.app()->child, replacement);
}

TEST_F(ContextTest, ReplaceWithOnTheRootDoesNothing) {
    TContext lone;
    auto* never = new Probe("never");
    lone.ReplaceWith(never);
    EXPECT_EQ(lone.child, nullptr);
    EXPECT_FALSE(never->active);
    // lone has no parent that could take the new context over, so it still belongs to the test.
    delete never;
}

TEST_F(ContextTest, CommandsArriveOnePerFrameInOrder) {
    auto* p = new Probe("p");
    h.SetFirstContext(p);
    PostCommand(20);
    PostCommand(21);
    h.RunFrames(3);
    std::vector<std::string> expected = {"enter p", "p got 20", "p got 21"};
    EXPECT_EQ(journal, expected);
    // The third frame has no command left and so adds nothing to the journal, but it still idles.
    EXPECT_EQ(p->idles, 3);
}

class Modal : public Probe {
  public:
    using Probe::Probe;
    // Compared with the idle count, which is at least 1 by then, so -1 means that nothing is
    // posted.
    int postAt = -1;
    int command = 0;
    void Idle() override {
        // Counts first, so postAt = 3 posts during the third idle call.
        Probe::Idle();
        if (idles == postAt) PostCommand(command);
    }
};

TEST_F(ContextTest, ModalEndsOnCommandSixUnseenByTheChain) {
    auto* host = new Probe("host");
    h.SetFirstContext(host);
    host->onEvent = [&](Probe* self, TEvent&) {
        // The host gets further events in later frames; without this test each would open another
        // modal context.
        if (self->events != 1) return;
        auto* m = new Modal("modal");
        m->postAt = 3;
        m->command = cmEndModal;
        RunModal(h.app(), m);
        journal.push_back("returned");
    };
    ASSERT_TRUE(h.RunFrames(4));
    std::vector<std::string> expected = {"enter host",  "enter modal",  "modal got 6",
                                         "leave modal", "delete modal", "returned"};
    // RunModal returns inside the host's handler, so "returned" comes after the deletion. Had the
    // command reached the chain, there would be a "host got 6" as well.
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(h.Ended());
}

TEST_F(ContextTest, QuitDuringModalEndsRunAfterThePass) {
    auto* host = new Probe("host");
    auto* below = new Probe("below");
    h.SetFirstContext(host);
    host->SetChild(below);
    host->onEvent = [&](Probe* self, TEvent&) {
        if (self->events != 1) return;
        auto* m = new Modal("modal");
        m->postAt = 2;
        m->command = cmQuit;
        RunModal(h.app(), m);
    };
    journal.clear();
    EXPECT_FALSE(h.RunFrames(10));
    EXPECT_TRUE(h.Ended());
    // The modal context is left and deleted; then every active context from the innermost
    // to the application is left. The context below the host never saw the frame's event.
    std::vector<std::string> expected = {"enter modal",  "modal got 1", "leave modal",
                                         "delete modal", "leave below", "leave host"};
    EXPECT_EQ(journal, expected);
    // Quitting has left the chain but not deleted it, as the journal shows, so below can still be
    // read.
    EXPECT_EQ(below->events, 0);
    EXPECT_FALSE(h.app()->active);
}

TEST_F(ContextTest, ChainIsFrozenDuringModalButQuitKeysStillWork) {
    auto* host = new Probe("host");
    h.SetFirstContext(host);
    // Stays -1 unless RunModal returns, so the 0 expected at the end also proves that it did.
    int hostEventsInModal = -1;
    host->onEvent = [&](Probe* self, TEvent&) {
        if (self->events != 1) return;
        int before = self->events;
        // The key is pressed before the modal context starts, and that context posts no command
        // itself, so the key has to end it.
        h.PressKey(SDLK_q, KMOD_LCTRL);
        RunModal(h.app(), new Modal("modal"));
        hostEventsInModal = self->events - before;
    };
    EXPECT_FALSE(h.RunFrames(20));
    EXPECT_EQ(hostEventsInModal, 0);
}

} // namespace
