// voicecheck: the designer's voice table against the sound bank and the texts.
//
//   voicecheck --manifest wave.manifest [--stamp FILE] SOURCE.txt...
//
// The designer finds the voice of a text of section 10 in its voice table (compiled in here
// from the program's own source) and plays that element of the sound bank, so the three must
// agree, or a child hears one sentence while reading another. Checked:
// - every text of the table is written, and every written text the character says (section 10,
//   200-299 and 1000-8999) has an entry: a lesson step is a text in a row, so an extra or a
//   missing text would also change the number of steps;
// - the three bookmarks DESIGNER_VOICES, DESIGNER_LONG_VOICES and DEMO_VOICES hold exactly the
//   sounds the table names, each one made by "speak" from a single text;
// - texts that share a sound have the same words, and the sound says one of them;
// - a pair of sounds says its texts in two halves: the first sound the text's spoken variant,
//   the second a text of its own; joined with a blank they are the written text.
// Prints each mismatch as "<manifest>:<line>: ..." or "(10,N): ..." and exits 1.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/designer/voice_table.h"
#include "manifest.h"
#include "strsource.h"
#include "textfile.h"

namespace {

const char* const kGroupNames[3] = {"DESIGNER_VOICES", "DESIGNER_LONG_VOICES", "DEMO_VOICES"};

struct Checker {
    std::string manifestPath;
    tools::TextSources texts;
    std::map<std::pair<unsigned, unsigned>, const tools::ManifestEntry*> sounds; // (bm, off)
    unsigned bookmarks[3] = {0, 0, 0};
    int faults = 0;

    void Fault(const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        ++faults;
    }
    static std::string Key(unsigned index) { return "(10," + std::to_string(index) + ")"; }
    std::string Where(const tools::ManifestEntry* e) const {
        return manifestPath + ":" + std::to_string(e->line) + ": ";
    }

    const tools::TextEntry* Text(unsigned index) const {
        return texts.Find(tools::TextKey{10, index});
    }
    std::string Written(unsigned index) const {
        const tools::TextEntry* t = Text(index);
        return t ? tools::SpeakableText(t->text.utf8) : std::string();
    }
    std::string Spoken(unsigned index) const {
        const tools::TextEntry* t = Text(index);
        if (!t) return std::string();
        return tools::SpeakableText(t->hasVoice ? t->voice.utf8 : t->text.utf8);
    }

    // The text a sound says, or 0 with a fault when it is missing or not a single "speak".
    unsigned SpokenKey(int group, unsigned offset) {
        auto it = sounds.find({bookmarks[group], offset});
        if (it == sounds.end()) {
            Fault(manifestPath + ": no sound " + std::to_string(bookmarks[group]) + ":" +
                  std::to_string(offset) + ", which the voice table names");
            return 0;
        }
        const tools::ManifestEntry* e = it->second;
        tools::TextKey key;
        if (e->how.size() != 2 || e->how[0] != "speak" || !tools::ParseKey(e->how[1], key) ||
            key.section != 10) {
            Fault(Where(e) + "a designer voice must be \"speak 10,N\" of one text");
            return 0;
        }
        return key.index;
    }
};

} // namespace

