// Writes a rendered picture as a full-colour PNG with its alpha channel, for the pictures the
// desktop shows outside the program (menu icons), which need neither palette nor colour key.
#pragma once
#include <string>

#include "render.h"

namespace tools {

// False with a message when the file cannot be written.
bool WritePng(const RgbaImage& image, const std::string& path, std::string& error);

} // namespace tools
