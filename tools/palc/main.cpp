// palc: turns a palette source into the raw RGB byte triplets a pack palette holds.
//
//   palc IN.txt OUT
//
// One colour a line, "r g b" in decimal 0-255, '#' starts a comment; at most 256 colours.
#include <cstdio>
#include <string>
#include <vector>

#include "textfile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: palc IN.txt OUT\n");
        return 2;
    }
    std::string text;
    if (!tools::ReadFile(argv[1], text)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    std::string out;
    std::vector<std::string> lines = tools::SplitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string line = lines[n].substr(0, lines[n].find('#'));
        std::vector<std::string> words = tools::SplitWords(line);
        if (words.empty()) continue;
        long v[3];
        bool ok = words.size() == 3;
        for (int c = 0; ok && c < 3; ++c)
            ok = tools::ParseNumber(words[c], 0, 255, v[c]);
        if (!ok) {
            std::fprintf(stderr, "%s:%zu: expected \"r g b\", each 0-255\n", argv[1], n + 1);
            return 1;
        }
        if (out.size() == 256 * 3) {
            std::fprintf(stderr, "%s:%zu: more than 256 colours\n", argv[1], n + 1);
            return 1;
        }
        for (long c : v)
            out.push_back(char(c));
    }
    if (out.empty()) {
        std::fprintf(stderr, "%s: no colour\n", argv[1]);
        return 1;
    }
    if (!tools::WriteFileAtomic(argv[2], out)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
