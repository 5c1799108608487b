// The four functions of the external utility library, with C linkage. The program loads
// the library for each call and finds them by these names; both sides use this header so
// that the signatures cannot drift apart. Every function returns 1 when it did its job,
// 0 when it did nothing (no printer, no tool, bad arguments).
#pragma once

#include <SDL.h>

#if defined(__GNUC__)
#define SHELLKIT_EXPORT __attribute__((visibility("default")))
#else
#define SHELLKIT_EXPORT
#endif

// The library's file name in the program folder.
#define SHELLKIT_LIBRARY_NAME "libshellkit.so"

extern "C" {

// Prints lines (8-bit texts, ended by a null entry) as one text document titled title.
typedef int (*PrintAsciiTextFunc)(const char* title, const char* const* lines, int flag);
// Prints a picture, scaled to the page, titled title.
typedef int (*PrintBitmapFunc)(const char* title, SDL_Surface* picture, int flag);
// Puts the contents of a text file on the clipboard.
typedef int (*CopyTextFileToClipboardFunc)(const char* path);
// Puts a launcher on the desktop that starts the program for the user called name.
typedef int (*CreateIconOnDesktopFunc)(const char* title, const char* text, const char* name);

SHELLKIT_EXPORT int PrintAsciiText(const char* title, const char* const* lines, int flag);
SHELLKIT_EXPORT int PrintBitmap(const char* title, SDL_Surface* picture, int flag);
SHELLKIT_EXPORT int CopyTextFileToClipboard(const char* path);
SHELLKIT_EXPORT int CreateIconOnDesktop(const char* title, const char* text, const char* name);
}
