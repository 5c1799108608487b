// The window and the per-frame display refresh as the main loop sees them.
#pragma once
#include <SDL.h>

// Opens the 640×480 window (full screen when asked, falling back to a window).
void OpenDisplay(int width, int height, int depth, Uint32 flags);
void CloseDisplay();
// The program draws its own pointer, so the system's must not show. In a window it is hidden.
// In full screen a hidden system pointer makes the SDL layer report relative motion, so that
// absolute pointers (touch screens, whiteboards, X test input) move nothing and click in the
// wrong place; there it stays shown, as a fully transparent pointer.
void HideSystemCursor();
// Pushes the whole logical screen to the display with the next frame (a restored window
// shows the picture).
void RefreshWholeDisplay();
// The end of a frame: draw the pointer, push what changed, take the pointer off again.
// A frame in which nothing was drawn and the pointer stands as the display shows it pushes
// nothing. Returns whether anything was pushed.
bool RefreshFrame();
