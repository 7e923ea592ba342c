/*
 * Supplies the automation methods that add shapes to a collection. CreateShape and AddConnection
 * ask the window to add something and wrap the key that comes back; the other handlers build on
 * CreateShape. Those that fill in content after the shape exists go through CreateUnpainted, which
 * keeps painting off during the creation. Arguments are checked with Require, as far as possible
 * before anything is added, because a failure after that point leaves the new shape in the
 * drawing.
 */
#include "control/automation/ShapeCreation.h"

#include "control/automation/ComShape.h"
#include "control/automation/PointArrays.h"
#include "imaging/PictureFile.h"
#include "platform/RichEdit.h"
#include "platform/ScopedValue.h"

#include <exception>

namespace ovk {
namespace {

// In the host's unit; the shape takes the size of its text as soon as it has one.
constexpr Size kNewTextSize{100, 20};

// Handlers of the events may add, reorder or delete shapes, this one too, so only its key tells which is the new one.
ComPtr<TComShape> CreateShape(TComObject& shapes, ovkShapeType type, const Rect& rect)
{
    // A line may be flat: from (10, 10) to (50, 10) its height is 0 and it passes, while a
    // rectangle with the same corners is refused.
    const bool hasSize = type == ovkLine || (rect.Width() != 0 && rect.Height() != 0);
    // The size is tested first, so a flat shape gets its own error. A link is refused because it
    // takes two shape keys, not a rectangle; see AddConnection.
    if (!shapes.Require(hasSize, AutomationError::ZeroSizeShape) ||
        !shapes.Require(IsCreationType(type) && type != ovkLink))
        return nullptr;

    TAutomationBridge& bridge = shapes.Bridge();
    const Rect twips(bridge.UserToTwips(rect.TopLeft()), bridge.UserToTwips(rect.BottomRight()));
    return MakeShape(shapes, bridge.WindowOp(Op::AddShape, TShapeCreateArgs{type, twips}, kNone));
}

// For a shape that is not to be seen before it has its content.
ComPtr<TComShape> CreateUnpainted(TComObject& shapes, ovkShapeType type, const Rect& rect)
{
    TAutomationBridge& bridge = shapes.Bridge();
    // More exceptions in flight than at entry mean that this scope is being left by a throw.
    // Comparing the counts keeps that right even when the caller is itself unwinding. With
    // painting off at entry, a normal return gives 0 > 0 and leaves it off; a throw gives 1 > 0
    // and turns it on.
    const ScopeExit restore([&bridge, wasPainting = bridge.GetPaintingEnabled(), errors = std::uncaught_exceptions()] {
        // As after any other error, painting is left on.
        bridge.SetPaintingEnabled(wasPainting || std::uncaught_exceptions() > errors);
    });
    // This must follow the guard, which would otherwise record false as the state to restore. The
    // guard has run by the time the caller receives the shape.
    bridge.SetPaintingEnabled(false);
    return CreateShape(shapes, type, rect);
}

ComPtr<TComShape> AddFigure(TComObject& shapes, ovkShapeType type, int left, int top, int right, int bottom)
{
    // A freeform needs an outline, which only AddPolygon takes.
    return shapes.Require(type != ovkFreeform) ? CreateShape(shapes, type, {left, top, right, bottom}) : nullptr;
}

ComPtr<TComShape> AddLine(TComObject& shapes, int x1, int y1, int x2, int y2)
{
    ComPtr<TComShape> line = CreateUnpainted(shapes, ovkLine, {x1, y1, x2, y2});
    if (line)
        line->SetPos(x1, y1, x2, y2);
    return line;
}

ComPtr<TComShape> AddConnection(TComObject& shapes, int head, int tail)
{
    TAutomationBridge& bridge = shapes.Bridge();
    // kNone stands for a loose end, so either end or both may be free; any other key must belong
    // to an existing shape.
    const auto isEnd = [&bridge](int key) { return key == kNone || bridge.ShapeExists(key); };
    if (!shapes.Require(isEnd(head) && isEnd(tail)))
        return nullptr;
    return MakeShape(shapes, bridge.WindowOp(Op::AddConnection, TShapeIDList{head, tail}, kNone));
}

ComPtr<TComShape> AddText(TComObject& shapes, const std::string& text, int left, int top)
{
    // The provisional size has to be nonzero to pass the check in CreateShape. At (30, 40) the
    // rectangle reaches to (130, 60) until the text is set.
    ComPtr<TComShape> shape = CreateUnpainted(shapes, ovkPlainText, {Point{left, top}, kNewTextSize});
    if (shapes.Require(shape != nullptr, AutomationError::CreatingShape))
        shape->SetShapeProp(Prop::PlainText, text);
    return shape;
}

ComPtr<TComShape> AddTextBox(TComObject& shapes, const std::string& rtf, int left, int top, int right, int bottom)
{
    // Tested before the creation, so unreadable text leaves no empty box behind.
    if (!shapes.Require(IsReadableRTF(rtf)))
        return nullptr;
    ComPtr<TComShape> box = CreateUnpainted(shapes, ovkTextBox, {left, top, right, bottom});
    if (box)
        box->SetShapeProp(Prop::RTFText, rtf);
    return box;
}

// The rectangle stays when the object turns out to hold no picture.
ComPtr<TComShape> AddPictureFromObj(TComObject& shapes, const ComPtr<IUnknown>& object, int left, int top, int right,
                                    int bottom)
{
    ComPtr<TComShape> shape = CreateUnpainted(shapes, ovkRectangle, {left, top, right, bottom});
    if (!shape)
        return nullptr;
    const TPictureValue picture = PictureValueFromObject(object.Get());
    // The picture is the fill of an ordinary rectangle, so fill type, filled flag and picture are
    // set together in one batch.
    if (shapes.Require(picture.GetKind() != TPictureValue::Kind::None))
        shape->SetShapePropBatch({{Prop::FillType, ovkPicture}, {Prop::Filled, true}, {Prop::FillPicture, picture}});
    return shape;
}

ComPtr<TComShape> AddPicture(TComObject& shapes, const ExactText& path, int left, int top, int right, int bottom)
{
    // A file that fails to load adds no shape, because the rectangle is created only afterwards.
    const ComPtr<IUnknown> object = LoadPictureDisp(path);
    return shapes.Require(object != nullptr) ? AddPictureFromObj(shapes, object, left, top, right, bottom) : nullptr;
}

// The freeform stays when the arrays turn out to hold no outline.
ComPtr<TComShape> AddPolygon(TComObject& shapes, int left, int top, int right, int bottom, const Variant& xs,
                             const Variant& ys, bool closed)
{
    if (!shapes.Require(AreArraysOfOneType(xs, ys)))
        return nullptr;
    ComPtr<TComShape> shape = CreateUnpainted(shapes, ovkFreeform, {left, top, right, bottom});
    TPointList points = OutlineFromArrays(xs, ys);
    // Without a shape the test stops before the second Require, so an empty outline is not
    // reported on top of the failed creation.
    if (!shape || !shapes.Require(!points.empty()))
        return shape;

    // (0, 0), (10, 0), (10, 10) gets a fourth point (0, 0); an outline that already ends where it
    // began stays as it is. Taking front and back relies on the test for an empty list above.
    if (closed && points.front() != points.back())
        points.push_back(points.front());
    shape->SetShapeProp(Prop::Vertices, std::move(points));
    return shape;
}

} // namespace

DispatchMembers ShapeCreationMembers()
{
    return {
        Method(ShapesMember::Add, "Add", AddFigure),
        Method(ShapesMember::AddLine, "AddLine", AddLine),
        Method(ShapesMember::AddConnection, "AddConnection", AddConnection),
        Method(ShapesMember::AddText, "AddText", AddText),
        Method(ShapesMember::AddTextBox, "AddTextBox", AddTextBox),
        Method(ShapesMember::AddPicture, "AddPicture", AddPicture),
        Method(ShapesMember::AddPictureFromObj, "AddPictureFromObj", AddPictureFromObj),
        Method(ShapesMember::AddPolygon, "AddPolygon", AddPolygon),
    };
}

} // namespace ovk
