// The notices and questions of the profile and archive dialogs: centred on the screen,
// stacked on the dialog that asks.
#pragma once

#include <string>

class TDialog;

// A notice: a title line, a text line and OK.
void OpenNotice(TDialog* owner, const char* title, const std::string& text);
// The question "TEXT NAME?"; *answer is cleared first and set by the yes button.
void OpenNameQuestion(TDialog* owner, const char* text, const std::string& name, bool* answer);
// The notice that the archive could not be read whole and is copied aside before it
// changes.
void OpenDamageNotice(TDialog* owner);
// Opens the list of users titled `title` for *result, unless the archive holds none: then
// the notice "no users" instead. True when the list was opened.
bool OpenUserList(TDialog* owner, const char* title, std::string* result);
