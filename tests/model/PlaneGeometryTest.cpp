/*
 * Pins down free functions on integer points: angles, rounding, rotation, distances and the
 * outline of a wide line. The y axis points down, so a positive rotation turns counter-clockwise
 * on the page, while AngleOfVector counts the other way, from right towards down. Tables pair an
 * input with its expected result, and several use extreme ints to catch arithmetic that wraps. The
 * tests share no state.
 */
#include "model/PlaneGeometry.h"

#include "support/Printers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ovk::test {
namespace {

TEST(PlaneGeometry, NormalizesAnyAngle)
{
    // A C++ remainder keeps the sign of the dividend, so a negative one needs a full turn added:
    // INT_MIN % 360 is -128, which becomes 232.
    const std::pair<int, int> cases[] = {{-90, 270}, {360, 0}, {-360, 0}, {725, 5}, {INT_MAX, 127}, {INT_MIN, 232}};
    for (const auto& [angle, expected] : cases)
        EXPECT_EQ(NormalizeAngle(angle), expected) << angle;
}

TEST(PlaneGeometry, RoundsHalvesAwayFromZeroAndSaturates)
{
    const std::pair<double, int> cases[] = {{2.5, 3},        {-2.5, -3},           {0.49, 0}, {-0.49, 0},
                                            {1e30, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(PlaneGeometry, FindsTheDecadeOfAValue)
{
    const std::pair<double, double> cases[] = {{350, 100}, {-7, 1}, {0.03, 0.01}, {0, 0}, {INFINITY, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_DOUBLE_EQ(DecadeStep(value), expected) << value;
}

TEST(PlaneGeometry, PositiveRotationsTurnCounterClockwise)
{
    EXPECT_EQ(RotatePoint({110, 20}, {10, 20}, 90), (Point{10, -80}));
    EXPECT_EQ(RotatePoint({1000, 0}, {}, -30), (Point{866, 500}));
    EXPECT_EQ(RotatePoint({7, 9}, {100, 100}, -720), (Point{7, 9}));
    // The arm is 2^32 - 1 long and the turned point falls far below INT_MIN, where it is held.
    // Subtracting as int would wrap the arm to -1 and give INT_MIN + 1.
    EXPECT_EQ(RotatePoint({INT_MAX, 0}, {INT_MIN, 0}, 180).x, INT_MIN);
}

TEST(PlaneGeometry, ATurnedVectorPointsAlongAWholeDegree)
{
    // An exact turn would give (5, -1000). The direction of (1000, 5), about 0.29 degrees, counts
    // as 0 here, but a full turn leaves the vector untouched.
    EXPECT_EQ(RotateVector({1000, 5}, 90), (Point{0, -1000}));
    EXPECT_EQ(RotateVector({1000, 5}, 360), (Point{1000, 5}));
}

TEST(PlaneGeometry, MeasuresAnglesFromRightTowardsDown)
{
    const std::pair<Point, int> cases[] = {{{0, 5}, 90}, {{0, -5}, 270}, {{0, 0}, 0}, {{-5, 0}, 180}, {{5, 5}, 45}};
    for (const auto& [to, expected] : cases)
        EXPECT_EQ(AngleOfVector({}, to), expected);
}

TEST(PlaneGeometry, ProductsOfCoordinatesDoNotWrap)
{
    // 65536 * 65536 is 2^32, which is 0 in 32 bits and would make this right angle look straight.
    EXPECT_FALSE(IsCollinear({65536, 0}, {0, 0}, {0, 65536}));
    EXPECT_TRUE(IsCollinear({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {0, 0}));
    EXPECT_FALSE(IsCollinear({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {0, 1}));
    EXPECT_FALSE(IsCollinear({-3, 3}, {0, 0}, {3, 3}));
    EXPECT_DOUBLE_EQ(Distance({-30000, 0}, {30000, 80000}), 100000);
}

TEST(PlaneGeometry, MeasuresTheDistanceToATurnedRectangle)
{
    const struct {
        Point From;
        int Angle;
        double Distance;
    } cases[] = {
        {{50, 50}, 0, 0},  {{200, 50}, 0, 0},   {{230, 50}, 0, 30}, {{100, -40}, 0, 40}, {{230, 140}, 0, 50},
        {{-10, 0}, 0, 10}, {{-10, 100}, 0, 10}, {{10, 50}, 90, 40}, {{100, -40}, 90, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DistanceToRect(c.From, {0, 0, 200, 100}, c.Angle), c.Distance) << c.From.x << ", " << c.From.y;

    // Level with the side corners of a diamond, and in the corner of its box.
    EXPECT_DOUBLE_EQ(DistanceToRect({0, 0}, {-100, -100, 100, 100}, 45), 0);
    // The corner is 100 * sqrt(2) = 141.4 from the centre, and the expected 59 is 200 - 141: the
    // distance is taken to a corner rounded to whole units.
    EXPECT_DOUBLE_EQ(DistanceToRect({-200, 0}, {-100, -100, 100, 100}, 45), 59);
    // The nearest point is the middle of an edge: (141 + 141 - 141) / sqrt(2) = 99.7. Measuring to
    // the upright box would give about 0.
    EXPECT_NEAR(DistanceToRect({141, 141}, {-100, -100, 100, 100}, 45), 99.7, 0.1);
}

TEST(WidePolyline, OutlinesOpenAndClosedLinesWithMitredCorners)
{
    // With a width of 20, one side runs 10 away from the line and the other returns to the first
    // point. On the diagonal the offset is 10 / sqrt(2) = 7.07, and 92.93 becomes 92 because the
    // fraction is dropped. A line that ends where it starts gives two rings in opposite
    // directions, linked into one list.
    const std::pair<TPointList, TPointList> cases[] = {
        {{{0, 0}}, {}},
        {{{0, 0}, {100, 0}}, {{0, 10}, {100, 10}, {100, -10}, {0, -10}, {0, 10}}},
        {{{100, 100}, {400, 400}}, {{92, 107}, {392, 407}, {407, 392}, {107, 92}, {92, 107}}},
        {{{0, 0}, {0, 50}, {0, 100}}, {{-10, 0}, {-10, 50}, {-10, 100}, {10, 100}, {10, 50}, {10, 0}, {-10, 0}}},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
         {{10, 10},
          {90, 10},
          {90, 90},
          {10, 90},
          {10, 10},
          {-10, 110},
          {110, 110},
          {110, -10},
          {-10, -10},
          {-10, 110},
          {10, 10}}},
    };
    for (const auto& [line, outline] : cases)
        EXPECT_EQ(WidePolylineOutline(line, 20), outline);
}

TEST(WidePolyline, BevelsTheOutsideOfASharpCornerInEveryDirection)
{
    // Turning the spike by angle and its outline back by -angle lets one check serve all
    // directions. Side reverses the drawing order, and with it the side on which the bevel falls.
    // The bevel puts two points at the tip instead of one, so 3 + 4 points and the closing one
    // make 8.
    for (int angle = 0; angle < kFullTurn; angle += 45) {
        for (const int side : {-1, 1}) {
            TPointList spike{{1000, 50 * side}, {0, 0}, {1000, -50 * side}};
            RotatePoints(spike, {}, angle);
            TPointList outline = WidePolylineOutline(spike, 20);
            RotatePoints(outline, {}, -angle);
            EXPECT_EQ(outline.size(), 8u);
            // A mitre would reach 200 beyond the tip.
            EXPECT_GE(BoundsOfPoints(outline).left, -3) << angle << ", " << side;
        }
    }
}

} // namespace
} // namespace ovk::test
