/*
 * Turns lines of text sources into a table keyed by section and index, and checks every text on
 * the way in. AddFile reads a file and hands it to AddText, which splits each line into key, tag
 * and text, undoes the escapes and validates the result. Written texts and spoken variants are
 * gathered in separate maps, so they may come in any order and from different files; Finish then
 * joins them and must run after the last add. The key, escape and UTF-8 helpers report failure by
 * returning false or 0, and AddText puts file and line in front of their reason.
 */
#include "strsource.h"

#include <cstdio>

#include "textfile.h"

namespace tools {

std::string KeyName(const TextKey& key) {
    return "(" + std::to_string(key.section) + "," + std::to_string(key.index) + ")";
}

// Compares plain ASCII ranges, so the locale has no influence. The lower-case tag "voice" can
// never pass as a name.
bool IsConstantName(const std::string& word) {
    if (word.empty() || word[0] < 'A' || word[0] > 'Z') return false;
    for (char c : word) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Constants come out in key order because the map is sorted; a text named TITLE at key 3,7 gives
// "constexpr TextId TITLE{3, 7};".
std::string TextHeader(const TextSources& texts) {
    std::string out =
        "// Names of the texts of the string table, made by strc from content/strings.\n"
        "#pragma once\n#include \"data/content_id.h\"\n\nnamespace txt {\n";
    for (const auto& [key, entry] : texts.Entries()) {
        if (entry.name.empty()) continue;
        out += "constexpr TextId " + entry.name + "{" + std::to_string(key.section) + ", " +
               std::to_string(key.index) + "};\n";
    }
    out += "} // namespace txt\n";
    return out;
}

// The key is assigned only when both halves parse, so a failure leaves it as it was. ParseNumber
// takes digits alone, which also refuses "3, 7" for its blank and "3,7,1" for its second comma.
bool ParseKey(const std::string& word, TextKey& key) {
    size_t comma = word.find(',');
    if (comma == std::string::npos) return false;
    long s = 0, i = 0;
    if (!ParseNumber(word.substr(0, comma), 0, 65535, s)) return false;
    if (!ParseNumber(word.substr(comma + 1), 0, 65535, i)) return false;
    key.section = unsigned(s);
    key.index = unsigned(i);
    return true;
}

namespace {

// Decodes one UTF-8 sequence at text[pos]; returns its length, 0 when invalid.
size_t DecodeUtf8(const std::string& text, size_t pos, unsigned long& cp) {
    unsigned char c = (unsigned char)text[pos];
    size_t len = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        cp = c & 0x1F;
        len = 2;
    } else if ((c & 0xF0) == 0xE0) {
        cp = c & 0x0F;
        len = 3;
    } else if ((c & 0xF8) == 0xF0) {
        cp = c & 0x07;
        len = 4;
    } else {
        return 0;
    }
    // Checked before the loop below, which would otherwise read past a sequence cut off at the end
    // of the text.
    if (pos + len > text.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        unsigned char cc = (unsigned char)text[pos + k];
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. It refuses overlong forms: C0
    // 80 decodes to 0 with length 2, below 0x80. Surrogates and values above 0x10FFFF are refused
    // too.
    static const unsigned long kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Works in a single pass, so the output of one escape is never read as the start of another: two
// backslashes and an n give one backslash and an n, not a newline.
bool Unescape(const std::string& raw, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out.push_back(raw[i]);
            continue;
        }
        if (i + 1 >= raw.size()) {
            error = "a lone '\\' at the end of the text (write \\\\ for a backslash)";
            return false;
        }
        char e = raw[++i];
        if (e == 'n')
            out.push_back('\n');
        else if (e == '\\')
            out.push_back('\\');
        else if (e == 's')
            out.push_back(' ');
        else {
            error = std::string("unknown escape \\") + e + " (known: \\n \\\\ \\s)";
            return false;
        }
    }
    return true;
}

} // namespace

bool ValidUtf8(const std::string& utf8, std::string& error) {
    // Counts characters rather than bytes, so the position in a message matches what an editor
    // shows after accented letters.
    int column = 1;
    for (size_t pos = 0; pos < utf8.size(); ++column) {
        unsigned long cp = 0;
        size_t len = DecodeUtf8(utf8, pos, cp);
        if (len == 0) {
            error = "invalid UTF-8 at character " + std::to_string(column);
            return false;
        }
        pos += len;
    }
    return true;
}

bool Utf8ToLatin1(const std::string& utf8, std::string& latin1, std::string& error) {
    latin1.clear();
    size_t pos = 0;
    int column = 1;
    while (pos < utf8.size()) {
        unsigned long cp = 0;
        size_t len = DecodeUtf8(utf8, pos, cp);
        if (len == 0) {
            error = "invalid UTF-8 at character " + std::to_string(column);
            return false;
        }
        // Newline is the one control character let through; tab, DEL and U+0080 to U+009F are
        // refused.
        bool ok = cp == '\n' || (cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xFF);
        if (!ok) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04lX", cp);
            error = std::string("character ") + code + " \"" + utf8.substr(pos, len) +
                    "\" at character " + std::to_string(column) +
                    " is not in Latin-1 (the string table holds Latin-1 only)";
            return false;
        }
        // Latin-1 bytes equal the first 256 code points, so the cast is the whole conversion: C3
        // A9 decodes to (3 << 6) | 0x29 = 0xE9, stored as that byte.
        latin1.push_back(char((unsigned char)cp));
        pos += len;
        ++column;
    }
    return true;
}

