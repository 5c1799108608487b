// The user's profile: the options, school class, topics and access-device settings that
// one 92-byte record stores (last-user file, user archive, game log). The record is read
// and written field by field, little-endian; the struct below is never dumped as it is.
#pragma once

#include <cstddef>
#include <cstdint>

// Access-device settings, bytes 56 to 91 of the profile (36 bytes).
struct DeviceSettings {
    uint8_t deviceOn = 0;         // 0: use the access device
    int32_t deviceKind = 1;       // 4: 1 keyboard, 2 mouse, 3 joystick, 4 switch box, 5 no input
    int32_t switchCount = 1;      // 8: 1 or 2
    uint8_t directional = 0;      // 12: also four directions
    int32_t serialPort = 1;       // 16: COM port 1 to 4
    int32_t acceptDelay = 0;      // 20: tenths of a second, 0 to 10
    int32_t scanPeriod = 20;      // 24: tenths of a second, 5 to 50
    int32_t pointerSpeed = 100;   // 28: 5 to 200
    uint8_t holdToMove = 1;       // 32
    uint8_t accelerate = 0;       // 33
    uint8_t fifthKindOffered = 0; // 34
    // Bytes 1-3, 13-15 and 35 are not used; kept as read so that a record round-trips.
    uint8_t unused1[3] = {0, 0, 0};
    uint8_t unused13[3] = {0, 0, 0};
    uint8_t unused35 = 0;
};

struct ProfileRecord {
    uint8_t saveResults = 1;           // 0: record the game in the user's archive
    uint8_t walkIntro = 1;             // 1: class 1 starts with the walk scene
    uint8_t puzzleTargetEdges = 1;     // 2: the puzzle silhouette shows the piece edges
    uint8_t decimalMeasures = 0;       // 3: lengths keep one decimal
    uint8_t soundEffects = 1;          // 4
    uint8_t messageSounds = 1;         // 5: spoken messages
    uint8_t unused6[2] = {0, 0};       // 6
    int32_t schoolClass = 1;           // 8: 1 to 5
    int32_t classTwoChoice = 1;        // 12: 1 or 2
    int32_t levelChoice = 1;           // 16: 1 to 3
    uint8_t topicFlags[3] = {1, 1, 1}; // 20: guided lessons, exercises, free drawing
    uint8_t unused23 = 0;              // 23
    int32_t designerExercises = 5;     // 24: 1 to 20
    // 28: three flags for each level 1..3, first for classes other than 5 (bytes 28..36),
    // then for class 5 (bytes 37..45). Use ExerciseFlag to address them.
    uint8_t exerciseFlags[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t unused46[2] = {0, 0};  // 46
    int32_t dragMode = 1;          // 48: 1 put down by the next press, 2 by the release
    int32_t printChoice = 1;       // 52: 1 line drawing, 2 as on the screen
    DeviceSettings deviceSettings; // 56
};

constexpr size_t kProfileSize = 92;
constexpr size_t kDeviceSettingsSize = 36;

// The profile a new user starts from: sounds on, a carried item is put down by the next
// click, class 1, level 1, five designer exercises, every topic and figure enabled,
// results recorded, no access device.
ProfileRecord DefaultProfile();

// Brings every field into its range: flags become 0 or 1, numbers outside their range
// take the default value. A level without any enabled figure stays so (the start check
// refuses it; whoever starts a game without that check must refuse it too). Unused bytes
// are kept.
void ClampProfile(ProfileRecord* p);
void ClampDeviceSettings(DeviceSettings* d);

// The 92 stored bytes of a profile.
void ProfileToBytes(const ProfileRecord& p, unsigned char out[kProfileSize]);
// Reads a stored profile without clamping; false (and *out untouched) when size is not 92.
bool ProfileFromBytes(const unsigned char* in, size_t size, ProfileRecord* out);

void DeviceSettingsToBytes(const DeviceSettings& d, unsigned char out[kDeviceSettingsSize]);
void DeviceSettingsFromBytes(const unsigned char in[kDeviceSettingsSize], DeviceSettings* out);

// The exercise flag i (0..2) of level p (1..3) as the main menu binds it: byte 25 + 3p + i
// for classes other than 5, byte 34 + 3p + i for class 5. Out-of-range p or i are brought
// into range so the reference is always inside the table.
uint8_t& ExerciseFlag(ProfileRecord& p, int schoolClass, int level, int i);
