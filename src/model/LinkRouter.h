#pragma once

#include "model/Basics.h"
#include "model/Enums.h"
#include "model/ObstacleIndex.h"

#include <span>

namespace ovk {

struct TRouteEnd {
    Point Position{};
    int Angle = kNone; // in which the route leaves the end: degrees with y up, kNone for any
};

// All in page twips.
struct TRouteRequest {
    TRouteEnd Start{};
    TRouteEnd Finish{};
    int LineWidth = 0;
    Rect Bounds{}; // what lies outside is no obstacle
    std::span<const Rect> Obstacles{};
    const TObstacleIndex* Index = nullptr; // of Obstacles, where one is kept for many routes
};

// The points of a connector from start to finish: 3 to 6 with right angles for ovkManhattanLink, else just the two.
TPointList Route(ovkLinkType type, const TRouteRequest& request);

} // namespace ovk
