#pragma once

// Shapes that take more than a constructor to make.

#include "model/Shape.h"

#include <initializer_list>

namespace ovk::test {

// Drawn through the points as the user would; closed when the last repeats the first.
inline TShape FreeformThrough(std::initializer_list<Point> points, ovkPolygonTypes kind = ovkFreeformPoly)
{
    TShape shape(1, ovkFreeform, {0, 0, kFixedOne, kFixedOne});
    shape.PolygonType = kind;
    for (const Point point : points)
        shape.AddVertex(point);
    shape.CloseFreeform();
    return shape;
}

// A group of copies of the shapes.
template <class... Shapes>
std::unique_ptr<TShape> GroupOfCopies(const Shapes&... shapes)
{
    TShapeList members;
    (members.Append(std::make_unique<TShape>(shapes)), ...);
    auto group = std::make_unique<TShape>(1, kGroupShape, Rect());
    group->AddToGroup(std::move(members));
    return group;
}

} // namespace ovk::test
