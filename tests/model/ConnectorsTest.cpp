/*
 * Connects two rectangles through a FakeHost and checks the route as shapes, ends or bends move.
 * RouteOf first calls FollowLinkEnds, which brings the connector up to date with its ends, and
 * then turns the vertices, stored as fractions of the rectangle, into absolute points. An end
 * names a target shape and port, and keeps its own position and angle for when the target is gone.
 */
#include "support/FakeHost.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// Ports of a rectangle.
constexpr int kTop = 2;
constexpr int kRight = 4;
constexpr int kBottom = 6;
constexpr int kLeft = 8;

class Connectors : public testing::Test {
protected:
    TShape& Link(TPortRef from, TPortRef to)
    {
        TShape& link = host_.Add(ovkFreeform, {0, 0, 1, 1});
        link.MakeLink({from, &host_}, {to, &host_});
        return link;
    }

    // As a repaint would show it.
    static TPointList RouteOf(TShape& link)
    {
        link.FollowLinkEnds();
        TPointList route = link.Vertices;
        for (Point& point : route)
            point = link.VertexToAbsolute(point);
        return route;
    }

    // The order of the members counts: the shapes need the host, and the link needs both shapes
    // under the keys 1 and 2, which they get by being added first.
    FakeHost host_;
    TShape& first_ = host_.Add(ovkRectangle, {0, 0, 1000, 1000});
    TShape& second_ = host_.Add(ovkRectangle, {4000, 2000, 5000, 3000});
    TShape& link_ = Link({1, kRight}, {2, kLeft});
};

TEST_F(Connectors, RunBetweenTheirPortsAndFollowThem)
{
    EXPECT_FALSE(link_.Filled);
    EXPECT_TRUE(link_.LockRotation);
    EXPECT_FALSE(first_.MakeLink({}, {}));
    EXPECT_EQ(link_.BaseRect, Rect(1000, 500, 4000, 2500));
    EXPECT_EQ(RouteOf(link_), (TPointList{{1000, 500}, {1220, 500}, {1220, 2500}, {4000, 2500}}));

    second_.Offset({0, 1000});
    // The middle segment at x = 1220 would cross this obstacle, so it moves 220 beyond the right
    // edge: 2000 + 220.
    host_.Obstacles = {{1100, 1500, 2000, 1800}};
    link_.LineWidth = 1;
    EXPECT_EQ(RouteOf(link_), (TPointList{{1000, 500}, {2220, 500}, {2220, 3500}, {4000, 3500}}));
}

TEST_F(Connectors, AStraightOneHasNoHeight)
{
    second_.Offset({0, -2000});
    EXPECT_EQ(RouteOf(link_), (TPointList{{1000, 500}, {1220, 500}, {1220, 500}, {4000, 500}}));
    // The full width is 65536. With a height of 0 the vertical fraction has to come out as 0.
    EXPECT_EQ(link_.Vertices.back(), (Point{65536, 0}));
}

TEST_F(Connectors, AnEndIsFreedWhereItWasWhenItsShapeOrPortGoes)
{
    const TPointList before = RouteOf(link_);
    first_.Type = ovkArc; // has four ports
    host_.Shapes.DeleteShapes({second_.ID});
    EXPECT_EQ(RouteOf(link_), before);
    EXPECT_EQ(link_.SourceEnd->Target, TPortRef{});
    EXPECT_EQ(link_.DestinationEnd->Target, TPortRef{});
    EXPECT_EQ(link_.DestinationEnd->GetAngle(), 180);
    EXPECT_FALSE(link_.DestinationEnd->Attach({2, kLeft}));
}

// Its own ports lie on its route, which moves with them.
TEST_F(Connectors, AnEndNeverHangsOnItsOwnConnector)
{
    EXPECT_FALSE(link_.SetProperty(Prop::ConnectSource, TPortRef{link_.Key, 1}));
    EXPECT_EQ(link_.SourceEnd->Target, (TPortRef{1, kRight}));

    // As a record may have it.
    TShape& loop = Link({4, 1}, {2, kLeft});
    // The source asked for shape 4, which is the key that this connector gets itself, so the end
    // is left free.
    EXPECT_EQ(loop.Key, 4);
    EXPECT_FALSE(loop.SourceEnd->IsAttached());
    EXPECT_EQ(RouteOf(loop).back(), (Point{4000, 2500}));
}

