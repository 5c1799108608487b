#include "platform/serial.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

int PosixOpen(const char* path, int* error) {
    // Non-blocking, so that a port without carrier does not hang the open; never the
    // controlling terminal of the program.
    const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    // No sharing: a port another program holds (lock or exclusive mode) counts as busy.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return -1;
    }
    ioctl(fd, TIOCEXCL);
    return fd;
}

bool PosixIsSerial(int fd) {
    if (!isatty(fd)) return false;
    int lines = 0;
    return ioctl(fd, TIOCMGET, &lines) == 0; // a terminal without modem lines is no port
}

int ToKernel(int line) {
    int bits = 0;
    if (line & kLineRTS) bits |= TIOCM_RTS;
    if (line & kLineDTR) bits |= TIOCM_DTR;
    return bits;
}

bool PosixSetLine(int fd, int line, bool on) {
    int bits = ToKernel(line);
    return ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
}

int PosixReadLines(int fd) {
    int bits = 0;
    if (ioctl(fd, TIOCMGET, &bits) != 0) return -1;
    int lines = 0;
    if (bits & TIOCM_RTS) lines |= kLineRTS;
    if (bits & TIOCM_DTR) lines |= kLineDTR;
    if (bits & TIOCM_CTS) lines |= kLineCTS;
    if (bits & TIOCM_DSR) lines |= kLineDSR;
    return lines;
}

void PosixClose(int fd) {
    ::close(fd); // also drops the lock
}

const TSerialOps kPosixOps = {PosixOpen, PosixIsSerial, PosixSetLine, PosixReadLines, PosixClose};
const TSerialOps* current = &kPosixOps;

} // namespace

const TSerialOps& SerialOps() {
    return *current;
}

void SetSerialOps(const TSerialOps* ops) {
    current = ops ? ops : &kPosixOps;
}

} // namespace platform
