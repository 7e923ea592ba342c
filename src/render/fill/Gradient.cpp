#include "render/fill/Gradient.h"

#include "imaging/VisibleArea.h"
#include "model/PlaneGeometry.h"

#include <cmath>
#include <limits>

namespace ovk {
namespace {

constexpr int kCoarseBandCount = 50;
// With 256 levels to a channel, more bands than these could not be told apart.
constexpr int kMaxBandCount = 1 << 15;
// Each band reaches this far under the next, so that no device shows a seam.
constexpr double kOverlap = 2;
// Bands are cut this far outside what can be seen: near enough for GDI's coordinates, and so far that the edges of an
// ordinary shade do not depend on which part of it is repainted.
constexpr int kMargin = 1 << 14;
constexpr double kEndless = std::numeric_limits<double>::infinity();

struct Vector {
    double X;
    double Y;

    double Dot(Vector other) const { return X * other.X + Y * other.Y; }
};

using ConvexPolygon = std::vector<Vector>;

// A band starts at a distance along the sweep, and shows until the next one starts.
struct Band {
    double Start;
    COLORREF Color;
};

Vector SweepDirection(int angle)
{
    return {TTrigTable::Sin(angle), TTrigTable::Cos(angle)};
}

// The share of the colour change that is done when `done` of `length` units have been swept.
double Ease(Easing type, double done, double length)
{
    const double rest = 1 - done / length;
    switch (type) {
    case Easing::Quadratic:
        return 1 - rest * rest;
    case Easing::Cubic:
        return 1 - rest * rest * rest;
    default:
        return (1 - std::exp(rest - 1)) * 1.581976F * (length < 7 ? std::exp(length) / std::expm1(length) : 1);
    }
}

// One channel on its way from the start colour to the end colour.
class Channel {
public:
    Channel(int start, int end) : start_(static_cast<float>(start)), change_(static_cast<float>(end - start)) {}

    int Level() const { return TruncateToInt(start_ + added_); }
    void Advance(Easing type, int step, double done, double length)
    {
        if (type == Easing::Linear)
            added_ += change_ / static_cast<float>(length) * static_cast<float>(step);
        else
            added_ = static_cast<float>(change_ * Ease(type, done, length));
    }

private:
    float start_;
    float change_;
    float added_ = 0;
};

// Each band is a thick stroke across the sweep, through a point that travels along the rectangle's diagonal. The
// strokes overlap, so that only the leading edge of each one counts. Neighbours of one colour are joined.
std::vector<Band> PlanBands(const Rect& rect, const TGradient& gradient)
{
    const int width = Add(rect.Width(), 1);
    const int height = Add(rect.Height(), 1);
    const int length = std::max(width, height);
    const int bandLimit = gradient.Coarse ? kCoarseBandCount : kMaxBandCount;
    const int step = length > bandLimit ? length / bandLimit + 1 : 1;
    const int thickness = TruncateToInt((step + 1.0) * 1.5);
    const double pixelCenter = thickness % 2 * 0.5; // an odd stroke is centred on a pixel, an even one between two
    const int angle = NormalizeAngle(gradient.Angle);
    const Vector direction = SweepDirection(angle);

    Channel channels[] = {{GetRValue(gradient.Start), GetRValue(gradient.End)},
                          {GetGValue(gradient.Start), GetGValue(gradient.End)},
                          {GetBValue(gradient.Start), GetBValue(gradient.End)}};
    std::vector<Band> bands;
    for (double done = 0; done <= length; done += step) {
        const double t = done / length;
        const Vector through{pixelCenter + rect.left + RoundToInt(width * (angle <= 180 ? t : 1 - t)),
                             pixelCenter + rect.top + RoundToInt(height * (angle <= 90 || angle > 270 ? t : 1 - t))};
        const COLORREF color = RGB(channels[0].Level(), channels[1].Level(), channels[2].Level());
        if (bands.empty())
            bands.push_back({-kEndless, color});
        else if (color != bands.back().Color)
            bands.push_back({through.Dot(direction) - thickness / 2.0, color});
        for (Channel& channel : channels)
            channel.Advance(gradient.Type, step, done + step, length);
    }
    return bands;
}

ConvexPolygon PolygonOf(const Rect& rect)
{
    ConvexPolygon polygon;
    for (const Point corner : CornersOf(rect))
        polygon.push_back({static_cast<double>(corner.x), static_cast<double>(corner.y)});
    return polygon;
}

// The part of the polygon that lies at least `distance` along the direction.
ConvexPolygon Beyond(const ConvexPolygon& polygon, Vector direction, double distance)
{
    ConvexPolygon part;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector from = polygon[i];
        const Vector to = polygon[(i + 1) % polygon.size()];
        const double fromExcess = from.Dot(direction) - distance;
        const double toExcess = to.Dot(direction) - distance;
        if (fromExcess >= 0)
            part.push_back(from);
        if ((fromExcess >= 0) != (toExcess >= 0)) {
            const double t = fromExcess / (fromExcess - toExcess);
            part.push_back({from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y)});
        }
    }
    return part;
}

ConvexPolygon Between(const Rect& rect, Vector direction, double start, double end)
{
    return Beyond(Beyond(PolygonOf(rect), direction, start), {-direction.X, -direction.Y}, -end);
}

void FillPolygon(HDC dc, const ConvexPolygon& polygon, COLORREF color)
{
    TPointList points;
    for (const Vector corner : polygon)
        points.push_back({RoundToInt(corner.X), RoundToInt(corner.Y)});
    const Brush brush = Brush::Solid(color);
    const Selected selected(dc, brush);
    Polygon(dc, points.data(), static_cast<int>(points.size()));
}

} // namespace

void RenderGradient(HDC dc, const Rect& rect, const TGradient& gradient)
{
    const Rect visible = VisiblePart(dc, rect);
    if (visible.IsEmpty())
        return;
    const Rect frame = IntersectRectOrEmpty(rect, visible.Inflated(kMargin, kMargin));
    const Vector direction = SweepDirection(NormalizeAngle(gradient.Angle));
    const std::vector<Band> bands = PlanBands(rect, gradient);

    const Selected noOutline(dc, GetStockObject(NULL_PEN));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const double start = bands[i].Start;
        const double end = i + 1 < bands.size() ? bands[i + 1].Start + kOverlap : kEndless;
        if (!Between(visible, direction, start - kOverlap, end).empty())
            FillPolygon(dc, Between(frame, direction, start, end), bands[i].Color);
    }
}

} // namespace ovk
