#pragma once

// The page on its canvas. The setters repaint, and refuse what would put the page over the canvas's edge.

#include "document/Document.h"

namespace ovk {

bool SetPageOrigin(TDrawDocument& doc, Point origin);
bool SetCanvasWidth(TDrawDocument& doc, int width);
bool SetCanvasHeight(TDrawDocument& doc, int height);

} // namespace ovk
