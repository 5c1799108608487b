// Keyboard state the window system keeps for us.
#pragma once

// Whether Num Lock is on right now, as the system reports it.
bool SystemNumLockOn();
