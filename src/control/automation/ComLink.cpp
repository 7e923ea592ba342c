#include "control/automation/ComLink.h"

#include "control/automation/ComShape.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

using Id = ConnectionMember;

DispatchMember EndShape(Id id, const char* name, Prop code)
{
    return Property(id, name, [code](TComLink& link) { return MakeShape(link, link.GetNumber(code, kNone)); });
}

// 0 for a free end.
DispatchMember EndPort(Id id, const char* name, Prop code)
{
    return Property(id, name, [code](TComLink& link) { return Add(link.GetNumber(code, kNone), 1); });
}

bool CheckPort(const TComLink& link, int key, int port)
{
    const TAutomationBridge& bridge = link.Bridge();
    return link.Require(key == kNone || bridge.ShapeExists(key), AutomationError::InvalidShapeID) &&
           link.Require(port >= 1) && link.CheckShapeID(key) &&
           link.Require(port <= bridge.GetShapeProp({key}, Prop::PortCount).value_or(0).Number());
}

DispatchMember Connect(Id id, const char* name, Prop code)
{
    return Method(id, name, [code](TComLink& link, int key, int port) {
        if (!CheckPort(link, key, port))
            return false;
        link.SetShapeProp(code, TPortRef{key, port - 1});
        return true;
    });
}

DispatchMembers ConnectionMembers()
{
    return {
        EndShape(Id::Source, "Source", Prop::SourceShape),
        EndShape(Id::Destination, "Destination", Prop::DestinationShape),
        EndPort(Id::SourcePort, "SourcePort", Prop::SourcePort),
        EndPort(Id::DestinationPort, "DestinationPort", Prop::DestinationPort),
        Connect(Id::SourceConnect, "SourceConnect", Prop::ConnectSource),
        Connect(Id::DestinationConnect, "DestinationConnect", Prop::ConnectDestination),
        Attribute<AsNumber>(Id::Routing, "Routing", Prop::LinkRouting, OneOf({ovkDirectLink, ovkManhattanLink})),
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
