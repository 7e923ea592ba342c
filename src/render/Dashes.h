#pragma once

// Lines are dashed here and not by GDI's pens, so that dashes grow with the line's width and bend round corners.

#include "model/Basics.h"
#include "model/Enums.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace ovk {

// Positions are steps: pixels along the longer axis of each segment.
struct TDashPattern {
    struct Dash {
        std::int64_t On;
        std::int64_t Off;
    };

    std::vector<Dash> Dashes; // the first starts at 0; without any, nothing is drawn
    std::int64_t Period = 1;
};

// From '1' for ink and '0' for a gap, each `unit` steps long. Nothing when the line is to be solid.
std::optional<TDashPattern> ParseDashPattern(std::string_view pattern, int unit);

// Nothing for a solid line. A number that is no dash style gives a pattern without dashes.
std::optional<TDashPattern> GetDashPattern(ovkLineDash style, std::string_view customPattern, int unit);

// Hands each dash of a polyline to `draw`. What lies outside `visible` may be cut short or left out.
void ForEachDash(std::span<const Point> polyline, const TDashPattern& pattern, const Rect& visible,
                 const std::function<void(const TPointList&)>& draw);

} // namespace ovk
