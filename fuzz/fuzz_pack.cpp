// Pack reader: the input is a whole pack file. Open it, load every element and a few
// bookmarks, and write what loaded into a new pack, which must read back the same.
#include "data/joinfile.h"
#include "data/strings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string TempName(const char* tag) {
    return "/tmp/mero_fuzz_" + std::to_string(getpid()) + tag;
}

// Counts the result of fclose as well, because buffered bytes may reach the disk only there. Empty
// input passes, as fwrite then returns 0, equal to size.
bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && ok;
}

// The two scratch files, removed when the fuzzer exits.
struct ScratchFiles {
    std::string in = TempName(".in");
    std::string out = TempName(".out");
    ~ScratchFiles() {
        unlink(in.c_str());
        unlink(out.c_str());
        unlink((out + ".tmp").c_str());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the names are built once per process and the destructor removes the files at
    // exit; each input overwrites the last.
    static ScratchFiles files;
    const std::string& in = files.in;
    const std::string& out = files.out;
    if (!WriteFile(in, data, size)) return 0;

    TJoinFile pack(in.c_str());
    int n = pack.Open();
    if (n == 0) return 0;

    TJoinFile copy(out.c_str());
    long long total = 0;
    for (int i = 0; i < n; ++i) {
        unsigned char* p = pack.LoadElement(i);
        if (!p) continue;
        TJoinElement* e = pack.Element(i);
        if (e->dataSize != static_cast<int>(e->size)) abort();
        total += e->dataSize;
        // Caps what is copied, not what is loaded: with elements of 600000 and 500000 bytes the
        // total reaches 1100000, above 1048576, so the second is loaded and checked but left out
        // of the copy.
        if (total < (1 << 20)) copy.AddBuffer(p, e->dataSize, e->bookmark, e->aux, e->name);
        pack.ReleaseData(p);
        // Releasing the bytes must also clear the element's own pointer to them.
        if (e->data) abort();
    }
    // The results are ignored; the calls only exercise the lookup, including an offset equal to
    // the element count.
    for (int b : {0, 1, 2, 4, 5, 65535})
        for (int off : {0, 1, n})
            pack.LoadBookmark(b, off);
    free(LoadTextFromPack(&pack));

    // Elements may have been skipped above, so indexes here follow the copy, not the input pack.
    if (copy.count > 0 && copy.Save()) {
        TJoinFile back(out.c_str());
        if (back.Open() != copy.count) abort();
        for (int i = 0; i < copy.count; ++i) {
            unsigned char* p = back.LoadElement(i);
            TJoinElement* a = copy.Element(i);
            TJoinElement* b = back.Element(i);
            if (!p || b->dataSize != a->dataSize || memcmp(p, a->data, a->dataSize) != 0 ||
                a->bookmark != b->bookmark || a->aux != b->aux || strcmp(a->name, b->name) != 0)
                abort();
        }
    }
    return 0;
}
