#include "model/LinkEnd.h"

#include "model/PlaneGeometry.h"
#include "model/ShapeHost.h"

namespace ovk {
namespace {

bool CanSnap(const TLinkEnd& end)
{
    return end.Document && end.OwnerKey != kNone;
}

bool IsInReach(const TLinkEnd& end, Point port)
{
    return IsInSnapRange(port, end.Position, end.Document->GetViewState());
}

// No port when the nearest one is too far away or the connector's own.
TPortRef FindSnapTarget(const TLinkEnd& end, int excludedKey)
{
    const std::optional<TFoundPort> found = end.Document->FindPortNearPoint(end.Position, excludedKey);
    return found && found->Ref.Key != end.OwnerKey && IsInReach(end, found->Position) ? found->Ref : TPortRef{};
}

} // namespace

bool IsInSnapRange(Point port, Point point, const TViewState& view)
{
    constexpr int kSnapPixels = 20;
    return view.LogicalToDevice(TruncateToInt(Distance(port, point))) < kSnapPixels;
}

Point TLinkEnd::ResolvePosition()
{
    if (!IsAttached() || !Attach(Target))
        Target = {};
    return Position;
}

int TLinkEnd::GetAngle()
{
    if (Document && IsAttached())
        Angle = Document->GetPortAngle(Target);
    return Angle;
}

bool TLinkEnd::Attach(TPortRef port)
{
    // The connector's own ports would move with every route that they gave it.
    if (port.Key == OwnerKey && OwnerKey != kNone)
        return false;
    const std::optional<Point> position = Document ? Document->GetPortPoint(port) : std::nullopt;
    if (!position)
        return false;
    Target = port;
    Position = *position;
    return true;
}

void TLinkEnd::SetPoint(Point point, bool free)
{
    Position = point;
    if (free)
        Target = {};
    else if (CanSnap(*this))
        Target = FindSnapTarget(*this, OwnerKey);
}

void TLinkEnd::MoveBy(Point offset)
{
    if (!CanSnap(*this))
        return;
    Position = Position + offset;
    // Moved along with its shape. Searching would visit every shape for each connector of a drawing moved as a whole.
    if (IsAttached() && Document->GetPortPoint(Target) == Position)
        return;
    const TPortRef nearest = FindSnapTarget(*this, kNone);
    if (nearest.Key != kNone) {
        if (nearest.Key != Target.Key)
            Target = nearest;
    } else if (IsAttached()) {
        // The search may have met the connector itself, which lies on top of the port that it hangs on.
        const std::optional<Point> port = Document->GetPortPoint(Target);
        if (!port || !IsInReach(*this, *port))
            Target = {};
    }
}

} // namespace ovk
