#include "data/ini.h"

#include "base/strfuncs.h"
#include "platform/files.h"

#include <cstdio>
#include <cstring>

namespace {

const int kMaxLine = 1023;

// Reads one line of at most kMaxLine characters into buf (zero-terminated), discarding the
// rest of a longer line. False at end of file or on a read error.
bool ReadLine(FILE* f, char (&buf)[kMaxLine + 1]) {
    int len = 0;
    int c;
    bool any = false;
    while ((c = getc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (len < kMaxLine) buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    if (ferror(f)) return false;
    return any;
}

} // namespace

std::optional<std::string> IniLookup(const char* file, const char* section, const char* key) {
    if (!file || !key || !platform::IsReadableFile(file)) return std::nullopt;
    FILE* f = fopen(file, "rb");
    if (!f) return std::nullopt;

    bool inSection = !section || !*section;
    char line[kMaxLine + 1];
    std::optional<std::string> result;
    while (ReadLine(f, line)) {
        // A NUL byte ends the text of the line.
        size_t len = strlen(line);
        while (len > 0 && (line[len - 1] == '\r' || line[len - 1] == '\n'))
            line[--len] = '\0';
        if (len == 0) continue;
        // Comment and trailing blanks; the first character always stays.
        char* semi = strchr(line, ';');
        if (semi) {
            len = semi == line ? 1 : static_cast<size_t>(semi - line);
            line[len] = '\0';
        }
        while (len > 1 && (line[len - 1] == ' ' || line[len - 1] == '\t'))
            line[--len] = '\0';

        if (line[0] == '[' && len >= 2 && line[len - 1] == ']') {
            if (inSection) break; // the wanted section has ended
            line[len - 1] = '\0';
            inSection = StrICmp(line + 1, section) == 0;
            continue;
        }
        if (!inSection) continue;
        char* eq = strchr(line, '=');
        if (!eq) continue;
        *eq = '\0';
        if (StrICmp(line, key) == 0) {
            result = std::string(eq + 1);
            break;
        }
    }
    fclose(f);
    return result;
}

std::string IniGetString(const char* file, const char* section, const char* key, const char* def) {
    std::optional<std::string> v = IniLookup(file, section, key);
    if (v && !v->empty()) return *v;
    return def ? def : "";
}
