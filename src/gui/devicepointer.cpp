/*
 * Forwards reads and changes of one setting to two installed function pointers, doing without
 * whichever is null.
 */
#include "gui/devicepointer.h"

namespace {
TPointerModeGetter getter = nullptr;
TPointerModeSetter setter = nullptr;
} // namespace

void SetDevicePointerHooks(TPointerModeGetter get, TPointerModeSetter set) {
    getter = get;
    setter = set;
}

bool DevicePointerMode() {
    return getter ? getter() : false;
}

void ChangeDevicePointerMode(bool on) {
    if (setter) setter(on);
}
