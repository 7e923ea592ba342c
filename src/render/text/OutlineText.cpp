#include "render/text/OutlineText.h"

#include "render/DevicePath.h"
#include "render/text/Fonts.h"

#include <cmath>

namespace ovk {
namespace {

constexpr std::size_t kMostPoints = 5000;
// Far more than fit on the largest canvas legibly.
constexpr int kMostCharacters = 20000;
// Characters are set this many of their own widths apart.
constexpr double kSpacing = 1.2;

// In tenths of a degree. A full turn stands for none, so that GDI treats level text like the rest.
int EscapementOf(double dx, double dy)
{
    constexpr float kPi = 3.14159F;
    constexpr double kTenthsPerRadian = 572.9582574928754;
    const double angle = dx == 0 ? std::copysign(kPi / 2, dy) : std::atan(dy / dx) - (dx < 0 ? kPi : 0);
    const int tenths = TruncateToInt(-angle * kTenthsPerRadian);
    return tenths != 0 ? tenths : 3600;
}

LOGFONTA DescribeOutlineFont(const TShape& shape, const TViewState& view)
{
    LOGFONTA font = DescribeFont(shape, view);
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfClipPrecision = CLIP_LH_ANGLES;
    font.lfPitchAndFamily = TMPF_TRUETYPE;
    return font;
}

// A character goes on the segment that completes its advance, so it never straddles a corner.
void DrawTextAlongPolyline(HDC dc, std::string_view text, std::span<const Point> points, LOGFONTA font)
{
    const double halfSize = Abs(font.lfHeight) * 0.5;
    double room = 0; // back from the end of the current segment
    int written = 0;
    for (std::size_t i = 1; i < points.size() && written < kMostCharacters; ++i) {
        const Point end = points[i];
        const Point step = end - points[i - 1];
        const double length = std::hypot(step.x, step.y);
        if (length == 0)
            continue;
        const double alongX = step.x / length;
        const double alongY = step.y / length;
        room += length;

        font.lfEscapement = font.lfOrientation = EscapementOf(step.x, step.y);
        const TextWriter writer(dc, font);
        for (; written < kMostCharacters; ++written) {
            const std::string_view character = text.substr(written % text.size(), 1);
            const double advance = std::max<int>(writer.Extent(character).cx, 1) * kSpacing;
            if (advance >= room)
                break;
            writer.Write({TruncateToInt(end.x - alongX * room + alongY * halfSize),
                          TruncateToInt(end.y - alongY * room - alongX * halfSize)},
                         character);
            room -= advance;
        }
    }
}

} // namespace

void DrawTextAlongOutline(const TShape& shape, const TDrawContext& context, COLORREF color)
{
    if (shape.OutlineText.empty())
        return;
    // The text follows the outline that the stroke would draw, ends pulled back under pointed arrowheads.
    TPointList points = TracePath(GetPaintedOutline(shape, context.View), shape.HasClosedOutline(), true).Points;
    points.resize(std::min(points.size(), kMostPoints));

    const SavedDC saved(context.DC);
    SetBkMode(context.DC, TRANSPARENT);
    SetTextColor(context.DC, color);
    DrawTextAlongPolyline(context.DC, shape.OutlineText, points, DescribeOutlineFont(shape, context.View));
}

} // namespace ovk
