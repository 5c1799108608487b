// Serial ports as the switch box uses them: opened but never configured, read or written;
// only the modem control lines count. RTS and DTR are switched on, CTS and DSR are read.
// Every call goes through a table of operations so that tests can stand in for a port the
// kernel cannot fake.
#pragma once

namespace platform {

// Modem line bits, as ReadModemLines reports them and SetModemLine takes them.
enum : int {
    kLineRTS = 0x1,
    kLineDTR = 0x2,
    kLineCTS = 0x4,
    kLineDSR = 0x8,
};

// The operations on one opened port. The default table uses the POSIX terminal calls.
struct TSerialOps {
    // Opens path for reading and writing, exclusively; returns a handle >= 0, or -1 with
    // *error set to the system's error number.
    int (*open)(const char* path, int* error);
    // Whether the handle is a terminal that has modem lines.
    bool (*isSerial)(int handle);
    // Sets (on) or clears one line bit; false when the system refuses.
    bool (*setLine)(int handle, int line, bool on);
    // The line bits that are on, or -1 when they cannot be read (device gone).
    int (*readLines)(int handle);
    void (*close)(int handle);
};

// The operations in use; tests install their own table and pass null to restore the default.
const TSerialOps& SerialOps();
void SetSerialOps(const TSerialOps* ops);

} // namespace platform
