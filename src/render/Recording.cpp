/*
 * Draws every shape first onto an off-screen backdrop and then into the recording, so that lenses
 * have pixels to read. The backdrop covers only the visible area of the lenses; if it cannot be
 * made, the shapes are just recorded.
 */
#include "render/Recording.h"

#include "imaging/ScratchBitmap.h"
#include "imaging/VisibleArea.h"
#include "render/fill/Lens.h"

namespace ovk {
namespace {

// In device units, with room for a shadow on any side.
Rect GetLensArea(const TShape& shape, const TViewState& view)
{
    if (!UsesLens(shape))
        return {};
    Rect area;
    // A group has no area of its own here; only members that use a lens enlarge the union.
    if (shape.Members) {
        for (const TShape& member : *shape.Members)
            area = UnionRectOrEmpty(area, GetLensArea(member, view));
        return area;
    }
    area = shape.GetAbsoluteRotatedRect();
    if (shape.HasShadow)
        area = area.Inflated(Abs(shape.ShadowOffsetX), Abs(shape.ShadowOffsetY));
    return view.LogicalToDeviceRect(area).Inflated(1, 1);
}

} // namespace

void RecordShapes(TShapeList& shapes, const TDrawContext& context, COLORREF paperColor)
{
    Rect area;
    for (const TShape& shape : shapes)
        area = UnionRectOrEmpty(area, GetLensArea(shape, context.View));
    area = VisiblePart(context.DC, area);

    const TScratchBitmap backdrop(area);
    TDrawContext recording = context;
    if (backdrop.IsValid()) {
        FillSolidRect(backdrop, area, paperColor);
        recording.Backdrop = backdrop;
    }
    for (TShape& shape : shapes) {
        // The order matters: when a shape is recorded, the backdrop already holds it and all
        // shapes before it, but none that come later.
        if (backdrop.IsValid())
            shape.Draw(context.Into(backdrop));
        shape.Draw(recording);
    }
}

} // namespace ovk
