/*
 * Breaks RTF into lines, runs and placed glyphs by loading it into a hidden rich edit control as
 * wide as the text frame and asking for the line, position and format of one character after
 * another. Characters are collected until the line number changes; then they become a line with a
 * common baseline, in which neighbours of the same font and colour form a run. The finished layout
 * stays in the shape's cache until another text or width is asked for.
 */
#include "render/text/RichTextLayout.h"

#include "platform/RichEdit.h"
#include "render/text/Fonts.h"
#include "render/text/TextFrame.h"

#include <cstring>

namespace ovk {
namespace {

// Window sizes have 16 bits.
constexpr int kLargestWindow = 32000;
constexpr int kPointsPerInch = 72;

LOGFONTA CharFormatToLogFont(const CHARFORMATA& format)
{
    // An effect bit means something only if the mask names it.
    const DWORD effects = format.dwEffects & format.dwMask;
    LOGFONTA font{};
    // The format's height is in twips: 240 are 12 points, which on a 96 dpi screen give -16.
    // Without a size the height stays 0.
    if (format.dwMask & CFM_SIZE)
        font.lfHeight = TruncateToInt(-(format.yHeight / double{kTwipsPerPoint}) * ScreenDPI() / kPointsPerInch);
    font.lfWeight = effects & CFE_BOLD ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (effects & CFE_ITALIC) != 0;
    font.lfUnderline = (effects & CFE_UNDERLINE) != 0;
    font.lfStrikeOut = (effects & CFE_STRIKEOUT) != 0;
    font.lfCharSet = format.bCharSet;
    font.lfPitchAndFamily = format.bPitchAndFamily;
    if (format.dwMask & CFM_FACE)
        lstrcpynA(font.lfFaceName, format.szFaceName, LF_FACESIZE);
    return font;
}

// A hidden control holding the text, inside the window to which it reports the text's height.
class Formatter : public Window {
public:
    struct Character {
        char Value; // 0 for one that leaves no ink
        int Line;
        Point Corner;
        LOGFONTA Font;
        COLORREF Color;
    };

    Formatter(const std::string& rtf, int width)
    {
        // The control needs this window as its parent, so the window is created first.
        Create({.Style = WS_POPUP});
        // As tall as can be, so that the control never scrolls.
        control_ = CreateHiddenRichEdit(Handle(), {0, 0, std::clamp(width, 1, kLargestWindow), kLargestWindow});
        StreamTextIn(control_, rtf, SF_RTF);
        SendMessageA(control_, EM_HIDESELECTION, TRUE, 0);
    }

    int GetLength() const { return GetWindowTextLengthA(control_); }

    // The control answers EM_REQUESTRESIZE with a notification to the parent, and HandleMessage
    // stores the height before the call returns. The notification is switched on for this one
    // request, after which the former event mask is put back.
    int MeasureHeight()
    {
        const LRESULT events = SendMessageA(control_, EM_SETEVENTMASK, 0, ENM_REQUESTRESIZE);
        SendMessageA(control_, EM_REQUESTRESIZE, 0, 0);
        SendMessageA(control_, EM_SETEVENTMASK, 0, events);
        return requestedHeight_;
    }

    Character GetCharacter(int index) const
    {
        CHARRANGE range{index, index + 1};
        SendMessageA(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        // The control widens a selection to keep a line break, a table row or hidden text whole.
        SendMessageA(control_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        char text[8] = "";
        // The length is tested first, so that a widened selection is never copied into the small
        // buffer. Without the cast to BYTE, characters from 128 up would be negative where char is
        // signed and pass for control codes. A space counts as ink, so underlines run on through
        // it.
        const bool isInk = range.cpMax - range.cpMin == 1 &&
                           SendMessageA(control_, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text)) == 1 &&
                           static_cast<BYTE>(text[0]) >= ' ';

        CHARFORMATA format{};
        format.cbSize = sizeof format;
        SendMessageA(control_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        POINTL corner{};
        SendMessageA(control_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&corner), index);
        return {isInk ? text[0] : '\0', static_cast<int>(SendMessageA(control_, EM_EXLINEFROMCHAR, 0, index)),
                Point{corner.x, corner.y}, CharFormatToLogFont(format), format.crTextColor};
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // `lParam` points to a notification header only for WM_NOTIFY, so the message must be
        // checked before the code is read.
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == EN_REQUESTRESIZE)
            requestedHeight_ = Rect(reinterpret_cast<const REQRESIZE*>(lParam)->rc).Height();
        return Window::HandleMessage(message, wParam, lParam);
    }

private:
    OwnedWindow control_;
    int requestedHeight_ = 0;
};

// The tallest character decides the baseline of all.
RotatedRTFText::Line MakeLine(const std::vector<Formatter::Character>& characters)
{
    // Font heights are negative, so the smallest is the tallest: -32 wins over -16. The list must
    // not be empty, which LayOut sees to.
    const auto tallest = std::ranges::min_element(characters, {}, [](const auto& c) { return c.Font.lfHeight; });
    const TEXTMETRICA metrics = TextProbe(tallest->Font).Metrics();
    // With a corner at 10, an ascent of 15 and a descent of 4, the baseline lies at 25 and the
    // line's bottom at 29.
    const int baseline = Add(tallest->Corner.y, metrics.tmAscent);

    RotatedRTFText::Line line{Add(baseline, metrics.tmDescent), {}};
    for (const Formatter::Character& character : characters) {
        // Skipped only now, after it had its say in the line's height; a blank line thus keeps its
        // place, without runs.
        if (!character.Value)
            continue;
        // Comparing bytes works because CharFormatToLogFont starts from a zeroed structure, so the
        // rest of a short face name does not differ by chance.
        if (line.Runs.empty() || line.Runs.back().Color != character.Color ||
            std::memcmp(&line.Runs.back().Font, &character.Font, sizeof character.Font) != 0)
            line.Runs.push_back({character.Font, character.Color, {}});
        line.Runs.back().Glyphs.push_back({character.Value, {character.Corner.x, baseline}});
    }
    return line;
}

RotatedRTFText LayOut(const std::string& rtf, int width)
{
    Formatter formatter(rtf, width);
    RotatedRTFText layout{rtf, width, formatter.MeasureHeight(), {}};

    std::vector<Formatter::Character> line;
    for (int index = 0, length = formatter.GetLength(); index < length; ++index) {
        const Formatter::Character character = formatter.GetCharacter(index);
        if (!line.empty() && character.Line != line.back().Line) {
            // The exchange leaves `line` empty for the character at hand, which starts the next
            // line.
            layout.Lines.push_back(MakeLine(std::exchange(line, {})));
            // Text below the control's lower edge is not laid out. The height was measured
            // beforehand and does not depend on where this loop stops.
            if (character.Corner.y > kLargestWindow)
                break;
        }
        line.push_back(character);
    }
    // The last line has no successor whose line number would complete it.
    if (!line.empty())
        layout.Lines.push_back(MakeLine(line));
    return layout;
}

} // namespace

// A change of width rebuilds the layout as a change of text does, since it moves the line breaks.
// Don't keep the reference across such a change: the next call puts a new layout in the cache, and
// the old one may go.
const RotatedRTFText& GetRichTextLayout(const TShape& shape)
{
    const int width = GetTextFrameSize(shape).cx;
    auto& cache = shape.RTFTextCache;
    if (!cache || cache->Width != width || cache->Text != shape.RTFText)
        cache = std::make_shared<RotatedRTFText>(LayOut(shape.RTFText, width));
    return *cache;
}

} // namespace ovk
