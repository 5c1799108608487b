/*
 * Thin wrappers over POSIX calls that answer with a bool or a string, mostly treating a null or
 * empty path as a failure. The tests use stat, which follows symbolic links, so a link counts as
 * what it points to and a dangling one as missing.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

bool PathExists(const char* path) {
    struct stat st;
    return path && *path && stat(path, &st) == 0;
}

bool IsFolder(const char* path) {
    struct stat st;
    return path && *path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsReadableFile(const char* path) {
    struct stat st;
    if (!path || !*path || stat(path, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return access(path, R_OK) == 0;
}

bool ReadFileStart(const char* path, size_t maxBytes, std::string& out, bool* truncated) {
    out.clear();
    if (truncated) *truncated = false;
    if (!path || !*path) return false;
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer. The type is then
    // checked on the open descriptor, so the file tested is the very one that is read.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    const size_t size = size_t(st.st_size);
    // With a size of 10 and maxBytes of 4, four bytes are read and truncated becomes true; with a
    // size of exactly 4 it stays false.
    out.resize(size < maxBytes ? size : maxBytes);
    size_t got = 0;
    // read may deliver less than asked for, so the loop goes on until the buffer is full or the
    // file ends.
    while (got < out.size()) {
        const ssize_t n = read(fd, &out[got], out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    // A file that shrank since fstat gives fewer bytes than planned; this drops the unused zeros.
    out.resize(got);
    if (truncated) *truncated = size > maxBytes;
    close(fd);
    return true;
}

bool MakeFolder(const char* path) {
    if (!path || !*path) return false;
    if (mkdir(path, 0755) == 0) return true;
    // EEXIST also comes up when a plain file has the name, so only a folder counts as success.
    return errno == EEXIST && IsFolder(path);
}

bool MakeFolderWithParents(const char* path) {
    if (!path || !*path) return false;
    std::string p(path);
    // Create every prefix that ends before a '/', then the whole path.
    for (size_t i = 1; i < p.size(); ++i) {
        // For "/a//b" this creates "/a" and skips the second slash; the whole path follows after
        // the loop. Starting at 1 avoids an empty prefix for an absolute path.
        if (p[i] == '/' && p[i - 1] != '/') {
            std::string prefix = p.substr(0, i);
            if (!IsFolder(prefix.c_str())) MakeFolder(prefix.c_str());
        }
    }
    if (!IsFolder(p.c_str())) MakeFolder(p.c_str());
    // Results of the single steps are ignored and only the final state counts, so a folder made by
    // another process in between does no harm.
    return IsFolder(p.c_str());
}

bool RemoveFile(const char* path) {
    return path && unlink(path) == 0;
}

bool RenameFile(const char* from, const char* to) {
    return from && to && rename(from, to) == 0;
}

bool ModifiedTime(const char* path, long long* nanoseconds) {
    struct stat st;
    if (!path || !*path || stat(path, &st) != 0) return false;
    *nanoseconds = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

std::string CurrentFolder() {
    std::vector<char> buf(1024);
    for (;;) {
        if (getcwd(buf.data(), buf.size())) return std::string(buf.data());
        // ERANGE means the buffer is too small. It doubles from 1024 up to 65536 bytes; after
        // that, or on another error, the result is empty.
        if (errno != ERANGE || buf.size() >= 65536) return std::string();
        buf.resize(buf.size() * 2);
    }
}

bool CanCreateFileIn(const char* folder, const char* name) {
    std::string path = (folder && *folder) ? JoinPath(folder, name) : std::string(name);
    // O_EXCL makes the open fail for an existing file, so the unlink below removes only what was
    // just created.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
        close(fd);
        unlink(path.c_str());
        return true;
    }
    if (errno == EEXIST) return access((folder && *folder) ? folder : ".", W_OK) == 0;
    return false;
}

std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    std::string r = a;
    size_t start = 0;
    // Leading slashes of b are dropped so that "a/" and "//b" give "a/b"; an empty b gives a with
    // a slash at its end.
    while (start < b.size() && b[start] == '/')
        ++start;
    if (r.back() != '/') r += '/';
    r.append(b, start, std::string::npos);
    return r;
}

const char* GetEnv(const char* name) {
    return name ? getenv(name) : nullptr;
}

bool SetEnv(const char* name, const char* value) {
    return name && value && setenv(name, value, 1) == 0;
}

std::string HomeFolder() {
    const char* home = getenv("HOME");
    if (home && *home) return home;
    struct passwd pw;
    struct passwd* found = nullptr;
    std::vector<char> buf(4096);
    // getpwuid_r also returns 0 when the user has no entry, leaving found null. pw_dir points into
    // buf, so the returned string must be a copy.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && pw.pw_dir)
        return pw.pw_dir;
    return std::string();
}

} // namespace platform
