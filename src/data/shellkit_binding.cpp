/*
 * Wraps the functions of an optional shared library. Each wrapper checks the argument it cannot do
 * without, then gives WithFunction a function name and a lambda that makes the call. WithFunction
 * opens the library, looks the name up, runs the lambda and closes the library again; a failure on
 * the way and a zero result both come back as false.
 */
#include "data/shellkit_binding.h"

#include <string>
#include <vector>

#include "base/dstring.h"
#include "platform/library.h"
#include "shellkit/shellkit_api.h"

namespace shellkit {

static std::string overridePath;

void SetLibraryPath(const char* path) {
    // The path is copied, so the caller's buffer need not outlive this call.
    overridePath = path ? path : "";
}

static void* OpenLibrary() {
    // An override replaces the usual places altogether: if that file does not open, nothing else
    // is tried.
    if (!overridePath.empty()) return platform::OpenSharedLibrary(overridePath.c_str());
    std::string folder = platform::ProgramFolder();
    if (!folder.empty()) {
        std::string path = folder + "/" SHELLKIT_LIBRARY_NAME;
        if (void* lib = platform::OpenSharedLibrary(path.c_str())) return lib;
    }
    return platform::OpenSharedLibrary("./" SHELLKIT_LIBRARY_NAME);
}

// Loads the library, hands the function called name to call, unloads the library.
template <typename Func, typename Call> static bool WithFunction(const char* name, Call call) {
    void* lib = OpenLibrary();
    if (!lib) return false;
    bool done = false;
    if (void* sym = platform::SharedLibrarySymbol(lib, name))
        done = call(reinterpret_cast<Func>(sym)) != 0;
    // Closed only after the call has returned, since sym points into the library. Func has to
    // match the real signature, because the cast checks nothing.
    platform::CloseSharedLibrary(lib);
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
    // No count is passed along, so this entry marks the end. An empty list still gives a non-null
    // array holding just this entry, which PrintAsciiText accepts.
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
    // Only the name is required; title and text are passed on unchecked.
    if (!name || !*name) return false;
    return WithFunction<CreateIconOnDesktopFunc>(
        "CreateIconOnDesktop", [&](CreateIconOnDesktopFunc f) { return f(title, text, name); });
}

} // namespace shellkit
