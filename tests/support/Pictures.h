#pragma once

#include "imaging/PictureValue.h"

#include <functional>

namespace ovk::test {

constexpr COLORREF kPureRed = RGB(255, 0, 0);
constexpr COLORREF kPureGreen = RGB(0, 255, 0);
constexpr COLORREF kPureBlue = RGB(0, 0, 255);
constexpr COLORREF kPureYellow = RGB(255, 255, 0);

// A 40-byte header with one plane; the rest of the DIB is the caller's to append.
Bytes DibHeader(int width, int height, int bitCount, int compression = BI_RGB, int imageSize = 0, int colorsUsed = 0);

// A 24-bit bitmap from its rows, top first.
TDib DibOf(const std::vector<std::vector<COLORREF>>& rows);

// Red and green over blue and yellow.
TDib QuartersDib(int width, int height);

// What `draw` does, framed to the given size in the screen's pixels.
TMetafileData RecordMetafile(Size size, const std::function<void(HDC)>& draw);

// Red in its left half, and nothing in its right.
TMetafileData HalfRedMetafile();

} // namespace ovk::test
