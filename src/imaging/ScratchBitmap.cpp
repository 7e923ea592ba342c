/*
 * Provides an off-screen DIB section that is addressed in the coordinates of the area it replaces.
 * PaintThroughBitmap makes one for each visible piece, lets the callback draw on it and transfers
 * it to the target.
 */
#include "imaging/ScratchBitmap.h"

#include "imaging/VisibleArea.h"

#include <cstring>

namespace ovk {
namespace {

// 67,108,864 pixels, such as 8192 by 8192, which take 256 MB at 32 bits.
constexpr std::int64_t kMaxScratchPixels = 64 << 20;

Bitmap CreateSection(const Rect& area, const TDibInfo& info, void*& bits)
{
    if (area.IsEmpty() || PixelCount(area.Extent()) > kMaxScratchPixels)
        return {};
    return Bitmap(CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0));
}

} // namespace

TScratchBitmap::TScratchBitmap(const Rect& area, WORD bitCount)
    : TScratchBitmap(area, TDibInfo::For(area.Extent(), bitCount))
{
}

// Relies on the order of the members: bits_ is set to null before surface_ is made, and
// CreateSection then fills it in.
TScratchBitmap::TScratchBitmap(const Rect& area, const TDibInfo& info)
    : area_(area), info_(info), surface_(CreateSection(area, info, bits_))
{
    // For an area that starts at (100, 50), drawing at (100, 50) reaches the bitmap's first pixel.
    SetWindowOrgEx(surface_, area.left, area.top, nullptr);
}

bool TScratchBitmap::CopyFrom(HDC source) const
{
    return IsValid() && BitBlt(surface_, area_.left, area_.top, area_.Width(), area_.Height(), source, area_.left,
                               area_.top, SRCCOPY);
}

// Printers take DIBs more reliably than transfers from a memory context.
bool TScratchBitmap::CopyTo(HDC target, DWORD rop) const
{
    // GDI may still hold batched drawing, which must reach the section before its bits are read
    // directly.
    GdiFlush();
    return IsValid() && StretchDIBits(target, area_.left, area_.top, area_.Width(), area_.Height(), 0, 0, area_.Width(),
                                      area_.Height(), bits_, info_.Get(), DIB_RGB_COLORS, rop) > 0;
}

TDib TScratchBitmap::ToDib() const
{
    if (!IsValid())
        return {};
    GdiFlush();
    TDib dib(info_);
    const std::span<std::uint8_t> bits = dib.EditBits();
    std::memcpy(bits.data(), bits_, bits.size());
    return dib;
}

bool PaintThroughBitmap(HDC dc, const Rect& rect, DWORD rop, const std::function<void(HDC, const Rect&)>& paint)
{
    const Rect visible = VisiblePart(dc, rect);
    for (const Rect& piece : SplitIntoPieces(visible)) {
        const TScratchBitmap scratch(piece);
        if (!scratch.IsValid())
            return false;
        paint(scratch, piece);
        // Pieces transferred before a failure stay on the target.
        if (!scratch.CopyTo(dc, rop))
            return false;
    }
    return !visible.IsEmpty();
}

} // namespace ovk
