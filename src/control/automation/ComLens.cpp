/*
 * Builds the member tables of the two Lens objects, the one of a shape and the one of its shadow.
 * Both classes use the same builder and differ only in the four property codes they hand to it, so
 * a host finds the same names, ids, limits and object type on either.
 */
#include "control/automation/ComLens.h"

#include "control/automation/Rows.h"

namespace ovk {
namespace {

// Not in the type library: it reads 0 and takes anything.
DispatchMember Unused(LensMember id, const char* name)
{
    return Property(
        id, name, [](TComObject&) { return 0; }, [](TComObject&, int) {});
}

// A member added here appears on both lenses. Whatever differs between them has to come in as a
// parameter.
TComClass LensClass(Prop type, Prop percent, Prop color, Prop backColor)
{
    const TAccepted types = StoredAnyway(OneOf({ovkBrighten, ovkColorAdd, ovkColorLimit, ovkCustomPalette,
                                                ovkHeatmapPalette, ovkInvert, ovkTintedGrayscale, ovkTransparency}));
    const DispatchMembers members = {
        Attribute<AsNumber>(LensMember::Type, "Type", type, types),
        Attribute<AsMultipleOf<kLensPercentUnit>>(LensMember::Percent, "Percent", percent, Between(-100, 100)),
        Attribute<AsColor>(LensMember::Color, "Color", color),
        Attribute<AsColor>(LensMember::BackColor, "BackColor", backColor),
        Unused(LensMember::MaskColor, "MaskColor"),
        Unused(LensMember::MaskMode, "MaskMode"),
    };
    return {ovkLensObject, MakeGuid(UUID_LENS), MakeGuid(UUID_LENS_DISPATCH), {members}};
}

} // namespace

const TComClass& TComLens::Class() const
{
    static const TComClass description =
        LensClass(Prop::LensType, Prop::LensPercent, Prop::LensColor, Prop::LensBackColor);
    return description;
}

const TComClass& TComShadowLens::Class() const
{
    // A separate static from the one in TComLens, which keeps the two sets of codes apart.
    static const TComClass description =
        LensClass(Prop::ShadowLensType, Prop::ShadowLensPercent, Prop::ShadowLensColor, Prop::ShadowLensBackColor);
    return description;
}

} // namespace ovk
