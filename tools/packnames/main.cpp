// packnames: writes the C++ names of a pack's bookmarks and elements (see manifest.h).
//
//   packnames --manifest FILE --header FILE --namespace NS
//
// The header depends on the manifest alone, so code that uses the names compiles without
// waiting for the pictures and voices. It is rewritten only when it changes.
#include <cstdio>
#include <string>
#include <vector>

#include "manifest.h"
#include "textfile.h"

int main(int argc, char** argv) {
    std::string manifest, header, ns;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--manifest")
            manifest = argv[i + 1];
        else if (a == "--header")
            header = argv[i + 1];
        else if (a == "--namespace")
            ns = argv[i + 1];
        else
            manifest.clear(), i = argc;
    }
    if (manifest.empty() || header.empty() || ns.empty() || argc != 7) {
        std::fprintf(stderr, "usage: packnames --manifest FILE --header FILE --namespace NS\n");
        return 2;
    }
    std::vector<tools::ManifestEntry> entries;
    std::vector<tools::ManifestBookmark> bookmarks;
    std::string error, names, old;
    if (!tools::ReadManifest(manifest, entries, error, &bookmarks) ||
        !tools::PackHeader(manifest, ns, entries, bookmarks, names, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if ((!tools::ReadFile(header, old) || old != names) && !tools::WriteFileAtomic(header, names)) {
        std::fprintf(stderr, "%s: cannot write\n", header.c_str());
        return 1;
    }
    return 0;
}
