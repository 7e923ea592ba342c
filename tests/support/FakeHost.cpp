/*
 * Keeps a plain list of shapes and answers their questions about ports by walking it, so that
 * shapes can be tested without a document.
 */
#include "support/FakeHost.h"

#include "model/PlaneGeometry.h"

namespace ovk::test {

TShape& FakeHost::Add(ovkShapeType type, const Rect& rect)
{
    TShape& shape = Shapes.Append(std::make_unique<TShape>(++lastKey_, type, rect));
    shape.Host = this;
    return shape;
}

const TShape* FakeHost::FindShapeOrMember(int key) const
{
    for (const TShape& top : Shapes) {
        if (const TShape* shape = top.FindInTree(key))
            return shape;
    }
    return nullptr;
}

std::optional<Point> FakeHost::GetPortPoint(TPortRef port) const
{
    const TShape* shape = FindShapeOrMember(port.Key);
    return shape ? shape->GetPortPosition(port.Port) : std::nullopt;
}

int FakeHost::GetPortAngle(TPortRef port) const
{
    const TShape* shape = FindShapeOrMember(port.Key);
    return shape ? shape->GetPortAngle(port.Port) : kNone;
}

std::optional<TFoundPort> FakeHost::FindPortNearPoint(Point point, int excludedKey) const
{
    std::optional<TFoundPort> nearest;
    for (const TShape& shape : Shapes) {
        // Members of groups are not looked into here, unlike in FindShapeOrMember.
        for (int port = 0; shape.Key != excludedKey && port < shape.GetPortCount(); ++port) {
            const Point position = shape.GetPortPosition(port).value();
            // With <= a port at the same distance replaces the earlier one, so the last in the
            // list wins: of distances 5, 3 and 3, the third is returned.
            if (!nearest || Distance(point, position) <= Distance(point, nearest->Position))
                nearest = {{shape.Key, port}, position, shape.GetPortAngle(port)};
        }
    }
    return nearest;
}

} // namespace ovk::test
