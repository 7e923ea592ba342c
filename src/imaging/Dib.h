#pragma once

#include "imaging/DibLayout.h"
#include "platform/Gdi.h"

#include <memory>
#include <string>

namespace ovk {

class Archive;

// What the records of bitmaps, metafiles and picture values start with. Any other version is accepted and kept.
constexpr int kPictureRecordVersion = 0x30000;

// One packed device-independent bitmap: header, colour table, bits. A value type whose copies are cheap: they
// share the block until one of them changes it. The block always holds all that its header describes.
class TDib {
public:
    TDib() = default;
    // Empty when the bytes are not a well-formed packed DIB.
    explicit TDib(ByteView packed);
    // With all bits zero; empty when the description makes no sense.
    explicit TDib(const TDibInfo& info);
    // Empty when the bytes are not a well-formed .BMP file.
    static TDib FromBmpFile(ByteView file);

    // A failure leaves the bitmap empty.
    bool LoadFromFile(const std::string& path);
    bool LoadFromResource(UINT id);
    // In the bitmap's own format. The handle stays the caller's.
    bool SetBitmap(HBITMAP bitmap);

    bool IsEmpty() const { return !block_; }
    bool SharesBlockWith(const TDib& other) const { return block_ == other.block_; }
    int GetWidth() const { return layout_.Width; }
    int GetHeight() const { return layout_.Height; }
    Size GetExtent() const { return {layout_.Width, layout_.Height}; }
    bool IsMonochrome() const { return layout_.BitCount == 1; }
    const TDibLayout& GetLayout() const { return layout_; }
    TDibInfo GetInfo() const { return layout_.Describe(GetPackedDib()); }
    ByteView GetPackedDib() const { return block_ ? ByteView(*block_) : ByteView(); }
    ByteView GetBits() const { return GetPackedDib().subspan(layout_.BitsOffset, layout_.ImageSize); }

    // These two first part from the copies that share the block.
    std::span<std::uint8_t> EditBits();
    std::span<std::uint8_t> EditColorTable();
    void SetMonochromeColors(COLORREF forOnes, COLORREF forZeros);
    // To 16, 24 or 32 bits, uncompressed and bottom-up.
    bool ConvertBitCount(WORD bits);

    // A monochrome DIB gives a monochrome bitmap, which takes on the colours of where it is copied to.
    Bitmap CreateDDB(HDC dc) const;
    // BLACKONWHITE for a monochrome DIB, since halftoning would grey or drop its dark bits when shrunk; else HALFTONE.
    int GetStretchMode() const;
    // These two set the context's stretch mode to the DIB's own.
    bool Draw(HDC dc, Point topLeft, DWORD rop) const { return Stretch(dc, Rect(topLeft, GetExtent()), rop); }
    bool Stretch(HDC dc, const Rect& rect, DWORD rop) const;
    // For printers, which may refuse a large bitmap that they accept in strips.
    bool StretchBanded(HDC dc, const Rect& rect, DWORD rop, int stretchMode = HALFTONE) const;
    // Lays scaled copies from the rectangle's top-left corner, and transfers what can be seen as one bitmap.
    bool Tile(HDC dc, float scale, const Rect& rect, DWORD rop) const;
    // The same with one transfer for each tile, which a printer scales itself. Tiles reach past the rectangle.
    bool TileDirectly(HDC dc, float scale, const Rect& rect, DWORD rop) const;

    // Throws FileError.
    void WriteBmpFile(const std::string& path) const;
    void Serialize(Archive& ar);

private:
    // As stored in the record. Files hold descriptions that contradict the header, so it is never relied on.
    struct Description {
        int Type = 0;
        int Width = 0;
        int Height = 0;
        int WidthBytes = 0;
        WORD Planes = 0;
        WORD BitsPerPixel = 0;
    };

    void Adopt(Bytes packed);
    std::span<std::uint8_t> EditBlock();

    std::shared_ptr<Bytes> block_;
    TDibLayout layout_;
    Description description_;
    int version_ = kPictureRecordVersion;
};

} // namespace ovk
