#pragma once

// The canvas window's mouse messages, sorted by edit mode. They come with the message's MK_ flags and its point in
// window pixels.

#include "document/Document.h"

namespace ovk {

void OnLButtonDown(TDrawDocument& doc, UINT keyFlags, Point pixel);
void OnMouseMove(TDrawDocument& doc, UINT keyFlags, Point pixel);
void OnLButtonUp(TDrawDocument& doc, UINT keyFlags, Point pixel);
void OnLButtonDblClk(TDrawDocument& doc);
void OnRButtonDown(TDrawDocument& doc, UINT keyFlags, Point pixel);
void OnMouseLeave(TDrawDocument& doc);
// The release of the button will never arrive, so what waits for it is given up.
void OnCaptureLost(TDrawDocument& doc);

} // namespace ovk
