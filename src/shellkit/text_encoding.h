// The program's texts are 8-bit Latin-1; printers, clipboards and desktop files expect
// UTF-8.
#pragma once

#include <string>

namespace shellkit {

std::string Latin1ToUtf8(const std::string& text);
bool IsValidUtf8(const std::string& text);
// Text files that may already be UTF-8 (saved pages): kept when valid, else converted.
std::string AsUtf8(const std::string& text);

} // namespace shellkit
