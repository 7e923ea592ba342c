// The selection's font, edited in the system's font dialog.

#include "dialogs/ShapeChanges.h"

#include <commdlg.h>

namespace ovk {
namespace {

constexpr int kPointsPerInch = kTwipsPerInch / kTwipsPerPoint;

// The size is rounded both ways: truncating would turn 10 points into 13 pixels and those into 9 points.
LOGFONTA ToLogFont(const TShape& shape)
{
    LOGFONTA font{};
    shape.FontName.copy(font.lfFaceName, LF_FACESIZE - 1);
    font.lfHeight = -TViewState{}.LogicalToDevice(shape.FontSize);
    font.lfWeight = shape.Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = shape.Italic;
    font.lfUnderline = shape.Underline;
    font.lfStrikeOut = shape.Strikethrough;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = NONANTIALIASED_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | TMPF_TRUETYPE;
    return font;
}

TShapeChanges FontChanges(const LOGFONTA& font)
{
    const int points = MulDiv(Abs(font.lfHeight), kPointsPerInch, ScreenDPI());
    return {{Prop::FontName, font.lfFaceName},
            {Prop::Bold, font.lfWeight > FW_MEDIUM},
            {Prop::Italic, font.lfItalic != 0},
            {Prop::Underline, font.lfUnderline != 0},
            {Prop::Strikethrough, font.lfStrikeOut != 0},
            {Prop::FontSize, Multiply(points, kTwipsPerPoint)},
            {Prop::RecalcTextBounds}};
}

// Only these take the dialog's colour, as their fill; any other shape's fill is not its text.
TShapeIDList SelectedPlainTexts(const TDrawDocument& doc)
{
    TShapeIDList keys;
    for (const TShape& shape : doc.Selection) {
        if (shape.Type == ovkPlainText)
            keys.push_back(shape.Key);
    }
    return keys;
}

} // namespace

void TDrawDocument::FontDialog()
{
    const TShape* first = FirstSelectedShape(*this);
    if (!first)
        return;
    LOGFONTA font = ToLogFont(*first);
    CHOOSEFONTA choice{sizeof choice};
    choice.hwndOwner = Canvas ? GetAncestor(Canvas, GA_ROOT) : GetActiveWindow();
    choice.lpLogFont = &font;
    choice.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY;
    choice.rgbColors = GetShapeProp(SelectedPlainTexts(*this), Prop::FillColor).value_or(kBlack).Number();
    if (!ChooseFontA(&choice))
        return;
    QueueChanges(*this, Selection.GetKeyList(), FontChanges(font));
    QueueChanges(*this, SelectedPlainTexts(*this), {{Prop::FillColor, choice.rgbColors}});
    CommitChanges(*this);
}

} // namespace ovk
