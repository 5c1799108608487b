#include "geometry/answer_input.h"

#include <cstring>

#include "core/commands.h"
#include "core/event.h"

void TAnswerInput::HandleEvent(TEvent& ev) {
    if (ev.keyKind != 0) {
        if (ev.keyChar == '.') ev.keyChar = ',';
        if (ev.keySym == '.') ev.keySym = ',';
        // A number has one comma: a second one is refused as the key is typed, unless it
        // overwrites the comma that is there.
        if (ev.keyChar == ',' && buffer && Focused() && std::strchr(buffer, ',')) {
            const bool overwritesComma =
                (options & ioOverwrite) && cursor < Length() && buffer[cursor] == ',';
            if (!overwritesComma) ClearKey(ev);
        }
    }
    TInputLine::HandleEvent(ev);
    if ((ev.mouseFlags & kMouseLeftPressed) && (state & vsPointerOver) && CanFocus())
        PostCommand(cmOpenKeypad);
}
