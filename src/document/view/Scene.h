#pragma once

// The one painter of the canvas, for the window, the page bitmap and the devices of hosts.

#include "document/Document.h"

namespace ovk {

enum class SceneKind {
    Window,     // everything; where it draws the handles, the mouse finds them
    Copy,       // the same look, for a host's device
    PageBitmap, // without unfinished shape, handles and grid
};

struct TScene {
    SceneKind Kind;
    // In the pixels of the document's view. What is drawn outside the area is incomplete.
    Rect Area;
    Rect GuidelineSpan;
    COLORREF ColorWithoutPaper;
};

void PaintScene(TDrawDocument& doc, HDC dc, const TScene& scene);

// With its ports, while the document shows those.
void DrawShapeWithPorts(const TDrawDocument& doc, TShape& shape, const TDrawContext& context);

} // namespace ovk
