// strc: compiles the text sources into the string table the program reads.
//
//   strc --out meridane.str [--required keys.txt] [--header texts.h] source.txt ...
//
// Fails, naming file and line, on a malformed line, a duplicate key, a character outside
// Latin-1, and a key of the required list that no source writes.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "strsource.h"
#include "strtable.h"
#include "textfile.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: strc --out FILE [--required KEYS] [--header FILE] SOURCE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string out, required, header;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--required") && i + 1 < argc)
            required = argv[++i];
        else if (!std::strcmp(argv[i], "--header") && i + 1 < argc)
            header = argv[++i];
        else if (argv[i][0] == '-')
            return Usage();
        else
            sources.push_back(argv[i]);
    }
    if ((out.empty() && header.empty()) || sources.empty()) return Usage();

    tools::TextSources texts;
    std::string error;
    for (const std::string& path : sources) {
        if (!texts.AddFile(path, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    if (!texts.Finish(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!required.empty()) {
        std::vector<std::pair<tools::TextKey, std::string>> keys;
        if (!tools::ReadKeyList(required, keys, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        int missing = 0;
        for (const auto& [key, where] : keys) {
            if (!texts.Find(key)) {
                std::fprintf(stderr, "%s: required text %s is written in no source\n",
                             where.c_str(), tools::KeyName(key).c_str());
                ++missing;
            }
        }
        if (missing) return 1;
    }
    std::string table = tools::EncodeStringTable(texts);
    if (!out.empty() && !tools::WriteFileAtomic(out, table)) {
        std::fprintf(stderr, "%s: cannot write\n", out.c_str());
        return 1;
    }
    // The header is rewritten only when it changes, so the code is not rebuilt for a new text.
    if (!header.empty()) {
        std::string text = tools::TextHeader(texts), old;
        if ((!tools::ReadFile(header, old) || old != text) &&
            !tools::WriteFileAtomic(header, text)) {
            std::fprintf(stderr, "%s: cannot write\n", header.c_str());
            return 1;
        }
    }
    if (!out.empty())
        std::printf("strc: %zu texts, %zu bytes -> %s\n", texts.Entries().size(), table.size(),
                    out.c_str());
    return 0;
}
