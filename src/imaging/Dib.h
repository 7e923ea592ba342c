#pragma once

#include "platform/Bytes.h"
#include "platform/Gdi.h"

#include <memory>
#include <string>

namespace ovk {

class Archive;

// One packed device-independent bitmap: header, colour table, bits. A value type whose copies are cheap: they
// share the block until one of them changes it. The block always holds all that its header describes.
class TDib {
public:
    TDib() = default;
    // Empty when the bytes are not a well-formed packed DIB.
    explicit TDib(ByteView packed);

    bool LoadFromFile(const std::string& path);
    bool LoadFromResource(UINT id);
    bool SetBitmap(HBITMAP bitmap);

    bool IsEmpty() const { return !block_; }
    int GetWidth() const;
    int GetHeight() const;
    bool IsMonochrome() const;
    ByteView GetPackedDib() const;

    void SetMonochromeColors(COLORREF forOnes, COLORREF forZeros);
    bool ConvertBitCount(WORD bits);

    Bitmap CreateDDB(HDC dc) const;
    bool Stretch(HDC dc, const Rect& rect, DWORD rop) const;
    bool StretchBanded(HDC dc, const Rect& rect, DWORD rop) const;
    bool Tile(HDC dc, float scale, const Rect& rect, DWORD rop) const;

    // Throws FileError.
    void WriteBmpFile(const std::string& path) const;
    void Serialize(Archive& ar);

private:
    std::shared_ptr<Bytes> block_;
};

} // namespace ovk
