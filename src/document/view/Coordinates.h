#pragma once

// Shapes lie in page twips, the page and the scroll origin in canvas twips, and the mouse in window pixels.

#include "document/Document.h"

namespace ovk {

Point WindowToDocPoint(const TDrawDocument& doc, Point pixel);
Rect WindowToDocRect(const TDrawDocument& doc, const Rect& pixels);
Point DocToWindowPoint(const TDrawDocument& doc, Point point);
Rect DocToWindowRect(const TDrawDocument& doc, const Rect& rect);
// Repaints where a rectangle of the page shows; nothing for an empty one.
void RepaintDocRect(TDrawDocument& doc, const Rect& rect);

// Between pixels and the user's units, for hosts. The first two apply the zoom twice; hosts allow for that.
Point WindowToPage(const TDrawDocument& doc, Point pixel);
Point PageToWindow(const TDrawDocument& doc, Point units);
Point PixelsToUnits(const TDrawDocument& doc, Point pixels);
Point UnitsToPixels(const TDrawDocument& doc, Point units);

} // namespace ovk
