// The device-pointer setting of the access devices, seen from the dialogs: a dialog scanned by
// switches switches the device pointer off while it exists and puts the old setting back when
// it goes. The access-device code installs its getter and setter here; until it does, the
// setting reads off and changing it does nothing.
#pragma once

typedef bool (*TPointerModeGetter)();
typedef void (*TPointerModeSetter)(bool on);

void SetDevicePointerHooks(TPointerModeGetter get, TPointerModeSetter set);
bool DevicePointerMode();
void ChangeDevicePointerMode(bool on);
