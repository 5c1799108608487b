#include "core/clock.h"

#include <cstdio>
#include <cstdlib>

#include "platform/localtime.h"

namespace {
TickSource tickSource = nullptr;
bool paused = false;
Uint32 pausedAt = 0;
Uint32 pausedTotal = 0;
bool deadlineSeen = false;
Uint32 nearestDeadline = 0;

Uint32 Ticks() {
    return tickSource ? tickSource() : SDL_GetTicks();
}
} // namespace

void SetTickSource(TickSource source) {
    tickSource = source;
}

void ResetClock() {
    deadlineSeen = false;
    paused = false;
    pausedAt = 0;
    pausedTotal = 0;
}

Uint32 Now() {
    // While paused the clock stands at the moment of the pause.
    Uint32 t = paused ? pausedAt : Ticks();
    return t - pausedTotal;
}

bool Elapsed(Uint32 since, Uint32 ms) {
    const Uint32 now = Now();
    const Uint32 passed = now - since;
    if (passed > ms) return true;
    // Due one millisecond after the limit. Compared by difference, which survives a wrap.
    const Uint32 due = now + (ms - passed) + 1;
    if (!deadlineSeen || Sint32(due - nearestDeadline) < 0) nearestDeadline = due;
    deadlineSeen = true;
    return false;
}

Uint32 TakeTimeToDeadline() {
    if (!deadlineSeen) return kNoDeadline;
    deadlineSeen = false;
    const Uint32 ahead = nearestDeadline - Now();
    // A deadline that already passed (or lies absurdly far ahead after a wrap) is due now.
    return ahead > 0x7FFFFFFF ? 0 : ahead;
}

void PauseClock() {
    if (paused) return;
    pausedAt = Ticks();
    paused = true;
}

void ResumeClock() {
    if (!paused) return;
    pausedTotal += Ticks() - pausedAt;
    paused = false;
}

bool ClockPaused() {
    return paused;
}

void FormatTime(char* out, int hour, int minute, int second) {
    std::snprintf(out, 9, "%02u:%02u:%02u", unsigned(hour) % 100, unsigned(minute) % 100,
                  unsigned(second) % 100);
}

void FormatDate(char* out, int day, int month, int year) {
    std::snprintf(out, 11, "%02u/%02u/%04u", unsigned(day) % 100, unsigned(month) % 100,
                  unsigned(year) % 10000);
}

const char* TimeString() {
    static char buffer[16];
    LocalTimeParts t = GetLocalTimeParts();
    FormatTime(buffer, t.hour, t.minute, t.second);
    return buffer;
}

const char* DateString() {
    static char buffer[16];
    LocalTimeParts t = GetLocalTimeParts();
    FormatDate(buffer, t.day, t.month, t.year);
    return buffer;
}

int RandomFrom(int r, int lo, int hi) {
    int n = hi - lo + 1;
    return lo + int(double(r) * double(n) / 32768.0);
}

int Random(int lo, int hi) {
    // rand() on this platform spans 0..RAND_MAX; fold it into the 15 bits the mapping expects.
    int r = std::rand() & 0x7FFF;
    return RandomFrom(r, lo, hi);
}
