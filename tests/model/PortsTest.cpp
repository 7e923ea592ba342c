/*
 * Checks where shapes offer ports, the numbered points that links attach to, and how long traced
 * positions are reused. Port 0 is the centre, except on an open freeform, and the others follow
 * the outline. Asking for an outline port fills PortCache, which serves later requests until the
 * outline changes. A group takes its ports from its visible members.
 */
#include "support/FakeHost.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// The size of the list is the next port number to ask for. The loop ends only because
// GetPortPosition returns no value past the last port.
TPointList PortsOnPage(const TShape& shape)
{
    TPointList ports;
    while (const std::optional<Point> port = shape.GetPortPosition(static_cast<int>(ports.size())))
        ports.push_back(*port);
    return ports;
}

TEST(Ports, LieOnTheCentreTheCornersAndTheMiddlesOfLongEdges)
{
    // Ellipse ports lie 45 degrees apart, starting at the top: 500 + 500 * 0.7071 gives 854 and
    // 250 - 250 * 0.7071 gives 73. A left edge of 1000 with a right edge of 0 mirrors the arc. A
    // diamond shrunk to a point keeps its centre and four corners, but no middles.
    const Rect rect(0, 0, 1000, 500);
    const struct {
        ovkShapeType Type;
        Rect Frame;
        TPointList Ports;
    } cases[] = {
        {ovkRectangle,
         rect,
         {{500, 250}, {0, 0}, {500, 0}, {1000, 0}, {1000, 250}, {1000, 500}, {500, 500}, {0, 500}, {0, 250}}},
        {ovkEllipse,
         rect,
         {{500, 250}, {500, 0}, {854, 73}, {1000, 250}, {854, 427}, {500, 500}, {146, 427}, {0, 250}, {146, 73}}},
        {ovkRightTriangle, rect, {{500, 250}, {0, 500}, {500, 500}, {500, 250}, {0, 0}, {0, 250}}},
        {ovkArc, {1000, 0, 0, 500}, {{500, 250}, {1000, 0}, {293, 146}, {0, 500}}},
        {ovkLine, {0, 70, 1000, 70}, {{500, 70}, {0, 70}, {500, 70}, {1000, 70}}},
        {ovkDiamond, {9, 9, 9, 9}, TPointList(5, {9, 9})},
        {kBlankShape, rect, {{500, 250}}},
        {ovkFreeform, rect, {{500, 250}}},
    };
    for (const auto& c : cases) {
        const TShape shape(1, c.Type, c.Frame);
        EXPECT_EQ(PortsOnPage(shape), c.Ports) << c.Type;
        EXPECT_EQ(shape.GetPortCount(), std::ssize(c.Ports));
    }
    // Of a flat octagon, only the top and the bottom are long.
    EXPECT_EQ(TShape(1, ovkOctagon, {0, 0, 2000, 400}).GetPortCount(), 11);
}

TEST(Ports, AnOpenFreeformHasOnlyItsVertices)
{
    TShape shape(1, ovkFreeform, {});
    // The edge of 1000 gets no middle port because the outline does not return to its first
    // vertex.
    shape.Vertices = {{0, 0}, {1000, 0}, {1000, 500}};
    shape.CloseFreeform();
    EXPECT_EQ(PortsOnPage(shape), (TPointList{{0, 0}, {1000, 0}, {1000, 500}}));
}

TEST(Ports, PointAwayFromTheCentreWithYUp)
{
    TShape shape(1, ovkRectangle, {0, 0, 1000, 1000});
    // Port 1 is the top left corner, at 135 degrees. The centre has no direction, so it gives
    // kNone just as the numbers outside 0 to 8 do.
    const std::pair<int, int> cases[] = {{0, kNone}, {1, 135}, {2, 90}, {4, 0}, {6, 270}, {9, kNone}, {-1, kNone}};
    for (const auto& [port, angle] : cases)
        EXPECT_EQ(shape.GetPortAngle(port), angle) << port;
    shape.Rotate(90);
    EXPECT_EQ(shape.GetPortAngle(2), 180);
}

TEST(Ports, AreTracedOnlyWhenTheOutlineHasChanged)
{
    FakeHost host;
    TShape& shape = host.Add(ovkRectangle, {1, 1, 1001, 501});
    // The centre needs no outline, so asking for it must not trace one.
    shape.GetPortPosition(0);
    EXPECT_EQ(shape.PortCache, nullptr);

    EXPECT_EQ(shape.GetPortPosition(1), (Point{1, 1}));
    const auto traced = shape.PortCache;
    host.View = {.Zoom = 10, .ViewOrigin = {77, 77}};
    shape.FillColor = kBlack;
    EXPECT_EQ(shape.GetPortPosition(1), (Point{1, 1}));
    EXPECT_EQ(shape.PortCache, traced);

    // The field is written directly, with no setter to drop the cache, so the change must be
    // noticed at the next request.
    shape.FlipH = true;
    EXPECT_EQ(shape.GetPortPosition(1), (Point{1001, 1}));
}

TEST(Ports, OfAGroupFollowItsMembersAndNotTheZoom)
{
    FakeHost host;
    host.Add(ovkRectangle, {0, 0, 900, 900});
    host.Add(ovkEllipse, {1500, 0, 3000, 900});
    TShape group(3, kGroupShape, {});
    group.AddToGroup(std::move(host.Shapes));
    group.Host = &host;
    // Copied before the group's ports are read, so it has no positions to reuse and must work them
    // out at the new zoom.
    const TShape zoomed(group);
    const TPointList ports = PortsOnPage(group);
    host.View.Zoom = 800;
    EXPECT_EQ(PortsOnPage(zoomed), ports);

    const TShape* member = group.FindInTree(2);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->GetPortPosition(3), (Point{3000, 450}));
    EXPECT_EQ(group.FindInTree(4), nullptr);

    // Only the rectangle is left to offer ports: the centre, four corners and four middles.
    group.Members->At(2)->Hidden = true;
    EXPECT_EQ(group.GetPortCount(), 9);
}

} // namespace
} // namespace ovk::test
