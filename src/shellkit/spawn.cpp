/*
 * Finds helper programs, runs them to completion and prepares files for them. A path from
 * FindOnPath can serve as argv[0], and a file named by MakeTempFile and filled by WriteFileBytes
 * can serve as stdinPath. RunProgram blocks its caller until the helper exits.
 */
#include "shellkit/spawn.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace shellkit {

std::string FindOnPath(const char* name) {
    if (!name || !*name || strchr(name, '/')) return std::string();
    const char* path = getenv("PATH");
    if (!path) return std::string();
    std::string all(path);
    size_t start = 0;
    // The last entry has no colon after it, so the loop ends when start passes the size: for
    // "/usr/bin:/bin", 13 characters long, start goes 0, 9, 14.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string folder = all.substr(start, end - start);
        // An empty entry means the current folder; a helper is never taken from there.
        if (!folder.empty() && folder[0] == '/') {
            std::string candidate = folder + "/" + name;
            struct stat st;
            if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

bool RunProgram(const std::vector<std::string>& argv, const SpawnOptions& options,
                std::string* output) {
    if (argv.empty() || argv[0].empty()) return false;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null. The other pointers borrow from
    // argv, which outlives the call.
    args.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the new program; the copy that dup2 makes as
    // descriptor 1 lacks the flag and stays open.
    if (options.captureStdout && pipe2(pipeFds, O_CLOEXEC) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* input = options.stdinPath.empty() ? "/dev/null" : options.stdinPath.c_str();
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    if (options.captureStdout)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (options.quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    pid_t pid = -1;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read below would never report end of file.
    if (options.captureStdout) close(pipeFds[1]);
    if (rc != 0) {
        if (options.captureStdout) close(pipeFds[0]);
        return false;
    }
    // The pipe is drained before waitpid, since a helper blocked on a full pipe would never exit.
    // Reading therefore goes on even after the kept output reaches its cap.
    if (options.captureStdout) {
        char buf[512];
        for (;;) {
            ssize_t r = read(pipeFds[0], buf, sizeof buf);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            // A folder name is all that is ever read; more is not kept.
            if (output && output->size() < 65536) output->append(buf, static_cast<size_t>(r));
        }
        close(pipeFds[0]);
    }
    int status = 0;
    pid_t w;
    do
        w = waitpid(pid, &status, 0);
    while (w < 0 && errno == EINTR);
    if (w < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string MakeTempFile(const char* prefix, const char* suffix) {
    const char* tmp = getenv("TMPDIR");
    std::string folder = (tmp && tmp[0] == '/') ? tmp : "/tmp";
    std::string name = folder + "/" + prefix + "XXXXXX" + suffix;
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    // mkstemps overwrites the six X's in place, so it needs a writable buffer and the suffix
    // length to locate them.
    int fd = mkstemps(buf.data(), static_cast<int>(strlen(suffix)));
    if (fd < 0) return std::string();
    close(fd);
    return std::string(buf.data());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t w = write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    // close stands first so that the descriptor is released even after a failed write.
    return close(fd) == 0 && ok;
}

} // namespace shellkit
