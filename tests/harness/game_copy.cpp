#include "harness/game_copy.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::string ShippedListPath() {
    return MERO_SHIPPED_LIST;
}

TGameCopy::TGameCopy(Mode mode) {
    char pattern[] = "/tmp/mero-game-XXXXXX";
    if (!mkdtemp(pattern)) return;
    path_ = pattern;
    std::ifstream list(ShippedListPath());
    std::string name;
    int placed = 0;
    while (std::getline(list, name)) {
        if (name.empty()) continue;
        const fs::path from = fs::path(MERO_GAME_DIR) / name;
        const fs::path to = fs::path(path_) / name;
        std::error_code ec;
        // A target not built in this build tree (a tool, the launcher) is simply absent.
        if (!fs::exists(from, ec)) continue;
        fs::create_directories(to.parent_path(), ec);
        if (mode == kLink)
            fs::create_symlink(from, to, ec);
        else
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "cannot place %s in %s: %s\n", name.c_str(), path_.c_str(),
                         ec.message().c_str());
            continue;
        }
        // Copies keep the modes (mero stays executable).
        if (mode == kCopy) fs::permissions(to, fs::status(from).permissions(), ec);
        ++placed;
    }
    if (placed == 0)
        std::fprintf(stderr, "no shipped file found: %s lists none that exists in %s\n",
                     ShippedListPath().c_str(), MERO_GAME_DIR);
}

TGameCopy::~TGameCopy() {
    if (path_.empty()) return;
    // A program the test ran may still be writing its last records: try again for a while.
    std::error_code ec;
    for (int attempt = 0; attempt < 40; ++attempt) {
        fs::remove_all(path_, ec);
        if (!fs::exists(path_)) return;
        usleep(50 * 1000);
    }
    std::fprintf(stderr, "cannot remove %s: %s\n", path_.c_str(), ec.message().c_str());
}
