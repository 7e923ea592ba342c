#include "control/automation/SharedShapeMembers.h"

#include "control/automation/ComFill.h"
#include "control/automation/ComHyperlink.h"
#include "control/automation/ComLens.h"
#include "control/automation/ComLine.h"
#include "control/automation/ComLock.h"
#include "control/automation/ComShadow.h"
#include "control/automation/ComText.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

using Id = ShapeMember;

ComPtr<TComHyperlink> GetHyperlink(TComShapeView& shapes)
{
    return shapes.GetFlag(Prop::IsHyperlink) ? shapes.MakeView<TComHyperlink>() : nullptr;
}

ComPtr<TComHyperlink> AddHyperlink(TComShapeView& shapes)
{
    shapes.SetShapeProp(Prop::IsHyperlink, true);
    return GetHyperlink(shapes);
}

void Move(TComShapeView& shapes, int dx, int dy)
{
    shapes.SetShapeProp(Prop::Offset, shapes.Bridge().UserToTwips({dx, dy}));
}

void Rotate(TComShapeView& shapes, int angle)
{
    shapes.SetShapeProp(Prop::Rotate, angle);
}

void RotateAroundPoint(TComShapeView& shapes, int angle, int x, int y)
{
    shapes.SetShapeProp(Prop::RotateAbout, TRotation{shapes.Bridge().UserToTwips({x, y}), angle});
}

void ZOrder(TComShapeView& shapes, ovkZOrderCmd command)
{
    shapes.CheckShapeID(shapes.FirstKey());
    switch (command) {
    case ovkSendToBack:
        return shapes.Bridge().WindowOp(Op::SendToBack, shapes.Keys());
    case ovkSendBackward:
        return shapes.Bridge().WindowOp(Op::SendBackward, shapes.Keys());
    case ovkBringForward:
        return shapes.Bridge().WindowOp(Op::BringForward, shapes.Keys());
    case ovkBringToFront:
        return shapes.Bridge().WindowOp(Op::BringToFront, shapes.Keys());
    }
}

// Groups come apart down to their leaves whatever the flag says.
void Ungroup(TComShapeView& shapes, bool /*ungroupAll*/)
{
    shapes.Bridge().WindowOp(Op::Ungroup, shapes.Keys());
}

// A method that answers True even for shapes to which the code does nothing.
DispatchMember Reshaping(Id id, const char* name, Prop code)
{
    return Method(id, name, [code](TComShapeView& shapes) {
        shapes.SetShapeProp(code);
        return true;
    });
}

DispatchMember ShapeOperation(Id id, const char* name, Op code)
{
    return Method(id, name, [code](TComShapeView& shapes) {
        shapes.CheckShapeID(shapes.FirstKey());
        shapes.Bridge().WindowOp(code, shapes.Keys());
    });
}

} // namespace

DispatchMembers SharedShapeMembers()
{
    return {
        Attribute<AsLength>(Id::Left, "Left", Prop::Left),
        Attribute<AsLength>(Id::Top, "Top", Prop::Top),
        Attribute<AsLength>(Id::Right, "Right", Prop::Right),
        Attribute<AsLength>(Id::Bottom, "Bottom", Prop::Bottom),
        Attribute<AsNumber>(Id::Rotation, "Rotation", Prop::Rotation),
        Attribute<AsFlag>(Id::IsHidden, "IsHidden", Prop::Hidden),
        Attribute<AsFlag>(Id::IsFilled, "IsFilled", Prop::Filled),
        Attribute<AsFlag>(Id::HasLine, "HasLine", Prop::HasLine),
        Attribute<AsFlag>(Id::HasShadow, "HasShadow", Prop::HasShadow),
        Attribute<AsFlag>(Id::HasLens, "HasLens", Prop::HasLens),
        Attribute<AsFlag>(Id::AntiAliasing, "AntiAliasing", Prop::AntiAliasing),
        Attribute<AsFlag>(Id::IsTextOutline, {"IsTextOutline", "IsOutlineText"}, Prop::IsTextOutline),
        Attribute<AsColor>(Id::OutlineColor, {"OutlineColor", "OutlineTextColor"}, Prop::OutlineColor),
        TextAttribute(Id::OutlineText, "OutlineText", Prop::OutlineText),
        TextAttribute(Id::DataString, "DataString", Prop::DataString),
        Attribute<AsNumber>(Id::DataInt, "DataInt", Prop::DataInt),

        ViewProperty<TComFill>(Id::Fill, "Fill"),
        ViewProperty<TComLine>(Id::Line, "Line"),
        ViewProperty<TComArrows>(Id::Arrows, "Arrows"),
        ViewProperty<TComLens>(Id::Lens, "Lens"),
        ViewProperty<TComShadow>(Id::Shadow, "Shadow"),
        ViewProperty<TComText>(Id::Text, "Text"),
        ViewProperty<TComLock>(Id::Lock, "Lock"),
        Property(Id::Hyperlink, "Hyperlink", GetHyperlink),
        Method(Id::AddHyperlink, "AddHyperlink", AddHyperlink),

        Method(Id::Move, "Move", Move),
        Method(Id::Rotate, "Rotate", Rotate),
        Method(Id::RotateAroundPoint, "RotateAroundPoint", RotateAroundPoint),
        Reshaping(Id::ConvertToPolygon, "ConvertToPolygon", Prop::ConvertToFreeform),
        Reshaping(Id::RecalculateHeight, "RecalculateHeight", Prop::GrowToFitText),
        Method(Id::ZOrder, "ZOrder", ZOrder),
        Method(Id::Ungroup, "Ungroup", Ungroup),
        ShapeOperation(Id::Delete, "Delete", Op::DeleteShapes),
        ShapeOperation(Id::Select, "Select", Op::Select),
        ShapeOperation(Id::AddToSelection, "AddToSelection", Op::AddToSelection),
    };
}

} // namespace ovk
