#include "data/users.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/dstring.h"
#include "base/strfuncs.h"
#include "data/folders.h"
#include "data/gamelog.h"
#include "data/le.h"
#include "data/profile.h"
#include "data/user_delete.h"
#include "platform/files.h"
#include "platform/replacefile.h"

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
    pendingDeletePath_ = folder + "USERS.DEL";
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
    damaged_ = false;
    hidPendingUser_ = false;
    storedCount = 0;
    if (!platform::PathExists(archivePath.c_str())) return;
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(archivePath, &bytes)) {
        damaged_ = true;
        fprintf(stderr, "Warning: the user registry %s cannot be read\n", archivePath.c_str());
        return;
    }
    if (bytes.empty()) return; // nothing was ever stored in it
    const size_t recordSize = kUserRecordHead + profileSize;
    const bool magic = bytes.size() >= 4 && memcmp(bytes.data(), kArchiveMagic, 4) == 0;
    const size_t body = bytes.size() >= 8 ? bytes.size() - 8 : 0;
    const size_t available = body / recordSize;
    storedCount = bytes.size() >= 8 ? ReadU32LE(bytes.data() + 4) : 0;
    const bool countFits = bytes.size() >= 8 && body % recordSize == 0 && storedCount == available;
    // A good magic vouches for the records whatever the count says; without it only a count
    // that matches the file's length does (one damaged byte of the magic).
    size_t n = magic || countFits ? available : 0;
    damaged_ = !(magic && countFits);
    if (damaged_)
        fprintf(stderr,
                "Warning: the user registry %s cannot be read whole (%s); %zu users were read, "
                "and the file will be copied aside before it is replaced\n",
                archivePath.c_str(), !magic ? "foreign marker" : "count and length disagree", n);
    // A user whose deletion is under way is gone already for every reader.
    uint32_t pendingNumber = 0;
    char pendingName[kUserNameMax + 1] = "";
    const bool pending =
        ReadPendingDelete(pendingDeletePath_, &pendingNumber, pendingName, nullptr);
    const unsigned char* p = bytes.data() + 8;
    for (size_t i = 0; i < n; ++i, p += recordSize) {
        if (pending && ReadU32LE(p + kUserNameField) == pendingNumber &&
            strncmp(reinterpret_cast<const char*>(p), pendingName, kUserNameMax) == 0) {
            hidPendingUser_ = true;
            continue;
        }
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
    Recover();
    if (damaged_ && !SetDamagedRegistryAside()) return false;
    if (!platform::ReplaceFile(archivePath, newArchivePath_, bytes)) return false;
    damaged_ = false;
    unsaved_.clear();
    storedCount = static_cast<uint32_t>(count);
    return true;
}

bool TDataFile::SetDamagedRegistryAside() {
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(archivePath, &bytes)) {
        // Gone since it was read: nothing left to lose. Still there but unreadable: it must
        // not be replaced by what little could be read of it.
        if (!platform::PathExists(archivePath.c_str())) return true;
        fprintf(stderr, "Warning: the user registry %s cannot be read, so it is not replaced\n",
                archivePath.c_str());
        return false;
    }
    if (bytes.empty()) return true;
    std::string side = platform::CopyAside(archivePath, bytes.data(), bytes.size());
    if (side.empty()) {
        fprintf(stderr,
                "Warning: the damaged user registry %s could not be copied aside, so it is not "
                "replaced\n",
                archivePath.c_str());
        return false;
    }
    fprintf(stderr, "Warning: the damaged user registry %s was copied to %s\n", archivePath.c_str(),
            side.c_str());
    return true;
}

TElement* TDataFile::Find(const char* name) const {
    // The whole name counts: a longer name is another child, even when its first 20
    // characters are a stored name.
    if (!name) return nullptr;
    for (TElement* e = first; e; e = e->next)
        if (e->data && StrICmp(NameOf(e), name) == 0) return e;
    return nullptr;
}

std::vector<uint32_t> TDataFile::LogNumbers() const {
    std::vector<uint32_t> numbers;
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(logPath, &bytes)) return numbers;
    TLogWalker walk(bytes);
    if (!walk.HasMagic()) return numbers;
    LogEntry e;
    while (walk.Next(&e) == TLogWalker::kEntry)
        numbers.push_back(e.user);
    return numbers;
}

bool TDataFile::NumberInUse(uint32_t n, const std::vector<uint32_t>& logNumbers) const {
    for (TElement* e = first; e; e = e->next)
        if (NumberOf(e) == n) return true;
    for (uint32_t l : logNumbers)
        if (l == n) return true;
    return false;
}

unsigned char* TDataFile::FindProfile(const char* name) {
    TElement* e = Find(name);
    return e ? e->data : nullptr;
}

bool TDataFile::AddUser(const char* name, const void* profile) {
    char stored[kUserNameMax + 1];
    CutName(name, stored);
    if (Find(stored)) return false;
    // Entries of a number no record holds any more (a registry that lost records to damage)
    // must not pass to the new user: the log's numbers count as well.
    const std::vector<uint32_t> logNumbers = LogNumbers();
    uint32_t highest = 0;
    for (TElement* e = first; e; e = e->next)
        if (NumberOf(e) > highest) highest = NumberOf(e);
    for (uint32_t l : logNumbers)
        if (l > highest) highest = l;
    uint32_t number = highest + 1;
    // Damage can bring the largest number in, and one above it wraps to 0, which the log
    // treats as "no user": nothing the new user does would be recorded. Take the smallest
    // number not in use instead.
    if (number == 0) {
        for (number = 1; NumberInUse(number, logNumbers); ++number) {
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
    memcpy(d, stored, sizeof stored);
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

TLookup LookUpUserProfile(const char* name, char* nameOut, ProfileRecord* profile) {
    TDataFile archive(static_cast<int>(kProfileSize));
    unsigned char* record = archive.FindProfile(name);
    if (!record) return archive.Damaged() ? TLookup::kArchiveDamaged : TLookup::kUnknown;
    if (nameOut) CutName(name, nameOut);
    if (profile) {
        ProfileRecord loaded;
        ProfileFromBytes(record + kUserRecordHead, kProfileSize, &loaded);
        ClampProfile(&loaded);
        *profile = loaded;
    }
    return TLookup::kFound;
}

bool LoadUserProfile(const char* name, char* nameOut, ProfileRecord* profile) {
    return LookUpUserProfile(name, nameOut, profile) == TLookup::kFound;
}

void RecoverUserArchive() {
    RecoverArchiveFiles(GetDataFolder() + "DATA/");
}
