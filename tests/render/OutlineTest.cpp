/*
 * Checks the points that shapes yield before anything is painted: the outline runs, the tracking
 * runs, the figures of a typed path and the trace of a group. Outlines are spelled out as strings
 * of coordinates, so a comparison covers the order of the points and the division into runs as
 * well as the positions. Flips, turns, groups and zoom are applied by the shape code, and the
 * tests work out the results by hand.
 */
#include "render/Outline.h"

#include "support/DrawnShapes.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// "x,y x,y", with " | " between runs.
std::string Spelled(const TPointList& points)
{
    std::string text;
    for (const Point point : points)
        text += (text.empty() ? "" : " ") + std::to_string(point.x) + "," + std::to_string(point.y);
    return text;
}

std::string Spelled(const TOutline& outline)
{
    std::string text;
    for (const TOutlineRun& run : outline)
        text += (text.empty() ? "" : " | ") + Spelled(run.Points);
    return text;
}

std::string OutlineOf(const TShape& shape)
{
    // Uses the shape's own view, and shows a shape without any points as an empty string.
    return Spelled(GetOutlineRuns(shape, shape.GetView()));
}

TEST(Outline, EveryPresetHasItsPointsInAFixedOrder)
{
    // Closed figures repeat their first point at the end; the arc and the line do not. The ellipse
    // is four Bezier curves, 4 x 3 + 1 = 13 points, with control points 0.552 of the radius from
    // the axis: 1000 + 552 = 1552 across and 500 - 276 = 224 down.
    const std::pair<ovkShapeType, const char*> cases[] = {
        {ovkTextBox, "0,0 2000,0 2000,1000 0,1000 0,0"},
        {ovkEllipse, "1000,0 1552,0 2000,224 2000,500 2000,776 1552,1000 1000,1000 448,1000 0,776 0,500 0,224 448,0 "
                     "1000,0"},
        // The tables' right angles are a hair too wide, and the diamond's corners are cut off, not rounded.
        {ovkDiamond, "2000,500 999,1000 0,499 1000,0 2000,500"},
        {ovkIsoscelesTriangle, "0,1000 2000,1000 1000,0 0,1000"},
        {ovkRightTriangle, "0,1000 2000,1000 0,0 0,1000"},
        {ovkParallelogram, "500,0 2000,0 1500,1000 0,1000 500,0"},
        {ovkTrapezoid, "0,0 2000,0 1500,1000 500,1000 0,0"},
        {ovkHexagon, "1500,0 2000,500 1500,1000 500,1000 0,500 500,0 1500,0"},
        {ovkOctagon, "250,0 1750,0 2000,250 2000,750 1750,1000 250,1000 0,750 0,250 250,0"},
        {ovkPlusSign, "1750,0 1750,250 2000,250 2000,750 1750,750 1750,1000 250,1000 250,750 0,750 0,250 250,250 "
                      "250,0 1750,0"},
        {ovkStar, "1000,0 1238,381 2000,381 1380,619 1620,1000 1000,763 380,1000 620,619 0,381 762,381 1000,0"},
        {ovkArc, "0,0 1104,0 2000,448 2000,1000"},
        {ovkLine, "0,0 2000,1000"},
        {ovkPentagon, "1000,0 2000,381 1620,1000 380,1000 0,381 1000,0"},
        {ovkLeftArrow, "0,500 1000,0 1000,250 2000,250 2000,750 1000,750 1000,1000 0,500"},
        {kBlankShape, ""},
    };
    for (const auto& [type, points] : cases)
        EXPECT_EQ(OutlineOf(TShape(1, type, {0, 0, 2000, 1000})), points) << "type " << type;
}

TEST(Outline, RoundedCornersTakeTheRadiusOfTheShorterSide)
{
    // The shorter side is 500 and the radius a fifth of it, 100, so the top side ends at 400. The
    // straight part of a side is a curve as well, with both control points at its middle, here
    // 500,0.
    EXPECT_TRUE(OutlineOf(TShape(1, ovkRoundRectangle, {-500, -250, 500, 250}))
                    .starts_with("400,-250 465,-250 500,-205 500,-150 500,0 500,0 500,150 500,205 465,250 400,250"));

    TShape tall(1, ovkRoundRectangle, {-250, -500, 250, 500});
    tall.FlipV = true;
    EXPECT_TRUE(OutlineOf(tall).starts_with("150,500 205,500 250,465 250,400 250,0"));
}

