/*
 * Turns a shape's text settings into a GDI font description, and measures, writes or traces single
 * lines of text with it. A TextWriter creates the font and keeps it selected in the device
 * context, so that measurements and output use the same one. Writing and tracing share the routine
 * that squeezes text into a given width; very large glyphs are filled as paths instead of being
 * rasterized.
 */
#include "render/text/Fonts.h"

#include "model/PlaneGeometry.h"

#include <numeric>

namespace ovk {
namespace {

// Glyph outlines have 16-bit coordinates.
constexpr int kLargestFont = 16000;
// Above this a glyph's bitmap takes megabytes, of which a window shows little.
constexpr int kLargestRasterizedFont = 1024;
// Not in every SDK's headers.
constexpr BYTE kClearTypeNaturalQuality = 6;

Font MakeFont(LOGFONTA font)
{
    // A height of 0 would ask for the default size.
    font.lfHeight = font.lfHeight == 0 ? -1 : std::clamp<int>(font.lfHeight, -kLargestFont, kLargestFont);
    // A negative width becomes 0, which leaves the width to the face.
    font.lfWidth = std::clamp<int>(font.lfWidth, 0, kLargestFont);
    return Font(CreateFontIndirectA(&font));
}

// The distances from each character to the next that make the text fit; empty when it does as it is.
std::vector<int> AdvancesWithin(HDC dc, std::string_view text, int room)
{
    if (room == INT_MAX)
        return {};
    std::vector<int> ends(text.size());
    Size extent{};
    GetTextExtentExPointA(dc, text.data(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &extent);
    if (extent.cx <= room)
        return {};
    // `ends` holds running widths from the start of the text. Scaling these rather than the single
    // advances keeps rounding errors from adding up: 10, 20, 30 in a room of 25 become 8, 17, 25,
    // and the advances 8, 9, 8 fill it exactly.
    for (int& end : ends)
        end = MulDiv(end, room, extent.cx);
    std::adjacent_difference(ends.begin(), ends.end(), ends.begin(), Subtract);
    return ends;
}

void PutText(HDC dc, Point at, std::string_view text, int room)
{
    const std::vector<int> advances = AdvancesWithin(dc, text, room);
    ExtTextOutA(dc, at.x, at.y, 0, nullptr, text.data(), static_cast<UINT>(text.size()),
                advances.empty() ? nullptr : advances.data());
}

void PutTextIntoPath(HDC dc, Point at, std::string_view text, int room)
{
    // An opaque background would add its rectangle to the path.
    const int mode = SetBkMode(dc, TRANSPARENT);
    BeginPath(dc);
    PutText(dc, at, text, room);
    EndPath(dc);
    SetBkMode(dc, mode);
}

} // namespace

LOGFONTA DescribeFont(const TShape& shape, const TViewState& view)
{
    LOGFONTA font{};
    // Negative asks for the character height, without the internal leading.
    font.lfHeight = -Abs(view.LogicalToDevice(shape.FontSize));
    font.lfWeight = shape.Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = shape.Italic;
    font.lfUnderline = shape.Underline;
    font.lfStrikeOut = shape.Strikethrough;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_CHARACTER_PRECIS;
    font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    font.lfQuality = FontQualityOf(shape);
    font.lfPitchAndFamily = VARIABLE_PITCH | TMPF_TRUETYPE;
    // The structure was zeroed, so a name cut to 31 characters still ends in a null.
    shape.FontName.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

BYTE FontQualityOf(const TShape& shape)
{
    return shape.AntiAliasing ? kClearTypeNaturalQuality : NONANTIALIASED_QUALITY;
}

LOGFONTA Turned(LOGFONTA font, int angle)
{
    // GDI counts in tenths of a degree, so 90 becomes 900. In the compatible graphics mode both
    // fields must agree.
    font.lfEscapement = font.lfOrientation = NormalizeAngle(angle) * 10;
    return font;
}

TextWriter::TextWriter(HDC dc, const LOGFONTA& font)
    : dc_(dc), isHuge_(std::max<int>(Abs(font.lfHeight), font.lfWidth) > kLargestRasterizedFont), font_(MakeFont(font)),
      selected_(dc, font_)
{
}

TEXTMETRICA TextWriter::Metrics() const
{
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc_, &metrics);
    return metrics;
}

Size TextWriter::Extent(std::string_view text) const
{
    Size extent{};
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

void TextWriter::Write(Point at, std::string_view text, int room) const
{
    if (!isHuge_)
        return PutText(dc_, at, text, room);

    // Declared before `saved`, so that the context lets go of the brush before it is deleted.
    const Brush ink = Brush::Solid(GetTextColor(dc_));
    const SavedDC saved(dc_);
    SelectObject(dc_, ink);
    // Where contours of a glyph overlap, the alternate mode would leave holes.
    SetPolyFillMode(dc_, WINDING);
    PutTextIntoPath(dc_, at, text, room);
    FillPath(dc_);
}

Path TextWriter::Trace(Point at, std::string_view text, int room) const
{
    PutTextIntoPath(dc_, at, text, room);
    FlattenPath(dc_);
    return GetPathPoints(dc_);
}

} // namespace ovk
