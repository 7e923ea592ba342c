/*
 * Sorts the canvas window's mouse messages by edit mode into the start, course and end of a drag
 * or of a new shape. A press takes the capture and notes its pixel, moves are measured against
 * that pixel, and the release gives the mouse back before it ends the work. Only points for a new
 * shape are snapped here; the drag functions get the bare page point and the key flags. What has
 * to last from one message to the next is kept in doc.Editing.
 */
#include "document/editing/Mouse.h"

#include "document/Notifications.h"
#include "document/editing/Creation.h"
#include "document/editing/Dragging.h"
#include "document/editing/Editing.h"
#include "document/editing/Feedback.h"
#include "document/editing/Snapping.h"
#include "document/view/Coordinates.h"

namespace ovk {
namespace {

// The rulers repaint the strip between the old place and the new.
void MoveHairLines(TDrawDocument& doc, Point pixel)
{
    // The new place is stored before the owner is told. A move from x = 40 to x = 25 reports the
    // strip 25 to 40.
    const Point last = std::exchange(doc.Editing.HairPosition, pixel);
    const Rect swept = Rect(last, pixel).Normalized();
    if (doc.Appearance.ShowHorizontalRuler && pixel.x != last.x)
        NotifyOwner(doc, kMsgHorizontalHair, swept.left, swept.right);
    if (doc.Appearance.ShowVerticalRuler && pixel.y != last.y)
        NotifyOwner(doc, kMsgVerticalHair, swept.top, swept.bottom);
}

void ClearHairLines(TDrawDocument& doc)
{
    doc.Editing.HairPosition = {kNone, kNone};
    if (doc.Appearance.ShowHorizontalRuler)
        NotifyOwner(doc, kMsgHorizontalHair, kNone, kNone);
    if (doc.Appearance.ShowVerticalRuler)
        NotifyOwner(doc, kMsgVerticalHair, kNone, kNone);
}

void AskForMouseLeave(HWND window)
{
    // A request is good for one leave message only, so every move has to make it again.
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
    TrackMouseEvent(&request);
}

} // namespace

void OnLButtonDown(TDrawDocument& doc, UINT keyFlags, Point pixel)
{
    const Point point = WindowToDocPoint(doc, pixel);
    // In view mode a press is only reported. Nothing is captured and LastPixel stays as it was.
    if (doc.Editing.Mode == ovkView) {
        NotifyShapeClicked(doc, keyFlags, point);
        return;
    }
    CancelDrag(doc);
    doc.Editing.LastPixel = pixel;
    // With the capture, moves and the release still arrive when the mouse is outside the window.
    if (!HasMouse(doc))
        SetCapture(doc.Canvas);

    switch (doc.Editing.Mode) {
    case ovkResize:
    case ovkRotate:
        PressOnShapes(doc, keyFlags, point);
        break;
    case ovkEditPoints:
        PressOnVertices(doc, keyFlags, point);
        break;
    case ovkCreateNew:
        PressToCreate(doc, SnapPoint(doc, point));
        break;
    default:
        break;
    }
}

void OnMouseMove(TDrawDocument& doc, UINT keyFlags, Point pixel)
{
    MoveHairLines(doc, pixel);
    AskForMouseLeave(doc.Canvas);

    // Windows also reports moves while the mouse stands still; with snapping on, one would turn a click into a drag.
    const bool moved = std::exchange(doc.Editing.LastPixel, pixel) != pixel;
    // Moves without the button go on to MoveToCreate, for a new shape may follow the mouse between
    // clicks. In the other modes they end here.
    const bool held = keyFlags & MK_LBUTTON;
    if (held && !moved)
        return;
    const Point point = WindowToDocPoint(doc, pixel);
    if (doc.Editing.Mode == ovkCreateNew)
        MoveToCreate(doc, keyFlags, SnapPoint(doc, point));
    else if (held)
        ContinueDrag(doc, keyFlags, point);
}

void OnLButtonUp(TDrawDocument& doc, UINT keyFlags, Point pixel)
{
    ReleaseMouse(doc);
    HidePortFeedback(doc);
    const Point point = WindowToDocPoint(doc, pixel);
    if (doc.Editing.Mode == ovkCreateNew)
        ReleaseToCreate(doc, keyFlags, SnapPoint(doc, point));
    else
        EndDrag(doc, keyFlags, point);
}

void OnLButtonDblClk(TDrawDocument& doc)
{
    FinishFreeform(doc);
}

void OnRButtonDown(TDrawDocument& doc, UINT keyFlags, Point pixel)
{
    NotifyShapeClicked(doc, keyFlags, WindowToDocPoint(doc, pixel));
}

void OnMouseLeave(TDrawDocument& doc)
{
    ClearHairLines(doc);
    // While the mouse is captured the drag goes on outside the window, and the port box with it.
    if (!HasMouse(doc))
        HidePortFeedback(doc);
}

void OnCaptureLost(TDrawDocument& doc)
{
    CancelDrag(doc);
    // A new shape that does not wait for the release is kept.
    if (EndsAtRelease(doc))
        DropNewShape(doc);
}

} // namespace ovk
