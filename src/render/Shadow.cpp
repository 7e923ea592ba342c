/*
 * Draws a shadow as one or two recoloured copies of the shape, each with the page shifted by an
 * offset. The copies share one silhouette, whose colours are set anew each time, and a later copy
 * covers an earlier one.
 */
#include "render/Shadow.h"

#include "render/Stroke.h"
#include "render/fill/Fill.h"

namespace ovk {
namespace {

COLORREF Halfway(COLORREF from, COLORREF to)
{
    // Rounds down: from 100 towards white gives (100 + 255) / 2 = 177.
    return RGB((GetRValue(from) + GetRValue(to)) / 2, (GetGValue(from) + GetGValue(to)) / 2,
               (GetBValue(from) + GetBValue(to)) / 2);
}

TShape MakeSilhouette(const TShape& shape)
{
    TShape silhouette = shape.MakeStandIn();
    silhouette.FillType = ovkSolidColor;
    silhouette.RTFText.clear();
    // The shadow has lens settings of its own, which replace those of the shape.
    silhouette.HasLens = shape.ShadowHasLens;
    silhouette.LensType = shape.ShadowLensType;
    silhouette.LensPercent = shape.ShadowLensPercent;
    silhouette.LensExtra = shape.ShadowLensExtra;
    silhouette.LensColor = shape.ShadowLensColor;
    silhouette.LensBackColor = shape.ShadowLensBackColor;
    return silhouette;
}

enum class Layers { FillOnly, FillAndLine };

// The page is moved instead of the shape, so the shadow falls the same way however the shape is grouped.
void DrawCopy(TShape& silhouette, TDrawContext context, Point offset, COLORREF color, Layers layers)
{
    // The context is passed by value, so the shift ends with this call.
    context.View.PageOffset = context.View.PageOffset + offset;
    silhouette.FillColor = silhouette.LineColor = silhouette.OutlineColor = color;
    if (silhouette.Filled)
        Fill(silhouette, context);
    if (layers == Layers::FillAndLine)
        StrokeOutline(silhouette, context);
}

} // namespace

void DrawShadow(const TShape& shape, const TDrawContext& context)
{
    const Point offset{shape.ShadowOffsetX, shape.ShadowOffsetY};
    const Point half{offset.x / 2, offset.y / 2};
    const COLORREF color = shape.ShadowColor;
    TShape silhouette = MakeSilhouette(shape);

    switch (shape.ShadowType) {
    case ovkOffShadow:
        DrawCopy(silhouette, context, offset, color, Layers::FillAndLine);
        break;
    case ovkDoubleOffShadow:
        DrawCopy(silhouette, context, offset, Halfway(color, kWhite), Layers::FillOnly);
        // The rest of the offset, not the half, so that an odd one is used up: 5 splits into 2 and
        // 3, and this copy lies at 3.
        DrawCopy(silhouette, context, offset - half, color, Layers::FillAndLine);
        break;
    case ovkEmboss:
        // With an offset of 6 the dark copy lies at 3 and the light one at -3, on opposite sides
        // of the shape.
        DrawCopy(silhouette, context, half, Halfway(color, kBlack), Layers::FillAndLine);
        DrawCopy(silhouette, context, half - offset, Halfway(color, kWhite), Layers::FillAndLine);
        break;
    }
}

} // namespace ovk
