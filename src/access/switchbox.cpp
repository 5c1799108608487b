/*
 * Maps a COM port number to a device path and reads two switches from that port's modem lines. The
 * constructor resolves and opens the path; after that the error field steers the rest, as a
 * non-zero value makes SetLine and ReadSwitches return without touching the port, and nothing here
 * sets it back to 0.
 */
#include "access/switchbox.h"

#include <cerrno>
#include <cstdio>

#include "data/ini.h"
#include "platform/serial.h"

namespace {
std::string configPath = "config.ini";
} // namespace

void SetSerialConfigFile(const char* path) {
    configPath = path ? path : "config.ini";
}

std::string SerialPortPath(int port) {
    return SerialPortPath(port, configPath.c_str());
}

std::string SerialPortPath(int port, const char* configFile) {
    if (port < 1 || port > 9) return "";
    char key[8];
    std::snprintf(key, sizeof key, "COM%d", port);
    std::string mapped = IniGetString(configFile, "serial", key, "");
    // Blanks around the value are a typing slip, never part of a device name.
    const size_t first = mapped.find_first_not_of(" \t");
    const size_t last = mapped.find_last_not_of(" \t");
    // A value of nothing but blanks counts as unset and takes the default, so COM1 becomes
    // /dev/ttyS0.
    if (first != std::string::npos) return mapped.substr(first, last - first + 1);
    return "/dev/ttyS" + std::to_string(port - 1);
}

TSwitchBox::TSwitchBox(int port) : path(SerialPortPath(port)) {
    const platform::TSerialOps& ops = platform::SerialOps();
    if (path.empty()) {
        error = ENODEV;
        return;
    }
    int err = 0;
    handle = ops.open(path.c_str(), &err);
    if (handle < 0) {
        // A failed open that gives no number must still leave a non-zero error, or the later calls
        // would use a negative handle.
        error = err != 0 ? err : ENODEV;
        return;
    }
    if (!ops.isSerial(handle)) {
        ops.close(handle);
        handle = -1;
        error = sbNotSerial;
    }
}

TSwitchBox::~TSwitchBox() {
    if (handle >= 0) platform::SerialOps().close(handle);
}

void TSwitchBox::SetLine(int line, bool on) {
    if (error != 0) return;
    if (!platform::SerialOps().setLine(handle, line, on)) error = sbLineFailed;
}

void TSwitchBox::SetRTS(bool on) {
    SetLine(platform::kLineRTS, on);
}

void TSwitchBox::SetDTR(bool on) {
    SetLine(platform::kLineDTR, on);
}

int TSwitchBox::ReadSwitches() {
    if (error != 0) return -1;
    const int lines = platform::SerialOps().readLines(handle);
    if (lines < 0) {
        error = sbLinesLost;
        return -1;
    }
    return ((lines & platform::kLineCTS) ? 1 : 0) | ((lines & platform::kLineDSR) ? 2 : 0);
}

bool TSwitchBox::ReadCTS() {
    const int s = ReadSwitches();
    // A failed read gives -1, which has all bits set and would pass for a closed switch without
    // the sign test.
    return s > 0 && (s & 1);
}

bool TSwitchBox::ReadDSR() {
    const int s = ReadSwitches();
    return s > 0 && (s & 2);
}
