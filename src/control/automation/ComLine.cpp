/*
 * Describes the Line and Arrows objects of a shape as tables that tie each member to one shape
 * property and, for most, the values it accepts. A table is built on the first call of Class() and
 * then shared by all objects of that class. Only DashPattern has a setter of its own, because its
 * text is checked and filtered before it is stored.
 */
#include "control/automation/ComLine.h"

#include "control/automation/Rows.h"

namespace ovk {
namespace {

constexpr std::size_t kMaxDashPatternLength = 512;

void SetDashPattern(TComLine& line, std::string pattern)
{
    // The ends are tested before the filtering, so " 10" is refused for its leading blank although
    // its digits alone would pass. An empty text fails as well. Where the host has switched errors
    // off, the return leaves the stored pattern as it was.
    if (!line.Require(pattern.starts_with('1') && pattern.ends_with('0')))
        return;
    // Characters other than 0 and 1 are dropped, not refused: "1-1-0" is stored as "110". The
    // length limit counts what is left.
    std::erase_if(pattern, [](char c) { return c != '0' && c != '1'; });
    line.SetShapeProp(Prop::DashPattern, pattern.substr(0, kMaxDashPatternLength));
}

DispatchMembers LineMembers()
{
    using Id = LineMember;
    const TAccepted dashes = OneOf(
        {ovkCustomDash, ovkSolidLine, ovkDot, ovkDash, ovkLongDash, ovkDashDot, ovkLongDashDot, ovkLongDashDotDot});
    return {
        Attribute<AsColor>(Id::Color, "Color", Prop::LineColor),
        Attribute<AsLength>(Id::Width, "Width", Prop::LineWidth, AtLeast(0)),
        Attribute<AsNumber>(Id::DashStyle, "DashStyle", Prop::LineDash, dashes),
        Property(Id::DashPattern, "DashPattern", TextGetterOf(Prop::DashPattern), SetDashPattern),
        // Not in the type library.
        Attribute<AsNumber>(Id::Style, "Style", Prop::LineStyle),
        Attribute<AsNumber>(Id::Type, "Type", Prop::LineType),
    };
}

DispatchMembers ArrowsMembers()
{
    using Id = ArrowsMember;
    // These limits go by the numbers of the enumerators, so a new arrow type numbered after
    // ovkOpenArrow stays outside until the bound is moved. Start and end share the same three
    // sets.
    const TAccepted types = StoredAnyway(Between(ovkNothing, ovkOpenArrow));
    const TAccepted widths = StoredAnyway(Between(ovkNarrowArrow, ovkWideArrow));
    const TAccepted lengths = StoredAnyway(Between(ovkShortArrow, ovkLongArrow));
    return {
        Attribute<AsNumber>(Id::StartType, "StartType", Prop::StartArrow, types),
        Attribute<AsNumber>(Id::StartWidth, "StartWidth", Prop::StartArrowWidth, widths),
        Attribute<AsNumber>(Id::StartLength, "StartLength", Prop::StartArrowLength, lengths),
        Attribute<AsNumber>(Id::EndType, "EndType", Prop::EndArrow, types),
        Attribute<AsNumber>(Id::EndWidth, "EndWidth", Prop::EndArrowWidth, widths),
        Attribute<AsNumber>(Id::EndLength, "EndLength", Prop::EndArrowLength, lengths),
    };
}

} // namespace

const TComClass& TComLine::Class() const
{
    static const TComClass description(ovkLineObject, MakeGuid(UUID_LINE), MakeGuid(UUID_LINE_DISPATCH),
                                       {LineMembers()});
    return description;
}

const TComClass& TComArrows::Class() const
{
    static const TComClass description(ovkArrowsObject, MakeGuid(UUID_ARROWS), MakeGuid(UUID_ARROWS_DISPATCH),
                                       {ArrowsMembers()});
    return description;
}

} // namespace ovk
