/*
 * Checks how points and dragged shapes are pulled to grid lines, guidelines and connector ports.
 * SnapPoint() is first asked directly with points in twips, and the last two tests then drag with
 * the mouse, where a pixel is 15 twips at full zoom. A guideline in reach wins over the grid in
 * both directions.
 */
#include "document/editing/Snapping.h"

#include "support/DocumentFixture.h"

namespace ovk::test {
namespace {

using Snapping = DocumentFixture;

TEST_F(Snapping, APointGoesToTheNearestGridLineAndHalfwayToTheLarger)
{
    Doc.Snap = {.HorizontalGrid = 567, .VerticalGrid = 100, .ToGrid = true};
    // Half of 567 is 283.5, so 283 goes back to 0 and 284 on to 567. For exact halves the larger
    // line means 200 for 150, but -100 for -150.
    EXPECT_EQ(SnapPoint(Doc, {283, 150}), (Point{0, 200}));
    EXPECT_EQ(SnapPoint(Doc, {284, -150}), (Point{567, -100}));
}

TEST_F(Snapping, AGuidelinePullsWithinEightPixelsAndThenTheGridDoesNot)
{
    Doc.Snap = {.HorizontalGrid = 500, .VerticalGrid = 500, .ToGuidelines = true};
    Doc.VerticalGuidelines.Insert(1200);
    EXPECT_EQ(SnapPoint(Doc, {1312, 40}), (Point{1200, 40}));
    // The pull ends between 112 and 113 twips, which is seven and a half pixels.
    EXPECT_EQ(SnapPoint(Doc, {1313, 40}), (Point{1313, 40}));

    Doc.Snap.ToGrid = true;
    EXPECT_EQ(SnapPoint(Doc, {1088, 40}), (Point{1200, 40}));
    EXPECT_EQ(SnapPoint(Doc, {1087, 40}), (Point{1000, 0}));

    Doc.View.Zoom = 50;
    // The reach is measured on the screen: 200 twips are over 13 pixels at full zoom but fewer
    // than 7 at half.
    EXPECT_EQ(SnapPoint(Doc, {1400, 40}), (Point{1200, 40}));
}

TEST_F(Snapping, PortsPullOnlyWhileConnectorsAreDrawn)
{
    AddShape(Twips(100, 100, 200, 200));
    Doc.SetEditMode(ovkCreateNew);
    EXPECT_EQ(SnapPoint(Doc, Twips(219, 150)), Twips(219, 150));
    Doc.SetCreationType(ovkLink);
    EXPECT_EQ(SnapPoint(Doc, Twips(219, 150)), Twips(200, 150));
    EXPECT_EQ(SnapPoint(Doc, Twips(220, 150)), Twips(220, 150));
}

TEST_F(Snapping, AMovedSelectionLandsWithItsNearerEdge)
{
    const int key = AddShape({1000, 1000, 2300, 1700});
    Doc.Snap = {.HorizontalGrid = 1000, .VerticalGrid = 1000, .ToGrid = true};

    // By (1140, 1230) in steps that each would be snapped back. The bounds end one twip past the bottom edge.
    Press({100, 90});
    for (int step = 1; step <= 76; ++step)
        DragTo({100 + step, 96 + step});
    Release({176, 172});
    // The left edge would come to 2140 and is nearer to a line than the right one at 3440, so it
    // goes to 2000. Vertically the bounds would end at 2931, which is nearer to 3000 than the top
    // at 2230 is to 2000.
    EXPECT_EQ(ShapeOf(key).BaseRect, Rect(2000, 2299, 3300, 2999));

    Doc.Snap.ToGuidelines = true;
    Doc.VerticalGuidelines.Insert(2400);
    Drag({176, 172}, {200, 172});
    EXPECT_EQ(ShapeOf(key).BaseRect, Rect(2400, 2299, 3700, 2999));
}

TEST_F(Snapping, AHandleLandsOnTheGridWhereverItWasPressed)
{
    const int key = AddShape({1500, 1500, 3000, 3000});
    Click({150, 150});
    Doc.Snap = {.HorizontalGrid = 750, .VerticalGrid = 750, .ToGrid = true};
    // The corner at (200, 200) is caught two pixels off. It is the corner that lands on the grid,
    // at five and six times 750.
    Drag({202, 198}, {243, 309});
    EXPECT_EQ(ShapeOf(key).BaseRect, Rect(1500, 1500, 3750, 4500));
}

} // namespace
} // namespace ovk::test
