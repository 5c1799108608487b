/*
 * Edits strings in place and compares them without regard to ASCII case. The edits never lengthen
 * a string, so the caller's buffer is large enough. Tabs and line ends do not count as blanks.
 */
#include "base/strfuncs.h"

#include <cstring>

static inline unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

void RemoveChar(char* s, char c) {
    if (!s) return;
    // The write position never passes the read position, so no unread character is overwritten.
    char* out = s;
    for (char* in = s; *in; ++in)
        if (*in != c) *out++ = *in;
    *out = '\0';
}

void ToLower(char* s) {
    if (!s) return;
    for (; *s; ++s)
        *s = static_cast<char>(Fold(static_cast<unsigned char>(*s)));
}

void CollapseSpaces(char* s) {
    if (!s) return;
    char* out = s;
    for (char* in = s; *in; ++in)
        if (!(*in == ' ' && out > s && out[-1] == ' ')) *out++ = *in;
    *out = '\0';
}

void Trim(char* s) {
    if (!s) return;
    char* start = s;
    while (*start == ' ')
        ++start;
    size_t len = strlen(start);
    while (len > 0 && start[len - 1] == ' ')
        --len;
    // The two ranges may overlap, hence memmove; a string of blanks ends with len 0 and becomes
    // empty.
    memmove(s, start, len);
    s[len] = '\0';
}

int StrNICmp(const char* a, const char* b, int n) {
    if (!a) a = "";
    if (!b) b = "";
    for (int i = 0; i < n; ++i) {
        unsigned char ca = Fold(static_cast<unsigned char>(a[i]));
        unsigned char cb = Fold(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
    return 0;
}

int StrICmp(const char* a, const char* b) {
    if (!a) a = "";
    if (!b) b = "";
    for (;; ++a, ++b) {
        unsigned char ca = Fold(static_cast<unsigned char>(*a));
        unsigned char cb = Fold(static_cast<unsigned char>(*b));
        // The bytes are unsigned here, so those above 127 sort after ASCII. The end sorts first:
        // "ab" against "abc" gives -1.
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}
