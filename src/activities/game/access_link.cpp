#include "activities/game/access_link.h"

#include "core/event.h"
#include "data/profile.h"

// The access-device driver is built in its own folder; until it is part of the program the
// game runs without a device, and these calls are the one place that will hand the settings
// and every event record to it.

void StartGameAccessDevice(const DeviceSettings& settings) {
    (void)settings;
}

void TranslateGameEvent(TEvent& ev) {
    (void)ev;
}

void StopGameAccessDevice() {}

bool GameAccessDeviceRunning() {
    return false;
}
