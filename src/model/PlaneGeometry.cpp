/*
 * Provides the rotations, bounding boxes, frame fractions and distances that work on integer
 * points. Calculations run in double and are rounded to whole coordinates at the end, because the
 * difference of two coordinates may not fit an int. Everything that turns by an angle reads one
 * table of sines and cosines, which has an entry per whole degree; the box and the distance of a
 * turned rectangle both start from its four rotated corners. The collinearity test alone needs an
 * exact answer and multiplies in integers.
 */
#include "model/PlaneGeometry.h"

#include <array>
#include <cmath>
#include <limits>

namespace ovk {
namespace {

constexpr double kRadiansPerDegree = 3.141592654 / 180;

struct UnitVector {
    double Cos;
    double Sin;
};

const UnitVector& UnitVectorAt(int angle)
{
    // Built on the first call, which C++ guards against concurrent threads. After that a lookup
    // costs one normalization, which also makes negative angles valid: -90 reads entry 270.
    static const auto table = [] {
        std::array<UnitVector, kFullTurn> vectors{};
        for (int degree = 0; degree < kFullTurn; ++degree)
            vectors[degree] = {std::cos(degree * kRadiansPerDegree), std::sin(degree * kRadiansPerDegree)};
        return vectors;
    }();
    return table[NormalizeAngle(angle)];
}

// The result lies in -180..180, and a vector of zero length gives 0.
int WholeDegreesOf(double x, double y)
{
    return RoundToInt(std::atan2(y, x) * kDegreesPerRadian);
}

// The product of two differences of coordinates fills all 64 bits, which leaves none for its sign.
struct ExactProduct {
    // A zero product never counts as negative; otherwise 0 * -5 and 0 * 5 would compare as
    // different.
    ExactProduct(std::int64_t a, std::int64_t b)
        : Magnitude(static_cast<std::uint64_t>(std::abs(a)) * static_cast<std::uint64_t>(std::abs(b))),
          Negative(Magnitude != 0 && (a < 0) != (b < 0))
    {
    }
    bool operator==(const ExactProduct&) const = default;

