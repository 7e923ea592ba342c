/*
 * Turns and stretches an image by looking up, for each target pixel, the one source pixel it
 * shows, without blending. SourceOfPart tells which piece of the image a part of the target needs,
 * and RotateBitmap fills that part from such a piece. Both go through InverseMapping, which undoes
 * the stretch first and the turn second, so they agree on the pixels.
 */
#include "imaging/BitmapRotation.h"

#include "imaging/Pixel.h"

#include <cmath>
#include <cstring>

namespace ovk {
namespace {

// Maps pixels of the target back into the image. The arithmetic is in single precision, on axes whose y runs upwards
// from the image's bottom-left corner; what goes in and comes out counts rows from the top.
class InverseMapping {
public:
    explicit InverseMapping(const TBitmapRotation& rotation) : rotation_(rotation)
    {
        const float radians = static_cast<float>(rotation.Angle % 360) * 6.28318F * 0.0027777778F;
        cos_ = std::cos(radians);
        sin_ = std::sin(radians);

        // The limits come from the four turned corners. An image 100 wide and 50 high, turned by
        // 90 degrees, spans -50 to 0 across and 0 to 100 upwards.
        const auto w = static_cast<float>(rotation.Source.cx);
        const auto h = static_cast<float>(rotation.Source.cy);
        const auto [left, right] = std::minmax({0.F, -h * sin_, w * cos_ - h * sin_, w * cos_});
        const auto [low, high] = std::minmax({0.F, h * cos_, w * sin_ + h * cos_, w * sin_});
        turned_ = Rect(TruncateToInt(left), TruncateToInt(low), TruncateToInt(right), TruncateToInt(high));
    }

    // A column and a row of the target on the turned axes.
    float X(int column) const { return Unstretch(column, rotation_.Target.cx, turned_.left, turned_.Width()); }
    float Y(int row) const
    {
        // Row 0 is the top of the target, so it gets the highest index on the upward axis.
        return Unstretch(rotation_.Target.cy - 1 - row, rotation_.Target.cy, turned_.top, turned_.Height());
    }

    Point SourceAt(float x, float y) const
    {
        return {TruncateToInt(x * cos_ + y * sin_),
                Subtract(rotation_.Source.cy - 1, TruncateToInt(y * cos_ - x * sin_))};
    }

private:
    static float Unstretch(int index, int count, int start, int length)
    {
        // Samples at the pixel's centre. Stretching 100 to 200, indexes 2 and 3 give 1.25 and
        // 1.75, and both land on 1.
        return static_cast<float>(start + std::floor((index + 0.5) * length / count));
    }

    TBitmapRotation rotation_;
    float cos_;
    float sin_;
    // The box around the turned image. As y runs upwards here, top holds the lowest y.
    Rect turned_;
};

Point NearestInside(Point point, const Rect& rect)
{
    // Right and bottom are exclusive, hence the - 1. The rectangle must not be empty, or the
    // limits of the clamp would cross.
    return {std::clamp(point.x, rect.left, rect.right - 1), std::clamp(point.y, rect.top, rect.bottom - 1)};
}

bool IsUsable(const TBitmapRotation& rotation, const Rect& part)
{
    return !Rect({}, rotation.Source).IsEmpty() && !part.IsEmpty() &&
           IntersectRectOrEmpty(part, Rect({}, rotation.Target)) == part;
}

} // namespace

Rect SourceOfPart(const TBitmapRotation& rotation, const Rect& part)
{
    if (!IsUsable(rotation, part))
        return {};
    const InverseMapping mapping(rotation);
    Rect bounds;
    // The mapping is linear, so the extremes lie at the part's corner pixels. Those may fall
    // outside the image and are moved to its nearest edge.
    for (const int column : {part.left, part.right - 1}) {
        for (const int row : {part.top, part.bottom - 1}) {
            const Point corner = mapping.SourceAt(mapping.X(column), mapping.Y(row));
            bounds = UnionRectOrEmpty(bounds, Rect(NearestInside(corner, Rect({}, rotation.Source)), Size{1, 1}));
        }
    }
    return bounds;
}

TDib RotateBitmap(TImagePart source, const TBitmapRotation& rotation, const Rect& part,
                  std::optional<COLORREF> background)
{
    if (!IsUsable(rotation, part) || source.Pixels.GetExtent() != source.Area.Extent() ||
        !source.Pixels.ConvertBitCount(32))
        return {};
    TDib turned(TDibInfo::For(part.Extent(), 32));
    if (turned.IsEmpty())
        return {};

    const InverseMapping mapping(rotation);
    // X depends on the column alone, so it is worked out once and reused for each row.
    std::vector<float> columns;
    for (int column = part.left; column < part.right; ++column)
        columns.push_back(mapping.X(column));

    const Rect area = source.Area;
    const std::uint8_t* from = source.Pixels.GetBits().data();
    const std::size_t rowSize = source.Pixels.GetLayout().RowSize;
    std::uint8_t* to = turned.EditBits().data();
    // Goes from the bottom up to match the storage order. Rows of 32-bit pixels have no padding,
    // so `to` simply runs on.
    for (int row = part.bottom - 1; row >= part.top; --row) {
        const float y = mapping.Y(row);
        for (const float x : columns) {
            const Point exact = mapping.SourceAt(x, y);
            // Tests against the supplied piece, not the whole image. The piece must cover what
            // SourceOfPart returns, or background or edge colour appears within the picture.
            const bool inside = area.Contains(exact);
            if (inside || !background) {
                const Point at = inside ? exact : NearestInside(exact, area);
                std::memcpy(to, from + (area.bottom - 1 - at.y) * rowSize + (at.x - area.left) * kPixelSize,
                            kPixelSize);
            } else {
                WritePixel(to, *background);
            }
            to += kPixelSize;
        }
    }
    return turned;
}

} // namespace ovk
