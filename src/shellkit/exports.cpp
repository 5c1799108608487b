// The four services of the utility library. Each does its job or nothing: a missing
// printer system, clipboard tool or desktop folder makes the call return 0.
#include "shellkit/shellkit_api.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "shellkit/desktop_entry.h"
#include "shellkit/png_writer.h"
#include "shellkit/spawn.h"
#include "shellkit/text_encoding.h"

using namespace shellkit;

namespace {

// Larger text files are not what the program ever shows; they are not copied.
const long kMaxClipboardBytes = 16L * 1024 * 1024;

// Sends one file to the default printer; the print system keeps its own copy.
int PrintFile(const char* title, const std::string& file, bool picture) {
    std::string lp = FindOnPath("lp");
    if (lp.empty()) return 0;
    std::vector<std::string> argv = {lp};
    if (title && *title) {
        argv.push_back("-t");
        argv.push_back(Latin1ToUtf8(title));
    }
    if (picture) {
        argv.push_back("-o");
        argv.push_back("fit-to-page");
    }
    argv.push_back("--");
    argv.push_back(file);
    return RunProgram(argv, SpawnOptions()) ? 1 : 0;
}

bool ReadSmallFile(const char* path, std::string* out) {
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    char buf[8192];
    size_t n;
    bool ok = true;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        out->append(buf, n);
        if (static_cast<long>(out->size()) > kMaxClipboardBytes) {
            ok = false;
            break;
        }
    }
    ok = ok && !ferror(f);
    fclose(f);
    return ok;
}

// The clipboard tools present, in the order that suits the running desktop.
std::vector<std::vector<std::string>> ClipboardCommands() {
    std::vector<std::vector<std::string>> found;
    auto add = [&](const char* tool, std::vector<std::string> args) {
        std::string path = FindOnPath(tool);
        if (path.empty()) return;
        args.insert(args.begin(), path);
        found.push_back(args);
    };
    const char* wayland = getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) add("wl-copy", {"--type", "text/plain;charset=utf-8"});
    add("xclip", {"-selection", "clipboard", "-t", "UTF8_STRING"});
    add("xsel", {"--clipboard", "--input"});
    return found;
}

// The user's desktop folder as the desktop names it, else ~/Desktop.
std::string DesktopFolder() {
    std::string tool = FindOnPath("xdg-user-dir");
    if (!tool.empty()) {
        SpawnOptions options;
        options.captureStdout = true;
        options.quiet = true;
        std::string out;
        if (RunProgram({tool, "DESKTOP"}, options, &out)) {
            while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
                out.pop_back();
            if (!out.empty() && out[0] == '/' && out.find('\n') == std::string::npos) return out;
        }
    }
    std::string home = platform::HomeFolder();
    return home.empty() ? "" : home + "/Desktop";
}

// The folder this library was loaded from: the program folder.
std::string LibraryFolder() {
    Dl_info info;
    if (!dladdr(reinterpret_cast<void*>(&CreateIconOnDesktop), &info) || !info.dli_fname) return "";
    char* real = realpath(info.dli_fname, nullptr);
    std::string path = real ? real : info.dli_fname;
    free(real);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

} // namespace

extern "C" {

SHELLKIT_EXPORT int PrintAsciiText(const char* title, const char* const* lines, int flag) {
    (void)flag;
    if (!lines) return 0;
    // The title heads the page, so that a printed report says whose it is.
    std::string text;
    if (title && *title) text += std::string(title) + "\n\n";
    for (const char* const* l = lines; *l; ++l)
        text += std::string(*l) + "\n";
    if (FindOnPath("lp").empty()) return 0;
    std::string file = MakeTempFile("meridane-print-", ".txt");
    if (file.empty()) return 0;
    int done = WriteFileBytes(file, Latin1ToUtf8(text)) ? PrintFile(title, file, false) : 0;
    unlink(file.c_str());
    return done;
}

SHELLKIT_EXPORT int PrintBitmap(const char* title, SDL_Surface* picture, int flag) {
    (void)flag;
    if (FindOnPath("lp").empty()) return 0;
    std::string png = SurfaceToPng(picture);
    if (png.empty()) return 0;
    std::string file = MakeTempFile("meridane-print-", ".png");
    if (file.empty()) return 0;
    int done = WriteFileBytes(file, png) ? PrintFile(title, file, true) : 0;
    unlink(file.c_str());
    return done;
}

SHELLKIT_EXPORT int CopyTextFileToClipboard(const char* path) {
    if (!path || !*path) return 0;
    std::vector<std::vector<std::string>> commands = ClipboardCommands();
    if (commands.empty()) return 0;
    std::string text;
    if (!ReadSmallFile(path, &text)) return 0;
    std::string file = MakeTempFile("meridane-clip-", ".txt");
    if (file.empty()) return 0;
    int done = 0;
    if (WriteFileBytes(file, AsUtf8(text))) {
        SpawnOptions options;
        options.stdinPath = file;
        // The tools stay behind to serve the clipboard: they keep no output of ours.
        options.quiet = true;
        for (const auto& argv : commands) {
            if (RunProgram(argv, options)) {
                done = 1;
                break;
            }
        }
    }
    unlink(file.c_str());
    return done;
}

SHELLKIT_EXPORT int CreateIconOnDesktop(const char* title, const char* text, const char* name) {
    if (!name || !*name) return 0;
    std::string folder = LibraryFolder();
    std::string program = folder + "/mero";
    if (folder.empty() || access(program.c_str(), X_OK) != 0) return 0;
    std::string desktop = DesktopFolder();
    if (!platform::IsFolder(desktop.c_str())) return 0;
    std::string icon = folder + "/mero.png";
    if (access(icon.c_str(), R_OK) != 0) icon = "applications-education";
    std::string entry =
        MakeDesktopEntry(Latin1ToUtf8(title ? title : ""), Latin1ToUtf8(text ? text : ""), program,
                         folder, icon, Latin1ToUtf8(name));
    if (entry.empty()) return 0;
    std::string file = desktop + "/" + DesktopFileName(name);
    std::string temp = desktop + "/." + DesktopFileName(name) + ".tmp";
    // Desktops start only launchers that are executable files.
    if (!WriteFileBytes(temp, entry) || chmod(temp.c_str(), 0755) != 0 ||
        rename(temp.c_str(), file.c_str()) != 0) {
        unlink(temp.c_str());
        return 0;
    }
    return 1;
}

} // extern "C"
