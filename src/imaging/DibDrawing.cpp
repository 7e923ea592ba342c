// The operations of TDib that put it on a device.

#include "imaging/Dib.h"

#include "imaging/HalftonePalette.h"
#include "imaging/ScratchBitmap.h"
#include "imaging/VisibleArea.h"

namespace ovk {
namespace {

constexpr int kMaxBands = 7;
// A tile up to this size is scaled once, as a whole. Of a larger one, perhaps only a corner can be seen.
constexpr std::int64_t kMaxScaledTilePixels = 1 << 18;
// Beyond this, one large bitmap is less work for a printer than the tiles.
constexpr std::int64_t kMaxDirectTiles = 1 << 16;

// In `bands` vertical strips, of which the last takes what is left of both widths.
bool StretchDIBitsBanded(HDC dc, const Rect& rect, const TDib& dib, DWORD rop, int bands)
{
    if (dib.IsEmpty() || !IsDrawableExtent(rect))
        return false;
    const TDibInfo info = dib.GetInfo();
    const int width = Abs(rect.Width());
    const int targetStep = RoundToInt(static_cast<double>(width) / bands);
    const int sourceStep = RoundToInt(static_cast<double>(dib.GetWidth()) / bands);
    for (int i = 0; i < bands; ++i) {
        const bool last = i == bands - 1;
        const int lines =
            StretchDIBits(dc, Add(rect.left, i * targetStep), rect.top, last ? width - i * targetStep : targetStep,
                          Abs(rect.Height()), i * sourceStep, 0, last ? dib.GetWidth() - i * sourceStep : sourceStep,
                          dib.GetHeight(), dib.GetBits().data(), info.Get(), DIB_RGB_COLORS, rop);
        if (lines == 0 || lines == static_cast<int>(GDI_ERROR))
            return false;
    }
    return true;
}

Size ScaledTileSize(const TDib& dib, float scale)
{
    const auto scaled = [scale](int length) { return std::max(TruncateToInt(static_cast<float>(length) * scale), 1); };
    return {scaled(dib.GetWidth()), scaled(dib.GetHeight())};
}

// Calls `lay` with each tile of the grid through `origin` that meets the area, which lies right of and below it.
void ForEachTile(Point origin, Size tile, const Rect& area, const std::function<void(const Rect&)>& lay)
{
    const auto first = [](int start, int edge, int step) {
        return Saturate(edge - (std::int64_t{edge} - start) % step);
    };
    for (int x = first(origin.x, area.left, tile.cx); x < area.right; x = Add(x, tile.cx)) {
        for (int y = first(origin.y, area.top, tile.cy); y < area.bottom; y = Add(y, tile.cy))
            lay(Rect({x, y}, tile));
    }
}

// Fills the area with copies of its top-left corner, doubling what is done at each step.
void RepeatCorner(HDC dc, const Rect& area, Size corner)
{
    for (int done = corner.cx; done < area.Width(); done *= 2)
        BitBlt(dc, area.left + done, area.top, done, corner.cy, dc, area.left, area.top, SRCCOPY);
    for (int done = corner.cy; done < area.Height(); done *= 2)
        BitBlt(dc, area.left, area.top + done, area.Width(), done, dc, area.left, area.top, SRCCOPY);
}

// A monochrome tile stays monochrome while it is scaled, so that shrinking merges its bits and not its colours.
TDib ScaleTile(const TDib& dib, Size size)
{
    TDibInfo info = dib.GetInfo();
    info.Header = TDibInfo::For(size, dib.IsMonochrome() ? 1 : 32).Header;
    const Rect rect({}, size);
    const TScratchBitmap scaled(rect, info);
    dib.Stretch(scaled, rect, SRCCOPY);
    return scaled.ToDib();
}

} // namespace

Bitmap TDib::CreateDDB(HDC dc) const
{
    if (IsEmpty())
        return {};
    // A new memory context holds a monochrome bitmap.
    const MemoryDC monochrome;
    const HDC reference = IsMonochrome() ? monochrome.Get() : dc;
    const HalftonePalette palette(reference);
    const TDibInfo info = GetInfo();
    return Bitmap(CreateDIBitmap(reference, &info.Header, CBM_INIT, GetBits().data(), info.Get(), DIB_RGB_COLORS));
}

int TDib::GetStretchMode() const
{
    return IsMonochrome() ? BLACKONWHITE : HALFTONE;
}

bool TDib::Stretch(HDC dc, const Rect& rect, DWORD rop) const
{
    SetStretchBltMode(dc, GetStretchMode());
    return StretchDIBitsBanded(dc, rect, *this, rop, 1);
}

bool TDib::StretchBanded(HDC dc, const Rect& rect, DWORD rop, int stretchMode) const
{
    SetStretchBltMode(dc, stretchMode);
    for (int bands = 1; bands <= kMaxBands; ++bands) {
        if (StretchDIBitsBanded(dc, rect, *this, rop, bands))
            return true;
    }
    return false;
}

bool TDib::Tile(HDC dc, float scale, const Rect& rect, DWORD rop) const
{
    const Rect whole = rect.Normalized();
    if (IsEmpty() || VisiblePart(dc, whole).IsEmpty())
        return false;
    const Size size = ScaledTileSize(*this, scale);
    const TDib tile = size == GetExtent() || PixelCount(size) > kMaxScaledTilePixels ? *this : ScaleTile(*this, size);
    return PaintThroughBitmap(dc, whole, rop, [&](HDC scratch, const Rect& piece) {
        const Rect corner = IntersectRectOrEmpty(piece, Rect(piece.TopLeft(), size));
        ForEachTile(whole.TopLeft(), size, corner, [&](const Rect& place) { tile.Stretch(scratch, place, SRCCOPY); });
        RepeatCorner(scratch, piece, corner.Extent());
    });
}

bool TDib::TileDirectly(HDC dc, float scale, const Rect& rect, DWORD rop) const
{
    const Rect whole = rect.Normalized();
    const Rect visible = VisiblePart(dc, whole);
    if (IsEmpty() || visible.IsEmpty())
        return false;
    const Size size = ScaledTileSize(*this, scale);
    if (PixelCount(visible.Extent()) / PixelCount(size) > kMaxDirectTiles)
        return Tile(dc, scale, rect, rop);
    bool drawn = true;
    ForEachTile(whole.TopLeft(), size, visible, [&](const Rect& place) { drawn &= Stretch(dc, place, rop); });
    return drawn;
}

} // namespace ovk
