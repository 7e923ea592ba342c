#pragma once

// What the canvas shows besides shapes. Each draws at least the area, which is in the pixels of the document's view.

#include "document/Document.h"

namespace ovk {

// The background, and on it the paper with its outline and shadow.
void DrawPaper(const TDrawDocument& doc, HDC dc, const Rect& area);
// The lines run from edge to edge of `span`.
void DrawGuidelines(const TDrawDocument& doc, HDC dc, const Rect& span);
void DrawGrid(const TDrawDocument& doc, HDC dc, const Rect& area);

} // namespace ovk
