/*
 * Turns a press, the moves after it and the release into a change of the selected shapes. A press
 * fills doc.Drag, ContinueDrag alters the selection's copies while their outlines show on the
 * screen, and EndDrag hands the result to Commit. The document's own shapes stay as they were
 * until then, which lets a drag be cancelled and lets Commit see whether anything changed. Rubber
 * bands touch no copies and end in a selection instead.
 */
#include "document/editing/Dragging.h"

#include "document/Notifications.h"
#include "document/Selection.h"
#include "document/editing/Cursors.h"
#include "document/editing/Editing.h"
#include "document/editing/Feedback.h"
#include "document/editing/Snapping.h"
#include "document/view/Coordinates.h"
#include "model/PlaneGeometry.h"

#include <tuple>

namespace ovk {
namespace {

// Committing

// All that a drag can change in a shape.
auto GeometryOf(const TShape& shape)
{
    // The tuple holds references, so nothing is copied and both shapes must outlive the
    // comparison. A further field that a drag can change has to be added here, or Commit would
    // miss a change to it alone.
    return std::tie(shape.BaseRect, shape.Rotation, shape.Vertices, shape.SourceEnd, shape.DestinationEnd);
}

// A copy whose key is no longer in the document does not count as changed.
bool HasSelectionChanged(const TDrawDocument& doc)
{
    return std::ranges::any_of(doc.Selection, [&](const TShape& copy) {
        const TShape* const shape = doc.Shapes.FindByKey(copy.Key);
        return shape && GeometryOf(*shape) != GeometryOf(copy);
    });
}

// Works from the drag passed in, because doc.Drag is already cleared, or was never set when a
// vertex is deleted. A plain move records an undo step but sends no resize message. The repaint
// comes even without a change, since outlines may still be on the screen.
void Commit(TDrawDocument& doc, const TDragState& drag)
{
    const bool changed = HasSelectionChanged(doc);
    const bool reshaped = changed && drag.Kind != DragKind::Move;
    if (reshaped) {
        if (TShape* const freeform = drag.Kind == DragKind::Vertex ? doc.Selection.FindByKey(drag.Key) : nullptr)
            freeform->RebuildRectFromVertices();
        AutoSizeSelectionText(doc);
    }
    if (changed)
        doc.RecordUndoStep();
    if (reshaped)
        NotifyOwner(doc, kMsgSelectionResized);
    doc.RepaintAll();
}

// Pressing

// A host that opens a window or changes the mode in its events takes the mouse away, and no drag begins.
void BeginDrag(TDrawDocument& doc, DragKind kind, Point point)
{
    if (HasMouse(doc))
        doc.Drag = {.Kind = kind, .Start = point, .Last = point};
}

// The hit must come from a shape in the selection, as the lookup is not checked for null.
void GrabHandle(TDrawDocument& doc, THandleHit hit, Point point)
{
    const TShape& shape = *doc.Selection.FindByKey(hit.Key);
    // It is the handle that snaps, not the spot on it where the user happened to press.
    doc.Drag = {.Kind = doc.Editing.Mode == ovkRotate ? DragKind::Rotate : DragKind::Resize,
                .Start = SnapsToGridOrGuidelines(doc) ? HandleAnchorPoint(shape, hit.Which) : point,
                .Last = point,
                .Key = hit.Key,
                .PressedHandle = hit.Which,
                .RotationCenter = shape.GetCenter(),
                .StartAngle = shape.GetAngle()};
    SaveSelectionRects(doc);
}

void GrabVertex(TDrawDocument& doc, TShape& freeform, FreeformHit hit, UINT keyFlags, Point point)
{
    const TDragState drag{.Kind = DragKind::Vertex,
                          .Key = freeform.Key,
                          .VertexIndex = freeform.HitTestVertexOrSegment(point),
                          .InsertionPending = hit == FreeformHit::Outline && !freeform.IsLink()};
    // A Shift press on a vertex is complete in itself: the vertex goes, the change is committed
    // and no drag begins.
    if (hit == FreeformHit::Vertex && (keyFlags & MK_SHIFT) && doc.Permissions.AllowDeletePoints) {
        freeform.DeleteVertex(drag.VertexIndex);
        Commit(doc, drag);
        return;
    }
    doc.Drag = drag;
    OnSetCursor(doc, DocToWindowPoint(doc, point)); // no cursor is asked for while the mouse is captured
}

// Moving

void DragSelection(TDrawDocument& doc, Point previous, Point point)
{
    if (SnapsToGridOrGuidelines(doc)) {
        // From the start each time; small steps would all be snapped back.
        RefreshSelection(doc);
        MoveSelection(doc, point - doc.Drag.Start);
    } else {
        MoveSelection(doc, point - previous);
    }
}

void DragResizeHandle(TDrawDocument& doc, const TShape& pressed, UINT keyFlags, Point point)
{
    const TDragState& drag = doc.Drag;
    const bool keepProportions = (keyFlags & MK_SHIFT) && IsCornerHandle(drag.PressedHandle);
    // The distance is taken from the press, not from the last move: a press at 100 followed by
    // moves to 130 and 150 gives 30 and then 50.
    const TResizeFactors factors = pressed.ComputeHandleResize(point - drag.Start, drag.PressedHandle, keepProportions);
    for (TShape& shape : doc.Selection)
        shape.ResizeByHandle(factors, drag.PressedHandle, drag.StartAngle);
}

// Turns by the step since the previous move, about the center noted at the press. All selected
// shapes get the same angle.
void DragRotateHandle(TDrawDocument& doc, Point previous, Point point)
{
    const Point center = doc.Drag.RotationCenter;
    const int angle = NormalizeAngle(AngleOfVector(previous, center) - AngleOfVector(point, center));
    for (TShape& shape : doc.Selection)
        shape.Rotate(angle);
}

void DragVertex(TDragState& drag, TShape& freeform, Point point)
{
    // The exchange clears the flag, so only the first move inserts and later ones drag the new
    // vertex. Index 0 becomes 1 and 3 stays 3, so nothing is inserted ahead of the first vertex.
    if (std::exchange(drag.InsertionPending, false)) {
        drag.VertexIndex = std::max(drag.VertexIndex, 1);
        freeform.InsertVertex(drag.VertexIndex, point);
    }
    freeform.MoveVertex(drag.VertexIndex, point);
}

// Asked on each move, so a permission withdrawn during a drag stops it there. The default case
// lets a rubber band through and turns away the state without a drag.
bool IsDragAllowed(const TDrawDocument& doc, UINT keyFlags)
{
    switch (doc.Drag.Kind) {
    case DragKind::Move:
        return doc.Permissions.AllowMove;
    case DragKind::Resize:
        return doc.Permissions.AllowResize;
    case DragKind::Rotate:
        return doc.Permissions.AllowRotate;
    case DragKind::Vertex:
        return doc.Permissions.AllowEditPoints && doc.Drag.VertexIndex >= 0 && !(keyFlags & MK_SHIFT);
    default:
        return doc.Drag.IsActive();
    }
}

} // namespace

void PressOnShapes(TDrawDocument& doc, UINT keyFlags, Point point)
{
    // Handles come before shapes and before the check of AllowSelect, and a press on one sends no
    // click notification.
    if (const auto hit = SelectionHandleAt(doc, point)) {
        GrabHandle(doc, *hit, point);
        return;
    }
    if (!doc.Permissions.AllowSelect)
        return;
    const bool grabbed = ClickSelect(doc, keyFlags, point);
    NotifyShapeClicked(doc, keyFlags, point);
    if (grabbed || doc.Permissions.AllowDragSelect)
        BeginDrag(doc, grabbed ? DragKind::Move : DragKind::RubberBand, point);
}

void PressOnVertices(TDrawDocument& doc, UINT keyFlags, Point point)
{
    // Only the first selected shape offers its vertices; At counts from 1.
    TShape* const first = doc.Selection.At(1);
    const FreeformHit hit = first ? first->HitTestPoint(point) : FreeformHit::Nothing;
    if (hit != FreeformHit::Nothing) {
        GrabVertex(doc, *first, hit, keyFlags, point);
        return;
    }
    NotifyShapeClicked(doc, keyFlags, point);
    if (doc.Permissions.AllowSelect && ClickSelect(doc, keyFlags, point))
        BeginDrag(doc, DragKind::Move, point);
}

void ContinueDrag(TDrawDocument& doc, UINT keyFlags, Point point)
{
    if (!IsDragAllowed(doc, keyFlags))
        return;
    TDragState& drag = doc.Drag;
    TShape* const pressed = doc.Selection.FindByKey(drag.Key);
    // Move and rubber band drags carry no key, so their point is not snapped here.
    if (pressed)
        point = SnapPoint(doc, point);
    if (pressed && pressed->IsLink() && drag.Kind == DragKind::Vertex)
        ShowPortFeedback(doc, point);

    // Has to exist before Last, Outlined or a copy changes: the old outline can only be erased
    // with the state that drew it. The port box makes its own update, which is over by now.
    const FeedbackUpdate update(doc);
    const Point previous = std::exchange(drag.Last, point);
    drag.Outlined = drag.Kind != DragKind::RubberBand;
    if (drag.Kind == DragKind::Move)
        DragSelection(doc, previous, point);
    else if (drag.Kind == DragKind::Rotate)
        DragRotateHandle(doc, previous, point);
    else if (drag.Kind == DragKind::Resize && pressed)
        DragResizeHandle(doc, *pressed, keyFlags, point);
    else if (drag.Kind == DragKind::Vertex && pressed)
        DragVertex(drag, *pressed, point);
}

void EndDrag(TDrawDocument& doc, UINT keyFlags, Point point)
{
    const TDragState drag = doc.Drag;
    if (drag.Outlined) {
        // Cleared before Commit, whose messages can bring the host back in; it then finds no drag
        // under way.
        doc.Drag = {};
        Commit(doc, drag);
        return;
    }
    CancelDrag(doc);
    // Start comes from the local copy, as CancelDrag has cleared the document's. A release at the
    // very start point is a click and selects no rectangle.
    if (drag.Kind == DragKind::RubberBand && point != drag.Start)
        SelectInRect(doc, {drag.Start, point}, keyFlags & MK_SHIFT);
}

} // namespace ovk
