/*
 * Implements the Connection object, through which a host reads and attaches the two ends of a
 * connector. Each row is made once per end from a TEnd, so source and destination run the same
 * code with different property codes. Port numbers are shifted at this border: one is added on
 * reading and taken off on connecting.
 */
#include "control/automation/ComLink.h"

#include "control/automation/ComShape.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

// The codes of one end.
struct TEnd {
    Prop Shape;
    Prop Port;
    // Shape and Port are only read here. Attaching goes through this code alone, which takes the
    // shape and the port together as one TPortRef.
    Prop Connect;
};

constexpr TEnd kSource{Prop::SourceShape, Prop::SourcePort, Prop::ConnectSource};
constexpr TEnd kDestination{Prop::DestinationShape, Prop::DestinationPort, Prop::ConnectDestination};

DispatchMember EndShape(ConnectionMember id, const char* name, TEnd end)
{
    // MakeShape returns nothing when no shape has the key, so a free end reads as no object and
    // raises no error.
    return Property(id, name, [end](TComLink& link) { return MakeShape(link, link.GetNumber(end.Shape, kNone)); });
}

// 0 for a free end.
DispatchMember EndPort(ConnectionMember id, const char* name, TEnd end)
{
    // Stored port 2 reads as 3.
    return Property(id, name, [end](TComLink& link) { return Add(link.GetNumber(end.Port, kNone), 1); });
}

bool CheckPort(const TComLink& link, int key, int port)
{
    const TAutomationBridge& bridge = link.Bridge();
    // The order decides which error the host sees. kNone passes the first test so that
    // CheckShapeID can answer it with ObjectRequired, while another unknown key gives
    // InvalidShapeID. The port count is asked last, when the shape is known to exist; a missing
    // count is taken as 0 and refuses every port.
    return link.Require(key == kNone || bridge.ShapeExists(key), AutomationError::InvalidShapeID) &&
           link.Require(port >= 1) && link.CheckShapeID(key) &&
           link.Require(port <= bridge.GetShapeProp({key}, Prop::PortCount).value_or(0).Number());
}

// True only when the end is attached to that port now. A shape that is no connector has no ends, and a connector
// never attaches to itself.
DispatchMember Connect(ConnectionMember id, const char* name, TEnd end)
{
    return Method(id, name, [end](TComLink& link, int key, int port) {
        if (!link.CheckForChange() || !CheckPort(link, key, port))
            return false;
        link.SetShapeProp(end.Connect, TPortRef{key, port - 1});
        // The write gives no answer that is used here, so the outcome is read back. For key 7 and
        // port 3 the end must now hold shape 7 and port 2.
        return link.GetNumber(end.Shape, kNone) == key && link.GetNumber(end.Port, kNone) == port - 1;
    });
}

DispatchMembers ConnectionMembers()
{
    return {
        EndShape(ConnectionMember::Source, "Source", kSource),
        EndShape(ConnectionMember::Destination, "Destination", kDestination),
        EndPort(ConnectionMember::SourcePort, "SourcePort", kSource),
        EndPort(ConnectionMember::DestinationPort, "DestinationPort", kDestination),
        Connect(ConnectionMember::SourceConnect, "SourceConnect", kSource),
        Connect(ConnectionMember::DestinationConnect, "DestinationConnect", kDestination),
        Attribute<AsNumber>(ConnectionMember::Routing, "Routing", Prop::LinkRouting,
                            OneOf({ovkDirectLink, ovkManhattanLink})),
    };
}

} // namespace

const TComClass& TComLink::Class() const
{
    static const TComClass description(ovkConnectionObject, MakeGuid(UUID_CONNECTION),
                                       MakeGuid(UUID_CONNECTION_DISPATCH), {ConnectionMembers()});
    return description;
}

} // namespace ovk
