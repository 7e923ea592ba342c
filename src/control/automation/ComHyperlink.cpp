#include "control/automation/ComHyperlink.h"

#include "control/automation/Rows.h"

namespace ovk {
namespace {

// True when the shell opened the link, false also when the link's target was refused.
bool Follow(TComHyperlink& link)
{
    if (!link.Require(link.GetFlag(Prop::IsHyperlink), AutomationError::NotAHyperlink))
        return false;
    const std::string address = link.GetText(Prop::HyperlinkAddress);
    return !address.empty() &&
           link.Bridge().WindowOp(Op::FollowHyperlink, address + ' ' + link.GetText(Prop::HyperlinkExtraInfo), 0) != 0;
}

// The address stays in the shape.
void Delete(TComHyperlink& link)
{
    if (link.GetFlag(Prop::IsHyperlink))
        link.SetShapeProp(Prop::IsHyperlink, false);
}

// What a link opens must not become another text on the way (ToAnsiExactly).
DispatchMember LinkTextAttribute(MemberId id, MemberNames names, Prop code)
{
    return Property(id, names, TextGetterOf(code), [code](TComShapeView& self, const ExactText& text) {
        if (self.Require(text.Text.has_value()))
            self.SetShapeProp(code, *text.Text);
    });
}

DispatchMembers HyperlinkMembers()
{
    return {
        LinkTextAttribute(HyperlinkMember::Address, "Address", Prop::HyperlinkAddress),
        LinkTextAttribute(HyperlinkMember::ExtraInfo, "ExtraInfo", Prop::HyperlinkExtraInfo),
        TextAttribute(HyperlinkMember::Alt, "Alt", Prop::HyperlinkAlt),
        Attribute<AsFlag>(HyperlinkMember::ShowHandCursor, "ShowHandCursor", Prop::ShowHandCursor),
        Attribute<AsFlag>(HyperlinkMember::JustHyperlink, "JustHyperlink", Prop::HotSpot),
        Method(HyperlinkMember::Follow, "Follow", Follow),
        Method(HyperlinkMember::Delete, "Delete", Delete),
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
