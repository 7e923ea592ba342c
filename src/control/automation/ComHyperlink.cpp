#include "control/automation/ComHyperlink.h"

#include "control/automation/Rows.h"

namespace ovk {
namespace {

using Id = HyperlinkMember;

void Follow(TComHyperlink& link)
{
    if (!link.Require(link.GetFlag(Prop::IsHyperlink), AutomationError::NotAHyperlink))
        return;
    const std::string address = link.GetText(Prop::HyperlinkAddress);
    if (!address.empty())
        link.Bridge().WindowOp(Op::FollowHyperlink, address + ' ' + link.GetText(Prop::HyperlinkExtraInfo));
}

// The address stays in the shape.
void Delete(TComHyperlink& link)
{
    if (link.GetFlag(Prop::IsHyperlink))
        link.SetShapeProp(Prop::IsHyperlink, false);
}

DispatchMembers HyperlinkMembers()
{
    return {
        TextAttribute(Id::Address, "Address", Prop::HyperlinkAddress),
        TextAttribute(Id::ExtraInfo, "ExtraInfo", Prop::HyperlinkExtraInfo),
        TextAttribute(Id::Alt, "Alt", Prop::HyperlinkAlt),
        Attribute<AsFlag>(Id::ShowHandCursor, "ShowHandCursor", Prop::ShowHandCursor),
        Attribute<AsFlag>(Id::JustHyperlink, "JustHyperlink", Prop::HotSpot),
        Method(Id::Follow, "Follow", Follow),
        Method(Id::Delete, "Delete", Delete),
    };
}

} // namespace

const TComClass& TComHyperlink::Class() const
{
    static const TComClass description(ovkHyperlinkObject, MakeGuid(UUID_HYPERLINK), MakeGuid(UUID_HYPERLINK_DISPATCH),
                                       {HyperlinkMembers()});
    return description;
}

} // namespace ovk
