// A shape's text as plain text, whichever kind the shape keeps.

#include "platform/RichEdit.h"
#include "render/text/PlainTextFitting.h"

namespace ovk {
namespace {

// The document's control, or one made for the occasion: a script's control never gets a window.
class Converter {
public:
    explicit Converter(const TShape& shape)
        : borrowed_(shape.GetRichEdit()), own_(borrowed_ ? OwnedWindow() : CreateConvertingRichEdit(nullptr))
    {
    }

    operator HWND() const { return borrowed_ ? borrowed_ : own_.Get(); }

private:
    HWND borrowed_;
    OwnedWindow own_;
};

CHARFORMATA CharFormatOf(const TShape& shape)
{
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    format.dwEffects = (shape.Bold ? CFE_BOLD : 0) | (shape.Italic ? CFE_ITALIC : 0) |
                       (shape.Underline ? CFE_UNDERLINE : 0) | (shape.Strikethrough ? CFE_STRIKEOUT : 0);
    format.yHeight = shape.FontSize;
    shape.FontName.copy(format.szFaceName, LF_FACESIZE - 1);
    return format;
}

} // namespace

std::string TShape::GetText() const
{
    if (KeepsPlainText())
        return PlainText;
    return RTFText.empty() ? "" : RTFToPlainText(Converter(*this), RTFText);
}

void TShape::ApplyFontToRichEdit(const std::string& text)
{
    if (KeepsPlainText()) {
        PlainText = text;
        FitRectToGlyphPath(*this);
        return;
    }
    const Converter control(*this);
    CHARFORMATA format = CharFormatOf(*this);
    SendMessageA(control, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    RTFText = PlainTextToRTF(control, text);
}

} // namespace ovk
