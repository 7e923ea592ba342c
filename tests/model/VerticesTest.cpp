/*
 * Checks the points of freeforms while they are clicked, finished, edited and converted. During
 * construction Vertices holds page points in twips. CloseFreeform then fits the rectangle to them
 * and turns them into fractions of it, with 65536 as the full width or height, and OnPage maps
 * these back. A curve stores two control points between neighbouring anchors, so n anchors take 3n
 * - 2 points. The expected result of an edit is often made by clicking the changed anchors afresh.
 */
#include "support/FakeHost.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// A closed figure repeats its first point at the end, as this one and kLoop do. kZigzag stays
// open.
const TPointList kTriangle{{0, 0}, {1200, 0}, {1200, 600}, {0, 0}};
const TPointList kZigzag{{0, 0}, {1200, 1200}, {2400, 0}, {3600, 1200}};
const TPointList kLoop{{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}, {0, 0}};

TPointList OnPage(const TShape& shape)
{
    TPointList points = shape.Vertices;
    for (Point& point : points)
        point = shape.VertexToAbsolute(point);
    return points;
}

class Vertices : public testing::Test {
protected:
    // Leaves the shape under construction. The host keeps it, and the reference has to survive
    // further calls, since tests compare one clicked curve with another.
    TShape& Click(ovkPolygonTypes type, const TPointList& clicks)
    {
        TShape& shape = host_.Add(ovkFreeform, {0, 0, 65535, 65535});
        shape.PolygonType = type;
        for (const Point click : clicks)
            shape.AddVertex(click);
        return shape;
    }

    TShape& Finish(ovkPolygonTypes type, const TPointList& clicks)
    {
        TShape& shape = Click(type, clicks);
        shape.CloseFreeform();
        return shape;
    }

    FakeHost host_;
};

TEST_F(Vertices, AClickWithinEightPixelsOfTheFirstClosesAPolygon)
{
    // Eight pixels are 120 twips, measured on each axis by itself: (220, -20) is 120 away both
    // ways and closes the figure, (221, 100) is 121 away and does not. The closing click becomes
    // the first point, so its -20 does not stretch the rectangle.
    const TShape& closed = Finish(ovkFreeformPoly, {{100, 100}, {1100, 100}, {1100, 600}, {220, -20}});
    EXPECT_EQ(closed.BaseRect, Rect(100, 100, 1100, 600));
    EXPECT_EQ(closed.Vertices, (TPointList{{0, 0}, {65536, 0}, {65536, 65536}, {0, 0}}));
    EXPECT_TRUE(closed.Filled);

    const TShape& open = Finish(ovkFreeformPoly, {{100, 100}, {1100, 100}, {1100, 600}, {221, 100}});
    EXPECT_FALSE(open.IsClosed());
    EXPECT_FALSE(open.Filled);
}

TEST_F(Vertices, FinishingDropsRepeatedAndCollinearPoints)
{
    // (300, 0) and (600, 0) lie on the way to (900, 0) and go, as do the points clicked twice.
    EXPECT_EQ(OnPage(Finish(ovkScribblePoly, {{0, 0}, {0, 0}, {300, 0}, {600, 0}, {900, 0}, {900, 500}, {900, 500}})),
              (TPointList{{0, 0}, {900, 0}, {900, 500}}));

    // The last anchor given twice must leave the same curve as given once, without an extra
    // segment of no length.
    TPointList doubleClicked = kZigzag;
    doubleClicked.push_back(kZigzag.back());
    EXPECT_EQ(OnPage(Finish(ovkCurvePoly, doubleClicked)), Click(ovkCurvePoly, kZigzag).Vertices);
}

