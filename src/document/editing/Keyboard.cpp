// The keys that the control passes on.

#include "document/Document.h"
#include "document/editing/Editing.h"
#include "document/editing/Typing.h"
#include "platform/KeyState.h"

namespace ovk {

void TDrawDocument::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (Editing.Mode == ovkView)
        return;
    if (key == VK_ESCAPE) {
        if (IsMouseButtonDown())
            CancelDrag(*this);
    } else if (IsTyping(*this)) {
        // The keys that type something come again as characters.
        if (key == VK_DELETE || (key >= VK_PRIOR && key <= VK_DOWN))
            TypeIntoText(*this, WM_KEYDOWN, key, MAKELPARAM(repeat, flags));
    } else if (key == VK_DELETE && Permissions.AllowDelete) {
        DeleteSelection();
    }
}

void TDrawDocument::OnChar(UINT character)
{
    if (character == '\r')
        FinishTyping();
    else if (IsTyping(*this))
        TypeIntoText(*this, WM_CHAR, character, 1);
}

} // namespace ovk
