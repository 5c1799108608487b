// The pausable program clock, local time strings and the random numbers.
#pragma once
#include <SDL.h>

// Milliseconds on the program clock: ticks since SDL start minus the time spent paused.
Uint32 Now();
// True when strictly more than ms milliseconds have passed since `since` (unsigned arithmetic).
// A wait that has not run out yet is remembered as a deadline (see TakeTimeToDeadline).
bool Elapsed(Uint32 since, Uint32 ms);
// How many milliseconds lie ahead of the nearest deadline that Elapsed saw since the last
// call, or kNoDeadline when no wait was checked. Forgets the deadlines. The main loop uses
// it so that it never sleeps past a moment somebody waits for.
constexpr Uint32 kNoDeadline = 0xFFFFFFFF;
Uint32 TakeTimeToDeadline();
// Stop and restart the program clock. A second pause while paused is ignored.
void PauseClock();
void ResumeClock();
bool ClockPaused();

// Where the raw tick count comes from; SDL_GetTicks by default. Tests install their own
// source so timed behaviour is checked without sleeping. Null restores SDL_GetTicks.
typedef Uint32 (*TickSource)();
void SetTickSource(TickSource source);
// Forgets the paused total and state (start of a run).
void ResetClock();

// "%02d:%02d:%02d" and "%02d/%02d/%04d" of the local time; static buffers.
const char* TimeString();
const char* DateString();
// The formatting behind them, for any broken-down time.
void FormatTime(char* out, int hour, int minute, int second);
void FormatDate(char* out, int day, int month, int year);

// An integer in lo..hi inclusive, drawn from rand().
int Random(int lo, int hi);
// The same mapping from one rand() value r (0..32767), kept apart so it can be checked.
int RandomFrom(int r, int lo, int hi);
