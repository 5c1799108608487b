#include "platform/window_manager.h"

#include "platform/files.h"
#include "platform/library.h"

namespace platform {

namespace {

// The few X library calls needed, with the library's own types reduced to what they carry.
typedef void* (*OpenDisplayFn)(const char*);
typedef int (*CloseDisplayFn)(void*);
typedef unsigned long (*DefaultRootWindowFn)(void*);
typedef unsigned long (*InternAtomFn)(void*, const char*, int);
typedef int (*GetWindowPropertyFn)(void*, unsigned long, unsigned long, long, long, int,
                                   unsigned long, unsigned long*, int*, unsigned long*,
                                   unsigned long*, unsigned char**);
typedef int (*FreeFn)(void*);
typedef int (*ErrorHandler)(void*, void*);
typedef ErrorHandler (*SetErrorHandlerFn)(ErrorHandler);

// A property naming a window that is gone makes the server report an error, which by default
// ends the process; here it only means "no manager".
int IgnoreError(void*, void*) {
    return 0;
}

// The window a conforming window manager names in that property of the root window (and
// of that window itself); 0 when there is none.
unsigned long CheckWindow(void* display, GetWindowPropertyFn getProperty, FreeFn release,
                          unsigned long window, unsigned long atom) {
    const unsigned long kAnyPropertyType = 0, kXA_WINDOW = 33;
    unsigned long type = 0, items = 0, after = 0;
    int format = 0;
    unsigned char* data = nullptr;
    unsigned long found = 0;
    if (getProperty(display, window, atom, 0, 1, 0, kAnyPropertyType, &type, &format, &items,
                    &after, &data) == 0 &&
        data && type == kXA_WINDOW && format == 32 && items == 1)
        found = *reinterpret_cast<unsigned long*>(data);
    if (data) release(data);
    return found;
}

} // namespace

WindowManager FindWindowManager() {
    const char* name = GetEnv("DISPLAY");
    if (!name || !*name) return WindowManager::kUnknown;
    void* lib = OpenSharedLibrary("libX11.so.6");
    if (!lib) return WindowManager::kUnknown;
    auto open = reinterpret_cast<OpenDisplayFn>(SharedLibrarySymbol(lib, "XOpenDisplay"));
    auto close = reinterpret_cast<CloseDisplayFn>(SharedLibrarySymbol(lib, "XCloseDisplay"));
    auto root =
        reinterpret_cast<DefaultRootWindowFn>(SharedLibrarySymbol(lib, "XDefaultRootWindow"));
    auto intern = reinterpret_cast<InternAtomFn>(SharedLibrarySymbol(lib, "XInternAtom"));
    auto getProperty =
        reinterpret_cast<GetWindowPropertyFn>(SharedLibrarySymbol(lib, "XGetWindowProperty"));
    auto release = reinterpret_cast<FreeFn>(SharedLibrarySymbol(lib, "XFree"));
    auto setHandler =
        reinterpret_cast<SetErrorHandlerFn>(SharedLibrarySymbol(lib, "XSetErrorHandler"));
    WindowManager result = WindowManager::kUnknown;
    if (open && close && root && intern && getProperty && release && setHandler) {
        if (void* display = open(name)) {
            const ErrorHandler previous = setHandler(IgnoreError);
            const unsigned long check = intern(display, "_NET_SUPPORTING_WM_CHECK", 1);
            unsigned long wm = 0;
            // The root names the manager's window, which names itself: a stale property left by
            // a manager that ended points at a window that is gone.
            if (check != 0) wm = CheckWindow(display, getProperty, release, root(display), check);
            if (wm != 0 && CheckWindow(display, getProperty, release, wm, check) != wm) wm = 0;
            result = wm != 0 ? WindowManager::kPresent : WindowManager::kAbsent;
            close(display);
            setHandler(previous);
        }
    }
    CloseSharedLibrary(lib);
    return result;
}

} // namespace platform
