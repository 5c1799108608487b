#include "data/users.h"

#include <cstring>
#include <vector>

#include "base/dstring.h"
#include "base/strfuncs.h"
#include "data/archive_io.h"
#include "data/folders.h"
#include "data/le.h"
#include "data/profile.h"
#include "platform/files.h"

static const unsigned char kArchiveMagic[4] = {'V', 'E', 'L', 0x1A};
// Larger profiles than this are no profile of this program; it bounds every allocation.
static const int kMaxProfileSize = 4096;

// name cut to 20 characters, zero-terminated.
static void CutName(const char* name, char out[kUserNameMax + 1]) {
    memset(out, 0, kUserNameMax + 1);
    if (name) strncpy(out, name, kUserNameMax);
}

TDataFile::TDataFile(int size) {
    Init(size, GetDataFolder());
}

TDataFile::TDataFile(int size, const std::string& dataFolder) {
    Init(size, dataFolder);
}

TDataFile::~TDataFile() = default;

void TDataFile::Init(int size, const std::string& dataFolder) {
    if (size < 0) size = 0;
    profileSize = static_cast<uint32_t>(size > kMaxProfileSize ? kMaxProfileSize : size);
    std::string folder = dataFolder + "DATA";
    EnsureFolder(folder.c_str());
    folder += '/';
    archivePath = folder + "USERS.VEL";
    logPath = folder + "USERS.DAT";
    tempPath = folder + "TEMP.TMP";
    reportPath = folder + "LAST.TXT";
    newArchivePath_ = folder + "USERS.NEW";
    RecoverLog();
    Load();
}

uint32_t TDataFile::NumberOf(const TElement* record) {
    if (!record || !record->data || record->dataSize < kUserRecordHead) return 0;
    return ReadU32LE(record->data + kUserNameField);
}

const char* TDataFile::NameOf(const TElement* record) {
    if (!record || !record->data) return "";
    return reinterpret_cast<const char*>(record->data);
}

void TDataFile::Load() {
    DeleteAll();
    unsaved_.clear();
    std::vector<unsigned char> bytes;
    if (!archive::ReadWholeFile(archivePath, &bytes)) return;
    if (bytes.size() < 8 || memcmp(bytes.data(), kArchiveMagic, 4) != 0) return;
    storedCount = ReadU32LE(bytes.data() + 4);
    const size_t recordSize = kUserRecordHead + profileSize;
    // Only complete records count: a short file ends the registry where its data ends.
    size_t available = (bytes.size() - 8) / recordSize;
    size_t n = storedCount < available ? storedCount : available;
    const unsigned char* p = bytes.data() + 8;
    for (size_t i = 0; i < n; ++i, p += recordSize) {
        TElement* e = new TElement();
        unsigned char* d = e->SetDataSize(static_cast<int>(recordSize));
        if (!d) {
            delete e;
            break;
        }
        memcpy(d, p, recordSize);
        // A stored name is at most 20 characters and always terminated.
        memset(d + kUserNameMax, 0, kUserNameField - kUserNameMax);
        Append(e);
    }
}

bool TDataFile::Save() {
    const size_t recordSize = kUserRecordHead + profileSize;
    std::vector<unsigned char> bytes(8 + recordSize * static_cast<size_t>(count));
    memcpy(bytes.data(), kArchiveMagic, 4);
    WriteU32LE(bytes.data() + 4, static_cast<uint32_t>(count));
    unsigned char* p = bytes.data() + 8;
    for (TElement* e = first; e; e = e->next, p += recordSize) {
        // Records made by this class always have the full size; copy defensively anyway.
        size_t have = e->data ? static_cast<size_t>(e->dataSize) : 0;
        memcpy(p, e->data, have < recordSize ? have : recordSize);
    }
    if (!archive::ReplaceFile(archivePath, newArchivePath_, bytes)) return false;
    unsaved_.clear();
    storedCount = static_cast<uint32_t>(count);
    return true;
}

TElement* TDataFile::Find(const char* name) const {
    char wanted[kUserNameMax + 1];
    CutName(name, wanted);
    for (TElement* e = first; e; e = e->next)
        if (e->data && StrICmp(NameOf(e), wanted) == 0) return e;
    return nullptr;
}

unsigned char* TDataFile::FindProfile(const char* name) {
    TElement* e = Find(name);
    return e ? e->data : nullptr;
}

bool TDataFile::AddUser(const char* name, const void* profile) {
    if (Find(name)) return false;
    uint32_t highest = 0;
    for (TElement* e = first; e; e = e->next)
        if (NumberOf(e) > highest) highest = NumberOf(e);
    uint32_t number = highest + 1;
    // A damaged registry can hold the largest number, and one above it wraps to 0, which
    // the log treats as "no user": nothing the new user does would be recorded. Take the
    // smallest number not in use instead.
    if (number == 0) {
        auto inUse = [this](uint32_t n) {
            for (TElement* e = first; e; e = e->next)
                if (NumberOf(e) == n) return true;
            return false;
        };
        for (number = 1; inUse(number); ++number) {
        }
    }
    const size_t recordSize = kUserRecordHead + profileSize;
    TElement* e = new TElement();
    unsigned char* d = e->SetDataSize(static_cast<int>(recordSize));
    if (!d) {
        delete e;
        return false;
    }
    memset(d, 0, recordSize);
    CutName(name, reinterpret_cast<char*>(d));
    WriteU32LE(d + kUserNameField, number);
    if (profile) memcpy(d + kUserRecordHead, profile, profileSize);
    Append(e);
    unsaved_.push_back(number);
    storedCount = static_cast<uint32_t>(count);
    return true;
}

void TDataFile::UpdateProfile(const char* name, const void* profile) {
    TElement* e = Find(name);
    if (e && profile) memcpy(e->data + kUserRecordHead, profile, profileSize);
}

void TDataFile::RemoveUser(const char* name) {
    TElement* e = Find(name);
    if (!e) return;
    Delete(e);
    storedCount = static_cast<uint32_t>(count);
}

void TDataFile::SelectUser(const char* name) {
    TElement* e = Find(name);
    if (e) currentUser = NumberOf(e);
}

bool TDataFile::DeleteUser(const char* name) {
    if (!Find(name) || !PurgeLog(name)) return false;
    RemoveUser(name);
    return Save();
}

void TDataFile::ListNames(TStringList* list) {
    if (!list) return;
    for (TElement* e = first; e; e = e->next)
        list->Append(new dstring(NameOf(e)));
}

bool LoadUserProfile(const char* name, char* nameOut, void* profileOut, int size) {
    TDataFile* archive = new TDataFile(size);
    unsigned char* record = archive->FindProfile(name);
    bool found = record != nullptr;
    if (found) {
        if (nameOut) CutName(name, nameOut);
        if (profileOut) memcpy(profileOut, record + kUserRecordHead, archive->profileSize);
    }
    delete archive;
    return found;
}

bool LoadUserProfile(const char* name, char* nameOut, ProfileRecord* profile) {
    unsigned char bytes[kProfileSize];
    if (!LoadUserProfile(name, nameOut, bytes, static_cast<int>(kProfileSize))) return false;
    if (profile) {
        ProfileRecord loaded;
        ProfileFromBytes(bytes, kProfileSize, &loaded);
        ClampProfile(&loaded);
        *profile = loaded;
    }
    return true;
}
