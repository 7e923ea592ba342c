/*
 * Describes the Shape object and holds MakeShape, through which the other automation objects turn
 * a key into an object. Its table joins the members of a single shape with those that it shares
 * with a range. A shape object holds only a key, and the shape may be gone by the time of a call,
 * so methods that send the key to the window check it first.
 */
#include "control/automation/ComShape.h"

#include "control/automation/ComLink.h"
#include "control/automation/ComShapeRange.h"
#include "control/automation/ComVertices.h"
#include "control/automation/Rows.h"
#include "control/automation/SharedShapeMembers.h"

namespace ovk {
namespace {

ovkShapeType GetType(TComShape& shape)
{
    // The link flag is asked first and wins over the stored type.
    return shape.GetFlag(Prop::IsLink) ? ovkLink : static_cast<ovkShapeType>(shape.GetNumber(Prop::Type));
}

// The name that the shape has already counts as taken too.
void SetName(TComShape& shape, const std::string& name)
{
    if (shape.Require(shape.Bridge().ShapeIDFromName(name) == kNone, AutomationError::InvalidShapeName))
        shape.SetShapeProp(Prop::Name, name);
}

DispatchMember Extent(ShapeMember id, const char* name, Prop from, Prop to)
{
    return Property(id, name, [from, to](TComShape& shape) {
        // The difference is taken in twips and converted once, so the edges are not rounded
        // separately. It keeps its sign: edges read as Left 500 and Right 200 give the width of
        // -300 twips.
        return shape.Bridge().TwipsToUser(Subtract(shape.GetNumber(to), shape.GetNumber(from)));
    });
}

// In twips, whatever the unit.
bool GetPortPosition(TComShape& shape, int port, long& x, long& y)
{
    const int count = shape.GetNumber(Prop::PortCount);
    // Ports count from 1 for the host, so a shape without ports refuses every number. On failure x
    // and y are left untouched.
    if (!shape.Require(port >= 1 && port <= count))
        return false;
    // Port 1 is stored as 0. If no position comes back, a default Point is used and the call still
    // returns true.
    const Point position = shape.GetShapeProp(Prop::PortPosition, port - 1).value_or(Point{}).As<Point>();
    x = position.x;
    y = position.y;
    return true;
}

ComPtr<TComShapeRange> GetConnections(TComShape& shape)
{
    if (!shape.CheckFirstShape())
        return nullptr;
    TShapeIDList links = shape.Bridge().WindowOp(Op::GetConnections, shape.FirstKey(), TShapeIDList());
    // No connections means no object. An empty range would raise ObjectDeleted as soon as a host
    // enumerated it.
    return links.empty() ? nullptr : shape.MakeChild<TComShapeRange>(std::move(links));
}

ComPtr<TComShape> Duplicate(TComShape& shape)
{
    if (!shape.CheckFirstShape())
        return nullptr;
    // The copy's parent is this shape, not the page, so copies of copies form the chain that the
    // destructor of TComObject takes apart in a loop.
    return MakeShape(shape, shape.Bridge().WindowOp(Op::Duplicate, shape.FirstKey(), kNone));
}

DispatchMembers ShapeMembers()
{
    return {
        Property(ShapeMember::ID, "ID", &TComShape::FirstKey),
        Property(ShapeMember::Name, "Name", TextGetterOf(Prop::Name), SetName),
        Property(ShapeMember::Type, "Type", GetType),
        Property(ShapeMember::ZPos, "ZPos", GetterOf<AsNumber>(Prop::ZOrder)),
        Extent(ShapeMember::Width, "Width", Prop::Left, Prop::Right),
        Extent(ShapeMember::Height, "Height", Prop::Top, Prop::Bottom),
        Method(ShapeMember::SetPos, "SetPos", &TComShape::SetPos),
        Method(ShapeMember::Duplicate, "Duplicate", Duplicate),
        ViewProperty<TComVertices>(ShapeMember::Vertices, "Vertices"),

        Property(ShapeMember::IsLink, "IsLink", GetterOf<AsFlag>(Prop::IsLink)),
        ViewProperty<TComLink>(ShapeMember::Connection, "Connection"),
        Property(ShapeMember::Connections, "Connections", GetConnections),
        Property(ShapeMember::PortCount, "PortCount", GetterOf<AsNumber>(Prop::PortCount)),
        Method(ShapeMember::GetPortPosition, "GetPortPosition", GetPortPosition),
    };
}

} // namespace

const TComClass& TComShape::Class() const
{
    static const TComClass description(ovkShapeObject, MakeGuid(UUID_SHAPE), MakeGuid(UUID_SHAPE_DISPATCH),
                                       {ShapeMembers(), SharedShapeMembers()});
    return description;
}

void TComShape::SetPos(int left, int top, int right, int bottom)
{
    // All four edges go in one batch, so no caller has to set them one after the other. They are
    // neither sorted nor checked here.
    SetShapePropBatch({
        {Prop::Left, Bridge().UserToTwips(left)},
        {Prop::Right, Bridge().UserToTwips(right)},
        {Prop::Top, Bridge().UserToTwips(top)},
        {Prop::Bottom, Bridge().UserToTwips(bottom)},
    });
}

ComPtr<TComShape> MakeShape(TComObject& parent, int key)
{
    // Also returns nothing when the control is gone, because MakeChild then makes no object.
    // Callers must expect null.
    return parent.Bridge().ShapeExists(key) ? parent.MakeChild<TComShape>(key) : nullptr;
}

} // namespace ovk
