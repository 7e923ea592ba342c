/*
 * Builds small pictures in memory: DIBs put together from rows of colors, and enhanced metafiles
 * recorded from drawing calls.
 */
#include "support/Pictures.h"

#include "support/Records.h"

namespace ovk::test {

Bytes DibHeader(int width, int height, int bitCount, int compression, int imageSize, int colorsUsed)
{
    // Planes and bit count are 16-bit neighbours, packed here into one dword: 24 bits give
    // 0x00180001.
    return ByteWriter().Dwords({40, width, height, bitCount << 16 | 1, compression, imageSize, 0, 0, colorsUsed, 0});
}

TDib DibOf(const std::vector<std::vector<COLORREF>>& rows)
{
    // The first row sets the width, so there must be at least one row, and the others must be as
    // long.
    const std::size_t width = rows.front().size();
    ByteWriter packed;
    packed.Raw(DibHeader(static_cast<int>(width), static_cast<int>(rows.size()), 24));
    // A positive height in the header means that the bottom row is stored first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const COLORREF color : *row)
            packed.Byte(GetBValue(color)).Byte(GetGValue(color)).Byte(GetRValue(color));
        // Pads each row to a multiple of four bytes: a width of 3 takes 9 + 3 = 12, a width of 2
        // takes 6 + 2 = 8.
        packed.Zeros(width % 4);
    }
    return TDib(Bytes(packed));
}

TDib QuartersDib(int width, int height)
{
    const auto row = [width](COLORREF left, COLORREF right) {
        std::vector<COLORREF> pixels(width / 2, left);
        pixels.resize(width, right);
        return pixels;
    };
    std::vector rows(height / 2, row(kPureRed, kPureGreen));
    rows.resize(height, row(kPureBlue, kPureYellow));
    return DibOf(rows);
}

TMetafileData RecordMetafile(Size size, const std::function<void(HDC)>& draw)
{
    const WindowDC screen;
    // The frame is measured in hundredths of a millimetre, hence the factor 100 on the screen's
    // size in millimetres.
    const Rect frame(0, 0, MulDiv(size.cx, 100 * GetDeviceCaps(screen, HORZSIZE), GetDeviceCaps(screen, HORZRES)),
                     MulDiv(size.cy, 100 * GetDeviceCaps(screen, VERTSIZE), GetDeviceCaps(screen, VERTRES)));
    const HDC dc = CreateEnhMetaFileA(screen, nullptr, &frame, nullptr);
    draw(dc);
    return TMetafileData(EnhMetafile(CloseEnhMetaFile(dc)).Get());
}

TMetafileData HalfRedMetafile()
{
    return RecordMetafile({100, 100}, [](HDC dc) { FillSolidRect(dc, {0, 0, 50, 100}, kPureRed); });
}

} // namespace ovk::test
