/*
 * Computes the points of the preset figures from nothing but the four edges of a frame.
 * GetPresetFigure finds the type in a table and calls the matching builder on a temporary Figures
 * object. Builders work in 64-bit coordinates, which are narrowed to Point only when the run is
 * made. Width and height keep their sign, so the same formulas also yield the mirrored figure when
 * the edges are exchanged. Lines repeat their first corner to close, and closed curves end on
 * their starting point.
 */
#include "render/PresetFigures.h"

#include "model/PlaneGeometry.h"

#include <cstdlib>
#include <initializer_list>

namespace ovk {
namespace {

// Wide enough that sums of coordinates cannot overflow.
using Coordinate = std::int64_t;

// A point before narrowing; intermediate results may lie outside the range of a Point.
struct Spot {
    Coordinate X;
    Coordinate Y;
};

// How far the control points of a quarter ellipse lie from its ends, as a share of the diameter.
constexpr double kEllipseControl = 0.2761423749154;

// From the centre of a rounded rectangle, as shares of its size: where an edge starts to bend, and the control point.
constexpr double kRoundedStraight = 0.3;
constexpr double kRoundedControl = 0.41045694996616;

// The corners of a regular five-pointed star, as shares of its size.
constexpr double kStarFoot = 0.19;
// Serves twice: as the height of the side tips below the top, and in the star as the distance of
// the upper inner corners from the sides.
constexpr double kStarShoulder = 0.381;
constexpr double kStarWaist = 0.619;
// Measured upwards from the bottom edge, unlike the shoulder and the waist.
constexpr double kStarNotch = 0.237;

// The result keeps the sign of the length: a quarter of -400 is -100, which leads inwards from the
// first edge of a mirrored frame.
Coordinate Share(Coordinate length, double share)
{
    return RoundToInt(static_cast<double>(length) * share);
}

// Multiplies by the sign, so the length passed in must not be negative if the result is to follow
// the model.
Coordinate WithSignOf(Coordinate model, Coordinate length)
{
    return length * SignOf(Saturate(model));
}

TOutlineRun MakeRun(TOutlineRun::Kind form, std::initializer_list<Spot> spots)
{
    TOutlineRun run{form};
    // Leaves room for the closing corner that ClosedLines appends, which saves a second
    // allocation.
    run.Points.reserve(spots.size() + 1);
    // The one place where the 64-bit sums of the builders are narrowed. A coordinate out of range
    // is held at the limit and does not wrap round to the other side.
    for (const Spot& spot : spots)
        run.Points.push_back({Saturate(spot.X), Saturate(spot.Y)});
    return run;
}

TOutlineRun OpenLines(std::initializer_list<Spot> spots)
{
    return MakeRun(TOutlineRun::Kind::Polyline, spots);
}

TOutlineRun ClosedLines(std::initializer_list<Spot> corners)
{
    TOutlineRun run = OpenLines(corners);
    // Reads the first corner, so the list must not be empty.
    run.Points.push_back(run.Points.front());
    return run;
}

TOutlineRun Curves(std::initializer_list<Spot> spots)
{
    return MakeRun(TOutlineRun::Kind::Bezier, spots);
}

// The figures in one frame. Files name a shape's ports by their number, so the order of the points is fixed.
struct Figures {
    explicit Figures(const Rect& frame) : x0(frame.left), y0(frame.top), x1(frame.right), y1(frame.bottom) {}

    // Must stay above the four members below, which are initialized from these in order of
    // declaration.
    const Coordinate x0, y0, x1, y1;
    const Coordinate w = x1 - x0; // negative when mirrored
    const Coordinate h = y1 - y0;
    // The same whichever way round the edges are, so mirroring leaves the centre in place.
    const Coordinate cx = Share(x0 + x1, 0.5);
    const Coordinate cy = Share(y0 + y1, 0.5);

