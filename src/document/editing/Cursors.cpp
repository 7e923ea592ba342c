/*
 * Chooses the mouse cursor from the edit mode and from what lies under the mouse. Handles or
 * vertices are tried before whole shapes, and each helper tells whether it has set a cursor, so
 * the first hit ends the search. Handles are tested in window pixels, the rest in page points.
 */
#include "document/editing/Cursors.h"

#include "ResourceIds.h"
#include "document/ShapeQueries.h"
#include "document/view/Coordinates.h"
#include "platform/Resources.h"

namespace ovk {
namespace {

bool Show(UINT cursor)
{
    SetCursor(LoadResourceCursor(cursor));
    return true;
}

bool ShowVertexCursor(const TDrawDocument& doc, Point point)
{
    // While a vertex is dragged its cursor stays, even where the point hits nothing.
    if (doc.Drag.Kind == DragKind::Vertex)
        return Show(IDC_CURSOR_DRAG_VERTEX);
    for (const TShape& shape : doc.Selection) {
        const FreeformHit hit = shape.HitTestPoint(point);
        if (hit != FreeformHit::Nothing)
            return Show(hit == FreeformHit::Vertex ? IDC_CURSOR_VERTEX : IDC_CURSOR_ADD_VERTEX);
    }
    return false;
}

bool ShowHandleCursor(const TDrawDocument& doc, Point pixel)
{
    return std::ranges::any_of(doc.Selection,
                               [&](const TShape& shape) { return shape.Tracker.SetCursor(shape, pixel); });
}

bool ShowShapeCursor(const TDrawDocument& doc, Point point)
{
    const TShape* const shape = ShapeAtPoint(doc, point);
    // The hyperlink cursor needs both flags; any other shape that is hit shows the move cursor.
    return shape && Show(shape->IsHyperlink && shape->ShowHandCursor ? IDC_CURSOR_HYPERLINK : IDC_CURSOR_MOVE);
}

} // namespace

bool OnSetCursor(const TDrawDocument& doc, Point pixel)
{
    const Point point = WindowToDocPoint(doc, pixel);
    switch (doc.Editing.Mode) {
    case ovkView:
        return false;
    case ovkCreateNew:
        return Show(IDC_CURSOR_CREATE);
    case ovkEditPoints:
        return ShowVertexCursor(doc, point) || ShowShapeCursor(doc, point);
    default:
        return ShowHandleCursor(doc, pixel) || ShowShapeCursor(doc, point);
    }
}

} // namespace ovk
