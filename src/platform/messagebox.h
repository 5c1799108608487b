// A message box for fatal errors.
#pragma once

// Writes the message to the error stream and, when a desktop is there and offers a dialog
// helper, shows it in a box and waits until it is closed. Helpers are run by argument
// vector, never through a shell, so the message cannot be taken for a command.
void ShowErrorBox(const char* title, const char* message);
