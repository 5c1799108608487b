// Shared pieces of the user archive tests: a byte builder that spells the stored formats
// out independently of the code under test, an archive folder of its own, and file
// operations that fail or "crash" at a chosen step.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/users.h"
#include "platform/fileio.h"
#include "tempdir.h"

typedef std::vector<unsigned char> Bytes;

// Appends stored values in little-endian order.
struct ByteBuilder {
    Bytes b;
    ByteBuilder& Raw(const char* s, size_t n) {
        b.insert(b.end(), s, s + n);
        return *this;
    }
    ByteBuilder& Byte(unsigned v) {
        b.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    ByteBuilder& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    ByteBuilder& Fill(unsigned v, size_t n) {
        b.insert(b.end(), n, static_cast<unsigned char>(v));
        return *this;
    }
    ByteBuilder& Add(const Bytes& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
    // A 24-byte name field: the text, then zeros.
    ByteBuilder& Name(const char* s) {
        size_t n = strlen(s);
        Raw(s, n);
        return Fill(0, 24 - n);
    }
    // One registry record: name, number, profile.
    ByteBuilder& User(const char* name, uint32_t number, const Bytes& profile) {
        return Name(name).U32(number).Add(profile);
    }
    // One log entry.
    ByteBuilder& Entry(uint32_t user, uint32_t kind, const Bytes& data) {
        return U32(user).U32(kind).U32(static_cast<uint32_t>(data.size())).Add(data);
    }
    ByteBuilder& VelMagic() { return Raw("VEL\x1a", 4); }
    ByteBuilder& DatMagic() { return Raw("DAT\x1a", 4); }
};

// A recognisable 92-byte profile.
inline Bytes TestProfile(unsigned seed) {
    Bytes p(92);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<unsigned char>(seed * 31 + i);
    return p;
}

// USERS.VEL with Anna (1) and Bruno (2), built byte by byte.
inline Bytes TwoUserRegistry() {
    return ByteBuilder()
        .VelMagic()
        .U32(2)
        .User("Anna", 1, TestProfile(1))
        .User("Bruno", 2, TestProfile(2))
        .b;
}

inline Bytes I32Payload(int32_t v) {
    ByteBuilder b;
    b.U32(static_cast<uint32_t>(v));
    return b.b;
}

inline Bytes TextPayload(const char* s, size_t size) {
    Bytes p(size, 0);
    memcpy(p.data(), s, strlen(s) < size ? strlen(s) : size);
    return p;
}

inline Bytes ReadFileBytes(const std::string& path) {
    Bytes out;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return out;
    unsigned char buf[4096];
    ssize_t r;
    while ((r = read(fd, buf, sizeof buf)) > 0)
        out.insert(out.end(), buf, buf + r);
    close(fd);
    return out;
}

inline bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// A data folder of its own: the archive lives in <temp>/DATA/.
struct ArchiveFolder {
    ArchiveFolder() = default;
    explicit ArchiveFolder(const char* base) : dir(base) {}
    TempDir dir;
    std::string folder() const { return dir.path() + "/"; }
    std::string Path(const char* name) const { return dir.path() + "/DATA/" + name; }
    void Put(const char* name, const Bytes& bytes) const {
        std::string data = dir.path() + "/DATA";
        mkdir(data.c_str(), 0755);
        dir.Write(std::string("DATA/") + name, bytes);
    }
    Bytes Get(const char* name) const { return ReadFileBytes(Path(name)); }
    bool Has(const char* name) const { return FileExists(Path(name)); }
    // The dated side files of a stored file (stem "USERS", "ULTIMO", ...): names that start
    // with the stem and a '-', sorted.
    std::vector<std::string> SideFiles(const char* stem) const {
        std::vector<std::string> names;
        std::string dataFolder = dir.path() + "/DATA";
        std::string prefix = std::string(stem) + "-";
        if (DIR* d = opendir(dataFolder.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name).rfind(prefix, 0) == 0) names.push_back(e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// File operations that go wrong at one chosen step. Steps are the operations that change
// something on disk: opening for writing, writing, flushing, truncating, renaming and
// removing. In crash mode the step itself and everything after it fail (a write at the
// crash step still puts half its bytes down), as if the program had died there. In fail
// mode only that one step fails.
class FaultyIO : public platform::TFileIO {
  public:
    enum Mode { kCrash, kFail };
    FaultyIO(Mode mode, int step) : mode_(mode), step_(step) { platform::SetFileIO(this); }
    ~FaultyIO() override { platform::SetFileIO(nullptr); }

    int steps() const { return count_; }
    bool hit() const { return hit_; }

    int Open(const char* path, int flags, int m) override {
        if ((flags & (O_WRONLY | O_RDWR)) && Trip()) return -1;
        if (Dead()) return -1;
        return platform::TFileIO::Open(path, flags, m);
    }
    long Read(int fd, void* buf, size_t n) override {
        return Dead() ? -1 : platform::TFileIO::Read(fd, buf, n);
    }
    long Write(int fd, const void* buf, size_t n) override {
        if (Trip()) {
            if (mode_ == kCrash && n > 1) platform::TFileIO::Write(fd, buf, n / 2);
            return -1;
        }
        return platform::TFileIO::Write(fd, buf, n);
    }
    bool Sync(int fd) override { return !Trip() && platform::TFileIO::Sync(fd); }
    // A closed descriptor is closed even by a dying process.
    bool Close(int fd) override { return platform::TFileIO::Close(fd) && !Dead(); }
    bool Truncate(int fd, long size) override {
        return !Trip() && platform::TFileIO::Truncate(fd, size);
    }
    bool Rename(const char* a, const char* b) override {
        return !Trip() && platform::TFileIO::Rename(a, b);
    }
    bool Remove(const char* p) override { return !Trip() && platform::TFileIO::Remove(p); }
    long Size(int fd) override { return Dead() ? -1 : platform::TFileIO::Size(fd); }

  private:
    // Counts one step; true when it must fail.
    bool Trip() {
        if (Dead()) return true;
        if (++count_ == step_) {
            hit_ = true;
            return true;
        }
        return false;
    }
    bool Dead() const { return mode_ == kCrash && hit_; }

    Mode mode_;
    int step_;
    int count_ = 0;
    bool hit_ = false;
};