int main(int argc, char** argv) {
    Checker c;
    std::string stamp, error;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--manifest" && i + 1 < argc)
            c.manifestPath = argv[++i];
        else if (a == "--stamp" && i + 1 < argc)
            stamp = argv[++i];
        else
            sources.push_back(a);
    }
    if (c.manifestPath.empty() || sources.empty()) {
        std::fprintf(stderr, "usage: voicecheck --manifest wave.manifest [--stamp FILE] "
                             "SOURCE.txt...\n");
        return 2;
    }
    std::vector<tools::ManifestEntry> entries;
    std::vector<tools::ManifestBookmark> marks;
    if (!tools::ReadManifest(c.manifestPath, entries, error, &marks)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (const std::string& s : sources)
        if (!c.texts.AddFile(s, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    if (!c.texts.Finish(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (int g = 0; g < 3; ++g) {
        for (const tools::ManifestBookmark& m : marks)
            if (m.name == kGroupNames[g]) c.bookmarks[g] = m.number;
        if (!c.bookmarks[g]) c.Fault(c.manifestPath + ": no bookmark " + kGroupNames[g]);
    }
    if (c.faults) return 1;
    for (const tools::ManifestEntry& e : entries)
        for (unsigned b : c.bookmarks)
            if (e.bookmark == b) c.sounds[{e.bookmark, e.offset}] = &e;

    // Texts by the sound (group, value) that says them.
    std::map<std::pair<int, unsigned>, std::vector<unsigned>> bySound;
    std::set<unsigned> voiced;
    std::set<std::pair<unsigned, unsigned>> used;
    for (const TVoiceEntry* v = kDesignerVoices; v->text != 0; ++v) {
        if (!voiced.insert(v->text).second) c.Fault(c.Key(v->text) + ": two entries in the table");
        const int g = DesignerVoiceGroup(v->text);
        bySound[{g, v->sound}].push_back(v->text);
        used.insert({c.bookmarks[g], v->sound & 255u});
        if (v->sound > 255) used.insert({c.bookmarks[g], v->sound >> 8});
        if (c.Written(v->text).empty())
            c.Fault(c.Key(v->text) + ": has a voice in the table but no written text");
    }
    if (DesignerVoiceCount() != 179)
        c.Fault("the voice table has " + std::to_string(DesignerVoiceCount()) +
                " entries instead of 179");

    // Every text the character says has its voice.
    for (const auto& [key, entry] : c.texts.Entries()) {
        if (key.section != 10) continue;
        const bool said =
            (key.index >= 200 && key.index < 300) || (key.index >= 1000 && key.index < 9000);
        if (said && !voiced.count(key.index) && !tools::SpeakableText(entry.text.utf8).empty())
            c.Fault(entry.text.where + ": " + c.Key(key.index) +
                    " is said by the designer but the voice table has no entry for it (an "
                    "extra lesson step?)");
    }
    // Every sound of the three bookmarks is one the table names.
    for (const auto& [at, e] : c.sounds)
        if (!used.count(at))
            c.Fault(c.Where(e) + "sound " + std::to_string(at.first) + ":" +
                    std::to_string(at.second) + " is named by no entry of the voice table");

    for (const auto& [sound, textList] : bySound) {
        const int g = sound.first;
        const unsigned value = sound.second;
        const std::string words = c.Written(textList.front());
        for (unsigned t : textList)
            if (c.Written(t) != words)
                c.Fault(c.Key(t) + ": shares its voice with " + c.Key(textList.front()) +
                        " but has other words");
        const unsigned first = c.SpokenKey(g, value & 255u);
        if (!first) continue;
        bool among = false;
        for (unsigned t : textList)
            among = among || t == first;
        if (value <= 255) {
            if (!among)
                c.Fault(c.Where(c.sounds[{c.bookmarks[g], value}]) + "says " + c.Key(first) +
                        ", not " + c.Key(textList.front()));
            continue;
        }
        const unsigned second = c.SpokenKey(g, value >> 8);
        if (!second) continue;
        const std::string joined = c.Spoken(first) + " " + c.Written(second);
        if (!among || joined != words)
            c.Fault(c.Key(textList.front()) + ": its two voices say \"" + joined +
                    "\", the text is \"" + words + "\"");
    }
    if (c.faults) {
        std::fprintf(stderr, "voicecheck: %d mismatches\n", c.faults);
        return 1;
    }
    if (!stamp.empty() && !tools::WriteFileAtomic(stamp, std::string("ok\n"))) {
        std::fprintf(stderr, "%s: cannot write\n", stamp.c_str());
        return 1;
    }
    return 0;
}
