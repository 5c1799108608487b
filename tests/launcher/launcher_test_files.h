// Temporary folders and whole-file helpers for the launcher tests.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tiebind-XXXXXX").string();
        // mkdtemp writes the final name into pattern before it is used here. On failure the path
        // stays empty, which callers can test.
        path = mkdtemp(pattern.data()) ? pattern + "/" : "";
    }
    ~TempFolder() {
        if (!path.empty()) {
            std::error_code ignored;
            // Lets a folder that lost its owner rights be emptied. Errors are dropped, since an
            // exception leaving a destructor ends the program.
            std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
            std::filesystem::remove_all(path, ignored);
        }
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path; // ends with '/'
};

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as "", just like an empty one.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}
