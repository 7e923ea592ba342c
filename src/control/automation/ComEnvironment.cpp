#include "control/automation/ComEnvironment.h"

#include "control/automation/Rows.h"
#include "document/view/Units.h"

namespace ovk {
namespace {

using Id = EnvironmentMember;

struct AsZoom : AsNumber {
    static int FromHost(const TAutomationBridge&, int percent) { return std::clamp(percent, kMinZoom, kMaxZoom); }
};

DispatchMembers EnvironmentMembers()
{
    return {
        Attribute<AsFlag>(Id::AllowSelect, "AllowSelect", EnvProp::AllowSelect),
        Attribute<AsFlag>(Id::AllowDragSelect, "AllowDragSelect", EnvProp::AllowDragSelect),
        Attribute<AsFlag>(Id::AllowMove, "AllowMove", EnvProp::AllowMove),
        Attribute<AsFlag>(Id::AllowResize, "AllowResize", EnvProp::AllowResize),
        Attribute<AsFlag>(Id::AllowRotate, "AllowRotate", EnvProp::AllowRotate),
        Attribute<AsFlag>(Id::AllowDelete, "AllowDelete", EnvProp::AllowDelete),
        Attribute<AsFlag>(Id::AllowEditPoints, "AllowEditPoints", EnvProp::AllowEditPoints),
        Attribute<AsFlag>(Id::AllowDeletePoints, "AllowDeletePoints", EnvProp::AllowDeletePoints),
        Attribute<AsFlag>(Id::AllowWheel, "AllowWheel", EnvProp::AllowWheel),
        Attribute<AsFlag>(Id::SnapToGrid, "SnapToGrid", EnvProp::SnapToGrid),
        Attribute<AsFlag>(Id::SnapToGuidelines, "SnapToGuidelines", EnvProp::SnapToGuidelines),

        Attribute<AsFlag>(Id::ShowVerticalScrollBar, "ShowVerticalScrollBar", EnvProp::ShowVerticalScrollBar),
        Attribute<AsFlag>(Id::ShowHorizontalScrollBar, "ShowHorizontalScrollBar", EnvProp::ShowHorizontalScrollBar),
        Attribute<AsFlag>(Id::ShowVerticalRuler, "ShowVerticalRuler", EnvProp::ShowVerticalRuler),
        Attribute<AsFlag>(Id::ShowHorizontalRuler, "ShowHorizontalRuler", EnvProp::ShowHorizontalRuler),
        Attribute<AsFlag>(Id::ShowGrid, "ShowGrid", EnvProp::ShowGrid),
        Attribute<AsFlag>(Id::ShowGuidelines, "ShowGuidelines", EnvProp::ShowGuidelines),
        Attribute<AsFlag>(Id::ShowSelection, "ShowSelection", EnvProp::ShowSelection),
        Attribute<AsFlag>(Id::ShowConnectors, "ShowConnectors", EnvProp::ShowConnectors),
        Attribute<AsFlag>(Id::DirectPrinting, "DirectPrinting", EnvProp::DirectPrinting),
        Attribute<AsFlag>(Id::RTFAntiAliasing, {"RTFAntiAliasing", "AntiAliasing"}, EnvProp::RTFAntiAliasing),
        Attribute<AsZoom>(Id::Zoom, "Zoom", EnvProp::Zoom),
        Attribute<AsNumber>(Id::RulerMeasurementUnits, "RulerMeasurementUnits", EnvProp::RulerMeasurementUnits,
                            StoredAnyway(IsMeasurementUnit)),

        Attribute<AsNumber>(Id::EditMode, "EditMode", EnvProp::EditMode),
        Attribute<AsNumber>(Id::CurrentObjectType, {"CurrentObjectType", "CurrentShapeType"},
                            EnvProp::CurrentObjectType, IsCreationType),
        Attribute<AsShort>(Id::CurrentPolygonType, "CurrentPolygonType", EnvProp::CurrentPolygonType, IsPolygonType),
    };
}

} // namespace

const TComClass& TComEnvironment::Class() const
{
    static const TComClass description(ovkEnvironmentObject, MakeGuid(UUID_ENVIRONMENT),
                                       MakeGuid(UUID_ENVIRONMENT_DISPATCH), {EnvironmentMembers()});
    return description;
}

} // namespace ovk
