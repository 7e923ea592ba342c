#pragma once

#include "model/PropertyValue.h"

namespace ovk {

class TShapeHost;
struct TViewState;

// One end of a connector: attached to a port, or free on the page.
struct TLinkEnd {
    TPortRef Target{};                    // both kNone while free
    const TShapeHost* Document = nullptr; // where ports are looked up
    Point Position{};                     // where the end last was
    int Angle = kNone;                    // of the port, degrees with y up
    int OwnerKey = kNone;                 // of the connector, which never attaches to itself

    bool IsAttached() const { return Target.Key != kNone; }

    // An end whose port is gone becomes free where it last was.
    Point ResolvePosition();
    int GetAngle();
    // False, and nothing changes, when the document does not know the port or it is the connector's own.
    bool Attach(TPortRef port);
    // Snaps to a port nearby unless `free` is set.
    void SetPoint(Point point, bool free);
    void MoveBy(Point offset);

    friend bool operator==(const TLinkEnd&, const TLinkEnd&) = default;
};

// Whether an end dropped at the point would snap to the port.
bool IsInSnapRange(Point port, Point point, const TViewState& view);

enum class LinkSide { Source, Destination };

} // namespace ovk
