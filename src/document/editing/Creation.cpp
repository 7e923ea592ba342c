#include "document/editing/Creation.h"

#include "document/Keys.h"
#include "document/Notifications.h"
#include "document/Selection.h"
#include "document/ShapeOperations.h"
#include "document/editing/Editing.h"
#include "document/editing/Feedback.h"
#include "document/editing/Typing.h"
#include "model/PlaneGeometry.h"

namespace ovk {
namespace {

constexpr int kCreationLineWidth = 1;
// In this rectangle a freeform's fractions are page points, which is how it collects them.
constexpr Rect kIdentityFrame(0, 0, kFixedOne - 1, kFixedOne - 1);

bool IsHandDrawn(const TShape& shape)
{
    return shape.Type == ovkFreeform && !shape.IsLink();
}

std::unique_ptr<TShape> MakeNewShape(TDrawDocument& doc, Point point)
{
    const ovkShapeType type = doc.Editing.CreationType;
    auto shape = std::make_unique<TShape>(AllocateKey(doc), type == ovkLink ? ovkFreeform : type, Rect(point, point));
    shape->LineWidth = kCreationLineWidth;
    ApplySettingsToShape(doc, *shape);
    if (type == ovkLink) {
        const TLinkEnd end{.Document = &doc};
        shape->MakeLink(end, end);
        shape->SetLinkEnd(LinkSide::Source, point, false);
        shape->SetLinkEnd(LinkSide::Destination, point, false);
    } else if (type == ovkFreeform) {
        shape->PolygonType = doc.Editing.CreationPolygonType;
        shape->SetRect(kIdentityFrame);
        // The start, and the point that follows the mouse.
        shape->AddVertex(point);
        shape->AddVertex(point);
    }
    return shape;
}

// With Shift, the shorter side grows to the longer.
Point GetFarCorner(Point start, Point mouse, UINT keyFlags)
{
    if (!(keyFlags & MK_SHIFT))
        return mouse;
    const Point diagonal = mouse - start;
    const int side = std::max(Abs(diagonal.x), Abs(diagonal.y));
    return start + Point{SignOf(diagonal.x) * side, SignOf(diagonal.y) * side};
}

void DragOpen(TShape& shape, UINT keyFlags, Point point)
{
    if (shape.IsLink()) {
        shape.SetLinkEnd(LinkSide::Destination, point, false);
    } else {
        const Point start = shape.BaseRect.TopLeft();
        shape.SetRect({start, GetFarCorner(start, point, keyFlags)});
    }
}

// The first move after a click only takes note of the new anchor, the next starts a new end and later ones drag it.
void FollowWithCurve(TShape& curve, TCurveProgress& progress, Point point)
{
    if (curve.GetVertexCount() != progress.VertexCount) {
        progress = {.VertexCount = curve.GetVertexCount()};
    } else if (++progress.Moves == 1) {
        curve.RemoveLastVertex();
        curve.AddVertex(point);
    } else {
        curve.MoveLastVertex(point);
    }
}

// A hand that shakes during the first click has come back to the start too, but without having drawn anything.
bool HasComeFullCircle(const TDrawDocument& doc, const TShape& freeform)
{
    constexpr int kShake = 8; // pixels
    const Rect bounds = BoundsOfPoints(freeform.Vertices);
    return freeform.IsClosedCurve() && doc.TwipsToPixels(std::max(bounds.Width(), bounds.Height())) > kShake;
}

void ReleaseOnFreeform(TDrawDocument& doc, TShape& freeform, Point point)
{
    if (freeform.PolygonType == ovkScribblePoly || HasComeFullCircle(doc, freeform)) {
        FinishFreeform(doc);
        return;
    }
    const bool firstClick = freeform.GetVertexCount() == 2 && point == freeform.Vertices.front();
    if (freeform.PolygonType == ovkCurvePoly && !firstClick) {
        const FeedbackUpdate update(doc);
        freeform.AddVertex(point);
    }
}

// Never dragged open, never typed into, or drawn without leaving its first point. A connector whose ends met
// would be routed round in a loop; between two ports of one shape it is a connector like any other.
bool IsVoid(const TShape& shape)
{
    if (shape.Type == ovkPlainText)
        return shape.PlainText.empty();
    if (shape.IsLink())
        return shape.SourceEnd->Position == shape.DestinationEnd->Position;
    if (IsHandDrawn(shape))
        return std::ranges::adjacent_find(shape.Vertices, std::not_equal_to()) == shape.Vertices.end();
    return shape.Type != ovkFreeform && shape.BaseRect.TopLeft() == shape.BaseRect.BottomRight();
}

// So it is when the host loads another drawing while a shape is being finished.
bool IsKeyTaken(const TDrawDocument& doc, int key)
{
    return key > doc.LastShapeID || doc.Shapes.FindByKey(key) || MapMembersToTopLevel(doc.Shapes).contains(key);
}

} // namespace

void PressToCreate(TDrawDocument& doc, Point point)
{
    if (IsTyping(doc)) {
        doc.FinishTyping();
        return;
    }
    {
        const FeedbackUpdate update(doc);
        TEditState& editing = doc.Editing;
        if (!editing.NewShape) {
            editing.NewShape = MakeNewShape(doc, point);
            editing.Curve = {};
        } else if (IsHandDrawn(*editing.NewShape) && editing.NewShape->PolygonType == ovkFreeformPoly) {
            editing.NewShape->AddVertex(point);
        }
    }
    if (IsTyping(doc))
        BeginTyping(doc);
}

void MoveToCreate(TDrawDocument& doc, UINT keyFlags, Point point)
{
    if (doc.Editing.CreationType == ovkLink)
        ShowPortFeedback(doc, point);
    if (!doc.Editing.NewShape || IsTyping(doc))
        return;

    const FeedbackUpdate update(doc);
    TShape& shape = *doc.Editing.NewShape;
    const bool held = keyFlags & MK_LBUTTON;
    if (!IsHandDrawn(shape)) {
        if (held)
            DragOpen(shape, keyFlags, point);
    } else if (shape.PolygonType == ovkCurvePoly) {
        FollowWithCurve(shape, doc.Editing.Curve, point);
    } else if (held) {
        shape.AddVertex(point);
    } else if (shape.PolygonType == ovkFreeformPoly) {
        shape.MoveLastVertex(point);
    }
}

void ReleaseToCreate(TDrawDocument& doc, UINT keyFlags, Point point)
{
    if (!doc.Editing.NewShape || IsTyping(doc))
        return;
    TShape& shape = *doc.Editing.NewShape;
    if (IsHandDrawn(shape)) {
        ReleaseOnFreeform(doc, shape, point);
    } else {
        DragOpen(shape, keyFlags, point);
        FinishCreation(doc);
    }
}

bool EndsAtRelease(const TDrawDocument& doc)
{
    const TShape* const shape = doc.Editing.NewShape.get();
    return shape && !IsTyping(doc) && (!IsHandDrawn(*shape) || shape->PolygonType == ovkScribblePoly);
}

void FinishFreeform(TDrawDocument& doc)
{
    if (doc.Editing.NewShape && IsHandDrawn(*doc.Editing.NewShape)) {
        doc.Editing.NewShape->CloseFreeform();
        FinishCreation(doc);
    }
}

void FinishCreation(TDrawDocument& doc)
{
    // Taken out first: the host's events may come back here, through a change of mode for one.
    TShapeList finished(std::move(doc.Editing.NewShape));
    TShape& shape = *finished.At(1);
    ReleaseMouse(doc);
    if (IsVoid(shape)) {
        doc.RepaintAll();
        return;
    }
    if (shape.Type == ovkDimensionBar)
        shape.DimensionOrientation = shape.GetDimensionOrientation();
    shape.NormalizeAfterEdit();

    SelectAll(doc, false, false);
    NotifySelectionChanged(doc);
    if (IsKeyTaken(doc, shape.Key))
        GiveFreshKeys(doc, finished);
    AppendWithUndo(doc, finished);

    NotifyOwner(doc, kMsgBeforeShapeAdded, FALSE, shape.Key);
    NotifyModified(doc);
    doc.RepaintAll();
    NotifyOwner(doc, kMsgShapeAdded, FALSE, shape.Key);
}

void DropNewShape(TDrawDocument& doc)
{
    doc.Editing.MarkedPort.reset();
    doc.Editing.NewShape.reset();
    doc.RepaintAll();
}

} // namespace ovk
