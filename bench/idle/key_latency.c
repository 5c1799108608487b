/* Key-press-to-screen latency of a window under an X server.
 * Usage: key_latency WINDOW X Y W H KEY...
 * For each KEY (a keysym name such as "a" or "BackSpace") it presses the key through the
 * XTest extension and waits for the region X,Y,W,H of the window to change, as the X server
 * sees it: the DAMAGE extension wakes it when the window is drawn, then the region is read
 * back and compared with its picture before the press. Prints one line per key with the
 * milliseconds from the press to the change; "timeout" when nothing changed within a second.
 * Exit status 0 when every key changed the region. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double NowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* The region's pixels; the caller frees them. */
static char* Grab(Display* d, Window w, int x, int y, int wd, int ht, size_t* size) {
    XImage* img = XGetImage(d, w, x, y, (unsigned)wd, (unsigned)ht, AllPlanes, ZPixmap);
    if (!img) return NULL;
    *size = (size_t)img->bytes_per_line * (size_t)img->height;
    char* copy = malloc(*size);
    if (copy) memcpy(copy, img->data, *size);
    XDestroyImage(img);
    return copy;
}

int main(int argc, char** argv) {
    if (argc < 7) {
        fprintf(stderr, "usage: %s WINDOW X Y W H KEY...\n", argv[0]);
        return 2;
    }
    Window win = (Window)strtoul(argv[1], NULL, 0);
    int rx = atoi(argv[2]), ry = atoi(argv[3]), rw = atoi(argv[4]), rh = atoi(argv[5]);
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    int ev, er, major, minor;
    if (!XTestQueryExtension(d, &ev, &er, &major, &minor) || !XDamageQueryExtension(d, &ev, &er)) {
        fprintf(stderr, "the X server lacks XTest or DAMAGE\n");
        return 2;
    }
    const int damageEvent = ev + XDamageNotify;
    Damage damage = XDamageCreate(d, win, XDamageReportNonEmpty);
    XSetInputFocus(d, win, RevertToParent, CurrentTime);
    XSync(d, False);
    int failures = 0;
    for (int k = 6; k < argc; ++k) {
        KeyCode code = XKeysymToKeycode(d, XStringToKeysym(argv[k]));
        if (!code) {
            fprintf(stderr, "unknown key %s\n", argv[k]);
            return 2;
        }
        size_t beforeSize = 0, afterSize = 0;
        char* before = Grab(d, win, rx, ry, rw, rh, &beforeSize);
        XDamageSubtract(d, damage, None, None);
        XSync(d, False);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
        }
        const double start = NowMs();
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XFlush(d);
        double took = -1;
        while (NowMs() - start < 1000 && took < 0) {
            struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
            if (!XPending(d)) poll(&p, 1, 5); /* re-reads the region at least every 5 ms */
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == damageEvent) XDamageSubtract(d, damage, None, None);
            }
            char* after = Grab(d, win, rx, ry, rw, rh, &afterSize);
            if (after && before && (afterSize != beforeSize || memcmp(after, before, afterSize)))
                took = NowMs() - start;
            free(after);
        }
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        XSync(d, False);
        free(before);
        if (took < 0) {
            printf("%s timeout\n", argv[k]);
            ++failures;
        } else {
            printf("%s %.2f\n", argv[k], took);
        }
        fflush(stdout);
        /* Lets the program settle (and its key release pass) before the next press. */
        struct timespec pause = {0, 300 * 1000000L};
        nanosleep(&pause, NULL);
    }
    XDamageDestroy(d, damage);
    XCloseDisplay(d);
    return failures ? 1 : 0;
}
