/* Preloaded into the switch-box test: serves the modem lines of one terminal from a file,
 * because the kernel offers no way to fake CTS and DSR on a real port.
 *
 *   MERO_MODEM_DEVICE  the terminal (a pseudo-terminal the test opened) whose lines are faked
 *   MERO_MODEM_FILE    its lines: the letters C (CTS on) and D (DSR on); a missing file means
 *                      the device is gone (EIO, as an unplugged USB adapter answers)
 *
 * TIOCMBIS and TIOCMBIC on that terminal write the RTS and DTR state to MERO_MODEM_FILE.out
 * ("R" for RTS on, "T" for DTR on). Every other call goes to the real ioctl. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

typedef int (*ioctl_fn)(int, unsigned long, ...);

static int faked_rts = 0, faked_dtr = 0;

static int is_faked(int fd) {
    const char* device = getenv("MERO_MODEM_DEVICE");
    if (!device) return 0;
    char link[64], target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = 0;
    return strcmp(target, device) == 0;
}

static int read_lines(int* bits) {
    const char* file = getenv("MERO_MODEM_FILE");
    FILE* f = file ? fopen(file, "r") : NULL;
    if (!f) return -1;
    char text[32] = {0};
    size_t n = fread(text, 1, sizeof text - 1, f);
    fclose(f);
    text[n] = 0;
    *bits = (strchr(text, 'C') ? TIOCM_CTS : 0) | (strchr(text, 'D') ? TIOCM_DSR : 0) |
            (faked_rts ? TIOCM_RTS : 0) | (faked_dtr ? TIOCM_DTR : 0);
    return 0;
}

static void write_out(void) {
    const char* file = getenv("MERO_MODEM_FILE");
    if (!file) return;
    char name[PATH_MAX];
    snprintf(name, sizeof name, "%s.out", file);
    FILE* f = fopen(name, "w");
    if (!f) return;
    fprintf(f, "%s%s", faked_rts ? "R" : "", faked_dtr ? "T" : "");
    fclose(f);
}

int ioctl(int fd, unsigned long request, ...) {
    va_list ap;
    va_start(ap, request);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    static ioctl_fn real = NULL;
    if (!real) real = (ioctl_fn)dlsym(RTLD_NEXT, "ioctl");
    if ((request == TIOCMGET || request == TIOCMBIS || request == TIOCMBIC) && is_faked(fd)) {
        int* bits = (int*)arg;
        if (request == TIOCMGET) {
            if (read_lines(bits) != 0) {
                errno = EIO;
                return -1;
            }
            return 0;
        }
        const int on = request == TIOCMBIS;
        if (*bits & TIOCM_RTS) faked_rts = on;
        if (*bits & TIOCM_DTR) faked_dtr = on;
        write_out();
        return 0;
    }
    return real(fd, request, arg);
}
