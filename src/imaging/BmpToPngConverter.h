#pragma once

#include <string>

namespace ovk {

// Turns an uncompressed BMP file of 1, 4, 8 or 24 bits into a PNG file. It shows its progress, and why it refuses a
// file, on the standard error stream.
struct TBmpToPngConverter {
    // True when the PNG was written completely. A failure while writing leaves a partial file behind.
    static bool Convert(const std::string& bmpPath, const std::string& pngPath, int compressionLevel, bool interlace);
};

} // namespace ovk
