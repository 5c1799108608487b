/*
 * Stores texts as zero-terminated bytes in list elements and moves lists of them to and from text
 * files. The size kept with each text counts its terminating zero. Comparing and searching go
 * through StrICmp, so only A to Z match across case.
 */
#include "base/dstring.h"

#include "base/strfuncs.h"
#include "platform/files.h"

#include <cstdio>
#include <cstring>

dstring::dstring(const char* text) {
    SetText(text);
}

void dstring::SetText(const char* text) {
    if (!text) {
        FreeData();
        return;
    }
    // text may point into our own buffer: copy before freeing it.
    size_t n = strlen(text) + 1;
    unsigned char* copy = static_cast<unsigned char*>(malloc(n));
    if (copy) memcpy(copy, text, n);
    FreeData();
    // When memory ran out the old text is gone all the same and the element is left without data.
    if (copy) {
        data = copy;
        dataSize = static_cast<int>(n);
    }
}

int TStringList::Compare(TElement* a, TElement* b) {
    // A missing text therefore ties with every other one.
    if (!a || !b || !a->data || !b->data) return 0;
    return StrICmp(reinterpret_cast<const char*>(a->data), reinterpret_cast<const char*>(b->data));
}

// The pointer leads into the element's own buffer, so it is good only until that text is replaced
// or the element deleted.
const char* TStringList::GetString(int index) const {
    TElement* e = At(index);
    if (!e || !e->data) return "";
    return reinterpret_cast<const char*>(e->data);
}

int TStringList::IndexOfText(const char* text) const {
    if (!text) return -1;
    int i = 0;
    for (TElement* e = first; e; e = e->next, ++i)
        if (e->data && StrICmp(reinterpret_cast<const char*>(e->data), text) == 0) return i;
    return -1;
}

bool TStringList::LoadFromFile(const char* fileName) {
    if (!platform::IsReadableFile(fileName)) return false;
    FILE* f = fopen(fileName, "rb");
    if (!f) return false;
    char buf[1024];
    bool continuing = false; // the previous piece was cut before its line's end
    // fgets hands over at most 1023 characters, so a line of 1500 arrives as pieces of 1023 and
    // 477.
    while (fgets(buf, sizeof buf, f)) {
        size_t len = strlen(buf);
        bool complete = len > 0 && buf[len - 1] == '\n';
        while (len > 0 && (buf[len - 1] == '\n' || buf[len - 1] == '\r'))
            buf[--len] = '\0';
        // A line of exactly 1023 characters leaves only its line end for the next read:
        // that is not an extra empty line.
        if (!(continuing && len == 0)) Append(new dstring(buf));
        // A last line without a line end also counts as cut, which does no harm because no read
        // follows it.
        continuing = !complete;
    }
    fclose(f);
    return true;
}

bool TStringList::SaveToFile(const char* fileName) const {
    FILE* f = fileName ? fopen(fileName, "wb") : nullptr;
    if (!f) {
        fprintf(stderr, "Impossibile creare il file %s\n", fileName ? fileName : "");
        return false;
    }
    bool ok = true;
    for (TElement* e = first; e; e = e->next) {
        const char* t = e->data ? reinterpret_cast<const char*>(e->data) : "";
        size_t len = strlen(t);
        // An element without text still becomes an empty line.
        if (len && fwrite(t, 1, len, f) != len) ok = false;
        if (!(len >= 2 && t[len - 2] == '\r') && fputc('\r', f) == EOF) ok = false;
        if (!(len >= 1 && t[len - 1] == '\n') && fputc('\n', f) == EOF) ok = false;
    }
    // Buffered bytes may reach the disk only now, so a full disk can show up first in this result.
    if (fclose(f) != 0) ok = false;
    if (!ok) fprintf(stderr, "Impossibile creare il file %s\n", fileName);
    return ok;
}
