// Unrecoverable errors: a message for the user, then exit status 1.
#pragma once

// Shows "text detail" in a box titled "ERROR" and ends the program with status 1.
[[noreturn]] void FatalError(const char* text, const char* detail);
