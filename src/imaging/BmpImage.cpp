/*
 * Reads an uncompressed BMP front to back from a byte view: file header, info header, palette,
 * pixels. Each piece is cut off the front by Take, which checks the length, and a failed check
 * throws BmpRefusal. The resulting rows are pointers, so the file's bytes must outlive the image.
 */
#include "imaging/BmpImage.h"

#include "platform/Archive.h"

#include <cstddef>

namespace ovk {
namespace {

// What a Macintosh transfer puts in front of a file.
constexpr std::size_t kPrefixSize = 128;
constexpr std::size_t kLeadSize = sizeof(BITMAPFILEHEADER) + sizeof(DWORD);
// Up to and including the compression field.
constexpr std::size_t kShortestInfoHeader = offsetof(BITMAPINFOHEADER, biSizeImage);

void Refuse(bool condition, const char* reason)
{
    if (condition)
        throw BmpRefusal(reason);
}

ByteView Take(ByteView& rest, std::uint64_t size)
{
    // Compared in 64 bits before the cast, so a huge size cannot wrap to a small one.
    Refuse(size > rest.size(), "Premature end of BMP file");
    const ByteView taken = rest.first(static_cast<std::size_t>(size));
    rest = rest.subspan(taken.size());
    return taken;
}

// Leaves `rest` after the size of the info header.
void ReadLead(ByteView& rest, DWORD& pixelOffset, DWORD& headerSize)
{
    ByteView lead = Take(rest, kLeadSize);
    if (!AsText(lead).starts_with("BM")) {
        // Skips 110 bytes after the 18 already taken, so the second attempt starts at byte 128.
        Take(rest, kPrefixSize - kLeadSize);
        lead = Take(rest, kLeadSize);
    }
    Refuse(!AsText(lead).starts_with("BM"), "Not a BMP file");
    Archive(lead.subspan(offsetof(BITMAPFILEHEADER, bfOffBits))).Fields(pixelOffset, headerSize);
}

BITMAPINFOHEADER ReadInfoHeader(ByteView& rest, DWORD size)
{
    BITMAPINFOHEADER header{.biSize = size};
    // The size counts its own field, which ReadLead has already taken. ReadBmp checks the size
    // beforehand, as a value below 4 would wrap here.
    Archive fields(Take(rest, size - sizeof size));
    // This short form has 16-bit dimensions and no compression field, so biCompression stays 0,
    // which is BI_RGB.
    if (size == sizeof(BITMAPCOREHEADER)) {
        WORD width = 0;
        WORD height = 0;
        fields.Fields(width, height, header.biPlanes, header.biBitCount);
        header.biWidth = width;
        header.biHeight = height;
    } else {
        fields.Fields(header.biWidth, header.biHeight, header.biPlanes, header.biBitCount, header.biCompression);
    }

    const int bits = header.biBitCount;
    Refuse(header.biWidth < 1, "Invalid image size (width is less than one)");
    // A negative height is valid and means that the rows are stored top first.
    Refuse(header.biHeight == 0, "Invalid image size (height is less than one)");
    Refuse(header.biCompression != BI_RGB, "Compressed or bitfield BMP");
    Refuse(bits == 16 || bits == 32, "16 or 32 bits/pixel BMP");
    Refuse(bits != 1 && bits != 4 && bits != 8 && bits != 24, "Invalid bit depth in BMP file");
    return header;
}

} // namespace

TBmpImage ReadBmp(ByteView file)
{
    DWORD pixelOffset = 0;
    DWORD headerSize = 0;
    ReadLead(file, pixelOffset, headerSize);
    const bool isCore = headerSize == sizeof(BITMAPCOREHEADER);
    // The last condition keeps the gap's size below from wrapping. With a 40-byte header and
    // pixels at 1078, the gap is 1024 bytes, or 256 colours.
    Refuse((!isCore && headerSize < kShortestInfoHeader) || headerSize > sizeof(BITMAPV5HEADER) ||
               pixelOffset < headerSize + sizeof(BITMAPFILEHEADER),
           "Invalid header size in BMP file");
    const BITMAPINFOHEADER header = ReadInfoHeader(file, headerSize);
    TBmpImage image{header.biWidth, Abs(header.biHeight), header.biBitCount};

    const ByteView gap = Take(file, pixelOffset - headerSize - sizeof(BITMAPFILEHEADER));
    // Rows are padded to four bytes: 5 pixels of 24 bits use 15 bytes and occupy 16.
    const std::uint64_t rowSize = (std::uint64_t{header.biBitCount} * image.Width + 31) / 32 * 4;
    const ByteView pixels = Take(file, rowSize * image.Height);

    // Every whole entry before the pixels counts, whatever the header says of the colours used.
    const std::size_t entrySize = isCore ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    // Entries are stored blue, green, red, the order of RGBTRIPLE; the fourth byte of an RGBQUAD
    // is dropped.
    for (std::size_t at = 0; image.BitCount <= 8 && at + entrySize <= gap.size(); at += entrySize)
        image.Colors.push_back({gap[at], gap[at + 1], gap[at + 2]});

    for (int row = 0; row < image.Height; ++row)
        image.Rows.push_back(&pixels[static_cast<std::size_t>(row * rowSize)]);
    if (header.biHeight > 0)
        std::ranges::reverse(image.Rows);
    return image;
}

} // namespace ovk
