#include "control/automation/ComShadow.h"

#include "control/automation/ComLens.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

using Id = ShadowMember;

// Every shape ends up with the offset of the first.
void Move(TComShadow& shadow, int dx, int dy)
{
    const Point offset = Point{shadow.GetNumber(Prop::ShadowOffsetX), shadow.GetNumber(Prop::ShadowOffsetY)} +
                         shadow.Bridge().UserToTwips({dx, dy});
    shadow.SetShapePropBatch({{Prop::ShadowOffsetX, offset.x}, {Prop::ShadowOffsetY, offset.y}});
}

DispatchMembers ShadowMembers()
{
    return {
        Attribute<AsNumber>(Id::Type, "Type", Prop::ShadowType, OneOf({ovkOffShadow, ovkDoubleOffShadow, ovkEmboss})),
        Attribute<AsColor>(Id::Color, "Color", Prop::ShadowColor),
        Attribute<AsLength>(Id::OffsetX, "OffsetX", Prop::ShadowOffsetX),
        Attribute<AsLength>(Id::OffsetY, "OffsetY", Prop::ShadowOffsetY),
        Attribute<AsFlag>(Id::HasLens, "HasLens", Prop::ShadowHasLens),
        ViewProperty<TComShadowLens>(Id::Lens, "Lens"),
        Method(Id::Move, "Move", Move),
    };
}

} // namespace

const TComClass& TComShadow::Class() const
{
    static const TComClass description(ovkShadowObject, MakeGuid(UUID_SHADOW), MakeGuid(UUID_SHADOW_DISPATCH),
                                       {ShadowMembers()});
    return description;
}

} // namespace ovk
