#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"

#include <optional>

namespace ovk {

// A BITMAPINFO with room for the largest colour table.
struct TDibInfo {
    BITMAPINFOHEADER Header{};
    RGBQUAD Colors[256]{}; // or three masks

    // Uncompressed and bottom-up.
    static TDibInfo For(Size size, WORD bitCount);

    BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }
    const BITMAPINFO* Get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// Bytes in one uncompressed row, padding included.
constexpr std::uint64_t DibRowSize(int width, int bitCount)
{
    return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
}

// What the header of a packed DIB says, checked against the bytes that are there.
struct TDibLayout {
    int Width = 0;
    int Height = 0; // positive, also when the rows run top-down
    bool TopDown = false;
    WORD BitCount = 0;
    DWORD Compression = BI_RGB;
    std::size_t TableOffset = 0; // of the colour table, or of the masks
    std::size_t EntrySize = sizeof(RGBQUAD);
    std::size_t ColorCount = 0; // the entries that pixels can refer to
    std::size_t BitsOffset = 0;
    std::size_t RowSize = 0;
    std::size_t ImageSize = 0;

    // Nothing when the format is unknown or when header, table and bits do not fit.
    static std::optional<TDibLayout> Of(ByteView packed);

    // The description to hand to GDI, which trusts every field: a plain header with the checked values.
    TDibInfo Describe(ByteView packed) const;
};

} // namespace ovk
