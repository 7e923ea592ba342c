/*
 * Checks how a shape's rectangle, rotation, line, shadow and handles combine into its bounds, and
 * how dragging a handle changes the rectangle. Sizes are in twips with y pointing down, and the
 * boxes returned end one unit past the last one covered. A resize runs in three steps: SaveRect
 * keeps the starting rectangle, ComputeHandleResize turns a movement into scale factors, and
 * ResizeByHandle applies them to the saved rectangle.
 */
#include "support/FakeHost.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

TEST(ShapeGeometry, TurnsAddUpAndALockedShapeOnlyTravels)
{
    TShape shape(1, ovkRectangle, {900, -50, 1100, 50});
    shape.Rotate(350);
    shape.Rotate(20);
    EXPECT_EQ(shape.Rotation, 10 * 65536);

    shape.LockRotation = true;
    // The centre travels from (1000, 0) to (0, -1000), a quarter turn about the origin. The lock
    // keeps the shape's own angle at 10 and the size of its rectangle.
    shape.RotateAbout({0, 0}, 90);
    EXPECT_EQ(shape.GetAngle(), 10);
    EXPECT_EQ(shape.BaseRect, Rect(-100, -1050, 100, -950));
    EXPECT_EQ(Rect(shape.Left, shape.Top, shape.Right, shape.Bottom), shape.BaseRect);
}

TEST(ShapeGeometry, BoundsLeaveRoomForHandlesOrTheLine)
{
    FakeHost host;
    TShape& shape = host.Add(ovkRectangle, {1000, 500, 0, 0});
    // Half of 135 is 67 in whole twips, and 1000 + 67 + 1 gives 1068.
    EXPECT_EQ(shape.GetBounds(), Rect(-67, -67, 1068, 568)); // 9 pixels are 135 twips
    host.View.Zoom = 300;
    // At 300 percent the same handle covers 45 twips, so the margin shrinks to 22.
    EXPECT_EQ(shape.GetBounds(), Rect(-22, -22, 1023, 523));
    shape.LineWidth = 200;
    shape.Rotate(90);
    // Half the line width, 100, now exceeds the margin for the handles and takes its place. The
    // quarter turn about (500, 250) puts the box at 250 to 750 across and -250 to 750 down, before
    // the margin.
    EXPECT_EQ(shape.GetBounds(), Rect(150, -350, 851, 851));
    EXPECT_EQ(shape.GetRotatedRect(), Rect(250, -250, 751, 751));

    EXPECT_TRUE(shape.IsInsideRect({150, -350, 852, 852}));
    // Left and top may coincide with the area, but the right edge has to lie before the area's
    // own.
    EXPECT_FALSE(shape.IsInsideRect({150, -350, 851, 852}));
}

TEST(ShapeGeometry, AShapeMeetsAnAreaThatHoldsItOrReachesItsBounds)
{
    FakeHost host;
    const TShape& shape = host.Add(ovkRectangle, {1000, 500, 0, 0}); // bounds -67, -67, 1068, 568
    // No edge of the shape crosses the area here; holding the shape itself is enough, though its
    // bounds stick out.
    EXPECT_TRUE(shape.IntersectsRect({-10, -10, 1100, 600}, false));
    EXPECT_TRUE(shape.IntersectsRect({1060, 0, 1100, 100}, false));
    EXPECT_FALSE(shape.IntersectsRect({1068, 0, 1100, 100}, false));
    EXPECT_FALSE(shape.IntersectsRect({100, 600, 900, 700}, false));
}

TEST(ShapeGeometry, AShadowWidensTheBoxAndAnEmbossedOneIsCentred)
{
    FakeHost host;
    TShape& shape = host.Add(ovkRectangle, {0, 0, 1000, 500});
    shape.HasShadow = true;
    shape.ShadowOffsetY = -101;
    // The shadow reaches 200 to the right and 101 upwards, so the box grows on those sides only.
    EXPECT_EQ(shape.GetRotatedRectWithShadow(), Rect(0, -101, 1201, 501));
    EXPECT_TRUE(shape.IntersectsRect({1200, 0, 1300, 100}, true));
    EXPECT_FALSE(shape.IntersectsRect({1200, 0, 1300, 100}, false));

    shape.ShadowType = ovkEmboss;
    // An embossed shadow spreads half its offset to either side. The odd 101 splits into 51 above
    // and 50 below.
    EXPECT_EQ(shape.GetRotatedRectWithShadow(), Rect(-100, -51, 1101, 551));
}

