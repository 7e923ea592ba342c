#pragma once

#include "platform/Window.h"

#include <richedit.h>

namespace ovk {

// Makes the "RICHEDIT" window class available; needed before a dialog that holds one is created.
void LoadRichEditLibrary();

// A multi-line control that is never shown: a child of `parent`, or a pop-up without one.
OwnedWindow CreateHiddenRichEdit(HWND parent, const Rect& bounds, int id = 0);

// A hidden control that only converts text and formats it for EM_FORMATRANGE, which is given its own width. It
// wraps no lines, so its work grows with the text alone: wrapped at a width of no characters, every character would
// be a line of its own.
OwnedWindow CreateConvertingRichEdit(HWND parent, int id = 0);

// Replace and fetch the whole content. The format is SF_TEXT or SF_RTF.
void StreamTextIn(HWND control, const std::string& text, UINT format);
std::string StreamTextOut(HWND control, UINT format);

// Both leave the control's content as it was.
std::string PlainTextToRTF(HWND control, const std::string& text);
std::string RTFToPlainText(HWND control, const std::string& rtf);

} // namespace ovk
