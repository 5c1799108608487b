/*
 * A failed translation of an event sets a flag here that stays set until it is taken or a device
 * is started anew.
 */
#include "activities/game/access_link.h"

#include "access/access_device.h"
#include "core/event.h"
#include "data/profile.h"

namespace {
bool deviceLost = false;
} // namespace

void StartGameAccessDevice(const DeviceSettings& settings) {
    // A loss nobody took during an earlier game must not be reported in this one.
    deviceLost = false;
    CreateAccessDevice(settings); // a device that cannot be opened: no device, no message
}

void TranslateGameEvent(TEvent& ev) {
    if (!TranslateAccessInput(ev)) deviceLost = true;
}

void StopGameAccessDevice() {
    DeleteAccessDevice();
}

bool GameAccessDeviceRunning() {
    return theAccessDevice != nullptr;
}

bool TakeGameAccessDeviceLost() {
    const bool lost = deviceLost;
    deviceLost = false;
    return lost;
}