// SaveRect has to come first, because the resize starts from the saved rectangle and not from the
// current one.
void Drag(TShape& shape, Handle handle, Point by, bool keepProportions = false)
{
    shape.SaveRect();
    shape.ResizeByHandle(shape.ComputeHandleResize(by, handle, keepProportions), handle, shape.GetAngle());
}

TEST(Resizing, EachHandleMovesItsOwnEdges)
{
    const std::pair<Handle, Rect> cases[] = {
        {Handle::TopLeft, {100, 50, 1000, 500}},  {Handle::TopRight, {0, 50, 1100, 500}},
        {Handle::BottomRight, {0, 0, 1100, 550}}, {Handle::BottomLeft, {100, 0, 1000, 550}},
        {Handle::Top, {0, 50, 1000, 500}},        {Handle::Right, {0, 0, 1100, 500}},
        {Handle::Bottom, {0, 0, 1000, 550}},      {Handle::Left, {100, 0, 1000, 500}},
        {Handle::Inside, {0, 0, 1000, 500}},
    };
    for (const auto& [handle, expected] : cases) {
        TShape shape(1, ovkRectangle, {0, 0, 1000, 500});
        Drag(shape, handle, {100, 50});
        EXPECT_EQ(shape.BaseRect, expected) << static_cast<int>(handle);
    }
}

TEST(Resizing, KeepsProportionsAndMirrorsAcrossTheOppositeEdge)
{
    // With proportions kept, the larger factor counts: width 1500 / 1000 = 1.5 beats height 510 /
    // 500, so the height becomes 750. Dragging the top right corner down by 1500 turns the height
    // into -1000, a factor of 2 across the opposite edge, so the shape is flipped and 2000 wide. A
    // handle on an edge changes one dimension even then.
    const Rect upright(0, 0, 1000, 500);
    const struct {
        Rect Before;
        Handle Dragged;
        Point By;
        Rect After;
    } cases[] = {
        {upright, Handle::BottomRight, {500, 10}, {0, 0, 1500, 750}},
        {upright, Handle::TopLeft, {10, -250}, {-500, -250, 1000, 500}},
        {upright, Handle::TopRight, {0, 1500}, {0, 1500, 2000, 500}},
        {upright, Handle::BottomRight, {-3000, 0}, {0, 0, -2000, 1000}},
        {upright, Handle::Right, {500, 500}, {0, 0, 1500, 500}},
        // Enlarging a mirrored shape crosses nothing.
        {{1000, 0, 0, 500}, Handle::BottomRight, {-500, 0}, {1000, 0, -500, 750}},
    };
    for (const auto& c : cases) {
        TShape shape(1, ovkRightTriangle, c.Before);
        Drag(shape, c.Dragged, c.By, true);
        EXPECT_EQ(shape.BaseRect, c.After);
        EXPECT_EQ(shape.FlipH, c.After.left > c.After.right);
        EXPECT_EQ(shape.FlipV, c.After.top > c.After.bottom);
    }
}

TEST(Resizing, ATurnedShapeKeepsItsOppositeEdgeOnThePage)
{
    TShape shape(1, ovkRectangle, {0, 0, 1000, 500});
    shape.Rotate(90);
    // The bottom of the turned box stays at 750 while its top moves from -250 to -750. A turn goes
    // about the centre, so the unturned rectangle has to shift as well as grow.
    Drag(shape, Handle::Right, {0, -500}); // that edge is now on top
    EXPECT_EQ(shape.GetRotatedRect(), Rect(250, -750, 751, 751));
}

TEST(Resizing, OtherSelectedShapesFollowFromTheirSavedRectangle)
{
    TShape upsideDown(1, ovkRectangle, {0, 0, 200, 100});
    upsideDown.Rotate(180);
    upsideDown.SaveRect();
    upsideDown.ResizeByHandle({5 * kFixedOne, kFixedOne}, Handle::Right, 0);
    // The factor applies to the saved width, 2 * 200 = 400. Applied to the result of the first
    // call it would give 2000.
    upsideDown.ResizeByHandle({2 * kFixedOne, kFixedOne}, Handle::Right, 0);
    EXPECT_EQ(upsideDown.BaseRect, Rect(0, 0, 400, 100));
}

TEST(Resizing, ALevelLineCanBeDraggedOffItsLevel)
{
    TShape line(1, ovkLine, {0, 0, 1000, 0});
    // A height of 0 times any factor is still 0, so the movement itself has to supply the new
    // height.
    Drag(line, Handle::BottomRight, {0, 400});
    EXPECT_EQ(line.BaseRect, Rect(0, 0, 1000, 400));
    EXPECT_FALSE(line.FlipV);
}

} // namespace
} // namespace ovk::test
