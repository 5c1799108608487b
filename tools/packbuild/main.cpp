// packbuild: writes a pack from a manifest (see manifest.h for the line format).
//
//   packbuild --manifest FILE --out PACK [--from DIR]
//
// Without --from each element's bytes are the source file named on its line (relative to the
// manifest's folder); with --from they are DIR/<bookmark>-<offset>-<name>, the file the build
// made from that source. Fails naming manifest file and line when a series is broken (the
// elements of one bookmark not together, an offset missing or out of order) or an element's
// file cannot be read.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/joinfile.h"
#include "manifest.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: packbuild --manifest FILE --out PACK [--from DIR]\n");
    return 2;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

int main(int argc, char** argv) {
    std::string manifest, out, from;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--manifest" && more)
            manifest = argv[++i];
        else if (a == "--out" && more)
            out = argv[++i];
        else if (a == "--from" && more)
            from = argv[++i];
        else
            return Usage();
    }
    if (manifest.empty() || out.empty()) return Usage();

    std::vector<tools::ManifestEntry> entries;
    std::string error;
    if (!tools::ReadManifest(manifest, entries, error) ||
        !tools::CheckSeries(manifest, entries, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (entries.empty()) {
        std::fprintf(stderr, "%s: no element\n", manifest.c_str());
        return 1;
    }

    TJoinFile pack(out.c_str());
    for (const tools::ManifestEntry& e : entries) {
        std::string path = from.empty() ? FolderOf(manifest) + "/" + e.source
                                        : from + "/" + tools::BuiltFileName(e);
        if (pack.AddFile(path.c_str(), int(e.bookmark), int(e.aux), e.name.c_str()) != 0) {
            std::fprintf(stderr, "%s:%d: cannot read %s\n", manifest.c_str(), e.line, path.c_str());
            return 1;
        }
    }
    if (!pack.Save()) {
        std::fprintf(stderr, "%s: cannot write the pack\n", out.c_str());
        return 1;
    }
    // Read the directory back: what the program will see.
    TJoinFile check(out.c_str());
    int count = check.Open();
    if (count != int(entries.size())) {
        std::fprintf(stderr, "%s: written pack reads back with %d elements instead of %zu\n",
                     out.c_str(), count, entries.size());
        return 1;
    }
    unsigned long raw = 0, stored = 0;
    for (int i = 0; i < count; ++i) {
        const TJoinElement* e = check.Element(i);
        raw += e->size;
        stored += e->packedSize ? e->packedSize : e->size;
    }
    std::printf("packbuild: %s: %d elements, %lu bytes of data stored in %lu\n", out.c_str(), count,
                raw, stored);
    return 0;
}
