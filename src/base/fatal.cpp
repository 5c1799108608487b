/*
 * Joins the two texts with a blank, shows them, then leaves through std::exit, so atexit handlers
 * still run.
 */
#include "base/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/messagebox.h"

void FatalError(const char* text, const char* detail) {
    std::string message = std::string(text ? text : "") + " " + (detail ? detail : "");
    ShowErrorBox("ERROR", message.c_str());
    std::exit(1);
}
