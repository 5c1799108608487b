/*
 * Chooses the data folder, keeps it in a static string and wraps folder creation and the
 * current-folder query. SetUpDataFolder has to run before user file paths are built, because until
 * then the string is empty and means the current folder.
 */
#include "data/folders.h"

#include "platform/files.h"

static std::string dataFolder;

static std::string DataHome() {
    // XDG: a relative $XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = platform::GetEnv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    std::string home = platform::HomeFolder();
    // Without a home folder the data still gets an absolute path.
    if (home.empty()) home = "/tmp";
    return platform::JoinPath(home, ".local/share");
}

void SetUpDataFolder(const char* appName) {
    dataFolder.clear();
    const char* shared = platform::GetEnv(kSharedProgramFolderVariable);
    bool sharedFolder = shared && std::string(shared) == "1";
    // The shared setting is tested first, so no trial file is created in a shared program folder.
    if (!sharedFolder && platform::CanCreateFileIn(nullptr, "testwrit.tmp")) return;
    std::string path = platform::JoinPath(DataHome(), "velmoran");
    path = platform::JoinPath(path, (appName && *appName) ? appName : "MERIDANE");
    platform::MakeFolderWithParents(path.c_str());
    dataFolder = path + "/";
}

const std::string& GetDataFolder() {
    return dataFolder;
}

void EnsureFolder(const char* path) {
    if (!path || !*path || platform::IsFolder(path)) return;
    platform::MakeFolder(path);
}

std::string GetCurrentFolder() {
    std::string cwd = platform::CurrentFolder();
    // The root folder already ends in a slash and stays "/".
    if (!cwd.empty() && cwd.back() != '/') cwd += '/';
    return cwd;
}
