// Where the game meets the access device (switches, joystick, switch box): the device the
// profile asks for is made when the game starts and released when it ends, and every event
// record passes through its translation before anyone else sees it, which adds the switch
// bits and, in pointer mode, moves and clicks the pointer.
#pragma once

struct DeviceSettings;
struct TEvent;

// Makes the device of the settings when their first byte asks for one. A device that fails
// to start is dropped: the game runs without it.
void StartGameAccessDevice(const DeviceSettings& settings);
// Gives the event record to the device first (nothing without a device).
void TranslateGameEvent(TEvent& ev);
void StopGameAccessDevice();
bool GameAccessDeviceRunning();
// True once after the device stopped answering during the game (a switch box unplugged): it
// has been released, and the game tells the child (MakeDeviceLostNotice of the access layer).
bool TakeGameAccessDeviceLost();
