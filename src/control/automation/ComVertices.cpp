/*
 * Lets hosts read and edit the vertices of a freeform, as a collection and one by one. Hosts
 * number them from 1 and the document from 0. A vertex object keeps only its index, so whatever
 * reads or changes the vertex first compares that index with the present count.
 */
#include "control/automation/ComVertices.h"

#include "control/automation/PointArrays.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

Point PositionOf(const TComShapeView& shape, int index)
{
    return shape.Bridge().WindowOp(Op::GetVertex, TVertexRef{shape.FirstKey(), index}, NoPoint);
}

void Append(TComVertices& vertices, int x, int y)
{
    vertices.SetShapeProp(Prop::AddVertex, TVertexEdit{0, {x, y}});
}

// The document inserts before any vertex but the first, so the first number that takes a point is 2.
void Insert(TComVertices& vertices, int number, int x, int y)
{
    // With 4 vertices the numbers 2 to 4 are accepted, and 2 goes to the document as index 1.
    if (vertices.Require(Between(2, vertices.GetCount()).Contains(number)))
        vertices.SetShapeProp(Prop::InsertVertex, TVertexEdit{number - 1, {x, y}});
}

void SetPoints(TComVertices& vertices, const Variant& xs, const Variant& ys)
{
    TPointList points = OutlineFromArrays(xs, ys);
    // The shape is checked before the arrays are judged, so a deleted shape is reported as such.
    // An empty outline stops here and does not replace the points.
    if (vertices.CheckFirstShape() && vertices.Require(!points.empty()))
        vertices.SetShapeProp(Prop::Vertices, std::move(points));
}

DispatchMembers VerticesMembers()
{
    using Id = VerticesMember;
    return {
        Property(Id::IsClosed, "IsClosed", GetterOf<AsFlag>(Prop::IsClosed)),
        Method(Id::Add, "Add", Append),
        Method(Id::Insert, "Insert", Insert),
        Method(Id::SetPoints, "SetPoints", SetPoints),
    };
}

} // namespace

const TComClass& TComVertices::Class() const
{
    static const TComClass description(ovkVerticesObject, MakeGuid(UUID_VERTICES), MakeGuid(UUID_VERTICES_DISPATCH),
                                       {VerticesMembers(), CollectionMembers(&TComVertices::GetItem)});
    return description;
}

ComPtr<IDispatch> TComVertices::MakeItem(int index)
{
    // Item 3 is looked up as vertex 2, but TComVertex is given 3, since its constructor subtracts
    // the 1 itself.
    return PositionOf(*this, index - 1) == NoPoint ? nullptr : MakeChild<TComVertex>(Keys(), index);
}

DispatchMember TComVertex::Coordinate(VertexMember id, const char* name, LONG Point::*axis)
{
    return Property(
        id, name, [axis](TComVertex& vertex) { return vertex.GetPosition().*axis; },
        [axis](TComVertex& vertex, long value) {
            // MoveVertex takes a whole position, so the other axis is read first and sent back
            // unchanged: setting x to 50 on {100, 200} sends {50, 200}.
            Point position = vertex.GetPosition();
            if (!vertex.Require(position != NoPoint))
                return;
            position.*axis = value;
            vertex.SetShapeProp(Prop::MoveVertex, TVertexEdit{vertex.index_, position});
        });
}

DispatchMembers TComVertex::Members()
{
    using Id = VertexMember;
    return {
        Coordinate(Id::X, "x", &Point::x),
        Coordinate(Id::Y, "y", &Point::y),
        Property(Id::Index, "Index", [](TComVertex& vertex) { return vertex.index_ + 1; }),
        Method(Id::Move, "Move", &TComVertex::Move),
        Method(Id::Delete, "Delete", &TComVertex::Delete),
    };
}

const TComClass& TComVertex::Class() const
{
    static const TComClass description(ovkVertexObject, MakeGuid(UUID_VERTEX), MakeGuid(UUID_VERTEX_DISPATCH),
                                       {Members()});
    return description;
}

bool TComVertex::CheckIndex() const
{
    // GetNumber gives 0 when the shape fails its own check, and the count is -1 for a shape that
    // is not a freeform, so then even index 0 is refused.
    return Require(index_ < GetNumber(Prop::VertexCount));
}

Point TComVertex::GetPosition() const
{
    return CheckIndex() ? PositionOf(*this, index_) : NoPoint;
}

void TComVertex::Move(int dx, int dy)
{
    if (CheckIndex())
        SetShapeProp(Prop::OffsetVertex, TVertexEdit{index_, {dx, dy}});
}

void TComVertex::Delete()
{
    // index_ stays as it is, so afterwards this object stands for the vertex that followed, if
    // there is one.
    if (CheckIndex())
        SetShapeProp(Prop::DeleteVertex, index_);
}

} // namespace ovk
