#include "document/view/Scene.h"

#include "document/Connectors.h"
#include "document/Selection.h"
#include "document/editing/Typing.h"
#include "document/view/Backdrop.h"
#include "document/view/Coordinates.h"
#include "render/BoxPainter.h"
#include "render/DrawContext.h"

#include <array>

namespace ovk {
namespace {

// Pixels; room for what MayOverhang speaks of.
constexpr int kOverhang = 200;

// Arrowheads and labels reach beyond a shape's bounds, also from inside a group.
bool MayOverhang(const TShape& shape)
{
    if (shape.Members)
        return std::ranges::any_of(*shape.Members, MayOverhang);
    return shape.StartArrow != ovkNothing || shape.EndArrow != ovkNothing || shape.Type == ovkDimensionBar ||
           shape.IsTextOutline;
}

// Culling and painting a plain figure read the fields at the front of its shape and those at its end. Neighbours in
// this list lie less than a cache line apart, so their lines hold all of those fields.
std::array<const void*, 5> FieldsThatPaintReads(const TShape& shape)
{
    return {&shape.Left, &shape.Type, &shape.RTFText, &shape.BaseRect, &shape.Parent};
}

void DrawShapes(TDrawDocument& doc, TDrawContext context, const Rect& pixels)
{
    // A connector's bounds are right only once it has followed its ends.
    FollowLinkEnds(doc);
    const Rect area = WindowToDocRect(doc, pixels);
    const Rect wider = WindowToDocRect(doc, pixels.Inflated(kOverhang, kOverhang));
    // Ports are drawn between the shapes, with the objects that were selected before.
    std::optional<TBoxPainter> boxes;
    if (!doc.Appearance.ShowConnectors)
        context.Boxes = &boxes.emplace(context.DC);
    const auto end = doc.Shapes.end();
    for (auto next = doc.Shapes.begin(); next != end;) {
        TShape& shape = *next;
        // Painting a shape takes long enough for the next one's fields to come from memory meanwhile.
        if (++next != end) {
            for (const void* field : FieldsThatPaintReads(*next))
                __builtin_prefetch(field);
        }
        if (shape.IntersectsRect(MayOverhang(shape) ? wider : area, true))
            DrawShapeWithPorts(doc, shape, context);
    }
}

// A drag owns the selection's copies, and the handles stay with the shapes until it ends.
void DrawHandles(TDrawDocument& doc, HDC dc, SceneKind kind)
{
    TShapeList standIns;
    const bool live = kind == SceneKind::Window && !doc.Drag.IsActive();
    doc.Drag.CopiesOutdated = doc.Drag.IsActive();
    if (live)
        RefreshSelection(doc);
    else
        standIns = CopySelectedShapes(doc);
    if (!doc.Appearance.ShowSelection)
        return;
    for (TShape& shape : live ? doc.Selection : standIns)
        shape.DrawHandles(dc);
}

} // namespace

void PaintScene(TDrawDocument& doc, HDC dc, const TScene& scene)
{
    const TDrawContext context{.DC = dc, .View = doc.GetViewState()};
    const bool complete = scene.Kind != SceneKind::PageBitmap;

    if (doc.Appearance.ShowPaper)
        DrawPaper(doc, dc, scene.Area);
    else
        FillSolidRect(dc, scene.Area, scene.ColorWithoutPaper);
    DrawShapes(doc, context, scene.Area);
    if (complete) {
        // The window shows a figure in the making as an outline that follows the mouse.
        if (doc.Editing.NewShape && (scene.Kind == SceneKind::Copy || IsTyping(doc)))
            DrawShapeWithPorts(doc, *doc.Editing.NewShape, context);
        DrawHandles(doc, dc, scene.Kind);
    }
    if (doc.Appearance.ShowGuidelines)
        DrawGuidelines(doc, dc, scene.GuidelineSpan);
    if (complete && doc.Appearance.ShowGrid)
        DrawGrid(doc, dc, scene.Area);
}

void DrawShapeWithPorts(const TDrawDocument& doc, TShape& shape, const TDrawContext& context)
{
    shape.Draw(context);
    if (doc.Appearance.ShowConnectors && shape.Type != ovkPlainText)
        shape.DrawPorts(context);
}

} // namespace ovk