TEST(Outline, IsMirroredFirstAndThenTurnedAboutTheCentreOfItsGroup)
{
    TShape triangle(1, ovkRightTriangle, {0, 0, 400, 200});
    triangle.FlipH = true;
    // Unflipped, the points are 0,200, 400,200 and 0,0. Flipping replaces x by 400 - x and keeps
    // their order.
    EXPECT_EQ(OutlineOf(triangle), "400,200 0,200 400,0 400,200");

    // The group spans 0,0 to 1001,1001.
    const auto group = GroupOfCopies(triangle, TShape(2, ovkRectangle, {900, 900, 1000, 1000}));
    group->Rotate(90);
    // Members are counted from 1. Half of 1001 is cut to 500, and a quarter turn about 500,500
    // takes x,y to y,1000 - x: 400,200 goes to 200,600.
    EXPECT_EQ(OutlineOf(*group->Members->At(1)), "200,600 200,1000 0,600 200,600");
}

TEST(Outline, ACurveIsBentOnlyOnceItHasControlPoints)
{
    const TViewState view;
    EXPECT_EQ(GetOutlineRuns(FreeformThrough({{0, 0}, {900, 600}}, ovkCurvePoly), view).at(0).Form,
              TOutlineRun::Kind::Polyline);

    const TOutline curve = GetOutlineRuns(FreeformThrough({{0, 0}, {600, 600}, {1200, 0}}, ovkCurvePoly), view);
    EXPECT_EQ(curve.at(0).Form, TOutlineRun::Kind::Bezier);
    // At the middle vertex the tangent runs parallel to the line between its neighbours, with a
    // sixth of that, 200, to each side. The outer control points lie halfway between an end and
    // the nearest of these: 200,300 between 0,0 and 400,600.
    EXPECT_EQ(Spelled(curve), "0,0 200,300 400,600 600,600 800,600 1000,300 1200,0");
}

TEST(Outline, ADimensionLineLeavesRoomForALabelThatFits)
{
    TShape bar(1, ovkDimensionBar, {0, 0, 300, 4000});
    bar.PlainText = "10 cm";
    const int label = bar.GetTextExtent().Width();
    // The label is centred on the length of the bar, and the line stops 3 twips before it.
    const int start = (4000 - label) / 2;
    const std::string before = "150," + std::to_string(start - 3);
    const std::string after = "150," + std::to_string(start + label);
    // The label is wider than the bar, so it fits only along the length. This also makes sure that
    // it does not fit the cramped bar of 200 below.
    ASSERT_GT(label, 300);
    EXPECT_EQ(OutlineOf(bar), "0,0 300,0 | 300,4000 0,4000 | 150,0 " + before + " | " + after + " 150,4000");
    // For tracking the gap is left out, and the two halves meet in the middle.
    EXPECT_EQ(Spelled(GetTrackingRuns(bar)), "0,0 300,0 | 300,4000 0,4000 | 150,0 150,2000 | 150,2000 150,4000");

    bar.FlipV = true;
    // The runs change direction, but the gap stays where it was: its 3 spare twips remain on the
    // side of the smaller y.
    EXPECT_EQ(OutlineOf(bar), "0,4000 300,4000 | 300,0 0,0 | 150,4000 " + after + " | " + before + " 150,0");

    TShape cramped(1, ovkDimensionBar, {0, 0, 200, 100});
    cramped.PlainText = "10 cm";
    // Without room for the label the first half takes the whole length and the second shrinks to a
    // point, so there are still four runs.
    EXPECT_EQ(OutlineOf(cramped), "0,0 0,100 | 200,100 200,0 | 0,50 200,50 | 200,50 200,50");
}

TEST(Outline, ATypedPathFallsApartIntoItsFigures)
{
    const TPointList points{{9, 9}, {0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 6}};
    // There is one type fewer than there are points: 6,6 has none and still continues its figure.
    // The lone move to 9,9 makes no figure, and closing adds the first point again.
    const TByteList types{PT_MOVETO, PT_MOVETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE, PT_MOVETO};
    const std::vector<TPointList> figures = SplitIntoFigures(points, types);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(Spelled(figures[0]), "0,0 1,0 1,1 0,0");
    EXPECT_EQ(Spelled(figures[1]), "5,5 6,6");
}

TEST(Outline, ATraceOfAGroupHoldsItsVisibleMembersSolidAndAtFullLength)
{
    TShape line(1, ovkLine, Twips(0, 0, 40, 0));
    line.LineDash = ovkDash;
    line.EndArrow = ovkSimpleArrow;
    TShape hidden(2, ovkEllipse, Twips(0, 0, 10, 10));
    hidden.Hidden = true;
    const auto group = GroupOfCopies(line, hidden, TShape(3, ovkRightTriangle, Twips(0, 10, 20, 30)));

    const Path path = group->TraceOutline({.Zoom = 200, .DPI = 96}, true, true);
    // At 200 % a length of 40 pixels becomes 80, neither dashed nor shortened by the arrowhead.
    // The hidden ellipse leaves nothing, and the triangle follows as a figure of its own.
    EXPECT_EQ(Spelled(path.Points), "0,0 80,0 0,60 40,60 0,20 0,60");
    EXPECT_EQ(path.Types,
              (TByteList{PT_MOVETO, PT_LINETO, PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE}));
}

} // namespace
} // namespace ovk::test
