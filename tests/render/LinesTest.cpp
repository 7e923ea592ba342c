/*
 * Checks how lines are dashed, stroked and given arrowheads. Dashes are tested as point lists from
 * ForEachDash and as pixel rows of drawn shapes, strokes by the pixels they cover, and arrowheads
 * both by the ends that PullBackLineEnds returns and by the ink they leave. Several cases use
 * coordinates near the limits of int, where the length of a leg no longer fits into 32 bits.
 */
#include "render/Arrowheads.h"
#include "render/Dashes.h"
#include "render/Stroke.h"
#include "support/DrawnShapes.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr COLORREF kInk = RGB(200, 0, 0);

// Collects a copy of each dash that the callback receives. A pattern that cannot be parsed makes
// value() throw, which fails the test.
std::vector<TPointList> DashesOf(const TPointList& polyline, const char* pattern, const Rect& visible)
{
    std::vector<TPointList> dashes;
    ForEachDash(polyline, ParseDashPattern(pattern, 1).value(), visible,
                [&](const TPointList& dash) { dashes.push_back(dash); });
    return dashes;
}

// Each row is 24 pixels of a horizontal line, with its end point left out. A custom pattern has
// one digit per line width, so 110 at width 3 gives six pixels on and three off. It is read from
// its first dash, which turns 0011 into ##.. here. Without a usable dash and gap the line is
// solid, and of the seven dots in the 14-digit pattern five are drawn while the period stays 14.
TEST(Dashes, EveryStyleHasItsRhythm)
{
    const struct {
        int Style;
        const char* Custom;
        int Width;
        const char* Row;
    } cases[] = {
        {ovkSolidLine, "10", 1, "########################"},
        {ovkDot, "", 1, "#.#.#.#.#.#.#.#.#.#.#.#."},
        {ovkDash, "", 1, "####...####...####...###"},
        {ovkDash, "", 2, "########......########.."},
        {7, "", 1, "########...########...##"},
        {8, "", 1, "####...#...####...#...##"},
        {ovkLongDashDot, "", 1, "########...#...########."},
        {ovkLongDashDotDot, "", 1, "########...#...#...#####"},
        {3, "", 1, "........................"},
        {ovkCustomDash, "110", 3, "######...######...######"},
        {ovkCustomDash, "0011", 1, "##..##..##..##..##..##.."},
        {ovkCustomDash, "10101010101010", 1, "#.#.#.#.#.....#.#.#.#.#."},
        {ovkCustomDash, "1001", 1, "########################"},
        {ovkCustomDash, "0000", 1, "########################"},
        {ovkCustomDash, "", 1, "########################"},
    };
    for (const auto& test : cases) {
        TestCanvas canvas;
        TShape line(1, ovkLine, Twips(10, 10, 34, 10));
        line.LineDash = static_cast<ovkLineDash>(test.Style);
        line.DashPattern = test.Custom;
        line.LineWidth = test.Width * kTwipsPerPixel;
        line.Draw(canvas.Context);
        EXPECT_EQ(canvas.Row(10, 10, 34), test.Row) << test.Style << " " << test.Custom;
    }
}

TEST(Dashes, BendRoundCornersAndCloseAFigure)
{
    // The way round is 28 steps and the pattern 9 on, 2 off. Dashes begin at 0, 11 and 22, and the
    // third is cut at 28, where the figure closes.
    const TPointList square{{0, 0}, {7, 0}, {7, 7}, {0, 7}, {0, 0}};
    // The last entry repeats the closing dash and carries it on over the first side, so that the
    // starting corner is joined like the others. The first dash covers that side anyway.
    const std::vector<TPointList> expected{
        {{0, 0}, {7, 0}, {7, 2}},
        {{7, 4}, {7, 7}, {1, 7}},
        {{0, 6}, {0, 0}},
        {{0, 6}, {0, 0}, {7, 0}},
    };
    EXPECT_EQ(DashesOf(square, "11111111100", {-9, -9, 20, 20}), expected);
}

TEST(Dashes, StartAndEndOnThePixelsOfTheSolidLine)
{
    // The longer extent of each line is an even number of steps, so its pixels pair up into dashes
    // without a remainder.
    for (const Point to : {Point{20, 10}, Point{-20, 6}, Point{6, -20}, Point{-10, -20}, Point{14, 14}}) {
        TPointList pixels;
        LineDDA(
            0, 0, to.x, to.y,
            [](int x, int y, LPARAM list) CALLBACK {
                reinterpret_cast<TPointList*>(list)->push_back({x, y});
            },
            reinterpret_cast<LPARAM>(&pixels));

        TPointList ends;
        // A dash of one step is given by its first pixel and the next. For 20,10 these are steps
        // 0-1, 2-3 up to 18-19, so the ends together name each pixel of LineDDA once, without the
        // end point.
        for (const TPointList& dot : DashesOf({{0, 0}, to}, "10", {-30, -30, 30, 30}))
            ends.insert(ends.end(), dot.begin(), dot.end());
        EXPECT_EQ(ends, pixels) << to.x << "," << to.y;
    }
}

