#include "activities/game/game_state.h"

#include "data/le.h"
#include "data/users.h"

TFont* theGameFont = nullptr;
TDataFile* theGameArchive = nullptr;

bool AppendGameLog(int type, const void* data, int length) {
    return theGameArchive && theGameArchive->AppendLogRecord(type, data, length);
}

bool AppendGameLogNumber(int type, int number) {
    unsigned char bytes[4];
    WriteU32LE(bytes, uint32_t(number));
    return AppendGameLog(type, bytes, 4);
}
