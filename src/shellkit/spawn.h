// Running helper programs by their argument vector, never through a shell, so that no
// text handed to the library (a user name, a title) can become a command.
#pragma once

#include <string>
#include <vector>

namespace shellkit {

// The full path of an executable called name in one of the folders of $PATH, or "".
std::string FindOnPath(const char* name);

struct SpawnOptions {
    std::string stdinPath;      // a file for the helper's input; "" = /dev/null
    bool captureStdout = false; // collect the output into RunProgram's *output
    bool quiet = false;         // output and errors to /dev/null (helpers that stay behind)
};

// Runs argv[0] (a full path) with argv and waits for it. True when it ran and exited with
// status 0.
bool RunProgram(const std::vector<std::string>& argv, const SpawnOptions& options,
                std::string* output = nullptr);

// A new empty file in the temporary folder ($TMPDIR or /tmp), named after prefix; "" on
// failure. The caller removes it.
std::string MakeTempFile(const char* prefix, const char* suffix);

// Writes bytes to a file, replacing it. False on any failure.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

} // namespace shellkit
