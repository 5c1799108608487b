// What every activity of a running game shares: the game font and the game log. Valid from the
// game context's Enter to its Leave.
#pragma once

class TDataFile;
class TFont;

// The raster font of the balloons (resource bookmark 5, offset 2).
extern TFont* theGameFont;
// The user archive of the game, which writes the game log.
extern TDataFile* theGameArchive;

// The folder the game's archive lives in: null (the default) is the program's data folder;
// tests name a folder of their own ("" or a path ending in '/').
void SetGameDataFolder(const char* folder);
// A new archive object in that folder.
TDataFile* NewGameArchive();

// Appends a record to the current user's game log (nothing while logging is off or no game
// runs). True when it was written.
bool AppendGameLog(int type, const void* data, int length);
// The folder the game's archive lives in: null (the default) is the program's data folder;
// tests name a folder of their own ("" or a path ending in '/').
void SetGameDataFolder(const char* folder);
// A new archive object in that folder.
TDataFile* NewGameArchive();

// Appends a record of one 32-bit number.
bool AppendGameLogNumber(int type, int number);