TEST_F(Connectors, ADraggedEndSnapsWithinTwentyPixels)
{
    // The limit lies at 300 units, 15 to a pixel, and the distance has to be smaller: 2000 - 1715
    // = 285 snaps, 300 does not. The cases build on each other, as the third lies near the vertex
    // that the second left behind.
    const struct {
        Point To;
        bool Free;
        TPortRef Target;
        Point End;
    } cases[] = {
        {{4500, 1715}, false, {2, kTop}, {4500, 2000}},
        {{4500, 1700}, false, {}, {4500, 1700}},
        {{4500, 1690}, false, {}, {4500, 1690}}, // next to its own last vertex
        {{4500, 2000}, true, {}, {4500, 2000}},
    };
    for (const auto& c : cases) {
        link_.SetLinkEnd(LinkSide::Destination, c.To, c.Free);
        EXPECT_EQ(link_.DestinationEnd->Target, c.Target);
        EXPECT_EQ(RouteOf(link_).back(), c.End);
    }
}

TEST_F(Connectors, AMovedConnectorHoldsOnLetsGoOrFindsNewPorts)
{
    // The user moves a copy, while the original stays on top of its ports.
    TShape nudged(link_);
    nudged.Offset({30, 0});
    EXPECT_EQ(nudged.SourceEnd->Target, (TPortRef{1, kRight}));
    EXPECT_EQ(RouteOf(nudged), RouteOf(link_));

    // The source lands at 4550, 3050, about 71 units from the second shape's bottom port, and
    // takes it. The other end finds no port within reach.
    TShape moved(link_);
    moved.Offset({3550, 2550});
    EXPECT_EQ(moved.SourceEnd->Target, (TPortRef{2, kBottom}));
    EXPECT_FALSE(moved.DestinationEnd->IsAttached());
    EXPECT_EQ(moved.VertexToAbsolute(moved.Vertices.front()), (Point{4500, 3000}));
    EXPECT_EQ(moved.VertexToAbsolute(moved.Vertices.back()), (Point{7550, 5050}));
}

TEST_F(Connectors, TheRectangleFollowsTheRouteWhileShapesAreBeingCreated)
{
    host_.EditMode = ovkCreateNew;
    second_.Offset({1000, 0});
    link_.FollowLinkEnds();
    EXPECT_EQ(link_.BaseRect, Rect(1000, 500, 5000, 2500));
}

TEST_F(Connectors, DraggedBendsKeepTheRightAngles)
{
    // The middle segment is vertical, so only the x of the target counts, and the bend at its
    // other end moves along.
    link_.MoveVertex(1, {2000, 900});
    EXPECT_EQ(RouteOf(link_), (TPointList{{1000, 500}, {2000, 500}, {2000, 2500}, {4000, 2500}}));
    link_.MoveVertex(2, {3000, 0});
    link_.RebuildRectFromVertices();
    EXPECT_EQ(RouteOf(link_), (TPointList{{1000, 500}, {3000, 500}, {3000, 2500}, {4000, 2500}}));

    TShape& around = Link({1, kTop}, {2, kBottom});
    around.MoveVertex(2, {2000, -600});
    EXPECT_EQ(RouteOf(around),
              (TPointList{{500, 0}, {500, -600}, {2000, -600}, {2000, 3220}, {4500, 3220}, {4500, 3000}}));

    TShape& corner = Link({1, kRight}, {2, kTop});
    // A single bend is fixed by the two ports, so dragging it changes nothing.
    corner.MoveVertex(1, {0, 0});
    EXPECT_EQ(RouteOf(corner), (TPointList{{1000, 500}, {4500, 500}, {4500, 2000}}));
    // An index past the end stands for the last vertex, which snaps to the left port about 14
    // units away.
    corner.MoveVertex(99, {4010, 2510});
    EXPECT_EQ(corner.DestinationEnd->Position, (Point{4000, 2500}));
}

} // namespace
} // namespace ovk::test
