// Last-user file: the input is the whole file. Read it; a file shorter than a name is
// refused and changes nothing, a name is always terminated, a profile is taken only from a
// whole record and then lies inside its ranges. What was read is written again and must
// read back the same.
#include "data/profile.h"
#include "fuzz_common.h"
#include "shell/lastuser.h"

#include <cstring>
#include <string>

namespace {

void Bytes(const ProfileRecord& p, unsigned char out[kProfileSize]) {
    ProfileToBytes(p, out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzutil::ScratchFolder("lastuser");
    const std::string path = folder + "LAST.USR";
    if (!fuzzutil::WriteFile(path, data, size)) return 0;

    char name[21];
    memset(name, 'x', sizeof name);
    // A profile no clamp would give, so that a change shows.
    ProfileRecord profile;
    profile.schoolClass = 77;
    unsigned char start[kProfileSize], got[kProfileSize];
    Bytes(profile, start);

    bool ok = ReadLastUserFile(path.c_str(), name, &profile);
    Bytes(profile, got);
    if (!ok) {
        FUZZ_CHECK(size < 20);
        FUZZ_CHECK(memcmp(got, start, kProfileSize) == 0);
        for (char c : name)
            FUZZ_CHECK(c == 'x');
        return 0;
    }
    FUZZ_CHECK(size >= 20 && name[20] == '\0' && memcmp(name, data, 20) == 0);
    const bool whole = size >= 116 && data[20] == 92 && !data[21] && !data[22] && !data[23];
    if (whole) {
        // Clamped: a second clamp changes nothing.
        ProfileRecord again = profile;
        ClampProfile(&again);
        unsigned char twice[kProfileSize];
        Bytes(again, twice);
        FUZZ_CHECK(memcmp(got, twice, kProfileSize) == 0);
        FUZZ_CHECK(profile.schoolClass >= 1 && profile.schoolClass <= 5);
    } else {
        FUZZ_CHECK(memcmp(got, start, kProfileSize) == 0);
    }

    const std::string copy = folder + "COPY.USR";
    FUZZ_CHECK(WriteLastUserFile(copy.c_str(), name, profile));
    char name2[21];
    ProfileRecord back;
    back.schoolClass = 77;
    FUZZ_CHECK(ReadLastUserFile(copy.c_str(), name2, &back));
    FUZZ_CHECK(memcmp(name, name2, 21) == 0);
    unsigned char backBytes[kProfileSize];
    Bytes(back, backBytes);
    // The profile written is clamped on reading; a clamped one comes back unchanged.
    if (whole)
        FUZZ_CHECK(memcmp(backBytes, got, kProfileSize) == 0);
    else
        FUZZ_CHECK(back.schoolClass == 1);
    return 0;
}
