/*
 * Builds the table of members that work on a TComShapeView, whether it stands for one shape or
 * several. The handlers keep no state: each passes a property or operation code on to the view or
 * its bridge. Many actions travel as property writes too, so moving, rotating and growing to fit
 * the text go through SetShapeProp, while deleting, selecting and ungrouping go through ShapeOp.
 */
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

ComPtr<TComHyperlink> GetHyperlink(TComShapeView& shapes)
{
    // Null tells the caller that the flag is off, so a hyperlink view is handed out only for
    // shapes that are marked as hyperlinks.
    return shapes.GetFlag(Prop::IsHyperlink) ? shapes.MakeView<TComHyperlink>() : nullptr;
}

ComPtr<TComHyperlink> AddHyperlink(TComShapeView& shapes)
{
    // The flag has to be set first, since GetHyperlink tests it. Reading it back also means that
    // the result is null if the flag did not take.
    shapes.SetShapeProp(Prop::IsHyperlink, true);
    return GetHyperlink(shapes);
}

void Move(TComShapeView& shapes, int dx, int dy)
{
    // The value is a distance to move by, not a target position, but it needs the same conversion
    // to twips.
    shapes.SetShapeProp(Prop::Offset, shapes.Bridge().UserToTwips({dx, dy}));
}

void Rotate(TComShapeView& shapes, int angle)
{
    // This code is Prop::Rotate; the Rotation attribute in the table below uses Prop::Rotation
    // instead. Mixing them up would still compile.
    shapes.SetShapeProp(Prop::Rotate, angle);
}

void RotateAroundPoint(TComShapeView& shapes, int angle, int x, int y)
{
    // Only the centre is converted, since the angle is not a length.
    shapes.SetShapeProp(Prop::RotateAbout, TRotation{shapes.Bridge().UserToTwips({x, y}), angle});
}

void ZOrder(TComShapeView& shapes, ovkZOrderCmd command)
{
    // The commands below go straight to the window instead of through SetShapeProp or ShapeOp, so
    // the check is made here, and a refusal leaves the order untouched.
    if (!shapes.CheckForChange())
        return;
    // There is no default case: a number outside these four commands does nothing.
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
    shapes.ShapeOp(Op::Ungroup);
}

// A method that answers True even for shapes to which the code does nothing.
DispatchMember Reshaping(ShapeMember id, const char* name, Prop code)
{
    // The code is captured by value, because the lambda is called from the table long after
    // Reshaping has returned.
    return Method(id, name, [code](TComShapeView& shapes) {
        shapes.SetShapeProp(code);
        return true;
    });
}

// False while any text still overflows: it may need more room than a shape can have.
bool RecalculateHeight(TComShapeView& shapes)
{
    // The shapes must grow before the overflow is read, or the answer would describe their old
    // height.
    shapes.SetShapeProp(Prop::GrowToFitText);
    // Each key is asked on its own, so a single overflowing shape makes the result false. A shape
    // that gives no value counts as not overflowing, and with no keys at all the result is true.
    return std::ranges::none_of(shapes.Keys(), [&](int key) {
        return shapes.Bridge().GetShapeProp({key}, Prop::TextOverflow).value_or(false).Number() != 0;
    });
}

DispatchMember ShapeOperation(ShapeMember id, const char* name, Op code)
{
    return Method(id, name, [code](TComShapeView& shapes) { shapes.ShapeOp(code); });
}

} // namespace

DispatchMembers SharedShapeMembers()
{
    // Two names in braces belong to one member: IsTextOutline and IsOutlineText share an id and a
    // property. The ViewProperty rows hand out an object for one aspect of the shapes, not a plain
    // value.
    return {
        Attribute<AsLength>(ShapeMember::Left, "Left", Prop::Left),
        Attribute<AsLength>(ShapeMember::Top, "Top", Prop::Top),
        Attribute<AsLength>(ShapeMember::Right, "Right", Prop::Right),
        Attribute<AsLength>(ShapeMember::Bottom, "Bottom", Prop::Bottom),
        Attribute<AsNumber>(ShapeMember::Rotation, "Rotation", Prop::Rotation),
        Attribute<AsFlag>(ShapeMember::IsHidden, "IsHidden", Prop::Hidden),
        Attribute<AsFlag>(ShapeMember::IsFilled, "IsFilled", Prop::Filled),
        Attribute<AsFlag>(ShapeMember::HasLine, "HasLine", Prop::HasLine),
        Attribute<AsFlag>(ShapeMember::HasShadow, "HasShadow", Prop::HasShadow),
        Attribute<AsFlag>(ShapeMember::HasLens, "HasLens", Prop::HasLens),
        Attribute<AsFlag>(ShapeMember::AntiAliasing, "AntiAliasing", Prop::AntiAliasing),
        Attribute<AsFlag>(ShapeMember::IsTextOutline, {"IsTextOutline", "IsOutlineText"}, Prop::IsTextOutline),
        Attribute<AsColor>(ShapeMember::OutlineColor, {"OutlineColor", "OutlineTextColor"}, Prop::OutlineColor),
        TextAttribute(ShapeMember::OutlineText, "OutlineText", Prop::OutlineText),
        TextAttribute(ShapeMember::DataString, "DataString", Prop::DataString),
        Attribute<AsNumber>(ShapeMember::DataInt, "DataInt", Prop::DataInt),

        ViewProperty<TComFill>(ShapeMember::Fill, "Fill"),
        ViewProperty<TComLine>(ShapeMember::Line, "Line"),
        ViewProperty<TComArrows>(ShapeMember::Arrows, "Arrows"),
        ViewProperty<TComLens>(ShapeMember::Lens, "Lens"),
        ViewProperty<TComShadow>(ShapeMember::Shadow, "Shadow"),
        ViewProperty<TComText>(ShapeMember::Text, "Text"),
        ViewProperty<TComLock>(ShapeMember::Lock, "Lock"),
        Property(ShapeMember::Hyperlink, "Hyperlink", GetHyperlink),
        Method(ShapeMember::AddHyperlink, "AddHyperlink", AddHyperlink),

        Method(ShapeMember::Move, "Move", Move),
        Method(ShapeMember::Rotate, "Rotate", Rotate),
        Method(ShapeMember::RotateAroundPoint, "RotateAroundPoint", RotateAroundPoint),
        Reshaping(ShapeMember::ConvertToPolygon, "ConvertToPolygon", Prop::ConvertToFreeform),
        Method(ShapeMember::RecalculateHeight, "RecalculateHeight", RecalculateHeight),
        Method(ShapeMember::ZOrder, "ZOrder", ZOrder),
        Method(ShapeMember::Ungroup, "Ungroup", Ungroup),
        ShapeOperation(ShapeMember::Delete, "Delete", Op::DeleteShapes),
        ShapeOperation(ShapeMember::Select, "Select", Op::Select),
        ShapeOperation(ShapeMember::AddToSelection, "AddToSelection", Op::AddToSelection),
    };
}

} // namespace ovk
