// Small helpers shared by the fuzz targets that read files from a scratch folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fuzzutil {

// A folder of this process, ending in '/', created on first use and removed with
// everything in it when the fuzzer exits. It lies in memory (/dev/shm) where there is one:
// the archive flushes every file it replaces, and on a disk those flushes would make most
// of the run's time.
struct ScratchDir {
    std::string path;
    ~ScratchDir() {
        if (!path.empty()) std::filesystem::remove_all(std::filesystem::path(path));
    }
};

inline const std::string& ScratchFolder(const char* tag) {
    static ScratchDir folder;
    if (folder.path.empty()) {
        struct stat st;
        const std::string base =
            stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0
                ? "/dev/shm/"
                : "/tmp/";
        folder.path = base + "mero_fuzz_" + tag + "_" + std::to_string(getpid()) + "/";
        mkdir(folder.path.c_str(), 0755);
    }
    return folder.path;
}

inline bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = size == 0 || fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && ok;
}

// Whole file; false when it does not exist or cannot be read.
inline bool ReadFile(const std::string& path, std::vector<unsigned char>* out) {
    out->clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out->insert(out->end(), buf, buf + n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

// Stops the run with a message libFuzzer keeps next to the crash input.
[[noreturn]] inline void Fail(const char* what) {
    fprintf(stderr, "fuzz check failed: %s\n", what);
    abort();
}

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) fuzzutil::Fail(#cond);                                                        \
    } while (0)

} // namespace fuzzutil