TEST_F(Vertices, AFigureWithoutHeightHasFractionZero)
{
    TShape& level = Finish(ovkFreeformPoly, {{100, 500}, {900, 500}});
    EXPECT_EQ(level.Vertices, (TPointList{{0, 0}, {65536, 0}}));
    // x is (500 - 100) / 800 of 65536, so 32768. There is no height to divide by, so y becomes 0
    // however far the point is from the line.
    EXPECT_EQ(level.AbsoluteToVertex({500, 700}), (Point{32768, 0}));

    // Rebuilding gives the rectangle a height of one twip, and the vertices must stay at fraction
    // 0.
    level.RebuildRectFromVertices();
    EXPECT_EQ(level.BaseRect, Rect(100, 500, 900, 501));
    EXPECT_EQ(level.Vertices, (TPointList{{0, 0}, {65536, 0}}));
}

TEST_F(Vertices, ACurveDerivesItsControlPointsFromTheNeighbouringAnchors)
{
    const TShape& open = Click(ovkCurvePoly, kZigzag);
    // At an inner anchor the control points lie a sixth of the way between its neighbours to
    // either side: for (1200, 1200) that is (2400, 0) / 6, so (800, 1200) and (1600, 1200). At an
    // open end, the control point is halfway to the next one: (0, 0) and (800, 1200) give (400,
    // 600).
    EXPECT_EQ(open.Vertices, (TPointList{{0, 0},
                                         {400, 600},
                                         {800, 1200},
                                         {1200, 1200},
                                         {1600, 1200},
                                         {2000, 0},
                                         {2400, 0},
                                         {2800, 0},
                                         {3200, 600},
                                         {3600, 1200}}));
    EXPECT_EQ(open.GetAnchorCount(), 4);
    EXPECT_EQ(open.GetVertex(2), (Point{2400, 0}));
    EXPECT_EQ(open.GetVertex(4), NoPoint);

    const TShape& closed = Click(ovkCurvePoly, kLoop);
    // In a closed curve the first anchor lies between the second and the last but one: ((1200, 0)
    // - (0, 1200)) / 6 is (200, -200), added on one side and subtracted on the other.
    EXPECT_EQ(closed.Vertices[1], (Point{200, -200}));
    EXPECT_EQ(closed.Vertices[11], (Point{-200, 200}));
}

TEST_F(Vertices, TheMouseLeavesNoTraceOnACurveUnderConstruction)
{
    for (const int anchors : {2, 3, 4}) {
        TPointList clicks(kZigzag.begin(), kZigzag.begin() + anchors);
        TShape& curve = Click(ovkCurvePoly, clicks);
        const TPointList expected = curve.Vertices;

        // Closing also changes the control points at the start of the curve, far from the point
        // that moves. All of them have to return when the mouse does.
        curve.MoveLastVertex({5000, 5000});
        curve.MoveLastVertex({10, 10}); // closes it for a moment
        curve.MoveLastVertex(clicks.back());
        EXPECT_EQ(curve.Vertices, expected) << anchors;

        curve.AddVertex({5000, 5000});
        EXPECT_EQ(curve.RemoveLastVertex(), (Point{5000, 5000}));
        EXPECT_EQ(curve.Vertices, expected) << anchors;
    }
}

TEST_F(Vertices, AnEditedCurveIsTheCurveThroughItsNewAnchors)
{
    const Point moved{1800, 2400};
    for (const TPointList& anchors : {kZigzag, kLoop}) {
        const int count = static_cast<int>(anchors.size());
        const bool closed = anchors == kLoop;
        for (int index = 0; index < count; ++index) {
            SCOPED_TRACE(testing::Message() << "anchor " << index << " of " << count);
            TPointList clicks = anchors;
            clicks[index] = moved;
            // The first and last anchors of a closed curve are one point, so moving either moves
            // both.
            if (closed && index % (count - 1) == 0)
                clicks.front() = clicks.back() = moved;
            // In a frame of 65536 twips the stored points are the page points.
            TShape& curve = Click(ovkCurvePoly, anchors);
            curve.SetRect({0, 0, kFixedOne, kFixedOne});
            // Copied before the move, so that the insertion starts from the unedited curve.
            TShape longer(curve);
            curve.MoveVertex(index, moved);
            EXPECT_EQ(curve.Vertices, Click(ovkCurvePoly, clicks).Vertices);

            clicks = anchors;
            // The new anchor goes in front of the one at index. Nothing can go in front of the
            // first, so index 0 must leave the curve as it was.
            if (index > 0)
                clicks.insert(clicks.begin() + index, moved);
            longer.InsertVertex(index, moved);
            EXPECT_EQ(longer.Vertices, Click(ovkCurvePoly, clicks).Vertices);
        }
    }
}