    std::uint64_t Magnitude;
    bool Negative;
};

std::array<Point, 4> TurnedCorners(const Rect& rect, Point center, int angle)
{
    std::array corners = CornersOf(rect);
    RotatePoints(corners, center, angle);
    return corners;
}

// The dot product `along` tells which part of the segment is nearest. For (4, 3) and a segment
// from (0, 0) to (10, 0) it is 40, between 0 and the squared length 100, so the distance is the
// cross product 30 divided by 10, which is 3. When both ends coincide, `along` is 0 and the first
// return avoids a division by zero.
double DistanceToSegment(Point point, Point a, Point b)
{
    const double dx = Difference(b.x, a.x);
    const double dy = Difference(b.y, a.y);
    const double px = Difference(point.x, a.x);
    const double py = Difference(point.y, a.y);
    const double along = px * dx + py * dy;
    if (along <= 0)
        return Distance(point, a);
    if (along >= dx * dx + dy * dy)
        return Distance(point, b);
    return std::abs(px * dy - py * dx) / Distance(a, b);
}

// Whether the edge meets the ray that leaves the point to the right. Its lower end counts and its upper end does
// not, so a ray through a corner meets one edge where it passes and none or both where it only touches.
bool CrossesRay(Point point, Point a, Point b)
{
    // This also rejects horizontal edges, so the division below never has a zero divisor.
    if ((a.y < point.y) == (b.y < point.y))
        return false;
    return point.x < a.x + Difference(b.x, a.x) * Difference(point.y, a.y) / Difference(b.y, a.y);
}

} // namespace

double TTrigTable::Cos(int angle)
{
    return UnitVectorAt(angle).Cos;
}

double TTrigTable::Sin(int angle)
{
    return UnitVectorAt(angle).Sin;
}

int NormalizeAngle(std::int64_t angle)
{
    // The remainder takes the sign of the angle: -450 leaves -90, which becomes 270.
    const int rest = static_cast<int>(angle % kFullTurn);
    return rest < 0 ? rest + kFullTurn : rest;
}

int SignOf(int value)
{
    return value < 0 ? -1 : std::min(value, 1);
}

double DecadeStep(double value)
{
    // Zero and infinity would keep the loops below running for ever.
    if (value == 0 || !std::isfinite(value))
        return 0;
    double rest = std::abs(value);
    double step = 1;
    // 0.03 takes two rounds here and gives about 0.01; 250 takes two rounds of the second loop and
    // gives 100.
    while (rest < 1) {
        rest *= 10;
        step *= 0.1;
    }
    while (rest >= 10) {
        rest *= 0.1;
        step *= 10;
    }
    return step;
}

Point RotatePoint(Point point, Point center, int angle)
{
    if (angle % kFullTurn == 0)
        return point;
    const auto [cos, sin] = UnitVectorAt(angle);
    const double dx = Difference(point.x, center.x);
    const double dy = Difference(point.y, center.y);
    // The signs suit a y axis that points down: a quarter turn takes (10, 0) from the centre to
    // (0, -10), which is upwards on the page.
    return Point{RoundToInt(dx * cos + dy * sin), RoundToInt(dy * cos - dx * sin)} + center;
}

void RotatePoints(std::span<Point> points, Point center, int angle)
{
    for (Point& point : points)
        point = RotatePoint(point, center, angle);
}

Point RotateVector(Point vector, int angle)
{
    if (angle % kFullTurn == 0)
        return vector;
    const double length = Distance({}, vector);
    // The vector's own direction is rounded to a whole degree first, so the result can differ from
    // RotatePoint. Turning (100, 1) by 90 gives (2, -100) here and (1, -100) there.
    const auto [cos, sin] = UnitVectorAt(WholeDegreesOf(vector.x, vector.y) - NormalizeAngle(angle));
    return {RoundToInt(length * cos), RoundToInt(length * sin)};
}

int AngleOfVector(Point from, Point to)
{
    return NormalizeAngle(WholeDegreesOf(Difference(to.x, from.x), Difference(to.y, from.y)));
}

std::array<Point, 4> CornersOf(const Rect& rect)
{
    return {rect.TopLeft(), Point{rect.right, rect.top}, rect.BottomRight(), Point{rect.left, rect.bottom}};
}

Rect BoundsOfPoints(std::span<const Point> points)
{
    if (points.empty())
        return {};
    // Starting from a real point rather than a zero rectangle keeps the origin out of the bounds.
    Rect bounds(points.front(), points.front());
    for (const Point point : points) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return bounds;
}

Rect BoundsOfRotatedRect(const Rect& rect, Point center, int angle)
{
    const Rect bounds = BoundsOfPoints(TurnedCorners(rect, center, angle));
    return {bounds.TopLeft(), bounds.BottomRight() + Point{1, 1}};
}

Rect Oriented(const Rect& rect, bool flipH, bool flipV)
{
    Rect oriented = rect.Normalized();
    if (flipH)
        std::swap(oriented.left, oriented.right);
    if (flipV)
        std::swap(oriented.top, oriented.bottom);
    return oriented;
}

Rect Orbited(const Rect& rect, Point pivot, int angle)
{
    // Only the centre is rotated; its displacement then moves the whole rectangle, so width and
    // height stay as they were.
    return rect.Moved(RotatePoint(rect.Center(), pivot, angle) - rect.Center());
}

Size NonZeroExtent(const Rect& rect)
{
    return {rect.Width() == 0 ? 1 : rect.Width(), rect.Height() == 0 ? 1 : rect.Height()};
}

int FractionOf(double part, double whole)
{
    // A part of 50 in a whole of 200 gives a quarter of kFixedOne. Parts outside the frame give
    // values below 0 or above kFixedOne.
    return whole == 0 ? 0 : RoundToInt(part / whole * kFixedOne);
}

Point PointToFraction(Point point, const Rect& frame)
{
    return {FractionOf(Difference(point.x, frame.left), frame.Width()),
            FractionOf(Difference(point.y, frame.top), frame.Height())};
}

Point FractionToPoint(Point fraction, const Rect& frame)
{
    return {RoundToInt(FixedToDouble(fraction.x) * frame.Width() + frame.left),
            RoundToInt(FixedToDouble(fraction.y) * frame.Height() + frame.top)};
}

Point ScaleFraction(Point fraction, Size extent)
{
    return FractionToPoint(fraction, {Point{}, extent});
}

bool IsCollinear(Point p0, Point p1, Point p2)
{
    // Compares the two halves of the cross product instead of subtracting them. For (0, 0), (10,
    // 10), (30, 30) both are 20 * -10 = -200. If p1 equals either other point, both are 0 and the
    // answer is true.
    return ExactProduct(std::int64_t{p2.y} - p1.y, std::int64_t{p0.x} - p1.x) ==
           ExactProduct(std::int64_t{p0.y} - p1.y, std::int64_t{p2.x} - p1.x);
}

Point Midpoint(Point a, Point b)
{
    return {RoundToInt(a.x * 0.5 + b.x * 0.5), RoundToInt(a.y * 0.5 + b.y * 0.5)};
}

double Distance(Point a, Point b)
{
    const double dx = Difference(b.x, a.x);
    const double dy = Difference(b.y, a.y);
    return std::sqrt(dx * dx + dy * dy);
}

double DistanceToRect(Point point, const Rect& rect, int angle)
{
    const auto corners = TurnedCorners(rect, Midpoint(rect.TopLeft(), rect.BottomRight()), angle);
    double distance = std::numeric_limits<double>::max();
    bool inside = false;
    // Beginning with the last corner brings in the edge that closes the polygon.
    Point previous = corners.back();
    for (const Point corner : corners) {
        distance = std::min(distance, DistanceToSegment(point, previous, corner));
        // Each crossing flips the flag, so an odd number of them means that the point is inside.
        inside ^= CrossesRay(point, previous, corner);
        previous = corner;
    }
    return inside ? 0 : distance;
}

} // namespace ovk
