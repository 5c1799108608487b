// The pictures of the designer's tools: the seven buttons, and the pointer each tool gives the
// mouse (the pencil, the eraser and the mover carry their picture with the working point at
// its top-left pixel; the ruler and the height tool keep the default arrow).
#pragma once

#include "data/content_id.h"

// Button picture of tool 1..7; the ruler's for any other number.
PackId ToolButtonPicture(int tool);
// Whether the tool changes the pointer at all (print and glossary leave it as it is).
bool ToolSetsPointer(int tool);
// The pointer picture while the tool is in hand.
PackId ToolPointerPicture(int tool);
