/*
 * Builds the dispatch tables through which hosts read and change a shape's text and font. Most
 * rows only name a property code and leave checks and conversion to the shared row templates,
 * while RTF and interactive editing have functions of their own. Class() builds its description
 * once, in a static that all objects of the class share.
 */
#include "control/automation/ComText.h"

#include "control/automation/Rows.h"
#include "platform/RichEdit.h"

namespace ovk {
namespace {

// True when the user changed the text.
bool Edit(TComText& text)
{
    // The shape is checked first, so the edit operation is not run for one that is gone.
    return text.CheckFirstShape() && text.Bridge().WindowOp(Op::EditText, text.Keys(), 0) != 0;
}

// A text that the rich edit could not take would end the process at its first paint.
void SetRTFText(TComText& text, const std::string& rtf)
{
    if (text.Require(IsReadableRTF(rtf)))
        text.SetShapeProp(Prop::RichText, rtf);
}

DispatchMembers TextMembers()
{
    using Id = TextMember;
    return {
        TextAttribute(Id::Plain, "Plain", Prop::Text),
        Property(Id::RTFText, "RTFText", TextGetterOf(Prop::RichText), SetRTFText),
        ViewProperty<TComFont>(Id::TextFont, "Font"),
        Method(Id::Edit, "Edit", Edit),
        Method(Id::GetOverFlow, "GetOverFlow", GetterOf<AsFlag>(Prop::TextOverflow)),
    };
}

DispatchMembers FontMembers()
{
    using Id = FontMember;
    // Size is in whole points while the document keeps twips, 20 to the point: 12 is stored as
    // 240, and a stored 250 reads as 12.
    return {
        TextAttribute(Id::Name, "Name", Prop::FontName),
        Attribute<AsMultipleOf<kTwipsPerPoint>>(Id::FontSize, "Size", Prop::FontSize, AtLeast(1)),
        Attribute<AsFlag>(Id::Bold, "Bold", Prop::Bold),
        Attribute<AsFlag>(Id::Italic, "Italic", Prop::Italic),
        Attribute<AsFlag>(Id::Underline, "Underline", Prop::Underline),
        Attribute<AsFlag>(Id::Strikethrough, "Strikethrough", Prop::Strikethrough),
    };
}

} // namespace

const TComClass& TComText::Class() const
{
    static const TComClass description(ovkTextObject, MakeGuid(UUID_TEXT), MakeGuid(UUID_TEXT_DISPATCH),
                                       {TextMembers()});
    return description;
}

const TComClass& TComFont::Class() const
{
    static const TComClass description(ovkFontObject, MakeGuid(UUID_FONT), MakeGuid(UUID_FONT_DISPATCH),
                                       {FontMembers()});
    return description;
}

} // namespace ovk
