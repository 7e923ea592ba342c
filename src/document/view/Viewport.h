#pragma once

// Which part of the canvas the window shows. Each of these repaints, and does nothing without a window.

#include "document/Document.h"

namespace ovk {

// False when a coordinate would change to a negative one.
bool SetScrollOrigin(TDrawDocument& doc, Point origin);
void CenterPage(TDrawDocument& doc);

void FitToPage(TDrawDocument& doc);
void FitToWidth(TDrawDocument& doc);
void FitToHeight(TDrawDocument& doc);
void FitToSelection(TDrawDocument& doc);

} // namespace ovk
