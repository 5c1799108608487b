// A menu context for tests: it notes every command that passes through it and can inject
// access-device bits into the next event records, as the access-device translator would.
#pragma once

#include <deque>
#include <vector>

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/menucontext.h"

class MenuProbe : public TMenuContext {
  public:
    using TMenuContext::TMenuContext;
    void HandleEvent(TEvent& ev) override {
        if (!accessQueue.empty()) {
            ev.accessBits = accessQueue.front();
            accessQueue.pop_front();
        }
        if (ev.command != 0) commands.push_back(ev.command);
        TMenuContext::HandleEvent(ev);
    }
    // Bits for the coming frames, one entry per frame (0 for a frame without bits).
    void QueueAccess(std::initializer_list<int> bits) {
        for (int b : bits)
            accessQueue.push_back(b);
    }
    bool Saw(int command) const {
        for (int c : commands)
            if (c == command) return true;
        return false;
    }
    int Count(int command) const {
        int n = 0;
        for (int c : commands)
            n += c == command ? 1 : 0;
        return n;
    }
    std::vector<int> commands;
    std::deque<int> accessQueue;
};

// The whole logical screen, pixel by pixel.
inline std::vector<Uint8> GrabScreen() {
    SDL_Surface* s = theScreen->surface;
    const int bpp = s->format->BytesPerPixel;
    std::vector<Uint8> px;
    bool took = theScreen->Lock();
    for (int y = 0; y < theScreen->height; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) +
                           (y + theScreen->originY) * s->pitch + theScreen->originX * bpp;
        px.insert(px.end(), row, row + theScreen->width * bpp);
    }
    theScreen->Unlock(took);
    return px;
}
