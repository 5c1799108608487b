// The data folder in which users and results are stored, folder creation and the current
// folder.
#pragma once

#include <string>

// Chooses the data folder once at start-up. When a file can be created in the current
// folder, the data folder stays "" (the current folder). Otherwise it becomes
// $XDG_DATA_HOME (default ~/.local/share) + "/velmoran/" + appName + "/", created with its
// parents; if that cannot be created the folder is still named (later writes then fail).
// When the environment variable kSharedProgramFolderVariable is "1" (the installed launcher
// sets it: the program folder is shared by every user of the machine) the user's folder is
// chosen even if the current folder can be written, as it can by the superuser.
void SetUpDataFolder(const char* appName);
constexpr const char* kSharedProgramFolderVariable = "MERIDANE_SHARED_FOLDER";

// The data folder: "" (the current folder) or a path ending in '/'. Every path of the user
// files starts with it.
const std::string& GetDataFolder();

// Creates the folder when no folder of that name exists; its parent must exist. Failures
// are ignored.
void EnsureFolder(const char* path);

// The current folder with a trailing '/', or "" when it cannot be read.
std::string GetCurrentFolder();
