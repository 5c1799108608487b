/*
 * These are the Linux versions of the launcher's system services: finding folders, testing paths,
 * and reading and replacing whole files. ReplaceFile carries the care: it writes and syncs a
 * temporary file first, and the rename is its last step, so a failure before it leaves the old
 * content in place.
 */
#include "launcher_os.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

std::string OwnFolder() {
    char buffer[PATH_MAX];
    // readlink adds no closing zero, so the string below is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    std::string path(buffer, size_t(n));
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash + 1);
}

std::string LauncherRoot() {
    const char* root = getenv("MERIDANE_LAUNCHER_ROOT");
    // A variable that is set but empty counts as unset, so folder is never empty when back() is
    // called.
    std::string folder = (root && *root) ? root : "/";
    if (folder.back() != '/') folder += '/';
    return folder;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    if (!FileExists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    // For an empty file this sets the fail bit of content, not of in, so the function still gives
    // true with empty text.
    content << in.rdbuf();
    if (in.bad()) return false;
    text = content.str();
    return true;
}

namespace {

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

bool ReplaceFile(const std::string& path, const std::string& text) {
    // Write through a symbolic link to the file it names.
    std::string target = path;
    char resolved[PATH_MAX];
    // Renaming over a link would replace the link itself. realpath fails for a file that does not
    // exist yet, and then the path is used as given.
    if (realpath(path.c_str(), resolved)) target = resolved;

    struct stat st;
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return false;
        // The read-only mark holds even for a user who could override it.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
        if (access(target.c_str(), W_OK) != 0) return false;
    }

    std::string temp = target + ".tmp" + std::to_string(getpid());
    // O_EXCL refuses a temporary name that is already taken, so the unlink below only ever
    // concerns a file created here.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text);
    if (ok && exists) {
        // The rename puts a new file in place of the old one, so the old permissions must be
        // copied; the owner is copied only when running as root.
        ok = fchmod(fd, st.st_mode & 07777) == 0;
        if (ok && geteuid() == 0 && fchown(fd, st.st_uid, st.st_gid) != 0) ok = false;
    }
    // The data must be on the disk before the rename, or a crash could leave the name pointing at
    // incomplete content.
    if (ok) ok = fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}
