/*
 * Turns the text of a pack manifest into element entries and named bookmarks, and derives from
 * them a C++ header of constants and the file names of built elements. ReadManifest loads a file
 * and passes its text to ParseManifest, which judges each line by itself. PackHeader and
 * CheckSeries then work on the parsed vectors and catch conflicts between lines, using the stored
 * line numbers in their messages. Checking stops at the first problem, with false returned and the
 * reason in error.
 */
#include "manifest.h"

#include <map>

#include "strsource.h"
#include "textfile.h"

namespace tools {

namespace {

std::string Where(const std::string& path, int line) {
    return path + ":" + std::to_string(line) + ": ";
}

// The accepted characters exclude spaces and path separators, which matters because BuiltFileName
// puts the name straight into a file name. An empty name is refused too.
bool NameIsPlain(const std::string& name) {
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return !name.empty();
}

} // namespace

bool ParseManifest(const std::string& path, const std::string& text,
                   std::vector<ManifestEntry>& entries, std::string& error,
                   std::vector<ManifestBookmark>* bookmarks) {
    // Clearing first lets a caller reuse its vectors. After a failure they still hold the lines
    // accepted before the bad one, so the result counts only when true is returned.
    entries.clear();
    if (bookmarks) bookmarks->clear();
    std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        int lineNo = int(i) + 1;
        std::string line = lines[i];
        size_t hash = line.find('#');
        // A '#' cuts the line wherever it stands, even inside a word, so no name or source can
        // contain one.
        if (hash != std::string::npos) line.erase(hash);
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        if (words[0] == "bookmark") {
            long v = 0;
            // The word count is tested first, so that words[1] and words[2] exist when they are
            // read. The line is checked even if the caller passed no vector for bookmarks.
            if (words.size() != 3 || !IsConstantName(words[1]) ||
                !ParseNumber(words[2], 0, 65535, v)) {
                error = Where(path, lineNo) +
                        "expected \"bookmark NAME B\" (NAME: A-Z, then A-Z, 0-9 or _)";
                return false;
            }
            if (bookmarks) bookmarks->push_back(ManifestBookmark{words[1], unsigned(v), lineNo});
            continue;
        }
        if (words.size() < 5) {
            error = Where(path, lineNo) + "expected \"bookmark offset aux name source [how ...]\"";
            return false;
        }
        ManifestEntry e;
        long v = 0;
        if (!ParseNumber(words[0], 0, 65535, v)) {
            error = Where(path, lineNo) + "bookmark \"" + words[0] + "\" is not a number 0-65535";
            return false;
        }
        e.bookmark = unsigned(v);
        if (!ParseNumber(words[1], 0, 65535, v)) {
            error = Where(path, lineNo) + "offset \"" + words[1] + "\" is not a number 0-65535";
            return false;
        }
        e.offset = unsigned(v);
        if (!ParseNumber(words[2], 0, 65535, v)) {
            error = Where(path, lineNo) + "aux \"" + words[2] + "\" is not a number 0-65535";
            return false;
        }
        e.aux = unsigned(v);
        e.name = words[3];
        if (!NameIsPlain(e.name) || e.name.size() > kMaxElementName) {
            error = Where(path, lineNo) + "name \"" + e.name +
                    "\" must be 1-14 letters, digits, '.', '_' or '-'";
            return false;
        }
        e.source = words[4];
        // Words after the fifth are kept in order and uninterpreted; a line of exactly five words
        // leaves this empty.
        e.how.assign(words.begin() + 5, words.end());
        e.line = lineNo;
        entries.push_back(e);
    }
    return true;
}

bool ReadManifest(const std::string& path, std::vector<ManifestEntry>& entries, std::string& error,
                  std::vector<ManifestBookmark>* bookmarks) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot read the manifest";
        return false;
    }
    return ParseManifest(path, text, entries, error, bookmarks);
}

