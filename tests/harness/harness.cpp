#include "harness/harness.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "audio/mixer.h"
#include "core/audio_device.h"
#include "core/clock.h"
#include "core/frame_pace.h"
#include "harness/game_copy.h"

namespace {
Uint32 fakeTicks = 1000;
Uint32 FakeTicks() {
    return fakeTicks;
}
// The program folder of this test process: links to the shipped files of build/game, so
// that what one test (or a user's own run in build/game) wrote there is never read by
// another. Removed when the process ends.
const char* GameFolder() {
    static TGameCopy folder(TGameCopy::kLink);
    return folder.path().c_str();
}

Uint32 lastRest = 0;
// Records the rest the loop chose; the real pause stays 1 ms, so tests keep their pace.
void RecordRest(Uint32 ms) {
    lastRest = ms;
    SDL_Delay(1);
}
} // namespace

void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MERIDANE_NO_ERROR_BOX", "1", 1);
    // A stop signal ends a test binary at once: SDL would turn it into a quit event, which a
    // test that goes on running frames after the program quit never reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
}

MeroHarness::MeroHarness() {
    UseHeadlessDrivers();
    char buf[4096];
    if (getcwd(buf, sizeof buf)) oldCwd_ = buf;
    if (!*GameFolder() || chdir(GameFolder()) != 0) std::abort();
    fakeTicks = 1000;
    SetTickSource(FakeTicks);
    // As the program does: the mixer opens at start-up when config.ini asks for sound.
    InstallAudioDevice(TAudioDevice{OpenAudio, CloseAudio});
    app_ = new TApp("MERIDANE", "resource.bin", "meridane.str");
    SetTickSource(FakeTicks);
    ResetClock();
    SetFrameHook(FrameHookThunk, this);
    SetRestFunction(RecordRest);
    BeginRun(app_, ev_);
}

MeroHarness::~MeroHarness() {
    SetFrameHook(nullptr, nullptr);
    SetRestFunction(nullptr);
    if (!ended_) EndRun(app_);
    delete app_;
    SetTickSource(nullptr);
    if (!oldCwd_.empty() && chdir(oldCwd_.c_str()) != 0) {
    }
}

void MeroHarness::FrameHookThunk(void* self) {
    auto* h = static_cast<MeroHarness*>(self);
    fakeTicks += h->msPerFrame_;
    if (h->onFrame_) h->onFrame_();
}

void MeroHarness::SetFirstContext(TContext* context) {
    app_->SetChild(context);
}

bool MeroHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (ended_) return false;
        if (!RunFrame(app_, ev_)) {
            ended_ = true;
            EndRun(app_);
            return false;
        }
    }
    return true;
}

bool MeroHarness::RunUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        if (!RunFrames(1)) return cond();
    }
    return cond();
}

void MeroHarness::AdvanceClock(Uint32 ms) {
    fakeTicks += ms;
}
Uint32 MeroHarness::Ticks() {
    return fakeTicks;
}
Uint32 MeroHarness::LastRestMs() {
    return lastRest;
}

namespace {
void PushKey(Uint8 type, SDLKey sym, int mods, Uint16 unicode) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = SDLMod(mods);
    e.key.keysym.unicode = unicode;
    SDL_PushEvent(&e);
}

void PushButton(Uint8 type, int button) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.type = type;
    e.button.button = Uint8(button);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    int x, y;
    GetPointerPosition(x, y);
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    SDL_PushEvent(&e);
}
} // namespace

void MeroHarness::KeyDown(SDLKey sym, int mods, Uint16 unicode) {
    PushKey(SDL_KEYDOWN, sym, mods, unicode);
}
void MeroHarness::KeyUp(SDLKey sym, int mods, Uint16 unicode) {
    PushKey(SDL_KEYUP, sym, mods, unicode);
}
void MeroHarness::PressKey(SDLKey sym, int mods, Uint16 unicode) {
    KeyDown(sym, mods, unicode);
    KeyUp(sym, mods, unicode);
}
void MeroHarness::MouseDown(int button) {
    PushButton(SDL_MOUSEBUTTONDOWN, button);
}
void MeroHarness::MouseUp(int button) {
    PushButton(SDL_MOUSEBUTTONUP, button);
}

void MeroHarness::Click(int x, int y, int button) {
    MoveMouse(x, y);
    MouseDown(button);
    MouseUp(button);
}

void MeroHarness::MoveMouse(int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    FilterEvent(&e);
}

void MeroHarness::CloseWindow() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}
