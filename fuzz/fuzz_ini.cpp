// INI reader: the input is the whole file, looked up with a few fixed section and key
// names (including the unnamed section). A value is one line's text: no line break, no
// comment, never longer than a line.
#include "data/ini.h"
#include "fuzz_common.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzutil::ScratchFolder("ini");
    const std::string path = folder + "config.ini";
    if (!fuzzutil::WriteFile(path, data, size)) return 0;

    static const char* const kSections[] = {nullptr, "", "AUDIO", "video", "Setup", "[", "a"};
    static const char* const kKeys[] = {"KEY", "volume", "Full Screen", "", "a", "AUDIO "};
    for (const char* section : kSections) {
        for (const char* key : kKeys) {
            std::optional<std::string> v = IniLookup(path.c_str(), section, key);
            if (v) {
                FUZZ_CHECK(v->size() < 1023);
                FUZZ_CHECK(v->find('\n') == std::string::npos);
                FUZZ_CHECK(v->find(';') == std::string::npos);
                FUZZ_CHECK(v->find('\0') == std::string::npos);
            }
            std::string s = IniGetString(path.c_str(), section, key, "def");
            FUZZ_CHECK(v && !v->empty() ? s == *v : s == "def");
        }
    }
    FUZZ_CHECK(!IniLookup((folder + "missing.ini").c_str(), "AUDIO", "KEY"));
    return 0;
}
