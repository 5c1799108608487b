/*
 * Turns the bytes of a page file into Latin-1 lines. The encoding is chosen from a byte-order mark
 * or, failing that, by testing whether the bytes form valid UTF-8; other text is taken as it
 * stands. The decoded text is then split at line ends and at a maximum length. The truncated flag
 * travels from the file read down to the UTF-8 test.
 */
#include "help/page_text.h"

#include "base/dstring.h"
#include "platform/files.h"

// Pure ASCII gives false, since it reads the same in Latin-1 and needs no conversion. A Latin-1
// byte E9 followed by a letter also gives false: it announces two continuation bytes that do not
// come.
bool LooksLikeUtf8(const std::string& bytes, bool truncated) {
    bool wide = false;
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        unsigned min;
        unsigned cp;
        if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut by the end of what was read (a long file shown in part) is dropped.
        if (i + size_t(more) >= n) {
            if (!truncated) return false;
            break;
        }
        for (int k = 1; k <= more; ++k) {
            const unsigned char d = static_cast<unsigned char>(bytes[i + size_t(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the Unicode range are refused. C0 80, for
        // example, decodes to 0, below the minimum of 0x80 for two bytes.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        wide = true;
        i += size_t(more) + 1;
    }
    return wide;
}

namespace {

// UTF-8 to Latin-1, the bytes being known valid.
std::string Utf8ToLatin1(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        const int more = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
        if (i + size_t(more) >= bytes.size()) break; // cut at the end of what was read
        unsigned cp = c & (more == 1 ? 0x1F : more == 2 ? 0x0F : 0x07);
        for (int k = 1; k <= more; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + size_t(k)]) & 0x3F);
        // C3 A9 becomes E9, while E2 82 AC becomes 20AC and is written as a single '?'.
        out += cp <= 0xFF ? char(cp) : '?';
        i += size_t(more) + 1;
    }
    return out;
}

// UTF-16 with its byte-order mark to Latin-1 ('?' beyond it); a last odd byte is dropped.
std::string Utf16ToLatin1(const std::string& bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    // Starting at 2 skips the byte-order mark.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned a = static_cast<unsigned char>(bytes[i]);
        const unsigned b = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = bigEndian ? (a << 8 | b) : (b << 8 | a);
        if (unit >= 0xDC00 && unit <= 0xDFFF) continue; // second half of a pair: one '?' is enough
        out += unit <= 0xFF ? char(unit) : '?';
    }
    return out;
}

std::string ToLatin1(const std::string& raw, bool truncated) {
    if (raw.size() >= 2 && raw[0] == '\xFF' && raw[1] == '\xFE') return Utf16ToLatin1(raw, false);
    if (raw.size() >= 2 && raw[0] == '\xFE' && raw[1] == '\xFF') return Utf16ToLatin1(raw, true);
    // The UTF-8 mark is removed first, but the rest must still pass the test to be converted.
    const std::string text = raw.compare(0, 3, "\xEF\xBB\xBF") == 0 ? raw.substr(3) : raw;
    return LooksLikeUtf8(text, truncated) ? Utf8ToLatin1(text) : text;
}

} // namespace

// CR, LF and CR LF each end one line. "a\n\nb" gives "a", an empty line and "b"; a final line end
// adds no further line.
void SplitPageLines(const std::string& raw, TStringList& lines, bool truncated) {
    const std::string text = ToLatin1(raw, truncated);
    std::string line;
    bool pending = false; // a line has begun (so the end of the text closes it)
    for (size_t i = 0; i < text.size(); ++i) {
        // The unsigned value matters: as signed chars, Latin-1 letters could be negative and would
        // be blanked as control characters below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.Append(new dstring(line.c_str()));
            line.clear();
            pending = false;
            continue;
        }
        // Tabs, other control characters and zero bytes read as blanks.
        line += (c < 32 || c == 127) ? ' ' : char(c);
        pending = true;
        if (line.size() >= kMaxPageLine) {
            lines.Append(new dstring(line.c_str()));
            line.clear();
            pending = false;
        }
    }
    if (pending) lines.Append(new dstring(line.c_str()));
}

bool LoadPageLines(const char* fileName, TStringList& lines) {
    std::string bytes;
    bool truncated = false;
    if (!platform::ReadFileStart(fileName, kMaxPageBytes, bytes, &truncated)) return false;
    // Passing truncated on keeps a character cut at the size limit from making the whole text fail
    // the UTF-8 test.
    SplitPageLines(bytes, lines, truncated);
    return true;
}
