#pragma once

// Typing the text of a new plain-text shape in place. A hidden edit control does the editing and keeps the caret.

#include "document/Document.h"

namespace ovk {

bool IsTyping(const TDrawDocument& doc);

// For the shape just begun: asks the host for its font size and shows the caret.
void BeginTyping(TDrawDocument& doc);
// Hands a WM_KEYDOWN or WM_CHAR to the edit control and shows the outcome. The first character marks the drawing
// modified.
void TypeIntoText(TDrawDocument& doc, UINT message, WPARAM wParam, LPARAM lParam);

// The caret or the selected span; drawing it again removes it.
void DrawTextCaret(const TDrawDocument& doc, HDC dc);

} // namespace ovk
