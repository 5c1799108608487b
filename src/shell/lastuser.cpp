#include "shell/lastuser.h"
#include "texts.h"

#include <cstdio>
#include <cstring>

#include "data/folders.h"
#include "data/le.h"
#include "data/strings.h"
#include "shell/current_user.h"

namespace {

constexpr size_t kNameBytes = 20;
constexpr size_t kFileSize = kNameBytes + 4 + kProfileSize;

bool folderSet = false;
std::string folder;

} // namespace

void SetLastUserFolder(const char* f) {
    folderSet = f != nullptr;
    folder = f ? f : "";
}

std::string LastUserPath() {
    const char* file = GetText(txt::LAST_USER_FILE);
    if (!*file) return std::string();
    return (folderSet ? folder : GetDataFolder()) + file;
}

bool ReadLastUserFile(const char* path, char* name, ProfileRecord* profile) {
    if (!path || !*path || !name || !profile) return false;
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    unsigned char bytes[kFileSize];
    const size_t got = std::fread(bytes, 1, kFileSize, f);
    std::fclose(f);
    if (got < kNameBytes) return false;
    std::memcpy(name, bytes, kNameBytes);
    name[kNameBytes] = '\0';
    if (got == kFileSize && ReadU32LE(bytes + kNameBytes) == kProfileSize) {
        ProfileRecord stored;
        ProfileFromBytes(bytes + kNameBytes + 4, kProfileSize, &stored);
        ClampProfile(&stored);
        *profile = stored;
    }
    return true;
}

bool WriteLastUserFile(const char* path, const char* name, const ProfileRecord& profile) {
    if (!path || !*path || !name) return false;
    unsigned char bytes[kFileSize];
    std::memcpy(bytes, name, kNameBytes);
    WriteU32LE(bytes + kNameBytes, kProfileSize);
    ProfileToBytes(profile, bytes + kNameBytes + 4);

    const std::string temp = std::string(path) + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes, 1, kFileSize, f) == kFileSize;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool LoadLastUser() {
    return ReadLastUserFile(LastUserPath().c_str(), theUserName, &theProfile);
}

bool SaveLastUser() {
    return WriteLastUserFile(LastUserPath().c_str(), theUserName, theProfile);
}
