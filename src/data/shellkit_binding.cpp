#include "data/shellkit_binding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/dstring.h"
#include "shellkit/shellkit_api.h"

namespace shellkit {

static std::string overridePath;

void SetLibraryPath(const char* path) {
    overridePath = path ? path : "";
}

static std::string ProgramFolder() {
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return std::string();
    std::string exe(buf.data(), static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

static void* OpenLibrary() {
    if (!overridePath.empty()) return dlopen(overridePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string folder = ProgramFolder();
    if (!folder.empty()) {
        std::string path = folder + "/" SHELLKIT_LIBRARY_NAME;
        if (void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return lib;
    }
    return dlopen("./" SHELLKIT_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
}

// Loads the library, hands the function called name to call, unloads the library.
template <typename Func, typename Call> static bool WithFunction(const char* name, Call call) {
    void* lib = OpenLibrary();
    if (!lib) return false;
    bool done = false;
    if (void* sym = dlsym(lib, name)) done = call(reinterpret_cast<Func>(sym)) != 0;
    dlclose(lib);
    return done;
}

bool PrintAsciiText(const char* title, const char* const* lines, int flag) {
    if (!lines) return false;
    return WithFunction<PrintAsciiTextFunc>(
        "PrintAsciiText", [&](PrintAsciiTextFunc f) { return f(title, lines, flag); });
}

bool PrintTextList(const char* title, const TStringList& lines) {
    // The array is built for the call: one pointer per element, then a null entry.
    std::vector<const char*> array;
    for (int i = 0; i < lines.count; ++i)
        array.push_back(lines.GetString(i));
    array.push_back(nullptr);
    return PrintAsciiText(title, array.data(), 1);
}

bool PrintBitmap(const char* title, SDL_Surface* picture, int flag) {
    if (!picture) return false;
    return WithFunction<PrintBitmapFunc>(
        "PrintBitmap", [&](PrintBitmapFunc f) { return f(title, picture, flag); });
}

bool CopyTextFileToClipboard(const char* path) {
    if (!path) return false;
    return WithFunction<CopyTextFileToClipboardFunc>(
        "CopyTextFileToClipboard", [&](CopyTextFileToClipboardFunc f) { return f(path); });
}

bool CreateIconOnDesktop(const char* title, const char* text, const char* name) {
    if (!name || !*name) return false;
    return WithFunction<CreateIconOnDesktopFunc>(
        "CreateIconOnDesktop", [&](CreateIconOnDesktopFunc f) { return f(title, text, name); });
}

} // namespace shellkit
