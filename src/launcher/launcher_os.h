// Everything the launcher entry utility asks of the operating system, kept in
// one place so that another platform needs only another launcher_os_*.cpp.
#pragma once

#include <string>

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
constexpr const char* kNativeNewline = "\r\n";
#else
constexpr char kPathSeparator = '/';
constexpr const char* kNativeNewline = "\n";
#endif

// The folder of this program's own executable, ending with kPathSeparator;
// "" when it cannot be found.
std::string OwnFolder();

// The folder that holds the launcher's VELMORAN folder, ending with
// kPathSeparator. On Windows the root of the system drive; elsewhere "/",
// or the folder named by the environment variable MERIDANE_LAUNCHER_ROOT.
std::string LauncherRoot();

bool FileExists(const std::string& path); // a regular file
bool FolderExists(const std::string& path);

// The whole content of a regular file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text);

// Replaces the file's content with text, or creates it, all or nothing: the
// text goes to a temporary file in the same folder that is then renamed over
// the file. A read-only file (no write permission for anybody, or none for
// us) is left alone and gives false, as is any other failure.
bool ReplaceFile(const std::string& path, const std::string& text);
