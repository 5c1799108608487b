/*
 * Maps tool numbers to picture ids.
 */
#include "geometry/tool_pictures.h"

#include "geometry/designer_state.h"
#include "resources.h"

// Relies on the button pictures having consecutive ids in tool order from the ruler on; reordering
// tools or pictures alone would mismatch them.
PackId ToolButtonPicture(int tool) {
    if (tool < kToolRuler || tool > kToolGlossary) return res::TOOLS_RULER;
    return res::TOOLS_RULER + (tool - kToolRuler);
}

bool ToolSetsPointer(int tool) {
    return tool != kToolPrint && tool != kToolGlossary;
}

PackId ToolPointerPicture(int tool) {
    switch (tool) {
    case kToolPencil:
        return res::TOOLS_PENCIL;
    case kToolEraser:
        return res::TOOLS_ERASER;
    case kToolMover:
        return res::TOOLS_MOVER;
    default:
        return res::POINTER_POINTER;
    }
}
