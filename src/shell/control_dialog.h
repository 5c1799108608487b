// The control dialog of the main menu (F6): how the child works the program with switches,
// a joystick, the mouse or the keyboard. It edits the profile's device settings in place,
// keeps its controls consistent with the chosen kind and mode, and tests the device.
#pragma once

#include "gui/dialog.h"

struct DeviceSettings;
class TAccessDevice;
class TCustomSelector;

// The input mode of the dialog: 1 one switch, 2 two switches, 3 one switch with directions.
int ModeFromSettings(const DeviceSettings& s);
void WriteModeToSettings(int mode, DeviceSettings* s);

class TControlDialog : public TDialog {
  public:
    explicit TControlDialog(DeviceSettings* settings);
    // Writes the mode back into the settings and deletes a test translator left over.
    ~TControlDialog() override;

    void HandleEvent(TEvent& ev) override;
    // Shows, hides and enables the controls as the device, kind and mode require.
    void Idle() override;

    DeviceSettings* settings;
    int mode = 1;
    int lastDeviceOn = -1; // impossible: the first Idle sets everything
    int lastKind = -1;
    int lastMode = -1;
    TAccessDevice* testDevice = nullptr;

    TView* deviceOnBox = nullptr;
    TView* helpButton = nullptr;
    TView* testButton = nullptr;
    TCustomSelector* kindGroup = nullptr;
    TCustomSelector* modeGroup = nullptr;
    TCustomSelector* portGroup = nullptr;
    TView* delayCaption = nullptr;
    TView* delayLabel = nullptr;
    TView* delaySlider = nullptr;
    TView* delayUnit = nullptr;
    TView* scanCaption = nullptr;
    TView* scanLabel = nullptr;
    TView* scanSlider = nullptr;
    TView* scanUnit = nullptr;
    TView* pointerCaption = nullptr;
    TView* pointerLabel = nullptr;
    TView* pointerSlider = nullptr;
    TView* pointerBoxes = nullptr; // "move while pressed" and "accelerate"

  private:
    void Add(TView* v) { Insert(v); }
    void StartTest();
};
