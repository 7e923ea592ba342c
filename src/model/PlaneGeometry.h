#pragma once

// Geometry on integer points with y growing downwards. Angles are whole degrees, and a positive rotation turns
// counter-clockwise as seen.

#include "model/Basics.h"

#include <array>
#include <span>

namespace ovk {

// Not quite 180 / pi; stored drawings were laid out with this value.
constexpr double kDegreesPerRadian = 57.29577950560105;

constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;

// Exact for any two coordinates.
constexpr double Difference(int a, int b)
{
    return static_cast<double>(a) - b;
}

constexpr double FixedToDouble(int fixed)
{
    return static_cast<double>(fixed) / kFixedOne;
}

struct TTrigTable {
    static double Cos(int angle);
    static double Sin(int angle);
};

// Into 0..359.
int NormalizeAngle(std::int64_t angle);
int SignOf(int value);
// The power of ten of the value's decade.
double DecadeStep(double value);

Point RotatePoint(Point point, Point center, int angle);
void RotatePoints(std::span<Point> points, Point center, int angle);
Point RotateVector(Point vector, int angle);
// 0 along +x, 90 along +y.
int AngleOfVector(Point from, Point to);

// Clockwise from the top left, as a polygon draws them.
std::array<Point, 4> CornersOf(const Rect& rect);
// Right and bottom equal the largest coordinates; all zero without points.
Rect BoundsOfPoints(std::span<const Point> points);
// The box of the turned corners, right and bottom one past the largest coordinates.
Rect BoundsOfRotatedRect(const Rect& rect, Point center, int angle);
// With left and right, or top and bottom, exchanged exactly where the flag is set.
Rect Oriented(const Rect& rect, bool flipH, bool flipV);
// Takes the rectangle's centre around the pivot; the rectangle itself stays upright.
Rect Orbited(const Rect& rect, Point pivot, int angle);
// A width or height of 0 counts as 1.
Size NonZeroExtent(const Rect& rect);

// 16.16 fractions of a frame: 0 is its left or top edge, kFixedOne the opposite one. Of a zero length, all are 0.
int FractionOf(double part, double whole);
Point PointToFraction(Point point, const Rect& frame);
Point FractionToPoint(Point fraction, const Rect& frame);
// The offset from the frame's corner, rounded by itself.
Point ScaleFraction(Point fraction, Size extent);

bool IsCollinear(Point p0, Point p1, Point p2);
Point Midpoint(Point a, Point b);
double Distance(Point a, Point b);
// 0 inside. The rectangle is turned about its centre.
double DistanceToRect(Point point, const Rect& rect, int angle);

// The polygon that covers a polyline of the given width.
TPointList WidePolylineOutline(std::span<const Point> points, int width);

} // namespace ovk
