// The program's side of the external utility library: each call loads the library from
// the program folder, looks the function up, calls it and unloads the library again.
// Every call is optional: a missing library or function makes it do nothing.
#pragma once

#include <SDL.h>

class TStringList;

namespace shellkit {

// Each returns true when the library did the job, false when the service is not
// available (no library, no function) or did nothing (no printer, no tool).
bool PrintAsciiText(const char* title, const char* const* lines, int flag);
// The lines of a text list (one per element), as the archive dialog prints a report.
bool PrintTextList(const char* title, const TStringList& lines);
bool PrintBitmap(const char* title, SDL_Surface* picture, int flag);
bool CopyTextFileToClipboard(const char* path);
// The launcher starts the program for the user called name: pass the selected user's
// name, which is also the one the title names.
bool CreateIconOnDesktop(const char* title, const char* text, const char* name);

// Where the library is looked for: the program's own folder, then the current folder.
// A test names another file (null: back to the usual places).
void SetLibraryPath(const char* path);

} // namespace shellkit
