// Whether the desktop has a window manager. Full screen relies on one: without it nobody
// resizes the program's window to the screen.
#pragma once

namespace platform {

enum class WindowManager { kPresent, kAbsent, kUnknown };

// Asks the X server named by DISPLAY whether a window manager (one that follows the
// desktop's conventions for full-screen windows) runs there. kUnknown when there is no X
// display or the X library cannot be loaded; the X library is loaded only for the question.
WindowManager FindWindowManager();

} // namespace platform
