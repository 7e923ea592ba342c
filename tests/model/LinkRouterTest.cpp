/*
 * Gives Route two ends, a line width, bounds and obstacles, and compares the corner points it
 * returns, both ends included. The y axis points down, so facing up means going towards negative
 * y. An end has a position and the direction in which its port faces. TObstacleIndex finds the
 * obstacles near an area, and a route laid with its help has to equal the one laid without it.
 */
#include "model/LinkRouter.h"

#include "model/PlaneGeometry.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr int kRightward = 0;
constexpr int kUpward = 90;
constexpr int kLeftward = 180;
constexpr int kDownward = 270;

TPointList RouteFromOrigin(int startAngle, TRouteEnd finish, const std::vector<Rect>& obstacles = {}, int width = 20)
{
    return Route(ovkManhattanLink, {{{}, startAngle}, finish, width, {-9000, -9000, INT_MAX, INT_MAX}, obstacles});
}

// A port is entered from the side it faces. One that faces up at y = -2000 is reached from above,
// so the route first climbs to -2000 - 220 = -2220.
TEST(LinkRouter, LeavesAndEntersInTheDirectionsOfThePorts)
{
    // The start faces up.
    const std::pair<TRouteEnd, TPointList> cases[] = {
        {{{3000, -2000}, kLeftward}, {{0, -2000}}},
        {{{-3000, -2000}, kRightward}, {{0, -2000}}},
        {{{3000, -2000}, kDownward}, {{0, -220}, {3000, -220}}},
        {{{3000, -2000}, kUpward}, {{0, -2220}, {3000, -2220}}},
        {{{3000, 2000}, kUpward}, {{0, -220}, {3000, -220}}},
        {{{3000, -2000}, kRightward}, {{0, -220}, {3220, -220}, {3220, -2000}}},
        {{{3000, 2000}, kLeftward}, {{0, -220}, {2780, -220}, {2780, 2000}}},
        {{{900, 2000}, kLeftward}, {{0, -220}, {-220, -220}, {-220, 2000}}},
        {{{3000, 2000}, kDownward}, {{0, -220}, {1500, -220}, {1500, 2220}, {3000, 2220}}},
        {{{1500, 2000}, kDownward}, {{0, -220}, {1000, -220}, {1000, 2220}, {1500, 2220}}},
        {{{-3000, 2000}, kDownward}, {{0, -220}, {-1000, -220}, {-1000, 2220}, {-3000, 2220}}},
        {{{900, -2000}, kUpward}, {{0, -220}, {-1000, -220}, {-1000, -2220}, {900, -2220}}},
        {{{-900, -2000}, kUpward}, {{0, -220}, {1000, -220}, {1000, -2220}, {-900, -2220}}},
    };
    for (const auto& [finish, bends] : cases) {
        // Turning a case about the origin must turn its route with it. The angles run past a full
        // turn, up to 270 + 270 = 540, and Route has to accept those.
        for (const int turn : {0, 90, 180, 270}) {
            TPointList expected{{0, 0}};
            expected.insert(expected.end(), bends.begin(), bends.end());
            expected.push_back(finish.Position);
            RotatePoints(expected, {}, turn);
            EXPECT_EQ(RouteFromOrigin(kUpward + turn, {expected.back(), finish.Angle + turn}), expected) << turn;
        }
    }
}

TEST(LinkRouter, FreeEndsFaceEachOther)
{
    // Without an angle, the larger distance decides the first direction: 3000 across beats 1000
    // down. In the last case there is no offset to bridge, so the two bends coincide, but both
    // stay in the list.
    EXPECT_EQ(RouteFromOrigin(kNone, {{3000, 1000}}), (TPointList{{0, 0}, {220, 0}, {220, 1000}, {3000, 1000}}));
    EXPECT_EQ(RouteFromOrigin(kNone, {{1000, 3000}}), (TPointList{{0, 0}, {0, 220}, {1000, 220}, {1000, 3000}}));
    EXPECT_EQ(RouteFromOrigin(kNone, {{-3000, 0}}), (TPointList{{0, 0}, {-220, 0}, {-220, 0}, {-3000, 0}}));
}

TEST(LinkRouter, SwingsAroundTheShapeThatItStartsOn)
{
    // The finish lies to the left, and the second bend at x = -1700 clears the shape's left edge
    // at -300.
    EXPECT_EQ(RouteFromOrigin(kUpward, {{-100, 2000}, kDownward}, {{-300, -10, 1700, 900}}, 0)[2],
              (Point{-1700, -220}));
}

