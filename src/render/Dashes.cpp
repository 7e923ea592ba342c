/*
 * Turns a dash style into positions of ink and gap, and cuts a polyline into the pieces to be
 * inked. ParseDashPattern makes the positions from ones and zeros; ForEachDash then sends the
 * segments of the polyline through one DashWalker. The walker's phase, its place within the
 * pattern, and its open dash carry over between segments, so a dash can bend round a corner.
 * Stretches outside the visible rectangle move the phase on by arithmetic alone, which keeps
 * far-reaching lines cheap.
 */
#include "render/Dashes.h"

#include <cstdlib>

namespace ovk {
namespace {

constexpr std::size_t kMostDashes = 5;

struct StockPattern {
    ovkLineDash Style;
    std::string_view Pattern;
};

constexpr StockPattern kStockPatterns[] = {
    {ovkDot, "10"},
    {ovkDash, "1111000"},
    {ovkLongDash, "11111111000"},
    {ovkDashDot, "11110001000"},
    {ovkLongDashDot, "111111110001000"},
    {ovkLongDashDotDot, "1111111100010001000"},
};

// The pixels that LineDDA visits, any one of them without walking there.
class Segment {
public:
    Segment(Point from, Point to)
        : from_(from), dx_(std::int64_t{to.x} - from.x), dy_(std::int64_t{to.y} - from.y),
          steps_(std::max(std::abs(dx_), std::abs(dy_)))
    {
    }

    std::int64_t GetSteps() const { return steps_; }
    // Needs a segment of at least one step, since Advance divides by their number. From (0, 0) to
    // (4, 2), step 1 moves y by 2 / 4, a half that rounds back to give (1, 0); step 3 moves it by
    // 6 / 4 and gives (3, 1).
    Point At(std::int64_t step) const
    {
        return {Saturate(from_.x + Advance(dx_, step)), Saturate(from_.y + Advance(dy_, step))};
    }

    // The steps from the first up to the second cover all of the segment that lies in the rectangle.
    std::pair<std::int64_t, std::int64_t> GetStepsWithin(const Rect& rect) const
    {
        // Only the longer axis is cut to the rectangle. From (100, 0) to (0, 0), with a rectangle
        // from x 20 to 60, the edges fall on steps 80 and 40, which is why they are put in order
        // at the end.
        const bool isFlat = std::abs(dx_) == steps_;
        const std::int64_t start = isFlat ? from_.x : from_.y;
        const int direction = (isFlat ? dx_ : dy_) < 0 ? -1 : 1;
        const auto stepAt = [&](std::int64_t edge) {
            return std::clamp<std::int64_t>((edge - start) * direction, 0, steps_);
        };
        const std::int64_t low = stepAt(isFlat ? rect.left : rect.top);
        const std::int64_t high = stepAt(isFlat ? rect.right : rect.bottom);
        // The shorter axis is merely tested. A level or upright stretch has no area until it is
        // inflated.
        if (!Rect(At(low), At(high)).Normalized().Inflated(1, 1).Intersects(rect))
            return {0, 0};
        return {std::min(low, high), std::max(low, high)};
    }

private:
    // Halves are rounded toward the start. The product needs all 64 bits.
    std::int64_t Advance(std::int64_t distance, std::int64_t step) const
    {
        const auto steps = static_cast<std::uint64_t>(steps_);
        const std::uint64_t product = static_cast<std::uint64_t>(std::abs(distance)) * step;
        const auto advance = static_cast<std::int64_t>(product / steps + (2 * (product % steps) > steps ? 1 : 0));
        return distance < 0 ? -advance : advance;
    }

    Point from_;
    std::int64_t dx_;
    std::int64_t dy_;
    std::int64_t steps_;
};

// Carries the pattern from one segment of a polyline to the next.
class DashWalker {
public:
    using Draw = std::function<void(const TPointList&)>;

    DashWalker(const TDashPattern& pattern, const Rect& visible, const Draw& draw)
        : pattern_(pattern), visible_(visible), draw_(draw)
    {
    }

    void Walk(const Segment& segment)
    {
        if (segment.GetSteps() == 0)
            return;
        // A segment that starts in view skips nothing first, so a dash left open by the segment
        // before runs on into it.
        const auto [first, last] = segment.GetStepsWithin(visible_);
        Skip(segment, 0, first);
        Trace(segment, first, last);
        Skip(segment, last, segment.GetSteps());
    }

    void EndDash(Point at)
    {
        if (dash_.empty())
            return;
        dash_.push_back(at);
        draw_(dash_);
        dash_.clear();
    }

