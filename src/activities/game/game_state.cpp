/*
 * Holds the font and archive shared by a running game, chooses the archive's folder and funnels
 * log records into that archive.
 */
#include "activities/game/game_state.h"

#include <string>

#include "data/le.h"
#include "data/profile.h"
#include "data/users.h"

TFont* theGameFont = nullptr;
TDataFile* theGameArchive = nullptr;

namespace {
bool ownFolder = false;
std::string gameDataFolder;
} // namespace

void SetGameDataFolder(const char* folder) {
    ownFolder = folder != nullptr;
    gameDataFolder = folder ? folder : "";
}

TDataFile* NewGameArchive() {
    if (ownFolder) return new TDataFile(int(kProfileSize), gameDataFolder);
    return new TDataFile(int(kProfileSize));
}

bool AppendGameLog(int type, const void* data, int length) {
    return theGameArchive && theGameArchive->AppendLogRecord(type, data, length);
}

bool AppendGameLogNumber(int type, int number) {
    unsigned char bytes[4];
    // Stored low byte first, as the log formatter reads it back: 258 becomes 2, 1, 0, 0. Negative
    // numbers survive the round trip.
    WriteU32LE(bytes, uint32_t(number));
    return AppendGameLog(type, bytes, 4);
}
