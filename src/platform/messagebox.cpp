/*
 * An error message goes to standard error first, so it is there even when no box can be shown.
 * With a desktop present, the first of zenity, kdialog and xmessage found along PATH then shows
 * it, and the call waits until that program ends.
 */
#include "platform/messagebox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool DesktopPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Looks a program up along PATH; the empty string when it is not there.
std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The loop also runs with start equal to the size, for an empty last entry; after the last
    // entry start is size + 1, which ends it.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // An empty PATH entry traditionally means the current folder; it is skipped here.
        if (!dir.empty()) {
            std::string candidate = dir + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return "";
}

bool RunAndWait(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn needs the closing null. The pointers refer to the strings in args, which must
    // live until the call returns.
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    // True says only that the program was started and has ended; its exit status is not looked at.
    return true;
}

} // namespace

void ShowErrorBox(const char* title, const char* message) {
    std::fprintf(stderr, "%s: %s\n", title, message);
    std::fflush(stderr);
    // Tests and headless runs have no one to close a box.
    const char* quiet = std::getenv("MERIDANE_NO_ERROR_BOX");
    if ((quiet && *quiet) || !DesktopPresent()) return;

    std::string zenity = FindProgram("zenity");
    if (!zenity.empty()) {
        // Without --no-markup zenity would read '<' and '&' in the message as markup. No shell is
        // involved, so quotes and blanks arrive as they are.
        RunAndWait({zenity, "--error", "--title", title, "--no-markup", "--text", message});
        return;
    }
    std::string kdialog = FindProgram("kdialog");
    if (!kdialog.empty()) {
        RunAndWait({kdialog, "--title", title, "--error", message});
        return;
    }
    std::string xmessage = FindProgram("xmessage");
    if (!xmessage.empty()) RunAndWait({xmessage, "-center", "-title", title, message});
}
