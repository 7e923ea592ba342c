/*
 * Maps property codes to members of TShapeState, so that code which knows only a number can read,
 * write and check an attribute. Row builds an entry from a member pointer, the entries form a
 * constant table, and FindAttribute searches it. Setting through an entry neither checks the
 * accepted range nor does more than assign the member, so callers test Accepts first.
 * ResetAttributesOutOfRange walks the same table to repair a shape whose values came from
 * elsewhere.
 */
#include "model/AttributeTable.h"

#include "model/Shape.h"

#include <algorithm>

namespace ovk {
namespace {

// Only the branch that fits T is instantiated, so members without a conversion from a number, such
// as strings, still compile. Number-like members get an explicit cast, which enumerations need
// because integers do not convert to them implicitly.
template <class T>
void Assign(T& member, const TPropertyValue& value)
{
    if constexpr (NumberLike<T>)
        member = static_cast<T>(value.Number());
    else
        member = value.As<T>();
}

// The member is a template argument and not a captured variable. The two lambdas therefore capture
// nothing and convert to the plain function pointers of TAttribute, which lets the whole table be
// a compile-time constant.
template <auto Member>
constexpr TAttribute Row(Prop code, TRange accepted = kAnyValue)
{
    return {code, [](const TShapeState& shape) { return TPropertyValue(shape.*Member); },
            [](TShapeState& shape, const TPropertyValue& value) { Assign(shape.*Member, value); }, accepted};
}

constexpr TRange kArrowWidths = Between(ovkNarrowArrow, ovkWideArrow);
constexpr TRange kArrowLengths = Between(ovkShortArrow, ovkLongArrow);

// A range compares numbers, so rows for text, pictures and other values that are no number must
// keep kAnyValue, for which Accepts returns before it asks for one. Ranges test bounds, not
// enumerators: FillType runs from 0 to 7, so 4, 5 and 6 pass although ovkFillType does not name
// them. RTFText and RichText are two codes for one member; setting either changes what both
// return.
constexpr TAttribute kAttributes[] = {
    Row<&TShapeState::Left>(Prop::Left),
    Row<&TShapeState::Right>(Prop::Right),
    Row<&TShapeState::Top>(Prop::Top),
    Row<&TShapeState::Bottom>(Prop::Bottom),
    Row<&TShapeState::ID>(Prop::ID, AtLeast(0)),
    Row<&TShapeState::ZOrder>(Prop::ZOrder),
    Row<&TShapeState::FlipV>(Prop::FlipV),
    Row<&TShapeState::FlipH>(Prop::FlipH),
    Row<&TShapeState::Type>(Prop::Type),
    Row<&TShapeState::Name>(Prop::Name),
    Row<&TShapeState::LockRotation>(Prop::LockRotation),
    Row<&TShapeState::LockSelection>(Prop::LockSelection),
    Row<&TShapeState::DimensionOrientation>(Prop::DimensionOrientation),
    Row<&TShapeState::PolygonType>(Prop::PolygonType),
    Row<&TShapeState::Hidden>(Prop::Hidden),
    Row<&TShapeState::DataString>(Prop::DataString),
    Row<&TShapeState::DataInt>(Prop::DataInt),

    Row<&TShapeState::FillType>(Prop::FillType, Between(ovkSolidColor, ovkShade)),
    Row<&TShapeState::FillColor>(Prop::FillColor),
    Row<&TShapeState::FillBackColor>(Prop::FillBackColor),
    Row<&TShapeState::FillPicture>(Prop::FillPicture),
    Row<&TShapeState::GradientAngle>(Prop::GradientAngle),
    Row<&TShapeState::Filled>(Prop::Filled),
    Row<&TShapeState::RotateGradient>(Prop::RotateGradient),
    Row<&TShapeState::Pattern>(Prop::Pattern),
    Row<&TShapeState::Texture>(Prop::Texture),

    Row<&TShapeState::LineColor>(Prop::LineColor),
    Row<&TShapeState::LineType>(Prop::LineType, Between(0, 3)),
    Row<&TShapeState::LineWidth>(Prop::LineWidth, AtLeast(0)),
    Row<&TShapeState::LineStyle>(Prop::LineStyle, Between(0, 4)),
    Row<&TShapeState::LineDash>(Prop::LineDash, Between(ovkCustomDash, 11)),
    Row<&TShapeState::StartArrow>(Prop::StartArrow),
    Row<&TShapeState::EndArrow>(Prop::EndArrow),
    Row<&TShapeState::StartArrowWidth>(Prop::StartArrowWidth, kArrowWidths),
    Row<&TShapeState::EndArrowWidth>(Prop::EndArrowWidth, kArrowWidths),
    Row<&TShapeState::StartArrowLength>(Prop::StartArrowLength, kArrowLengths),
    Row<&TShapeState::EndArrowLength>(Prop::EndArrowLength, kArrowLengths),
    Row<&TShapeState::HasLine>(Prop::HasLine),
    Row<&TShapeState::DashPattern>(Prop::DashPattern),

    Row<&TShapeState::ShadowType>(Prop::ShadowType),
    Row<&TShapeState::ShadowColor>(Prop::ShadowColor),
    Row<&TShapeState::ShadowOffsetX>(Prop::ShadowOffsetX),
    Row<&TShapeState::ShadowOffsetY>(Prop::ShadowOffsetY),
    Row<&TShapeState::HasShadow>(Prop::HasShadow),
    Row<&TShapeState::ShadowLensType>(Prop::ShadowLensType),
    Row<&TShapeState::ShadowLensPercent>(Prop::ShadowLensPercent),
    Row<&TShapeState::ShadowLensExtra>(Prop::ShadowLensExtra),
    Row<&TShapeState::ShadowLensColor>(Prop::ShadowLensColor),
    Row<&TShapeState::ShadowLensBackColor>(Prop::ShadowLensBackColor),
    Row<&TShapeState::ShadowHasLens>(Prop::ShadowHasLens),

    Row<&TShapeState::LensType>(Prop::LensType),
    Row<&TShapeState::LensPercent>(Prop::LensPercent),
    Row<&TShapeState::LensExtra>(Prop::LensExtra),
    Row<&TShapeState::LensColor>(Prop::LensColor),
    Row<&TShapeState::LensBackColor>(Prop::LensBackColor),
    Row<&TShapeState::HasLens>(Prop::HasLens),

    Row<&TShapeState::RTFText>(Prop::RTFText),
    Row<&TShapeState::RTFText>(Prop::RichText),
    Row<&TShapeState::PlainText>(Prop::PlainText),
    Row<&TShapeState::FontSize>(Prop::FontSize),
    Row<&TShapeState::FontName>(Prop::FontName),
    Row<&TShapeState::Bold>(Prop::Bold),
    Row<&TShapeState::Italic>(Prop::Italic),
    Row<&TShapeState::Underline>(Prop::Underline),
    Row<&TShapeState::Strikethrough>(Prop::Strikethrough),
    Row<&TShapeState::IsTextOutline>(Prop::IsTextOutline),
    Row<&TShapeState::OutlineText>(Prop::OutlineText),
    Row<&TShapeState::OutlineColor>(Prop::OutlineColor),
    Row<&TShapeState::AntiAliasing>(Prop::AntiAliasing),

    Row<&TShapeState::HyperlinkAddress>(Prop::HyperlinkAddress),
    Row<&TShapeState::IsHyperlink>(Prop::IsHyperlink),
    Row<&TShapeState::HyperlinkExtraInfo>(Prop::HyperlinkExtraInfo),
    Row<&TShapeState::ShowHandCursor>(Prop::ShowHandCursor),
    Row<&TShapeState::HotSpot>(Prop::HotSpot),
    Row<&TShapeState::HyperlinkAlt>(Prop::HyperlinkAlt),

    Row<&TShapeState::LinkRouting>(Prop::LinkRouting),
};

} // namespace

const TAttribute* FindAttribute(Prop code)
{
    // The search is linear and compares the Code of the entries, so their order is free. The
    // result points into the constant table: it stays valid throughout the program and must not be
    // deleted.
    const auto attribute = std::ranges::find(kAttributes, code, &TAttribute::Code);
    return attribute == std::end(kAttributes) ? nullptr : attribute;
}

void ResetAttributesOutOfRange(TShapeState& shape)
{
    // Built once, at the first call, from the defaults of TShapeState itself, so there is no
    // second list of defaults to keep in step.
    static const TShapeState defaults;
    for (const TAttribute& attribute : kAttributes) {
        // Accepts alone would give the same result; testing for kAnyValue first avoids fetching
        // texts, pictures and other values that cannot fail. A LineStyle of 9, outside the bounds
        // 0 and 4, is replaced by the default style, and the other members stay as they are.
        if (attribute.Accepted != kAnyValue && !attribute.Accepts(attribute.Get(shape)))
            attribute.Set(shape, attribute.Get(defaults));
    }
}

} // namespace ovk
