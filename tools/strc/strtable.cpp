/*
 * Builds the index and the text block side by side in one pass, then joins them, with `placed`
 * giving a repeated text its first offset.
 */
#include "strtable.h"

#include <map>

#include "textfile.h"

namespace tools {

std::string EncodeStringTable(const TextSources& sources) {
    const auto& entries = sources.Entries(); // a map: already sorted by key
    std::string table;
    PutU32(table, entries.size());
    std::string texts;
    std::map<std::string, unsigned long> placed; // text -> its offset in the block
    // Offsets count from the start of the table: with 3 entries the texts begin at 28, and a first
    // text of 3 letters puts the next at 32.
    const unsigned long textsStart = 4 + 8 * (unsigned long)entries.size();
    for (const auto& [key, entry] : entries) {
        std::string latin1, unused;
        Utf8ToLatin1(entry.text.utf8, latin1, unused);
        auto it = placed.find(latin1);
        unsigned long offset;
        if (it != placed.end()) {
            offset = it->second;
        } else {
            offset = textsStart + texts.size();
            placed[latin1] = offset;
            texts += latin1;
            texts.push_back('\0');
        }
        PutU32(table, key.Packed());
        PutU32(table, offset);
    }
    return table + texts;
}

} // namespace tools
