// The serial switch box: a box with one or two switches on a serial port. It has no
// protocol: the program switches the port's RTS and DTR lines on to power the switches and
// reads switch A from CTS and switch B from DSR.
#pragma once

#include <string>

// The device behind COM port n: the value of key "COMn" in section [serial] of config.ini
// when it is set (for example COM1=/dev/ttyUSB0), otherwise /dev/ttyS<n-1>. Ports outside
// 1 to 9 have no device (empty result), as the port name holds a single digit.
std::string SerialPortPath(int port, const char* configFile);
// The same from the program's configuration file: config.ini in the program folder, or the
// file named by SetSerialConfigFile (null restores config.ini).
std::string SerialPortPath(int port);
void SetSerialConfigFile(const char* path);

enum {
    sbNotSerial = -1,  // the name is no serial port (not a terminal, or no modem lines)
    sbLineFailed = -2, // switching a control line failed
    sbLinesLost = -3,  // the modem lines could no longer be read: the device went away
};

class TSwitchBox {
  public:
    // Opens the port; error tells whether it is usable.
    explicit TSwitchBox(int port);
    ~TSwitchBox();

    void SetRTS(bool on);
    void SetDTR(bool on);
    bool ReadCTS();
    bool ReadDSR();
    // Both switches in one read: bit 0 switch A (CTS), bit 1 switch B (DSR); -1 when the
    // lines cannot be read, which also sets the error (the box is unplugged).
    int ReadSwitches();

    // 0 usable; otherwise the system's error number of the failed open or one of sb*.
    int error = 0;
    int handle = -1;
    std::string path;

    TSwitchBox(const TSwitchBox&) = delete;
    TSwitchBox& operator=(const TSwitchBox&) = delete;

  private:
    void SetLine(int line, bool on);
};
