#include "data/user_delete.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/le.h"
#include "platform/fileio.h"
#include "platform/files.h"
#include "platform/replacefile.h"

namespace {

const unsigned char kNoteMagic[4] = {'D', 'E', 'L', 0x1A};
constexpr size_t kNoteSize = 4 + 4 + 4 + kUserNameField;

// True while this run deletes a user itself: the recovery that its own writes call must
// not finish the deletion behind its back.
bool deleting = false;

struct DeletingScope {
    DeletingScope() { deleting = true; }
    ~DeletingScope() { deleting = false; }
};

} // namespace

bool ReadPendingDelete(const std::string& path, uint32_t* number, char name[kUserNameMax + 1],
                       uint32_t* profileSize) {
    if (!platform::PathExists(path.c_str())) return false;
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(path, &bytes) || bytes.size() != kNoteSize ||
        memcmp(bytes.data(), kNoteMagic, 4) != 0)
        return false;
    if (number) *number = ReadU32LE(bytes.data() + 4);
    if (profileSize) *profileSize = ReadU32LE(bytes.data() + 8);
    if (name) {
        memset(name, 0, kUserNameMax + 1);
        memcpy(name, bytes.data() + 12, kUserNameMax);
    }
    return true;
}

bool WritePendingDelete(const std::string& path, uint32_t number, const char* name,
                        uint32_t profileSize) {
    unsigned char bytes[kNoteSize] = {};
    memcpy(bytes, kNoteMagic, 4);
    WriteU32LE(bytes + 4, number);
    WriteU32LE(bytes + 8, profileSize);
    if (name) strncpy(reinterpret_cast<char*>(bytes + 12), name, kUserNameMax);
    return platform::ReplaceFile(path, bytes, sizeof bytes);
}

bool TDataFile::DeleteUser(const char* name) {
    Recover();
    TElement* user = Find(name);
    if (!user) return false;
    const uint32_t number = NumberOf(user);
    const std::string stored = NameOf(user);
    DeletingScope scope;
    if (!WritePendingDelete(pendingDeletePath_, number, stored.c_str(), profileSize)) return false;
    if (!PurgeNumber(number)) {
        // Nothing changed: the user stays, and so must not be noted as going.
        platform::FileIO().Remove(pendingDeletePath_.c_str());
        return false;
    }
    RemoveUser(stored.c_str());
    if (!Save()) {
        fprintf(stderr,
                "Warning: the registry could not be saved without %s; the deletion will be "
                "finished at the next start\n",
                stored.c_str());
        return false;
    }
    // A note left behind only names a user who is gone; recovery removes it.
    platform::FileIO().Remove(pendingDeletePath_.c_str());
    return true;
}

void FinishPendingDelete(const std::string& folder) {
    const std::string notePath = folder + "USERS.DEL";
    platform::TFileIO& io = platform::FileIO();
    const std::string noteTemp = notePath + ".tmp";
    if (platform::PathExists(noteTemp.c_str())) io.Remove(noteTemp.c_str());
    if (deleting || !platform::PathExists(notePath.c_str())) return;
    uint32_t number = 0, profileSize = 0;
    char name[kUserNameMax + 1];
    if (!ReadPendingDelete(notePath, &number, name, &profileSize)) {
        // ReplaceFile puts a note down whole or not at all: anything else is no note of ours.
        fprintf(stderr, "Warning: %s is not a deletion note and is ignored\n", notePath.c_str());
        return;
    }
    DeletingScope scope;
    // The archive in the data folder that holds this DATA folder.
    std::string dataFolder = folder;
    if (dataFolder.size() >= 5 && dataFolder.compare(dataFolder.size() - 5, 5, "DATA/") == 0)
        dataFolder.erase(dataFolder.size() - 5);
    TDataFile archive(static_cast<int>(profileSize), dataFolder);
    for (TElement* e = archive.first; e; e = e->next) {
        if (TDataFile::NumberOf(e) == number) {
            // The number belongs to someone else now: the deletion was finished long ago.
            io.Remove(notePath.c_str());
            return;
        }
    }
    if (!archive.PurgeNumber(number)) return;
    if (archive.HidPendingUser() && !archive.Save()) return;
    io.Remove(notePath.c_str());
}
