// The graphics steps of the application's start-up and shutdown.
#pragma once

// Start palette from pack bookmark 2 (RGB triples, at most 256; the rest stays black), set on
// the screen. A missing bookmark leaves the palette black.
void LoadStartPalette();
// The default pointer image, pack bookmark 4 offset 0 with colour key 24; fatal when missing.
void LoadCursorImage();
// The default raster font, pack bookmark 5 offset 0, installed as the screen's font; fatal
// when missing or damaged.
void LoadDefaultFont();
// The drawn pointer on the cursor image, at the screen centre.
void CreatePointer();
// Once the event machinery has started (with a fresh input state): the pointer position it
// reports becomes the drawn pointer's again.
void SyncPointerWithEvents();
// Deletes the pointer, frees the cursor image, blacks out and frees the palette and lets go
// of the default font.
void ReleaseGraphics();
