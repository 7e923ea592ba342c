#pragma once

#include "platform/Bytes.h"
#include "platform/Win32.h"

#include <stdexcept>

namespace ovk {

// The picture in a BMP file, as the PNG converter needs it. The rows point into the file's bytes.
struct TBmpImage {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    std::vector<RGBTRIPLE> Colors;
    std::vector<const std::uint8_t*> Rows; // top first
};

// Says why a file is not converted.
class BmpRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws BmpRefusal, before anything is allocated for a size that the file cannot hold.
TBmpImage ReadBmp(ByteView file);

} // namespace ovk
