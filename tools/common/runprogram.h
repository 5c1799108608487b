// Runs a helper program by its argument vector (no shell), waits for it.
#pragma once
#include <string>
#include <vector>

namespace tools {

// Returns true when the program ran and exited with status 0. On failure prints the command
// line and the reason on stderr.
bool RunProgram(const std::vector<std::string>& argv);

} // namespace tools
