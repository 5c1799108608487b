// Pictures of the pack: the input is the stored bytes of one element. The header check
// decides whether the decoder sees them; a picture that decodes has the size its header
// gives, within the bound, and is read without touching a byte outside the element.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/bmpcheck.h"
#include "data/joinfile.h"
#include "data/packimage.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const bool fits = BmpHeaderFits(data, size);
    // A pack held in memory only: the element keeps an exact-size copy of the bytes.
    TJoinFile pack("/nonexistent/fuzz.bin");
    if (pack.AddBuffer(data, static_cast<int>(size), 9, 0, "p.bmp") != 0) return 0;
    SDL_Surface* s = LoadPackImage(&pack, 9, 0);
    if (!s) return 0;
    FUZZ_CHECK(fits);
    FUZZ_CHECK(s->w >= 1 && s->w <= kBmpMaxSide && s->h >= 1 && s->h <= kBmpMaxSide);
    // Every pixel row is there to be read.
    volatile unsigned sum = 0;
    if (SDL_LockSurface(s) == 0) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels);
        for (int y = 0; y < s->h; ++y)
            sum = sum + p[y * s->pitch + (s->w * s->format->BytesPerPixel) - 1];
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return 0;
}
