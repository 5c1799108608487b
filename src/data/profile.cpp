/*
 * Converts a profile between its struct and its fixed byte layout, and replaces values that are
 * out of range. Reading and clamping are separate steps: ProfileFromBytes takes the stored values
 * as they are, so a caller that needs usable ones runs ClampProfile on the result. The writing and
 * reading functions mirror each other offset by offset and have to change together. The device
 * settings have their own pair of functions, which the profile's pair calls for the end of the
 * record.
 */
#include "data/profile.h"

#include <cstring>

#include "data/le.h"

ProfileRecord DefaultProfile() {
    return ProfileRecord();
}

// Any nonzero byte counts as on, so a stored 7 becomes 1.
static void Flag(uint8_t* f) {
    *f = *f ? 1 : 0;
}

// Both ends are allowed. A value outside goes to the fallback, not to the nearer end: a
// switchCount of 3 becomes 1, not 2.
static void Range(int32_t* v, int32_t lo, int32_t hi, int32_t fallback) {
    if (*v < lo || *v > hi) *v = fallback;
}

void ClampDeviceSettings(DeviceSettings* d) {
    // The fallbacks come from the member initializers in the header, so changing a default there
    // changes the repair here too.
    const DeviceSettings def;
    Flag(&d->deviceOn);
    // Lets 5 through for now; the check at the end of the function turns it back into the default
    // unless fifthKindOffered is set.
    Range(&d->deviceKind, 1, 5, def.deviceKind);
    Range(&d->switchCount, 1, 2, def.switchCount);
    Flag(&d->directional);
    Range(&d->serialPort, 1, 4, def.serialPort);
    Range(&d->acceptDelay, 0, 10, def.acceptDelay);
    Range(&d->scanPeriod, 5, 50, def.scanPeriod);
    Range(&d->pointerSpeed, 5, 200, def.pointerSpeed);
    Flag(&d->holdToMove);
    Flag(&d->accelerate);
    Flag(&d->fifthKindOffered);
    // Kind 5 exists only where it is offered.
    if (d->deviceKind == 5 && !d->fifthKindOffered) d->deviceKind = def.deviceKind;
}

void ClampProfile(ProfileRecord* p) {
    const ProfileRecord def;
    Flag(&p->saveResults);
    Flag(&p->walkIntro);
    Flag(&p->puzzleTargetEdges);
    Flag(&p->decimalMeasures);
    Flag(&p->soundEffects);
    Flag(&p->messageSounds);
    Range(&p->schoolClass, 1, 5, def.schoolClass);
    Range(&p->classTwoChoice, 1, 2, def.classTwoChoice);
    Range(&p->levelChoice, 1, 3, def.levelChoice);
    for (uint8_t& f : p->topicFlags)
        Flag(&f);
    Range(&p->designerExercises, 1, 20, def.designerExercises);
    for (uint8_t& f : p->exerciseFlags)
        Flag(&f);
    // A level whose three figures are all off stays so: it is what the user chose, and the
    // main menu's start check refuses to start it (StartCheckText).
    Range(&p->dragMode, 1, 2, def.dragMode);
    Range(&p->printChoice, 1, 2, def.printChoice);
    ClampDeviceSettings(&p->deviceSettings);
}

// The cast keeps the bit pattern, so a negative number survives the trip: -1 is written as
// 0xFFFFFFFF, and GetI32 turns that back into -1.
static void PutI32(unsigned char* p, int32_t v) {
    WriteU32LE(p, static_cast<uint32_t>(v));
}
static int32_t GetI32(const unsigned char* p) {
    return static_cast<int32_t>(ReadU32LE(p));
}

void DeviceSettingsToBytes(const DeviceSettings& d, unsigned char out[kDeviceSettingsSize]) {
    memset(out, 0, kDeviceSettingsSize);
    out[0] = d.deviceOn;
    memcpy(out + 1, d.unused1, 3);
    PutI32(out + 4, d.deviceKind);
    PutI32(out + 8, d.switchCount);
    out[12] = d.directional;
    memcpy(out + 13, d.unused13, 3);
    PutI32(out + 16, d.serialPort);
    PutI32(out + 20, d.acceptDelay);
    PutI32(out + 24, d.scanPeriod);
    PutI32(out + 28, d.pointerSpeed);
    out[32] = d.holdToMove;
    out[33] = d.accelerate;
    out[34] = d.fifthKindOffered;
    out[35] = d.unused35;
}