TEST(Dashes, OneDashMayBendThousandsOfTimes)
{
    TPointList zigzag;
    for (int x = 0; x < 5000; ++x)
        zigzag.push_back({x, x % 2});
    // A leg counts by the longer of its two extents, here 1. The 4999 steps fit into a dash of
    // 6000, which must come back whole with all its points.
    const std::string pattern = std::string(6000, '1') + "0";
    EXPECT_EQ(DashesOf(zigzag, pattern.c_str(), {-9, -9, 6000, 9}), std::vector<TPointList>{zigzag});
}

TEST(Dashes, KeepTheirPhaseOverWhatCannotBeSeen)
{
    // 2,000,000,003 steps lie before x = 0, which is 1 into a period of 7. The way back is out of sight.
    const TPointList polyline{{-2'000'000'003, 5}, {INT_MAX, 5}, {INT_MIN, INT_MAX}};
    // The dash under way began at x = -1 and is cut at the visible edge 0. It ends at 3, the gap
    // lasts until 6, and the next dash is on until 10.
    const std::vector<TPointList> expected{{{0, 5}, {3, 5}}, {{6, 5}, {10, 5}}};
    EXPECT_EQ(DashesOf(polyline, "1111000", {0, 0, 10, 10}), expected);
}

TEST(Stroke, MitresEveryCornerOfAClosedFigureAndCutsAnOpenOneSquare)
{
    TShape closed = FreeformThrough({Twips(20, 20), Twips(80, 20), Twips(80, 80), Twips(20, 80), Twips(20, 20)});
    TShape open = FreeformThrough({Twips(20, 20), Twips(80, 20), Twips(80, 80), Twips(20, 80)});
    TShape box(1, ovkRectangle, Twips(20, 20, 80, 80));
    for (TShape* shape : {&closed, &open, &box}) {
        TestCanvas canvas;
        shape->LineWidth = 10 * kTwipsPerPixel;
        shape->LineColor = kInk;
        shape->Draw(canvas.Context);
        // The corner 80,20 is mitred out to 85,15; a bevelled join would leave this pixel empty.
        EXPECT_EQ(canvas.At(83, 16), kInk);
        // An open figure starts square at x = 20, so nothing lies left of it, and it has no fourth
        // side.
        EXPECT_EQ(canvas.HasInk(16, 16), shape != &open);
        EXPECT_EQ(canvas.HasInk(20, 50), shape != &open);
        EXPECT_FALSE(canvas.HasInk(50, 50));
    }
}

TEST(Stroke, AWideLineCanBePaintedAsAPolygon)
{
    TestCanvas canvas;
    FillWidePolyline(canvas, {{10, 20}, {60, 20}, {60, 70}}, 10, kInk);
    EXPECT_EQ(canvas.InkBounds(), Rect(10, 15, 65, 70));
    // The first leg covers 55 x 10 pixels including the corner, the second 10 x 45 below it: 550 +
    // 450.
    EXPECT_EQ(canvas.Count(kInk), 1000);
}

TEST(Stroke, AFigureReachingFarOutOfSightKeepsItsDirection)
{
    TestCanvas canvas;
    TShape wedge(1, ovkRightTriangle, {-2'000'000'000, -1'000'000'000, 2'000'000'000, 1'000'000'000});
    wedge.FillColor = kInk;
    wedge.LineWidth = 4 * kTwipsPerPixel;
    wedge.Draw(canvas.Context);
    // The long side runs through 0,0 and falls one pixel for every two across, so it passes 80,40.
    // Cutting x and y to a limit separately would change that slope.
    EXPECT_EQ(canvas.At(80, 40), kBlack);
    EXPECT_EQ(canvas.At(80, 45), kInk);
    EXPECT_EQ(canvas.At(80, 35), kWhite);
}

TEST(Arrowheads, PointedOnesShortenTheStroke)
{
    // Takes the shape by value, so the arrowheads of one case do not reach the next. The result
    // holds the first point as left and top and the last as right and bottom.
    const auto pulledBack = [](TShape shape, ovkArrowType start, ovkArrowType end) {
        shape.StartArrow = start;
        shape.EndArrow = end;
        const TPointList points = PullBackLineEnds(shape, GetOutlineRuns(shape, {})).at(0).Points;
        return Rect(points.front(), points.back());
    };
    const TShape line(1, ovkLine, {0, 0, 1000, 0});
    // The head is 150 twips long. A simple one takes three quarters, 112.5, off the start; a
    // stealth one takes half, 75, off the end.
    EXPECT_EQ(pulledBack(line, ovkSimpleArrow, ovkStealthArrow), Rect(112, 0, 925, 0));
    EXPECT_EQ(pulledBack(line, ovkOpenArrow, ovkDiamondArrow), Rect(0, 0, 1000, 0));
    EXPECT_EQ(pulledBack(TShape(1, ovkLine, {0, 0, 0, 1000}), ovkSimpleArrow, ovkSimpleArrow), Rect(0, 112, 0, 888));
    EXPECT_EQ(pulledBack(FreeformThrough({{0, 0}, {1000, 0}, {1000, 1000}}), ovkSimpleArrow, ovkStealthArrow),
              Rect(131, 0, 1000, 900));

    // Arrowheads of 95 x 0.75 = 71.25 twips: at the end the box runs from 928 to 1071, at the start from -1071 to
    // -928, each edge cut toward zero. The stealth's middle -999.5 rounds away from zero.
    TShape narrow(1, ovkLine, {-1000, 0, 1000, 0});
    narrow.LineWidth = 20;
    narrow.StartArrowLength = narrow.EndArrowLength = ovkShortArrow;
    narrow.StartArrowWidth = narrow.EndArrowWidth = ovkNarrowArrow;
    // The simple head is 142.5 twips long and takes 106.9 of them, which leaves 893.1 of 1000.
    EXPECT_EQ(pulledBack(narrow, ovkSimpleArrow, ovkSimpleArrow), Rect(-893, 0, 893, 0));
    EXPECT_EQ(pulledBack(narrow, ovkStealthArrow, ovkStealthArrow), Rect(-928, 0, 929, 0));
}

// At 1000 % a hairline's medium arrowhead is 100 pixels long and wide.
class LargeArrowheads : public testing::Test {
protected:
    LargeArrowheads() { canvas.Context.View.Zoom = 1000; }

    TestCanvas canvas{300, 200};
    TShape line{1, ovkLine, {0, 150, 300, 150}}; // ends at pixel 200, 100
};

TEST_F(LargeArrowheads, EachKindCoversItsOwnGround)
{
    // A barb, the notch between the barbs, past the end, and diagonally past the end.
    const Point probes[] = {{110, 60}, {110, 90}, {240, 100}, {232, 68}};
    const std::pair<int, const char*> cases[] = {
        {ovkSimpleArrow, "##.."}, {ovkStealthArrow, "#..."}, {ovkDiamondArrow, "..#."},
        {ovkOvalArrow, "..##"},   {ovkOpenArrow, "...."},    {6, "...."},
    };
    for (const auto& [type, expected] : cases) {
        canvas.Clear();
        line.EndArrow = static_cast<ovkArrowType>(type);
        line.Draw(canvas.Context);
        std::string found;
        for (const Point probe : probes)
            found += canvas.Row(probe.y, probe.x, probe.x + 1);
        EXPECT_EQ(found, expected) << type;
        // This point lies on the slanting edge of the heads that end at the tip.
        EXPECT_EQ(canvas.HasInk(150, 75), type != 6 && type != ovkDiamondArrow && type != ovkOvalArrow) << type;
    }
}

TEST_F(LargeArrowheads, LengthAndWidthScaleThemSeparately)
{
    line.EndArrow = ovkSimpleArrow;
    line.EndArrowLength = ovkLongArrow;  // 2 x 93 twips
    line.EndArrowWidth = ovkNarrowArrow; // 2 x 56 twips
    line.Draw(canvas.Context);
    // 186 twips are 124 pixels, so the head begins at 200 - 124 = 76, and half of 112 twips puts
    // its top at 63. The search stops above the line itself.
    EXPECT_EQ(canvas.InkBounds(Rect(0, 0, 300, 99)).TopLeft(), (Point{76, 63}));
}

TEST_F(LargeArrowheads, FollowTheLastLegThatHasALength)
{
    TShape upward = FreeformThrough({{0, 290}, {150, 290}, {150, 15}});
    // The doubled last point makes a leg without length, which gives no direction; the head must
    // take it from the leg before.
    upward.Vertices.push_back(upward.Vertices.back());
    upward.EndArrow = ovkSimpleArrow;
    upward.Draw(canvas.Context);
    EXPECT_EQ(canvas.InkBounds(Rect(0, 0, 300, 150)).TopLeft(), (Point{50, 10}));
    EXPECT_TRUE(canvas.HasInk(140, 105));
}

TEST(Arrowheads, SitOnTheOutlineOfAMirroredFreeform)
{
    TestCanvas canvas;
    TShape hook = FreeformThrough({Twips(20, 20), Twips(20, 60), Twips(80, 60)});
    hook.EndArrow = ovkOvalArrow;
    hook.FlipH = true;
    hook.Draw(canvas.Context);
    // Mirroring about x = 50 moves the end from 80,60 to 20,60, and the oval has to go with it.
    EXPECT_TRUE(canvas.HasInk(18, 62));
    EXPECT_FALSE(canvas.HasInk(82, 62));
}

} // namespace
} // namespace ovk::test