TEST_F(Vertices, DeletingAnAnchorTakesItsControlPointsAlong)
{
    const struct {
        TPointList Anchors;
        int Deleted;
        // Anchor k is point 3k. Deleting anchor 1 takes points 2, 3 and 4, an open end takes the
        // three at that end. Either end of the loop takes points 0 to 2 and 10 to 12, which opens
        // it. The remaining control points are not derived again.
        std::vector<int> PointsLeft;
    } cases[] = {
        {kZigzag, 0, {3, 4, 5, 6, 7, 8, 9}}, {kZigzag, 1, {0, 1, 5, 6, 7, 8, 9}}, {kZigzag, 3, {0, 1, 2, 3, 4, 5, 6}},
        {kLoop, 0, {3, 4, 5, 6, 7, 8, 9}},   {kLoop, 4, {3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        TShape& curve = Click(ovkCurvePoly, c.Anchors);
        TPointList expected;
        for (const int index : c.PointsLeft)
            expected.push_back(curve.Vertices[index]);
        curve.DeleteVertex(c.Deleted);
        EXPECT_EQ(curve.Vertices, expected) << c.Deleted;
    }
}

TEST_F(Vertices, AClosedPolygonStaysClosedUntilItsFirstVertexIsDeleted)
{
    TShape& shape = Finish(ovkFreeformPoly, kTriangle);
    // The closing point has to move along with the first, or the figure would come open.
    shape.MoveVertex(0, {0, 300});
    shape.InsertVertex(2, {900, 150});
    EXPECT_EQ(OnPage(shape), (TPointList{{0, 300}, {1200, 0}, {900, 150}, {1200, 600}, {0, 300}}));

    // Takes the closing point too and leaves (1200, 0), (900, 150) and (1200, 600). The next call
    // removes the middle one, and the last changes nothing.
    shape.DeleteVertex(0);
    shape.DeleteVertex(1);
    shape.DeleteVertex(1); // a line needs both of its points
    EXPECT_EQ(OnPage(shape), (TPointList{{1200, 0}, {1200, 600}}));
}

TEST_F(Vertices, RefittingTheRectangleLeavesEveryVertexOnItsPlace)
{
    for (const bool flipped : {false, true}) {
        TShape& shape = Finish(ovkFreeformPoly, kTriangle);
        shape.FlipV = flipped;
        shape.Rotate(90);
        // The target is a page point, whatever the turn and flip of the shape.
        shape.MoveVertex(1, {-900, -1500});
        const TPointList before = OnPage(shape);
        EXPECT_EQ(before[1], (Point{-900, -1500}));

        // The new rectangle turns about another centre, so the fractions must be worked out afresh
        // for the vertices to stay in place on the page.
        shape.RebuildRectFromVertices();
        EXPECT_EQ(OnPage(shape), before);
        EXPECT_EQ(shape.GetRotatedRect(), Rect(-900, -1500, 901, 901));
    }
}

TEST_F(Vertices, HitsTellVerticesFromTheOutlineAlsoWhenFlipped)
{
    TShape& shape = Finish(ovkFreeformPoly, kTriangle);
    // A vertex is hit up to 60 twips away on each axis. (1260, 540) is just that far from (1200,
    // 600), while (1200, 539) is 61 away but still on the right side.
    EXPECT_EQ(shape.HitTestPoint({1260, 540}), FreeformHit::Vertex);
    EXPECT_EQ(shape.HitTestPoint({1200, 539}), FreeformHit::Outline);
    EXPECT_EQ(shape.HitTestPoint({900, 200}), FreeformHit::Nothing); // the fill does not count

    shape.SetProperty(Prop::FlipV, true);
    // Flipping swaps the heights 0 and 600, so the vertex that was at (0, 0) is now found here.
    EXPECT_EQ(shape.HitTestPoint({0, 600}), FreeformHit::Vertex);
    EXPECT_EQ(shape.HitTestPoint({0, 0}), FreeformHit::Nothing);
}

TEST_F(Vertices, ACurveOfAnyLengthSurvivesEveryEdit)
{
    // The plus sign turns each lambda into a function pointer, which gives the entries of the list
    // one common type.
    const auto edits = {
        +[](TShape& s, int) {
            s.AddVertex({INT_MAX, INT_MIN});
        },
        +[](TShape& s, int) {
            s.MoveLastVertex({0, 0});
        },
        +[](TShape& s, int) { s.RemoveLastVertex(); },
        +[](TShape& s, int) { s.CloseFreeform(); },
        +[](TShape& s, int i) {
            s.MoveVertex(i, {INT_MIN, 7});
        },
        +[](TShape& s, int i) {
            s.InsertVertex(i, {INT_MAX, 7});
        },
        +[](TShape& s, int i) { s.DeleteVertex(i); },
    };
    // Includes lengths other than 3n - 2, which no complete curve has, and indexes before the
    // first and past the last anchor.
    for (int count = 0; count <= 14; ++count) {
        for (int index = -1; index <= 6; ++index) {
            for (const auto edit : edits) {
                // The width of this rectangle does not fit in an int, and its height is zero.
                TShape curve(1, ovkFreeform, {INT_MIN, 0, INT_MAX, 0});
                curve.PolygonType = ovkCurvePoly;
                // The x values start over after nine points, so a curve of ten ends where it began
                // and counts as closed.
                for (int i = 0; i < count; ++i)
                    curve.Vertices.push_back({i % 9 * 1000, 0});
                // A single point type, whatever the number of points, so the edits cannot rely on
                // the two lists having the same length.
                curve.PointTypes = {PT_MOVETO};
                edit(curve, index);
                curve.RebuildRectFromVertices();
                EXPECT_LE(curve.GetVertexCount(), count + 5);
            }
        }
    }
}

TEST_F(Vertices, ConvertingKeepsTheLookOfAFlippedFigure)
{
    TShape& shape = host_.Add(ovkRightTriangle, {0, 0, 1500, 900});
    shape.SetProperty(Prop::FlipH, true);
    ASSERT_TRUE(shape.ConvertToFreeform());
    EXPECT_EQ(shape.PolygonType, ovkFreeformPoly);
    // The flip puts the right angle at (1500, 900), and the outline starts and ends there.
    EXPECT_EQ(OnPage(shape), (TPointList{{1500, 900}, {0, 900}, {1500, 0}, {1500, 900}}));
    EXPECT_EQ(shape.PointTypes, (TByteList{PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE}));
    EXPECT_FALSE(shape.ConvertToFreeform());

    shape.InsertVertex(1, {750, 600});
    EXPECT_EQ(shape.PointTypes.size(), 5u);
    // The closing point goes with the first, so three of the five are left. The new first one must
    // become a PT_MOVETO, and no closing flag may remain.
    shape.DeleteVertex(0);
    EXPECT_EQ(shape.PointTypes, (TByteList{PT_MOVETO, PT_LINETO, PT_LINETO}));
}

TEST_F(Vertices, AnEllipseBecomesAClosedCurve)
{
    TShape& shape = host_.Add(ovkEllipse, {0, 0, 1500, 900});
    ASSERT_TRUE(shape.ConvertToFreeform());
    EXPECT_TRUE(shape.IsCurve());
    EXPECT_TRUE(shape.IsClosed());
    // Four quarter arcs have four anchors, and the first is repeated to close the curve. Anchor 1
    // is the middle of the right side.
    EXPECT_EQ(shape.GetAnchorCount(), 5);
    EXPECT_EQ(shape.VertexToAbsolute(shape.GetVertex(1)), (Point{1500, 450}));
    EXPECT_TRUE(shape.PointTypes.empty());
}

} // namespace
} // namespace ovk::test
