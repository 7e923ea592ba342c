/*
 * Ends whatever the user has begun, so that another tool can start from a clean state. The setters
 * go through ChangeTool, which calls AbandonEditing while the old tool is still set, and only if
 * the new one differs.
 */
#include "document/editing/Editing.h"

#include "document/Selection.h"
#include "document/editing/Creation.h"
#include "document/editing/Feedback.h"
#include "document/editing/Typing.h"

namespace ovk {
namespace {

// Hosts set the tool that is already set, from their mouse events too; that interrupts nothing.
template <class Tool>
void ChangeTool(TDrawDocument& doc, Tool& current, Tool wanted)
{
    if (current != wanted)
        AbandonEditing(doc);
    current = wanted;
}

} // namespace

void CancelDrag(TDrawDocument& doc)
{
    if (!doc.Drag.IsActive())
        return;
    TDragState drag;
    {
        // The inner scope erases the feedback under the old state and draws it under the cleared
        // one, before the copies are refreshed.
        const FeedbackUpdate update(doc);
        std::swap(drag, doc.Drag);
        doc.Editing.MarkedPort.reset();
    }
    if (drag.Outlined || drag.CopiesOutdated) {
        RefreshSelection(doc);
        doc.Repaint(nullptr, {}); // which tells the new copies where their handles are
    }
}

void AbandonEditing(TDrawDocument& doc)
{
    doc.FinishTyping();
    if (doc.Editing.NewShape)
        DropNewShape(doc);
    CancelDrag(doc);
    HidePortFeedback(doc);
    ReleaseMouse(doc);
}

bool HasMouse(const TDrawDocument& doc)
{
    // Without the test of Canvas, a null canvas would equal the null that GetCapture returns when
    // nobody has the mouse.
    return doc.Canvas && GetCapture() == doc.Canvas;
}

void ReleaseMouse(const TDrawDocument& doc)
{
    if (HasMouse(doc))
        ReleaseCapture();
}

void TDrawDocument::SetEditMode(ovkEditMode mode)
{
    // Typing ends even if the mode stays the same, which ChangeTool alone would not do.
    FinishTyping();
    ChangeTool(*this, Editing.Mode, mode);
}

void TDrawDocument::SetCreationType(ovkShapeType type)
{
    ChangeTool(*this, Editing.CreationType, type);
}

void TDrawDocument::SetCreationPolygonType(ovkPolygonTypes type)
{
    ChangeTool(*this, Editing.CreationPolygonType, type);
}

} // namespace ovk
