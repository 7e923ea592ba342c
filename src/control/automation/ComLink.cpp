#include "control/automation/ComLink.h"

#include "control/automation/ComShape.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

DispatchMember EndShape(ConnectionMember id, const char* name, Prop code)
{
    return Property(id, name, [code](TComLink& link) { return MakeShape(link, link.GetNumber(code, kNone)); });
}

// 0 for a free end.
DispatchMember EndPort(ConnectionMember id, const char* name, Prop code)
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

DispatchMember Connect(ConnectionMember id, const char* name, Prop code)
{
    return Method(id, name, [code](TComLink& link, int key, int port) {
        if (!link.CheckForChange() || !CheckPort(link, key, port))
            return false;
        link.SetShapeProp(code, TPortRef{key, port - 1});
        return true;
    });
}

DispatchMembers ConnectionMembers()
{
    return {
        EndShape(ConnectionMember::Source, "Source", Prop::SourceShape),
        EndShape(ConnectionMember::Destination, "Destination", Prop::DestinationShape),
        EndPort(ConnectionMember::SourcePort, "SourcePort", Prop::SourcePort),
        EndPort(ConnectionMember::DestinationPort, "DestinationPort", Prop::DestinationPort),
        Connect(ConnectionMember::SourceConnect, "SourceConnect", Prop::ConnectSource),
        Connect(ConnectionMember::DestinationConnect, "DestinationConnect", Prop::ConnectDestination),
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
