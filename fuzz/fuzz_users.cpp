// User registry: the input is a whole USERS.VEL. Load it, walk every record (name, number,
// profile, lookup by name, list of names, numbering of a new user), and for a registry that loaded,
// save it and check that loading it again gives the same users.
#include "base/dstring.h"
#include "base/strfuncs.h"
#include "data/profile.h"
#include "data/users.h"
#include "fuzz_common.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct User {
    std::string name;
    uint32_t number;
    std::vector<unsigned char> record;
};

std::vector<User> Users(const TDataFile& file) {
    std::vector<User> out;
    for (TElement* e = file.first; e; e = e->next) {
        FUZZ_CHECK(e->data && e->dataSize == static_cast<int>(kUserRecordHead + file.profileSize));
        out.push_back({TDataFile::NameOf(e), TDataFile::NumberOf(e),
                       std::vector<unsigned char>(e->data, e->data + e->dataSize)});
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzutil::ScratchFolder("users");
    const std::string vel = folder + "DATA/USERS.VEL";
    {
        // Creates DATA on the first run; the registry it loads is not the input yet.
        TDataFile make(static_cast<int>(kProfileSize), folder);
    }
    if (!fuzzutil::WriteFile(vel, data, size)) return 0;

    TDataFile file(static_cast<int>(kProfileSize), folder);
    // Only complete records load; a registry read otherwise than whole says so.
    const size_t recordSize = kUserRecordHead + kProfileSize;
    FUZZ_CHECK(static_cast<size_t>(file.count) <= (size >= 8 ? (size - 8) / recordSize : 0));
    FUZZ_CHECK(file.Damaged() || file.storedCount == static_cast<uint32_t>(file.count));
    const bool damaged = file.Damaged();
    std::vector<User> users = Users(file);
    for (const User& u : users) {
        FUZZ_CHECK(u.name.size() <= static_cast<size_t>(kUserNameMax));
        unsigned char* found = file.FindProfile(u.name.c_str());
        // The first record of that name (ignoring case) answers, maybe an earlier one.
        FUZZ_CHECK(found && StrICmp(reinterpret_cast<const char*>(found), u.name.c_str()) == 0);
        ProfileRecord p;
        FUZZ_CHECK(ProfileFromBytes(u.record.data() + kUserRecordHead, kProfileSize, &p));
        ClampProfile(&p);
    }
    TStringList names;
    file.ListNames(&names);
    FUZZ_CHECK(names.count == static_cast<int>(users.size()));
    for (int i = 0; i < names.count; ++i)
        FUZZ_CHECK(users[i].name == names.GetString(i));

    // A new user gets a number no other user has, never 0 (0 is "no user" to the log).
    if (!file.FindProfile("new user")) {
        FUZZ_CHECK(file.AddUser("new user", nullptr));
        uint32_t number = TDataFile::NumberOf(file.last);
        FUZZ_CHECK(number != 0);
        for (const User& u : users)
            FUZZ_CHECK(u.number != number);
        file.RemoveUser("new user");
    }

    if (!users.empty() && file.Save()) {
        // A damaged registry was first kept whole in a side file beside it.
        int sides = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "DATA")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("USERS-", 0) != 0) continue;
            std::vector<unsigned char> kept;
            FUZZ_CHECK(fuzzutil::ReadFile(entry.path().string(), &kept));
            FUZZ_CHECK(kept == std::vector<unsigned char>(data, data + size));
            std::filesystem::remove(entry.path());
            ++sides;
        }
        FUZZ_CHECK(sides == (damaged ? 1 : 0));
        TDataFile back(static_cast<int>(kProfileSize), folder);
        std::vector<User> again = Users(back);
        FUZZ_CHECK(again.size() == users.size());
        for (size_t i = 0; i < users.size(); ++i) {
            FUZZ_CHECK(again[i].name == users[i].name);
            FUZZ_CHECK(again[i].number == users[i].number);
            FUZZ_CHECK(again[i].record == users[i].record);
        }
    }
    return 0;
}
