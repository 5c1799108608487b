// The window and the per-frame display refresh as the main loop sees them.
#pragma once
#include <SDL.h>

// Opens the 640×480 window (full screen when asked, falling back to a window).
void OpenDisplay(int width, int height, int depth, Uint32 flags);
void CloseDisplay();
// Pushes the whole logical screen to the display with the next frame (a restored window
// shows the picture).
void RefreshWholeDisplay();
// The end of a frame: draw the pointer, push what changed, take the pointer off again.
// A frame in which nothing was drawn and the pointer stands as the display shows it pushes
// nothing. Returns whether anything was pushed.
bool RefreshFrame();