    TOutlineRun Line() const { return OpenLines({{x0, y0}, {x1, y1}}); }
    TOutlineRun Box() const { return ClosedLines({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }
    TOutlineRun IsoscelesTriangle() const { return ClosedLines({{x0, y1}, {x1, y1}, {cx, y0}}); }
    TOutlineRun RightTriangle() const { return ClosedLines({{x0, y1}, {x1, y1}, {x0, y0}}); }

    TOutlineRun Diamond() const
    {
        // The corners are taken from an ellipse in the frame, beginning at the x1 side and going
        // on to the y1 side. Half the size is rounded first, and the finished coordinate is
        // truncated.
        const auto at = [this](int angle) {
            return Spot{TruncateToInt(TTrigTable::Cos(angle) * Share(w, 0.5) + cx),
                        TruncateToInt(TTrigTable::Sin(angle) * Share(h, 0.5) + cy)};
        };
        return ClosedLines({at(0), at(90), at(180), at(270)});
    }

    TOutlineRun Parallelogram() const
    {
        // A width of 400 gives 100: the top edge starts 100 in from the left, and the bottom edge
        // ends 100 short of the right.
        const Coordinate d = Share(w, 0.25);
        return ClosedLines({{x0 + d, y0}, {x1, y0}, {x1 - d, y1}, {x0, y1}});
    }

    TOutlineRun Trapezoid() const
    {
        const Coordinate d = Share(w, 0.25);
        return ClosedLines({{x0, y0}, {x1, y0}, {x1 - d, y1}, {x0 + d, y1}});
    }

    TOutlineRun Hexagon() const
    {
        // Counted from the centre, not from the sides, so the top and bottom edges take up half
        // the width.
        const Coordinate d = Share(w, 0.25);
        return ClosedLines({{cx + d, y0}, {x1, cy}, {cx + d, y1}, {cx - d, y1}, {x0, cy}, {cx - d, y0}});
    }

    TOutlineRun Pentagon() const
    {
        const Coordinate foot = Share(w, kStarFoot);
        const Coordinate shoulder = y0 + Share(h, kStarShoulder);
        return ClosedLines({{cx, y0}, {x1, shoulder}, {x1 - foot, y1}, {x0 + foot, y1}, {x0, shoulder}});
    }

    // The frame less a quarter of its smaller side all round.
    Figures Inner() const
    {
        // One cut serves both directions, which keeps the corners at 45 degrees in a frame of any
        // proportions. For 400 by 200 it is 50.
        const Coordinate cut = Share(std::min(std::abs(w), std::abs(h)), 0.25);
        // The cut takes the sign of each side, so that it leads towards the centre in a mirrored
        // frame too.
        const Coordinate dx = WithSignOf(w, cut);
        const Coordinate dy = WithSignOf(h, cut);
        return Figures({Saturate(x0 + dx), Saturate(y0 + dy), Saturate(x1 - dx), Saturate(y1 - dy)});
    }

    // clang-format off
    TOutlineRun Octagon() const
    {
        // Each corner of the frame is replaced by two points, which pair an inner edge with an
        // outer one.
        const Figures in = Inner();
        return ClosedLines({{in.x0, y0}, {in.x1, y0}, {x1, in.y0}, {x1, in.y1},
                            {in.x1, y1}, {in.x0, y1}, {x0, in.y1}, {x0, in.y0}});
    }

    TOutlineRun PlusSign() const
    {
        // In a frame of 400 by 200 the upright bar is 300 wide and the crossbar 100 high, because
        // the cut of 50 is the same on all sides.
        const Figures in = Inner();
        return ClosedLines({{in.x1, y0}, {in.x1, in.y0}, {x1, in.y0},
                            {x1, in.y1}, {in.x1, in.y1}, {in.x1, y1},
                            {in.x0, y1}, {in.x0, in.y1}, {x0, in.y1},
                            {x0, in.y0}, {in.x0, in.y0}, {in.x0, y0}});
    }

    TOutlineRun Star() const
    {
        // The ten points alternate between tips and inner corners, beginning with the top tip.
        const Coordinate foot = Share(w, kStarFoot);
        const Coordinate arm = Share(w, kStarShoulder);
        const Coordinate shoulder = y0 + Share(h, kStarShoulder);
        const Coordinate waist = y0 + Share(h, kStarWaist);
        return ClosedLines({{cx, y0},        {x1 - arm, shoulder},
                            {x1, shoulder},  {cx + foot, waist},
                            {x1 - foot, y1}, {cx, y1 - Share(h, kStarNotch)},
                            {x0 + foot, y1}, {cx - foot, waist},
                            {x0, shoulder},  {x0 + arm, shoulder}});
    }

    TOutlineRun LeftArrow() const
    {
        // The head takes half the width and the full height, the shaft the middle half of the
        // height.
        const Coordinate q = Share(h, 0.25);
        return ClosedLines({{x0, cy}, {cx, y0}, {cx, y0 + q}, {x1, y0 + q}, {x1, y1 - q}, {cx, y1 - q}, {cx, y1}});
    }

    TOutlineRun Arc() const
    {
        // The arc is a quarter of an ellipse twice the size of the frame, so the share of the
        // diameter is doubled. For a width of 100 the control point lies 2 * 28 = 56 from the
        // start.
        const Coordinate a = 2 * Share(w, kEllipseControl);
        const Coordinate b = 2 * Share(h, kEllipseControl);
        return Curves({{x0, y0}, {x0 + a, y0}, {x1, y1 - b}, {x1, y1}});
    }

    // Four quarters of three points each follow the starting point at the top, 13 in all.
    TOutlineRun Oval() const
    {
        const Coordinate a = Share(w, kEllipseControl);
        const Coordinate b = Share(h, kEllipseControl);
        return Curves({{cx, y0},
                       {cx + a, y0}, {x1, cy - b}, {x1, cy},
                       {x1, cy + b}, {cx + a, y1}, {cx, y1},
                       {cx - a, y1}, {x0, cy + b}, {x0, cy},
                       {x0, cy - b}, {cx - a, y0}, {cx, y0}});
    }

    // Has 25 points: a start, then four corners and four edges of three points each. The edges are
    // straight although they are curves, as both of their control points sit in the middle of the
    // edge.
    TOutlineRun RoundedBox() const
    {
        Coordinate rx = Share(w, kRoundedStraight);
        Coordinate ry = Share(h, kRoundedStraight);
        Coordinate kx = Share(w, kRoundedControl);
        Coordinate ky = Share(h, kRoundedControl);

        // The longer side takes the radius of the shorter, so that the corners are circular.
        const Coordinate radiusX = std::abs(w / 2) - std::abs(rx);
        const Coordinate radiusY = std::abs(h / 2) - std::abs(ry);
        // For 400 by 200 the first radii are 80 and 40, so the x direction gives way.
        if (std::abs(radiusX) > std::abs(radiusY)) {
            // Continues the example: rx goes from 120 to 200 - 40 = 160, so the top edge ends 40
            // short of the side, just as far as the side's edge ends from the top.
            rx = WithSignOf(rx, std::abs(w / 2) - radiusY);
            kx += WithSignOf(kx, std::abs(ky) - std::abs(ry));
        } else {
            ry = WithSignOf(ry, std::abs(h / 2) - radiusX);
            ky += WithSignOf(ky, std::abs(kx) - std::abs(rx));
        }

        // Each row is a corner and the edge after it.
        return Curves({{cx + rx, y0},
                       {cx + kx, y0}, {x1, cy - ky}, {x1, cy - ry},    {x1, cy}, {x1, cy}, {x1, cy + ry},
                       {x1, cy + ky}, {cx + kx, y1}, {cx + rx, y1},    {cx, y1}, {cx, y1}, {cx - rx, y1},
                       {cx - kx, y1}, {x0, cy + ky}, {x0, cy + ry},    {x0, cy}, {x0, cy}, {x0, cy - ry},
                       {x0, cy - ky}, {cx - kx, y0}, {cx - rx, y0},    {cx, y0}, {cx, y0}, {cx + rx, y0}});
    }
    // clang-format on
};

struct Preset {
    ovkShapeType Type;
    // A pointer to a const member function, so a new figure needs a builder without parameters and
    // a row in the table.
    TOutlineRun (Figures::*Build)() const;
};

// Types may share a builder, but a second row for the same type would never be reached, as the
// search stops at the first match.
constexpr Preset kPresets[] = {
    {ovkRectangle, &Figures::Box},
    {ovkTextBox, &Figures::Box},
    {ovkLine, &Figures::Line},
    {ovkEllipse, &Figures::Oval},
    {ovkRoundRectangle, &Figures::RoundedBox},
    {ovkDiamond, &Figures::Diamond},
    {ovkIsoscelesTriangle, &Figures::IsoscelesTriangle},
    {ovkRightTriangle, &Figures::RightTriangle},
    {ovkParallelogram, &Figures::Parallelogram},
    {ovkTrapezoid, &Figures::Trapezoid},
    {ovkHexagon, &Figures::Hexagon},
    {ovkOctagon, &Figures::Octagon},
    {ovkPlusSign, &Figures::PlusSign},
    {ovkStar, &Figures::Star},
    {ovkArc, &Figures::Arc},
    {ovkPentagon, &Figures::Pentagon},
    {ovkLeftArrow, &Figures::LeftArrow},
};

} // namespace

TOutlineRun GetPresetFigure(ovkShapeType type, const Rect& frame)
{
    const auto preset = std::ranges::find(kPresets, type, &Preset::Type);
    // A type missing from the table gives a run without points, which OutlineOf turns into an
    // empty outline.
    return preset == std::end(kPresets) ? TOutlineRun{} : (Figures(frame).*preset->Build)();
}

} // namespace ovk
