#pragma once

// Only lines and freeforms carry arrowheads.

#include "render/Outline.h"

namespace ovk {

inline bool HasArrowheads(const TShape& shape)
{
    return shape.StartArrow != ovkNothing || shape.EndArrow != ovkNothing;
}

// Shortens an outline in page twips, so that its blunt ends do not show at the tips of pointed arrowheads.
TOutline PullBackLineEnds(const TShape& shape, TOutline outline);

// An open arrowhead is drawn with a pen of `openWidth`; the others are filled and edged with one of `edgeWidth`.
void DrawArrowheads(const TShape& shape, const TDrawContext& context, COLORREF color, int openWidth, int edgeWidth);

} // namespace ovk
