// The 92-byte profile: read the input as stored bytes, check that they round-trip unchanged,
// clamp, check every field is inside its documented range, and that a second clamp and a
// write and read of the clamped profile change nothing. Inputs of another size must be
// refused without touching the result.
#include "data/profile.h"
#include "fuzz_common.h"

#include <cstring>

namespace {

bool IsFlag(uint8_t f) {
    return f == 0 || f == 1;
}

bool In(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

void CheckRanges(const ProfileRecord& p) {
    FUZZ_CHECK(IsFlag(p.saveResults) && IsFlag(p.walkIntro) && IsFlag(p.puzzleTargetEdges));
    FUZZ_CHECK(IsFlag(p.decimalMeasures) && IsFlag(p.soundEffects) && IsFlag(p.messageSounds));
    FUZZ_CHECK(In(p.schoolClass, 1, 5));
    FUZZ_CHECK(In(p.classTwoChoice, 1, 2));
    FUZZ_CHECK(In(p.levelChoice, 1, 3));
    for (uint8_t f : p.topicFlags)
        FUZZ_CHECK(IsFlag(f));
    FUZZ_CHECK(In(p.designerExercises, 1, 20));
    for (uint8_t f : p.exerciseFlags)
        FUZZ_CHECK(IsFlag(f));
    for (int t = 0; t < 6; ++t)
        FUZZ_CHECK(p.exerciseFlags[3 * t] || p.exerciseFlags[3 * t + 1] ||
                   p.exerciseFlags[3 * t + 2]);
    FUZZ_CHECK(In(p.dragMode, 1, 2));
    FUZZ_CHECK(In(p.printChoice, 1, 2));
    const DeviceSettings& d = p.deviceSettings;
    FUZZ_CHECK(IsFlag(d.deviceOn) && IsFlag(d.directional) && IsFlag(d.holdToMove));
    FUZZ_CHECK(IsFlag(d.accelerate) && IsFlag(d.fifthKindOffered));
    FUZZ_CHECK(In(d.deviceKind, 1, 5) && (d.deviceKind != 5 || d.fifthKindOffered));
    FUZZ_CHECK(In(d.switchCount, 1, 2));
    FUZZ_CHECK(In(d.serialPort, 1, 4));
    FUZZ_CHECK(In(d.acceptDelay, 0, 10));
    FUZZ_CHECK(In(d.scanPeriod, 5, 50));
    FUZZ_CHECK(In(d.pointerSpeed, 5, 200));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned char untouched[kProfileSize], now[kProfileSize];
    ProfileRecord p;
    ProfileToBytes(p, untouched);
    if (size != kProfileSize) {
        FUZZ_CHECK(!ProfileFromBytes(data, size, &p));
        ProfileToBytes(p, now);
        FUZZ_CHECK(memcmp(now, untouched, kProfileSize) == 0);
        if (size < kProfileSize) return 0;
    }
    FUZZ_CHECK(ProfileFromBytes(data, kProfileSize, &p));
    unsigned char raw[kProfileSize];
    ProfileToBytes(p, raw);
    FUZZ_CHECK(memcmp(raw, data, kProfileSize) == 0);

    ClampProfile(&p);
    CheckRanges(p);
    unsigned char once[kProfileSize], twice[kProfileSize];
    ProfileToBytes(p, once);
    // Unused bytes are kept as read.
    for (size_t i : {6, 7, 23, 46, 47, 57, 58, 59, 69, 70, 71, 91})
        FUZZ_CHECK(once[i] == data[i]);
    ClampProfile(&p);
    ProfileToBytes(p, twice);
    FUZZ_CHECK(memcmp(once, twice, kProfileSize) == 0);
    ProfileRecord back;
    FUZZ_CHECK(ProfileFromBytes(once, kProfileSize, &back));
    CheckRanges(back);

    // Whatever class, level and index the input names, the flag is inside the table.
    const int cls = static_cast<int8_t>(data[8]), level = static_cast<int8_t>(data[16]);
    const int index = static_cast<int8_t>(data[20]);
    uint8_t& flag = ExerciseFlag(p, cls, level, index);
    FUZZ_CHECK(&flag >= p.exerciseFlags && &flag < p.exerciseFlags + 18);
    return 0;
}
