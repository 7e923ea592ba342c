/*
 * Asks shapes whether a point hits them, and which vertex or segment of a freeform it hits. Points
 * are given in the shapes' own twips, mostly written as pixels through Twips. Where the view, the
 * edit mode or drawn handles matter, a fake host is attached before the first question.
 */
#include "support/DrawnShapes.h"
#include "support/FakeHost.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

TEST(HitTest, FindsTheLineAlwaysAndTheInsideWhenFilledWhereverTheWindowIs)
{
    // The answers must not depend on the scroll position, so the same points are tried with the
    // view 200 pixels or 2000 pixels away.
    for (const Point origin : {Twips(0, 0), Twips(3000, 2000), Twips(-30000, -30000)}) {
        FakeHost host;
        host.View.ViewOrigin = origin;
        TShape triangle(1, ovkRightTriangle, Twips(20, 20, 80, 80));
        triangle.Host = &host;
        triangle.LineDash = ovkDot;
        EXPECT_TRUE(triangle.HitTestPixels(Twips(30, 70)));
        EXPECT_FALSE(triangle.HitTestPixels(Twips(70, 30)));

        triangle.Filled = false;
        EXPECT_FALSE(triangle.HitTestPixels(Twips(30, 70)));
        // The left side runs at x = 20. A point 2 pixels beside it still hits the thin dotted
        // line, one 5 pixels away does not. At 20 pixels wide the line reaches 10 to either side,
        // so 12 hits as well.
        EXPECT_TRUE(triangle.HitTestPixels(Twips(18, 51)));
        EXPECT_FALSE(triangle.HitTestPixels(Twips(15, 51)));

        triangle.LineWidth = 20 * kTwipsPerPixel;
        EXPECT_TRUE(triangle.HitTestPixels(Twips(12, 51)));
        triangle.Hidden = true;
        EXPECT_FALSE(triangle.HitTestPixels(Twips(12, 51)));
    }
}

TEST(HitTest, AGroupIsHitOnlyWhereAMemberIs)
{
    const auto group =
        GroupOfCopies(TShape(1, ovkRectangle, Twips(0, 0, 20, 20)), TShape(2, ovkEllipse, Twips(80, 80, 100, 100)));
    group->Rotate(90);
    // The turn about 50,50 takes the rectangle from the top left to the bottom left and the
    // ellipse to the top right. The centre lies in the group's rectangle but on no member.
    EXPECT_TRUE(group->HitTestPixels(Twips(10, 90)));
    EXPECT_TRUE(group->HitTestPixels(Twips(90, 10)));
    EXPECT_FALSE(group->HitTestPixels(Twips(10, 10)));
    EXPECT_FALSE(group->HitTestPixels(Twips(50, 50)));
}

TEST(HitTest, ArrowheadsCountExceptWhilePointsAreEdited)
{
    FakeHost host;
    host.View.Zoom = 300; // the arrowhead is 30 pixels long and wide
    TShape line(1, ovkLine, {0, 500, 1000, 500});
    line.Host = &host;
    line.EndArrow = ovkSimpleArrow;
    // At 300 % the head is 150 twips long. This point is 120 behind the tip, where the head
    // reaches 60 to either side, and 30 off the line, which is 6 pixels.
    const Point insideHead{880, 530};
    EXPECT_TRUE(line.HitTestPixels(insideHead));
    host.EditMode = ovkEditPoints;
    EXPECT_FALSE(line.HitTestPixels(insideHead));
}

TEST(HitTest, AHandleCountsOnceItHasBeenDrawn)
{
    FakeHost host;
    TShape ellipse(1, ovkEllipse, Twips(0, 0, 80, 80));
    ellipse.Host = &host;
    EXPECT_FALSE(ellipse.HitTestPixels(Twips(1, 1)));
    // Drawing leaves the handles' places in the shape, where they outlast the temporary canvas.
    // The point 1,1 is outside the ellipse but on the corner handle; 6,6 is outside both.
    ellipse.DrawHandles(TestCanvas());
    EXPECT_TRUE(ellipse.HitTestPixels(Twips(1, 1)));
    EXPECT_FALSE(ellipse.HitTestPixels(Twips(6, 6)));
}

TEST(HitTest, TheLabelOfADimensionBarCountsWhateverItsColour)
{
    TShape bar(1, ovkDimensionBar, Twips(0, 0, 200, 60));
    bar.PlainText = "HHHH";
    bar.LineColor = RGB(255, 0, 0);
    bar.AntiAliasing = false;
    int hits = 0;
    for (int x = 80; x < 120; ++x)
        hits += bar.HitTestPixels(Twips(x, 25));
    // The row crosses the strokes of the letters: some of its 40 points must hit, but not the gaps
    // between them.
    EXPECT_GT(hits, 3);
    EXPECT_LT(hits, 30);
}

TEST(HitTest, TellsTheVertexOrElseTheSegmentOfAFreeform)
{
    TShape polygon = FreeformThrough({Twips(-60, -60), Twips(60, -60), Twips(60, 60), Twips(-60, 60)});
    // A segment is named by the index of the vertex it ends at, so the number alone does not tell
    // a vertex from a segment.
    EXPECT_EQ(polygon.HitTestVertexOrSegment(Twips(57, 63)), 2);
    EXPECT_EQ(polygon.HitTestVertexOrSegment(Twips(0, -62)), 1);
    EXPECT_EQ(polygon.HitTestVertexOrSegment(Twips(0, 62)), 3);
    // The figure is open, so no segment leads back to the first vertex. Neither this miss nor the
    // segment hits change the active vertex.
    EXPECT_EQ(polygon.HitTestVertexOrSegment(Twips(-60, 0)), kNone);
    EXPECT_EQ(polygon.ActiveVertex, 2);

    // The second segment runs from 120,120 by 160,120 and 200,60 to 240,0; its middle is 180,82.5.
    TShape curve = FreeformThrough({Twips(0, 0), Twips(120, 120), Twips(240, 0)}, ovkCurvePoly);
    EXPECT_EQ(curve.HitTestVertexOrSegment(Twips(120, 120)), 1);
    EXPECT_EQ(curve.HitTestVertexOrSegment(Twips(180, 82)), 2);
    // This is a control point, which the curve does not pass through.
    EXPECT_EQ(curve.HitTestVertexOrSegment(Twips(160, 120)), kNone);
}

} // namespace
} // namespace ovk::test
