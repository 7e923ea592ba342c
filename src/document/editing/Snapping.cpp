/*
 * Works out how far a point or the selection has to move to lie on a port, guideline or grid line.
 * Guidelines and grid are handled as offsets, where zero means no pull, so the grid gets its turn
 * only when the guidelines leave both coordinates alone. A port gives a position instead and goes
 * before both.
 */
#include "document/editing/Snapping.h"

#include "document/Selection.h"
#include "document/ShapeQueries.h"

namespace ovk {
namespace {

// The test is strict: a guideline 7 pixels away pulls, one 8 pixels away does not.
constexpr int kGuidelineReach = 8; // pixels

// Halfway between two lines goes to the larger.
int NearestGridLine(int value, int spacing)
{
    // Without a spacing the value is its own grid line, which makes the offset zero and avoids a
    // division by zero.
    if (spacing <= 0)
        return value;
    const int lower = Multiply(RoundToInt(static_cast<double>(value) / spacing), spacing);
    const int upper = Add(lower, spacing);
    // The rounding may go either way at a half, and the strict comparison settles it. For -150 and
    // a spacing of 100, a quotient rounded to -2 gives -200 and -100, both 50 away, and -100 is
    // taken.
    return Abs(Subtract(lower, value)) < Abs(Subtract(upper, value)) ? lower : upper;
}

Point OffsetToGrid(const TDrawDocument& doc, Point point)
{
    return Point{NearestGridLine(point.x, doc.Snap.HorizontalGrid), NearestGridLine(point.y, doc.Snap.VerticalGrid)} -
           point;
}

Point OffsetToGuidelines(const TDrawDocument& doc, Point point)
{
    return Point{doc.VerticalGuidelines.Nearest(point.x), doc.HorizontalGuidelines.Nearest(point.y)} - point;
}

// Drops each coordinate that is too far for a guideline to pull.
Point WithinGuidelineReach(const TDrawDocument& doc, Point offset)
{
    const auto reach = [&](int twips) { return doc.TwipsToPixels(Abs(twips)) < kGuidelineReach ? twips : 0; };
    return {reach(offset.x), reach(offset.y)};
}

// In each coordinate; the second on a tie.
Point Shorter(Point a, Point b)
{
    return {Abs(a.x) < Abs(b.x) ? a.x : b.x, Abs(a.y) < Abs(b.y) ? a.y : b.y};
}

// Only a connector's ends are drawn to ports.
bool SnapsToPorts(const TDrawDocument& doc)
{
    if (!doc.Snap.ToPorts || doc.Editing.CreationType != ovkLink)
        return false;
    return doc.Editing.Mode == ovkCreateNew || (doc.Selection.GetCount() == 1 && doc.Selection.At(1)->IsLink());
}

Point GetSelectionSnapOffset(const TDrawDocument& doc)
{
    // Opposite corners compete in each coordinate by itself. If the left edge is 30 short of a
    // line and the right edge 10 past one, x moves by -10.
    const Rect bounds = GetSelectionRotatedBounds(doc);
    Point offset{};
    if (doc.Snap.ToGuidelines) {
        offset = WithinGuidelineReach(
            doc, Shorter(OffsetToGuidelines(doc, bounds.TopLeft()), OffsetToGuidelines(doc, bounds.BottomRight())));
    }
    if (doc.Snap.ToGrid && offset == Point{})
        offset = Shorter(OffsetToGrid(doc, bounds.TopLeft()), OffsetToGrid(doc, bounds.BottomRight()));
    return offset;
}

void OffsetSelection(TDrawDocument& doc, Point offset)
{
    if (offset == Point{})
        return;
    for (TShape& shape : doc.Selection) {
        if (!IsLinkAttachedToSelection(doc, shape))
            shape.Offset(offset);
    }
}

} // namespace

bool SnapsToGridOrGuidelines(const TDrawDocument& doc)
{
    return doc.Snap.ToGrid || doc.Snap.ToGuidelines;
}

Point SnapPoint(const TDrawDocument& doc, Point point)
{
    if (SnapsToPorts(doc)) {
        if (const auto port = FindPortInReach(doc, point))
            return *port;
    }
    const Point offset = doc.Snap.ToGuidelines ? WithinGuidelineReach(doc, OffsetToGuidelines(doc, point)) : Point{};
    return point + (doc.Snap.ToGrid && offset == Point{} ? OffsetToGrid(doc, point) : offset);
}

std::optional<Point> FindPortInReach(const TDrawDocument& doc, Point point)
{
    // The nearest port is looked up without a limit of its own here; the range test then depends
    // on the view.
    const auto port = doc.FindPortNearPoint(point, kNone);
    if (port && IsInSnapRange(port->Position, point, doc.GetViewState()))
        return port->Position;
    return std::nullopt;
}

void MoveSelection(TDrawDocument& doc, Point offset)
{
    // The move comes first, because the snap offset is measured from the bounds at the new place.
    OffsetSelection(doc, offset);
    if (SnapsToGridOrGuidelines(doc))
        OffsetSelection(doc, GetSelectionSnapOffset(doc));
}

} // namespace ovk
