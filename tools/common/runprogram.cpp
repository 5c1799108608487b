/*
 * Starts a child process directly from an argument vector, blocks until it ends and reports
 * anything but exit status 0 on stderr. The public function forwards to a file-local worker, and a
 * formatter there serves the error messages alone.
 */
#include "runprogram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tools {

namespace {

std::string CommandLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& a : argv) {
        if (!line.empty()) line += ' ';
        // The quotes only keep an argument with blanks readable in a message; the child gets the
        // raw strings.
        line += a.find(' ') == std::string::npos ? a : "'" + a + "'";
    }
    return line;
}

bool Run(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        std::fprintf(stderr, "error: cannot start %s: %s\n", CommandLine(argv).c_str(),
                     std::strerror(rc));
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "error: waiting for %s: %s\n", CommandLine(argv).c_str(),
                         std::strerror(errno));
            return false;
        }
    }
    // A child killed by a signal has no exit status and is shown as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "error: %s failed (status %d)\n", CommandLine(argv).c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    return true;
}

} // namespace

bool RunProgram(const std::vector<std::string>& argv) {
    return Run(argv);
}

} // namespace tools