    // The last point of a dash that has not ended yet.
    std::optional<Point> GetOpenEnd() const { return dash_.empty() ? std::nullopt : std::optional(dash_.back()); }

private:
    void Skip(const Segment& segment, std::int64_t from, std::int64_t to)
    {
        if (from == to)
            return;
        // A dash must not bridge the unseen stretch. If the phase is within ink when the line
        // comes back into view, Trace starts a new one.
        EndDash(segment.At(from));
        phase_ = (phase_ + to - from) % pattern_.Period;
    }

    void Trace(const Segment& segment, std::int64_t from, std::int64_t to)
    {
        for (std::int64_t step = from; step < to;) {
            // Finds the dash underway or the next to come; after the last one, the gap runs to the
            // end of the period. With one dash from 0 to 8 and a period of 14, phase 8 finds none
            // and leaves 6 steps of gap.
            const auto next = std::ranges::upper_bound(pattern_.Dashes, phase_, {}, &TDashPattern::Dash::Off);
            std::int64_t change = next == pattern_.Dashes.end() ? pattern_.Period : next->On;
            if (phase_ >= change) {
                // The start of a dash, or the corner over which it came from the segment before.
                // Its end is added by EndDash.
                dash_.push_back(segment.At(step));
                change = next->Off;
            } else {
                EndDash(segment.At(step));
            }
            const std::int64_t length = std::min(change - phase_, to - step);
            step += length;
            phase_ = (phase_ + length) % pattern_.Period;
        }
    }

    const TDashPattern& pattern_;
    Rect visible_;
    const Draw& draw_;
    std::int64_t phase_ = 0;
    TPointList dash_;
};

// Where the dash that leaves the polyline's first point ends or first bends.
Point GetFirstDashEnd(std::span<const Point> polyline, const TDashPattern& pattern)
{
    const auto next = std::ranges::find_if(polyline, [&](Point point) { return point != polyline.front(); });
    if (next == polyline.end())
        return polyline.front();
    const Segment segment(polyline.front(), *next);
    return segment.At(std::min(pattern.Dashes.front().Off, segment.GetSteps()));
}

} // namespace

std::optional<TDashPattern> ParseDashPattern(std::string_view pattern, int unit)
{
    const std::size_t firstInk = pattern.find('1');
    if (firstInk == std::string_view::npos)
        return std::nullopt;
    // Moves leading gaps to the end so that phase 0 is ink: 0110 becomes 1100, which at a unit of
    // 3 is one dash from 0 to 6 in a period of 12. The unit must be positive, as the walker
    // divides by the period.
    const std::string rotated = std::string(pattern.substr(firstInk)).append(pattern.substr(0, firstInk));
    const auto toSteps = [unit](std::size_t position) { return static_cast<std::int64_t>(position) * unit; };

    TDashPattern parsed{{}, toSteps(rotated.size())};
    // Ink after the fifth dash turns into gap, because the period keeps its full length.
    for (std::size_t on = 0; on != std::string::npos && parsed.Dashes.size() < kMostDashes;) {
        const std::size_t off = rotated.find('0', on);
        if (off == std::string::npos)
            return std::nullopt;
        parsed.Dashes.push_back({toSteps(on), toSteps(off)});
        on = rotated.find('1', off);
    }
    return parsed;
}

std::optional<TDashPattern> GetDashPattern(ovkLineDash style, std::string_view customPattern, int unit)
{
    if (style == ovkSolidLine)
        return std::nullopt;
    if (style == ovkCustomDash)
        return ParseDashPattern(customPattern, unit);
    const auto stock = std::ranges::find(kStockPatterns, style, &StockPattern::Style);
    return stock == std::end(kStockPatterns) ? TDashPattern{} : ParseDashPattern(stock->Pattern, unit);
}

void ForEachDash(std::span<const Point> polyline, const TDashPattern& pattern, const Rect& visible,
                 const std::function<void(const TPointList&)>& draw)
{
    if (polyline.size() < 2 || pattern.Dashes.empty())
        return;

    DashWalker walker(pattern, visible, draw);
    for (std::size_t i = 1; i < polyline.size(); ++i)
        walker.Walk({polyline[i - 1], polyline[i]});
    // Read before EndDash clears the dash. Ink that runs out exactly at the last point still
    // counts as open, because Trace ends a dash only on stepping into the gap.
    const std::optional<Point> openEnd = walker.GetOpenEnd();
    walker.EndDash(polyline.back());

    // Gives the corner at which a closed figure starts the same join as the others.
    if (openEnd && polyline.front() == polyline.back())
        draw({*openEnd, polyline.front(), GetFirstDashEnd(polyline, pattern)});
}

} // namespace ovk
