/*
 * Builds the text and the file name of a desktop launcher as plain strings, without touching the
 * disk. MakeDesktopEntry first quotes program and name as Exec arguments and then escapes the
 * whole line as a string value; the two steps undo in the opposite order when a desktop reads the
 * entry.
 */
#include "shellkit/desktop_entry.h"

#include <cstdint>
#include <cstdio>

namespace shellkit {

std::string EscapeDesktopString(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string QuoteExecArgument(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // A $ leaves here as \$ and becomes \\$ once EscapeDesktopString has doubled the
        // backslash; 50% becomes 50%%.
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

static bool HasControl(const std::string& s) {
    // The bytes are read as unsigned: with a signed char, UTF-8 bytes from 0x80 up would be
    // negative and count as control characters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

std::string MakeDesktopEntry(const std::string& title, const std::string& comment,
                             const std::string& program, const std::string& folder,
                             const std::string& icon, const std::string& name) {
    // The program part of Exec may not hold '='; a line break cannot be one argument.
    if (program.empty() || program.find('=') != std::string::npos || HasControl(program) ||
        HasControl(name) || HasControl(folder))
        return std::string();
    std::string exec = QuoteExecArgument(program) + " " + QuoteExecArgument(name);
    std::string e = "[Desktop Entry]\n";
    e += "Type=Application\n";
    e += "Version=1.0\n";
    // Line breaks in the title or comment are escaped, so neither can begin a new line of the
    // entry.
    e += "Name=" + EscapeDesktopString(title.empty() ? name : title) + "\n";
    if (!comment.empty()) e += "Comment=" + EscapeDesktopString(comment) + "\n";
    e += "Exec=" + EscapeDesktopString(exec) + "\n";
    e += "Path=" + EscapeDesktopString(folder) + "\n";
    if (!icon.empty()) e += "Icon=" + EscapeDesktopString(icon) + "\n";
    e += "Terminal=false\n";
    e += "Categories=Education;\n";
    return e;
}

std::string DesktopFileName(const std::string& name) {
    std::string slug;
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        slug += plain ? static_cast<char>(c) : '_';
        // Tested after the append, so the slug has at most 40 characters. The hash below still
        // covers the whole name, including what was cut or replaced by '_'.
        if (slug.size() >= 40) break;
    }
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : name) {
        // The multiplication wraps modulo 2^32. A change to this calculation would give a user a
        // second launcher beside the old one instead of replacing it.
        h ^= c;
        h *= 16777619u;
    }
    // Eight hex digits and the closing zero.
    char hash[9];
    snprintf(hash, sizeof hash, "%08x", h);
    return "meridane-" + slug + "-" + hash + ".desktop";
}

} // namespace shellkit
