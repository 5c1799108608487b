#include "runprogram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tools {

namespace {

std::string CommandLine(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& a : argv) {
        if (!line.empty()) line += ' ';
        line += a.find(' ') == std::string::npos ? a : "'" + a + "'";
    }
    return line;
}

bool Run(const std::vector<std::string>& argv, std::string* out) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out) {
        if (pipe(pipeFds) != 0) {
            std::fprintf(stderr, "error: pipe: %s\n", std::strerror(errno));
            posix_spawn_file_actions_destroy(&actions);
            return false;
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    }
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (out) close(pipeFds[1]);
    if (rc != 0) {
        std::fprintf(stderr, "error: cannot start %s: %s\n", CommandLine(argv).c_str(),
                     std::strerror(rc));
        if (out) close(pipeFds[0]);
        return false;
    }
    if (out) {
        out->clear();
        char buffer[4096];
        ssize_t n;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) out->append(buffer, size_t(n));
        close(pipeFds[0]);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "error: waiting for %s: %s\n", CommandLine(argv).c_str(),
                         std::strerror(errno));
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "error: %s failed (status %d)\n", CommandLine(argv).c_str(),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    return true;
}

} // namespace

bool RunProgram(const std::vector<std::string>& argv) { return Run(argv, nullptr); }

bool RunProgramCapture(const std::vector<std::string>& argv, std::string& out) {
    return Run(argv, &out);
}

} // namespace tools
