/*
 * Treats one colour of a bitmap as absent, either by building a region from the other pixels or by
 * drawing around it. BitmapToRegion gathers horizontal runs as rectangles one pixel high and
 * merges them in batches. MaskedBlit combines a one-bit mask and the altered image with the target
 * in two raster operations.
 */
#include "imaging/BitmapRegion.h"

#include "imaging/Pixel.h"

#include <cstring>

namespace ovk {
namespace {

// Some systems refuse to make a region of many more rectangles in one call.
constexpr std::size_t kRectsPerBatch = 2000;

bool IsKey(COLORREF color, COLORREF key, COLORREF tolerance)
{
    // The tolerance reaches upwards only: key 200 with tolerance 10 accepts 200 to 210, but not
    // 199. Computing in int keeps the upper limit from wrapping past 255.
    const auto within = [](int value, int low, int range) { return value >= low && value <= low + range; };
    return within(GetRValue(color), GetRValue(key), GetRValue(tolerance)) &&
           within(GetGValue(color), GetGValue(key), GetGValue(tolerance)) &&
           within(GetBValue(color), GetBValue(key), GetBValue(tolerance));
}

// Moves the rectangles into the region.
void Merge(HRGN region, std::vector<Rect>& rects)
{
    if (rects.empty())
        return;
    const auto count = static_cast<DWORD>(rects.size());
    RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, count, static_cast<DWORD>(count * sizeof(RECT))};
    for (const Rect& rect : rects)
        header.rcBound = UnionRectOrEmpty(header.rcBound, rect);

    // The header with the rectangles directly behind it is the layout of RGNDATA. The rectangles
    // are copied as raw bytes, so Rect must keep the layout of RECT.
    Bytes data(sizeof header + header.nRgnSize);
    std::memcpy(data.data(), &header, sizeof header);
    std::memcpy(&data[sizeof header], rects.data(), header.nRgnSize);
    const Region batch(
        ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data())));
    CombineRgn(region, region, batch, RGN_OR);
    rects.clear();
}

} // namespace

Region BitmapToRegion(TDib dib, COLORREF key, COLORREF tolerance)
{
    if (!dib.ConvertBitCount(32))
        return {};
    // CombineRgn needs an existing region to merge into. A bitmap entirely in the key colour
    // therefore yields an empty region, not a null one.
    Region region(CreateRectRgn(0, 0, 0, 0));
    std::vector<Rect> runs;
    const int width = dib.GetWidth();
    for (int y = 0; y < dib.GetHeight(); ++y) {
        // Rows are stored bottom first, so y = 0 reads the last one in memory.
        const std::uint8_t* row = &dib.GetBits()[(dib.GetHeight() - 1 - y) * dib.GetLayout().RowSize];
        for (int x = 0; x < width; ++x) {
            const int start = x;
            // Stops at a key pixel or the edge, and the outer loop then steps over that pixel. In
            // a row of key, opaque, opaque, key, the run is 1 to 3, right end excluded.
            while (x < width && !IsKey(ReadPixel(row + x * kPixelSize), key, tolerance))
                ++x;
            if (x > start)
                runs.emplace_back(start, y, x, y + 1);
            if (runs.size() == kRectsPerBatch)
                Merge(region, runs);
        }
    }
    Merge(region, runs);
    return region;
}

Region BitmapToRegion(HBITMAP bitmap, COLORREF key, COLORREF tolerance)
{
    TDib dib;
    dib.SetBitmap(bitmap);
    return BitmapToRegion(std::move(dib), key, tolerance);
}

// A mask cuts a black hole for the opaque pixels, and the image, black elsewhere, is added into it.
void MaskedBlit(HDC dc, Point topLeft, TDib dib, COLORREF key)
{
    if (!dib.ConvertBitCount(32))
        return;
    TDib mask(TDibInfo::For(dib.GetExtent(), 1));
    mask.SetMonochromeColors(kWhite, kBlack);

    const int width = dib.GetWidth();
    std::uint8_t* pixel = dib.EditBits().data();
    for (int y = 0; y < dib.GetHeight(); ++y) {
        std::uint8_t* maskRow = &mask.EditBits()[y * mask.GetLayout().RowSize];
        for (int x = 0; x < width; ++x, pixel += kPixelSize) {
            if (ReadPixel(pixel) == key) {
                WritePixel(pixel, kBlack);
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                maskRow[x / 8] |= 0x80 >> x % 8;
            }
        }
    }
    // Without the mask, SRCPAINT would mix the image with what the target already shows, so it is
    // drawn only after the mask succeeded.
    if (mask.Draw(dc, topLeft, SRCAND))
        dib.Draw(dc, topLeft, SRCPAINT);
}

} // namespace ovk
