/*
 * Describes the environment object to COM as a table in which a row ties a member id and its names
 * to an EnvProp, a conversion and, for some, a check of the value. The object adds no state of its
 * own to TComObject, so the settings stay with the document. Class() builds the description from
 * the table once and shares it among all objects of the class.
 */
#include "control/automation/ComEnvironment.h"

#include "control/automation/Rows.h"
#include "document/view/Units.h"

namespace ovk {
namespace {

// Hides only the conversion from the host; the rest is inherited from AsNumber. A zoom out of
// range is not refused but moved to the nearer limit, so a percentage below kMinZoom is stored as
// kMinZoom.
struct AsZoom : AsNumber {
    static int FromHost(const TAutomationBridge&, int percent) { return std::clamp(percent, kMinZoom, kMaxZoom); }
};

// A row with two names gives both the same member id, so AntiAliasing and RTFAntiAliasing are one
// property. ShowConnectors, DirectPrinting and RTFAntiAliasing are missing from kKeptSettings in
// AutomationBridge.cpp, so changing them does not mark the control as modified. A new row whose
// setting is saved needs an entry in that list too, or ChangeSettings will not notice the change.
DispatchMembers EnvironmentMembers()
{
    return {
        Attribute<AsFlag>(EnvironmentMember::AllowSelect, "AllowSelect", EnvProp::AllowSelect),
        Attribute<AsFlag>(EnvironmentMember::AllowDragSelect, "AllowDragSelect", EnvProp::AllowDragSelect),
        Attribute<AsFlag>(EnvironmentMember::AllowMove, "AllowMove", EnvProp::AllowMove),
        Attribute<AsFlag>(EnvironmentMember::AllowResize, "AllowResize", EnvProp::AllowResize),
        Attribute<AsFlag>(EnvironmentMember::AllowRotate, "AllowRotate", EnvProp::AllowRotate),
        Attribute<AsFlag>(EnvironmentMember::AllowDelete, "AllowDelete", EnvProp::AllowDelete),
        Attribute<AsFlag>(EnvironmentMember::AllowEditPoints, "AllowEditPoints", EnvProp::AllowEditPoints),
        Attribute<AsFlag>(EnvironmentMember::AllowDeletePoints, "AllowDeletePoints", EnvProp::AllowDeletePoints),
        Attribute<AsFlag>(EnvironmentMember::AllowWheel, "AllowWheel", EnvProp::AllowWheel),
        Attribute<AsFlag>(EnvironmentMember::SnapToGrid, "SnapToGrid", EnvProp::SnapToGrid),
        Attribute<AsFlag>(EnvironmentMember::SnapToGuidelines, "SnapToGuidelines", EnvProp::SnapToGuidelines),

        Attribute<AsFlag>(EnvironmentMember::ShowVerticalScrollBar, "ShowVerticalScrollBar",
                          EnvProp::ShowVerticalScrollBar),
        Attribute<AsFlag>(EnvironmentMember::ShowHorizontalScrollBar, "ShowHorizontalScrollBar",
                          EnvProp::ShowHorizontalScrollBar),
        Attribute<AsFlag>(EnvironmentMember::ShowVerticalRuler, "ShowVerticalRuler", EnvProp::ShowVerticalRuler),
        Attribute<AsFlag>(EnvironmentMember::ShowHorizontalRuler, "ShowHorizontalRuler", EnvProp::ShowHorizontalRuler),
        Attribute<AsFlag>(EnvironmentMember::ShowGrid, "ShowGrid", EnvProp::ShowGrid),
        Attribute<AsFlag>(EnvironmentMember::ShowGuidelines, "ShowGuidelines", EnvProp::ShowGuidelines),
        Attribute<AsFlag>(EnvironmentMember::ShowSelection, "ShowSelection", EnvProp::ShowSelection),
        Attribute<AsFlag>(EnvironmentMember::ShowConnectors, "ShowConnectors", EnvProp::ShowConnectors),
        Attribute<AsFlag>(EnvironmentMember::DirectPrinting, "DirectPrinting", EnvProp::DirectPrinting),
        Attribute<AsFlag>(EnvironmentMember::RTFAntiAliasing, {"RTFAntiAliasing", "AntiAliasing"},
                          EnvProp::RTFAntiAliasing),
        Attribute<AsZoom>(EnvironmentMember::Zoom, "Zoom", EnvProp::Zoom),
        Attribute<AsNumber>(EnvironmentMember::RulerMeasurementUnits, "RulerMeasurementUnits",
                            EnvProp::RulerMeasurementUnits, StoredAnyway(IsMeasurementUnit)),

        Attribute<AsNumber>(EnvironmentMember::EditMode, "EditMode", EnvProp::EditMode),
        Attribute<AsNumber>(EnvironmentMember::CurrentObjectType, {"CurrentObjectType", "CurrentShapeType"},
                            EnvProp::CurrentObjectType, IsCreationType),
        Attribute<AsShort>(EnvironmentMember::CurrentPolygonType, "CurrentPolygonType", EnvProp::CurrentPolygonType,
                           IsPolygonType),
    };
}

} // namespace

const TComClass& TComEnvironment::Class() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid after this object is gone. It must hold nothing that belongs to a single object.
    static const TComClass description(ovkEnvironmentObject, MakeGuid(UUID_ENVIRONMENT),
                                       MakeGuid(UUID_ENVIRONMENT_DISPATCH), {EnvironmentMembers()});
    return description;
}

} // namespace ovk
