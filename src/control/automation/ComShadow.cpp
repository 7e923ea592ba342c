/*
 * Describes the Shadow object of a shape: its type, color, offsets and lens. The members are tied
 * to shape properties, apart from Lens, which opens a TComShadowLens, and Move, which reads the
 * offset, adds a step and writes it back.
 */
#include "control/automation/ComShadow.h"

#include "control/automation/ComLens.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

// Every shape ends up with the offset of the first.
void MoveShadow(TComShadow& shadow, int dx, int dy)
{
    // The stored offset is in twips already, so only the step is converted. With offsets of 100
    // and 300 in two shapes and a step of 40 twips, both end at 140.
    const Point offset = Point{shadow.GetNumber(Prop::ShadowOffsetX), shadow.GetNumber(Prop::ShadowOffsetY)} +
                         shadow.Bridge().UserToTwips({dx, dy});
    shadow.SetShapePropBatch({{Prop::ShadowOffsetX, offset.x}, {Prop::ShadowOffsetY, offset.y}});
}

DispatchMembers ShadowMembers()
{
    return {
        Attribute<AsNumber>(ShadowMember::Type, "Type", Prop::ShadowType,
                            OneOf({ovkOffShadow, ovkDoubleOffShadow, ovkEmboss})),
        Attribute<AsColor>(ShadowMember::Color, "Color", Prop::ShadowColor),
        Attribute<AsLength>(ShadowMember::OffsetX, "OffsetX", Prop::ShadowOffsetX),
        Attribute<AsLength>(ShadowMember::OffsetY, "OffsetY", Prop::ShadowOffsetY),
        Attribute<AsFlag>(ShadowMember::HasLens, "HasLens", Prop::ShadowHasLens),
        ViewProperty<TComShadowLens>(ShadowMember::Lens, "Lens"),
        Method(ShadowMember::Move, "Move", MoveShadow),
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
