// rasterfont: makes a raster font of the program's own format from a TrueType/OpenType face,
// with FreeType's 1-bit rendering so that every glyph is crisp at its size.
//
//   rasterfont --font FACE --size PX [--height ROWS] [--baseline ROW] [--fixed]
//              [--first CODE] [--last CODE] [--spacing N] [--embolden] [--autohint]
//              [--threshold N] [--blank CHARS] [--only CHARS] [--upper-accents]
//              [--sample SHEET.bmp] [--sample-text LATIN1-TEXT]... OUT
//
//   --height         rows per glyph, which is also the line skip (default: the face's own)
//   --fixed          every glyph as wide as the widest (else proportional)
//   --upper-accents  draw lower-case letters 0xE0-0xFF with the capital shapes (for a font
//                    that only ever shows upper-case texts: accented letters are not
//                    upper-cased by the program)
//   --embolden       one more column of ink per stroke
//   --autohint       FreeType's auto-hinter instead of the face's own hints
//   --threshold N    render with grey levels and keep the pixels covered at least N/255
//   --blank CHARS    draw these characters as blanks as wide as the space
//   --only CHARS     draw only these characters and the blank; the other codes of the range
//                    stay empty
//   --sample         also write a sheet of every glyph and the sample texts, drawn from the
//                    bytes written
// Characters the face lacks become blanks, with a warning.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "encode.h"
#include "glyphs.h"
#include "sample.h"
#include "strsource.h"
#include "textfile.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: rasterfont --font FACE --size PX [--height ROWS] [--baseline ROW] "
                 "[--fixed] [--first CODE] [--last CODE] [--spacing N] [--embolden] [--autohint] "
                 "[--threshold N] [--blank CHARS] [--only CHARS] "
                 "[--upper-accents] [--sample SHEET.bmp] [--sample-text TEXT]... OUT\n");
    return 2;
}

bool Number(const char* text, long lo, long hi, int& out) {
    long v = 0;
    if (!tools::ParseNumber(text, lo, hi, v)) return false;
    out = int(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    tools::GlyphSetOptions options;
    bool fixed = false;
    std::string out, samplePath;
    std::vector<std::string> sampleTexts;
    std::string error;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        bool ok = true;
        if (a == "--font" && more)
            options.fontPath = argv[++i];
        else if (a == "--size" && more)
            ok = Number(argv[++i], 4, 200, options.pixelSize);
        else if (a == "--height" && more)
            ok = Number(argv[++i], 1, 255, options.height);
        else if (a == "--baseline" && more)
            ok = Number(argv[++i], 0, 255, options.baseline);
        else if (a == "--first" && more)
            ok = Number(argv[++i], 0, 255, options.first);
        else if (a == "--last" && more)
            ok = Number(argv[++i], 0, 255, options.last);
        else if (a == "--spacing" && more)
            ok = Number(argv[++i], 0, 10, options.spacing);
        else if (a == "--fixed")
            fixed = true;
        else if (a == "--embolden")
            options.emboldenPixels = true;
        else if (a == "--autohint")
            options.autoHint = true;
        else if (a == "--threshold" && more)
            ok = Number(argv[++i], 1, 255, options.threshold);
        else if (a == "--blank" && more)
            ok = tools::Utf8ToLatin1(argv[++i], options.blanks, error);
        else if (a == "--only" && more)
            ok = tools::Utf8ToLatin1(argv[++i], options.only, error);
        else if (a == "--upper-accents")
            options.upperAccents = true;
        else if (a == "--sample" && more)
            samplePath = argv[++i];
        else if (a == "--sample-text" && more)
            sampleTexts.push_back(argv[++i]);
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else if (out.empty())
            out = a;
        else
            return Usage();
        if (!ok) return Usage();
    }
    if (out.empty() || options.fontPath.empty() || options.first > options.last) return Usage();

    tools::GlyphSet set;
    if (!tools::RenderGlyphs(options, set, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const std::string& w : set.warnings)
        std::fprintf(stderr, "warning: %s: %s\n", options.fontPath.c_str(), w.c_str());
    std::string bytes;
    if (!tools::EncodeRasterFont(set, fixed, bytes, error)) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    if (!tools::WriteFileAtomic(out, bytes)) {
        std::fprintf(stderr, "%s: cannot write\n", out.c_str());
        return 1;
    }
    if (!samplePath.empty()) {
        tools::DecodedFont font;
        if (!tools::DecodeRasterFont(bytes, font, error)) {
            std::fprintf(stderr, "%s: written font does not read back: %s\n", out.c_str(),
                         error.c_str());
            return 1;
        }
        std::vector<std::string> lines;
        for (const std::string& t : sampleTexts) {
            std::string latin1;
            if (!tools::Utf8ToLatin1(t, latin1, error)) {
                std::fprintf(stderr, "sample text: %s\n", error.c_str());
                return 1;
            }
            lines.push_back(latin1);
        }
        if (!tools::WriteFileAtomic(samplePath, tools::DrawSample(font, lines))) {
            std::fprintf(stderr, "%s: cannot write\n", samplePath.c_str());
            return 1;
        }
    }
    std::printf("rasterfont: %s %dpx -> %s (%s, %zu characters from %d, height %d, baseline %d, "
                "%zu bytes)\n",
                options.fontPath.c_str(), options.pixelSize, out.c_str(),
                fixed ? "fixed" : "proportional", set.glyphs.size(), options.first, set.height,
                set.baseline, bytes.size());
    return 0;
}