// The header text grows as the entries are checked, so after a failure it holds an unfinished part
// and must not be used.
bool PackHeader(const std::string& path, const std::string& ns,
                const std::vector<ManifestEntry>& entries,
                const std::vector<ManifestBookmark>& bookmarks, std::string& header,
                std::string& error) {
    std::map<unsigned, std::string> bookmarkNames;
    std::map<std::string, int> given; // constant name -> manifest line
    // Bookmarks and elements become constants in the same namespace, so both kinds register here.
    // A bookmark A_B and an element b.bmp under bookmark A would both make A_B, and the later one
    // is refused.
    auto take = [&](const std::string& name, int line) {
        auto seen = given.find(name);
        if (seen != given.end()) {
            error = Where(path, line) + "the name " + name + " is also made at line " +
                    std::to_string(seen->second);
            return false;
        }
        given[name] = line;
        return true;
    };
    header = "// Names of the elements of a pack, made by packnames from its manifest.\n"
             "#pragma once\n#include \"data/content_id.h\"\n\nnamespace " +
             ns + " {\n";
    // All bookmarks are handled before any element, so a manifest may name a bookmark below the
    // elements that use it.
    for (const ManifestBookmark& b : bookmarks) {
        if (bookmarkNames.count(b.number)) {
            error =
                Where(path, b.line) + "bookmark " + std::to_string(b.number) + " is named twice";
            return false;
        }
        if (!take(b.name, b.line)) return false;
        bookmarkNames[b.number] = b.name;
        header += "constexpr int " + b.name + " = " + std::to_string(b.number) + ";\n";
    }
    for (const ManifestEntry& e : entries) {
        auto named = bookmarkNames.find(e.bookmark);
        if (named == bookmarkNames.end()) {
            error = Where(path, e.line) + "bookmark " + std::to_string(e.bookmark) +
                    " has no name (add a line \"bookmark NAME " + std::to_string(e.bookmark) +
                    "\")";
            return false;
        }
        // Drops the part from the last dot on; without a dot, rfind returns npos and substr keeps
        // the whole name. Under a bookmark ANIMALS, "cat-2.bmp" gives the stem "cat-2" and the
        // constant ANIMALS_CAT_2. Since "cat_2.bmp" would give the same constant, the finished
        // name still goes through take.
        std::string stem = e.name.substr(0, e.name.rfind('.'));
        std::string name = named->second + "_";
        for (char c : stem) {
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
            bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            name.push_back(ok ? c : '_');
        }
        if (!take(name, e.line)) return false;
        header += "constexpr PackId " + name + "{" + std::to_string(e.bookmark) + ", " +
                  std::to_string(e.offset) + "};\n";
    }
    header += "} // namespace " + ns + "\n";
    return true;
}

bool CheckSeries(const std::string& path, const std::vector<ManifestEntry>& entries,
                 std::string& error) {
    std::map<unsigned, int> firstLine; // bookmark -> line of its first element
    for (size_t i = 0; i < entries.size(); ++i) {
        const ManifestEntry& e = entries[i];
        // Comparing with the entry just before tells a running series from a new one. Bookmarks 3,
        // 3, 5, 3 fail at the last entry, because 3 is already in firstLine but no longer
        // adjacent. The bookmark numbers themselves need not ascend.
        bool continues = i > 0 && entries[i - 1].bookmark == e.bookmark;
        if (!continues) {
            auto seen = firstLine.find(e.bookmark);
            if (seen != firstLine.end()) {
                error = Where(path, e.line) + "bookmark " + std::to_string(e.bookmark) +
                        " was already closed (its series starts at line " +
                        std::to_string(seen->second) +
                        "); the elements of one bookmark must stand together";
                return false;
            }
            firstLine[e.bookmark] = e.line;
        }
        // The previous offset has already passed this check, so adding one gives the next place in
        // the series. Offsets 0, 1, 3 stop at 3 with 2 expected, and a repeated offset fails the
        // same way.
        unsigned expected = continues ? entries[i - 1].offset + 1 : 0;
        if (e.offset != expected) {
            error = Where(path, e.line) + "element " + std::to_string(e.bookmark) + ":" +
                    std::to_string(e.offset) + " out of order: expected offset " +
                    std::to_string(expected) + " of bookmark " + std::to_string(e.bookmark) +
                    " (offsets run 0, 1, 2 ... with none missing)";
            return false;
        }
    }
    return true;
}

// The two numbers in front keep files apart when elements share a name: bookmark 3, offset 0 and
// "cat.bmp" give "3-0-cat.bmp". This relies on each pair of numbers occurring once, which
// CheckSeries ensures.
std::string BuiltFileName(const ManifestEntry& entry) {
    return std::to_string(entry.bookmark) + "-" + std::to_string(entry.offset) + "-" + entry.name;
}

} // namespace tools