void DeviceSettingsFromBytes(const unsigned char in[kDeviceSettingsSize], DeviceSettings* d) {
    d->deviceOn = in[0];
    memcpy(d->unused1, in + 1, 3);
    d->deviceKind = GetI32(in + 4);
    d->switchCount = GetI32(in + 8);
    d->directional = in[12];
    memcpy(d->unused13, in + 13, 3);
    d->serialPort = GetI32(in + 16);
    d->acceptDelay = GetI32(in + 20);
    d->scanPeriod = GetI32(in + 24);
    d->pointerSpeed = GetI32(in + 28);
    d->holdToMove = in[32];
    d->accelerate = in[33];
    d->fifthKindOffered = in[34];
    d->unused35 = in[35];
}

void ProfileToBytes(const ProfileRecord& p, unsigned char out[kProfileSize]) {
    memset(out, 0, kProfileSize);
    out[0] = p.saveResults;
    out[1] = p.walkIntro;
    out[2] = p.puzzleTargetEdges;
    out[3] = p.decimalMeasures;
    out[4] = p.soundEffects;
    out[5] = p.messageSounds;
    memcpy(out + 6, p.unused6, 2);
    PutI32(out + 8, p.schoolClass);
    PutI32(out + 12, p.classTwoChoice);
    PutI32(out + 16, p.levelChoice);
    // Three flags fill bytes 20 to 22; byte 23 is a field of its own.
    memcpy(out + 20, p.topicFlags, 3);
    out[23] = p.unused23;
    PutI32(out + 24, p.designerExercises);
    // Two tables of three levels with three flags each make 18 bytes, 28 to 45.
    memcpy(out + 28, p.exerciseFlags, 18);
    memcpy(out + 46, p.unused46, 2);
    PutI32(out + 48, p.dragMode);
    PutI32(out + 52, p.printChoice);
    // The 36 device bytes from 56 on end exactly at byte 92, the end of the record.
    DeviceSettingsToBytes(p.deviceSettings, out + 56);
}

bool ProfileFromBytes(const unsigned char* in, size_t size, ProfileRecord* p) {
    // The fixed offsets below rely on this exact size, and the check comes before the first
    // assignment so that a refused record changes nothing.
    if (!in || !p || size != kProfileSize) return false;
    p->saveResults = in[0];
    p->walkIntro = in[1];
    p->puzzleTargetEdges = in[2];
    p->decimalMeasures = in[3];
    p->soundEffects = in[4];
    p->messageSounds = in[5];
    memcpy(p->unused6, in + 6, 2);
    p->schoolClass = GetI32(in + 8);
    p->classTwoChoice = GetI32(in + 12);
    p->levelChoice = GetI32(in + 16);
    memcpy(p->topicFlags, in + 20, 3);
    p->unused23 = in[23];
    p->designerExercises = GetI32(in + 24);
    memcpy(p->exerciseFlags, in + 28, 18);
    memcpy(p->unused46, in + 46, 2);
    p->dragMode = GetI32(in + 48);
    p->printChoice = GetI32(in + 52);
    DeviceSettingsFromBytes(in + 56, &p->deviceSettings);
    return true;
}

uint8_t& ExerciseFlag(ProfileRecord& p, int schoolClass, int level, int i) {
    // A level outside the range becomes 1, not the nearest one: level 4 addresses the flags of
    // level 1.
    if (level < 1 || level > 3) level = 1;
    if (i < 0 || i > 2) i = 0;
    // Byte 25 + 3p + i is index 3(p - 1) + i of the table at byte 28; class 5's table
    // starts nine bytes further.
    int index = 3 * (level - 1) + i + (schoolClass == 5 ? 9 : 0);
    // For class 5, level 2 and i = 1 the index is 3 + 1 + 9 = 13, which is stored byte 41. The
    // reference points into p and lasts no longer than p does.
    return p.exerciseFlags[index];
}