TEST(LinkRouter, ObstaclesPushMiddleSegmentsAside)
{
    // An obstacle across the middle segment moves it 220 past an edge: 900 + 220 = 1120. The
    // segment at 220 reaches half its width of 20 further, to 230, so an obstacle from 229 is hit
    // and one from 230 is not. In the last case the bounds cut the obstacle at -9000, which gives
    // -9220.
    const struct {
        int StartAngle;
        TRouteEnd Finish;
        Rect Obstacle;
        Point FirstBend;
    } cases[] = {
        {kRightward, {{3000, 2000}, kLeftward}, {100, 500, 900, 800}, {1120, 0}},
        {kRightward, {{3000, 2000}, kLeftward}, {900, 800, 229, 500}, {1120, 0}}, // touched by the line's width
        {kRightward, {{3000, 2000}, kLeftward}, {230, 500, 900, 800}, {220, 0}},
        {kRightward, {{3000, 2000}, kLeftward}, {1000, 1900, 2000, 2100}, {220, 0}}, // on the last segment
        {kLeftward, {{-3000, 2000}, kRightward}, {-900, 500, -100, 800}, {-1120, 0}},
        {kLeftward, {{0, 2000}, kLeftward}, {-900, 500, -100, 800}, {-1120, 0}},
        {kUpward, {{3000, 0}, kUpward}, {1000, -700, 2000, 100}, {0, -920}},
        {kDownward, {{3000, 0}, kDownward}, {1000, -100, 2000, 700}, {0, 920}},
        {kDownward, {{3000, 2000}, kUpward}, {1000, 100, 2000, 700}, {0, -120}},
        // The product of these distances exceeds 32 bits.
        {kRightward, {{50000, 2000}, kRightward}, {50100, 500, 150000, 800}, {150220, 0}},
        {kLeftward, {{0, 2000}, kLeftward}, {-20000, 500, -100, 800}, {-9220, 0}}, // cut off at the bounds
    };
    for (const auto& c : cases) {
        const TPointList route = RouteFromOrigin(c.StartAngle, c.Finish, {c.Obstacle});
        ASSERT_EQ(route.size(), 4u);
        EXPECT_EQ(route[1], c.FirstBend);
        EXPECT_TRUE(route[1].x == route[2].x || route[1].y == route[2].y);
        EXPECT_EQ(route.back(), c.Finish.Position);
    }
}

TEST(LinkRouter, ObstaclesTakeTheirTurnsInTheOrderOfTheList)
{
    // The middle segment starts at x = 220. The first obstacle meets it only after the other two have pushed it on.
    std::vector<Rect> obstacles{{1600, 100, 1800, 300}, {100, 500, 900, 800}, {1000, 1200, 1500, 1400}};
    for (int i = 0; i < 200; ++i)
        obstacles.push_back(Rect(Point{i % 20 * 400, 6000 + i / 20 * 400}, Size{300, 300}));
    TRouteRequest request{{{}, kRightward}, {{3000, 2000}, kLeftward}, 20, {-9000, -9000, INT_MAX, INT_MAX}, obstacles};
    const TObstacleIndex index(obstacles);
    for (const TObstacleIndex* kept : {static_cast<const TObstacleIndex*>(nullptr), &index}) {
        request.Index = kept;
        const TPointList route = Route(ovkManhattanLink, request);
        ASSERT_EQ(route.size(), 4u);
        // The second obstacle pushes the segment to 900 + 220 = 1120, the third to 1500 + 220 =
        // 1720. That lies within the first one, whose turn has passed, so the segment stays there.
        EXPECT_EQ(route[1], (Point{1720, 0}));
    }
}

TEST(ObstacleIndex, FindsAllThatOverlapAnAreaInListOrder)
{
    std::vector<Rect> obstacles;
    for (int i = 0; i < 100; ++i)
        obstacles.push_back(Rect(Point{i % 10 * 1000, i / 10 * 1000}, Size{500, 500}));
    obstacles.push_back({9500, 9500, -100, -100}); // across all, and the wrong way round
    obstacles.push_back({});
    const TObstacleIndex index(obstacles);
    std::vector<int> found;
    index.FindNear({1200, 1200, 2600, 2100}, found);
    // Square i stands in row i / 10 and column i % 10, so rows and columns 1 and 2 give 11, 12, 21
    // and 22. Number 100 spans them all, and the empty 101 is not found.
    EXPECT_EQ(found, (std::vector<int>{11, 12, 21, 22, 100}));
    // The gap between the squares belongs to number 100 alone. Each search also clears what the
    // last one found.
    index.FindNear({Point{600, 600}, Size{1, 1}}, found);
    EXPECT_EQ(found, (std::vector<int>{100}));
    index.FindNear({20000, 0, 30000, 100}, found);
    EXPECT_TRUE(found.empty());
}

TEST(LinkRouter, AnyOtherTypeGoesStraight)
{
    // An unknown type such as 7 is treated as a direct link, and the angles play no part.
    for (const ovkLinkType type : {ovkDirectLink, static_cast<ovkLinkType>(7)})
        EXPECT_EQ(Route(type, {{{1, 2}, kUpward}, {{300, 400}, kUpward}}), (TPointList{{1, 2}, {300, 400}}));
}

} // namespace
} // namespace ovk::test
