// Pack manifests: one element a line, "bookmark offset aux name source [how ...]",
// '#' starts a comment. The build (CMake) reads the same lines to know how each source
// becomes the element's bytes; the pack builder reads them to lay out the pack.
#pragma once
#include <string>
#include <vector>

namespace tools {

struct ManifestEntry {
    unsigned bookmark = 0;
    unsigned offset = 0;
    unsigned aux = 0;
    std::string name;             // stored in the pack, at most 14 characters
    std::string source;           // file the element is made from
    std::vector<std::string> how; // the rest of the line: how the source is turned into bytes
    int line = 0;                 // 1-based line in the manifest
};

// A line "bookmark NAME B": the name of bookmark B in the code's header.
struct ManifestBookmark {
    std::string name;
    unsigned number = 0;
    int line = 0;
};

// Longest element name the pack stores.
constexpr size_t kMaxElementName = 14;

// Reads a manifest. On a malformed line returns false and sets error to
// "<file>:<line>: <what>".
// Lines "bookmark NAME B" go to bookmarks when given, and are skipped otherwise.
bool ReadManifest(const std::string& path, std::vector<ManifestEntry>& entries, std::string& error,
                  std::vector<ManifestBookmark>* bookmarks = nullptr);

// Same, from text already in memory (path is only used in messages).
bool ParseManifest(const std::string& path, const std::string& text,
                   std::vector<ManifestEntry>& entries, std::string& error,
                   std::vector<ManifestBookmark>* bookmarks = nullptr);

// The C++ header of a pack's names in namespace ns: "constexpr int NAME = B;" for every bookmark
// and "constexpr PackId NAME_STEM{B, O};" for every element, STEM being its stored name without
// the extension, upper-cased, other characters as '_'. False with "<file>:<line>: <what>" when
// an element's bookmark has no name or two constants would share a name.
bool PackHeader(const std::string& path, const std::string& ns,
                const std::vector<ManifestEntry>& entries,
                const std::vector<ManifestBookmark>& bookmarks, std::string& header,
                std::string& error);

// Checks the series rule the run-time addressing depends on: an element is found as the n-th
// behind the first element of its bookmark, so every bookmark's elements must stand together,
// with offsets 0, 1, 2 ... in order and none missing. False with "<file>:<line>: <what>".
bool CheckSeries(const std::string& path, const std::vector<ManifestEntry>& entries,
                 std::string& error);

// File name of an element's built bytes inside a build folder: "<bookmark>-<offset>-<name>".
std::string BuiltFileName(const ManifestEntry& entry);

} // namespace tools