// Going byte by byte is sound in UTF-8, because the bytes of a multi-byte character are all 0x80
// or above and cannot match these ASCII marks.
std::string SpeakableText(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '~') continue;
        out.push_back(c == '_' || c == '\n' ? ' ' : c);
    }
    return out;
}

// The pointer leads into the map, whose nodes stay in place when more entries are added.
const TextEntry* TextSources::Find(const TextKey& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

bool TextSources::AddFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot read the file";
        return false;
    }
    return AddText(path, text, error);
}

// Stops at the first bad line; entries from the lines before it stay in the maps. Duplicate checks
// cover everything added so far, not just this text.
bool TextSources::AddText(const std::string& path, const std::string& text, std::string& error) {
    std::vector<std::string> lines = SplitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        std::string where = path + ":" + std::to_string(n + 1);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;

        // "S,I: text", "S,I NAME: text" or "S,I voice: text"
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            error = where + ": expected \"S,I: text\", \"S,I NAME: text\" or \"S,I voice: text\"";
            return false;
        }
        // Splits at the first colon, so the text itself may contain more of them.
        std::string head = line.substr(0, colon);
        bool isVoice = false;
        std::string name;
        // "3,7 TITLE: Hello" leaves "3,7" in head and "TITLE" in tag. Only the first blank
        // separates them; a second one would become part of the tag and make it invalid.
        size_t blank = head.find(' ');
        std::string tag = blank == std::string::npos ? "" : head.substr(blank + 1);
        if (blank != std::string::npos) head.erase(blank);
        TextKey key;
        if (!ParseKey(head, key)) {
            error = where + ": \"" + line.substr(0, colon) +
                    "\" is not a key \"S,I\" (section and index 0-65535, no blanks)";
            return false;
        }
        if (!tag.empty()) {
            if (tag == "voice") {
                isVoice = true;
            } else if (IsConstantName(tag)) {
                name = tag;
            } else {
                error = where + ": \"" + tag +
                        "\" is neither \"voice\" nor a name (A-Z, then A-Z, 0-9 or _)";
                return false;
            }
        }
        // Stays empty for a line that ends at the colon, which is a valid empty text. Just one
        // blank is removed after the colon; further ones belong to the text.
        std::string raw;
        if (colon + 1 < line.size()) {
            if (line[colon + 1] != ' ') {
                error = where + ": the colon after the key must be followed by one blank";
                return false;
            }
            raw = line.substr(colon + 2);
        }
        // The Latin-1 result serves as a check only and is dropped; the entry keeps the UTF-8
        // form.
        std::string utf8, why, latin1;
        // The written text must fit the Latin-1 table; a spoken variant only goes to the
        // synthesiser and needs to be valid UTF-8.
        bool ok = Unescape(raw, utf8, why) &&
                  (isVoice ? ValidUtf8(utf8, why) : Utf8ToLatin1(utf8, latin1, why));
        if (!ok) {
            error = where + ": " + KeyName(key) + ": " + why;
            return false;
        }
        if (isVoice) {
            auto seen = voices_.find(key);
            if (seen != voices_.end()) {
                error = where + ": second spoken variant of " + KeyName(key) +
                        " (the first is at " + seen->second.where + ")";
                return false;
            }
            voices_[key] = SourceText{utf8, where};
        } else {
            auto seen = entries_.find(key);
            if (seen != entries_.end()) {
                error = where + ": duplicate key " + KeyName(key) + " (first written at " +
                        seen->second.text.where + ")";
                return false;
            }
            // Names share one C++ namespace in the generated header, so each must be unique across
            // all keys.
            if (!name.empty()) {
                auto named = names_.find(name);
                if (named != names_.end()) {
                    error = where + ": the name " + name + " is given twice (first at " +
                            named->second + ")";
                    return false;
                }
                names_[name] = where;
            }
            TextEntry entry;
            entry.text = SourceText{utf8, where};
            entry.name = name;
            entries_[key] = entry;
        }
    }
    return true;
}

// Until this has run, hasVoice is false in every newly added entry. On failure it stops at the
// first orphan in key order, with the variants before it already joined.
bool TextSources::Finish(std::string& error) {
    for (const auto& [key, voice] : voices_) {
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            error =
                voice.where + ": spoken variant of " + KeyName(key) + ", which has no written text";
            return false;
        }
        it->second.hasVoice = true;
        it->second.voice = voice;
    }
    voices_.clear();
    return true;
}

// Appends to keys in file order and keeps repeats; each key carries its position for later
// messages. A comment may follow a key on its line.
bool ReadKeyList(const std::string& path, std::vector<std::pair<TextKey, std::string>>& keys,
                 std::string& error) {
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot read the file";
        return false;
    }
    std::vector<std::string> lines = SplitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string line = lines[n];
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        std::string where = path + ":" + std::to_string(n + 1);
        TextKey key;
        if (words.size() != 1 || !ParseKey(words[0], key)) {
            error = where + ": expected one key \"S,I\" a line";
            return false;
        }
        keys.emplace_back(key, where);
    }
    return true;
}

} // namespace tools
