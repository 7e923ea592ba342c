#include "imaging/DibLayout.h"

#include <cstring>

namespace ovk {
namespace {

constexpr std::size_t kMasksSize = 3 * sizeof(DWORD);

// A few bytes of run lengths can claim any size, and GDI unpacks them in memory. Two bytes paint at most 255 pixels;
// the allowance is for images that skip most of theirs.
std::uint64_t MaxUnpackedSize(std::uint64_t packedSize)
{
    constexpr std::uint64_t kAllowance = 2 << 20;
    return std::min<std::uint64_t>(128 * packedSize + kAllowance, MAXLONG / 2);
}

// A core header is widened to the usual one; biSize tells which it was.
std::optional<BITMAPINFOHEADER> ReadHeader(ByteView packed)
{
    const auto size = ValueAt<DWORD>(packed, 0);
    if (!size || *size > packed.size())
        return std::nullopt;
    if (*size == sizeof(BITMAPCOREHEADER)) {
        const BITMAPCOREHEADER core = *ValueAt<BITMAPCOREHEADER>(packed, 0);
        return BITMAPINFOHEADER{core.bcSize, core.bcWidth, core.bcHeight, core.bcPlanes, core.bcBitCount};
    }
    return *size >= sizeof(BITMAPINFOHEADER) ? ValueAt<BITMAPINFOHEADER>(packed, 0) : std::nullopt;
}

bool IsKnownFormat(const BITMAPINFOHEADER& header)
{
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biHeight == LONG_MIN || header.biPlanes != 1)
        return false;
    const WORD bits = header.biBitCount;
    switch (header.biCompression) {
    case BI_RGB:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BI_RLE4:
        return bits == 4 && header.biHeight > 0;
    case BI_RLE8:
        return bits == 8 && header.biHeight > 0;
    case BI_BITFIELDS:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// The longer headers hold the masks themselves, yet some writers repeat them after the header.
bool MasksFollowHeader(ByteView packed, std::size_t headerSize)
{
    if (headerSize < sizeof(BITMAPINFOHEADER) + kMasksSize)
        return true;
    return packed.size() - headerSize >= kMasksSize &&
           std::memcmp(&packed[sizeof(BITMAPINFOHEADER)], &packed[headerSize], kMasksSize) == 0;
}

// Bytes between the header and the bits, of which there is `room` for so many.
std::uint64_t TableSize(ByteView packed, const BITMAPINFOHEADER& header, std::size_t entrySize, std::uint64_t room)
{
    const std::uint64_t listed = std::uint64_t{header.biClrUsed} * entrySize;
    if (header.biBitCount <= 8)
        return listed != 0 ? listed : entrySize << header.biBitCount;
    if (header.biCompression != BI_BITFIELDS || !MasksFollowHeader(packed, header.biSize))
        return listed;
    // Some writers count the masks as the colours used.
    return kMasksSize + listed <= room ? kMasksSize + listed : std::max<std::uint64_t>(kMasksSize, listed);
}

} // namespace

TDibInfo TDibInfo::For(Size size, WORD bitCount)
{
    const auto imageSize = static_cast<DWORD>(DibRowSize(size.cx, bitCount) * size.cy);
    return {{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, bitCount, BI_RGB, imageSize}};
}

std::optional<TDibLayout> TDibLayout::Of(ByteView packed)
{
    const auto header = ReadHeader(packed);
    if (!header || !IsKnownFormat(*header))
        return std::nullopt;

    const int height = Abs(header->biHeight);
    const std::uint64_t rowSize = DibRowSize(header->biWidth, header->biBitCount);
    const bool runLengths = header->biCompression == BI_RLE4 || header->biCompression == BI_RLE8;
    const std::uint64_t available = packed.size() - header->biSize;
    if (rowSize > (runLengths ? MaxUnpackedSize(available) : available) / height)
        return std::nullopt;
    const std::uint64_t imageSize = runLengths ? header->biSizeImage : rowSize * height;
    if (imageSize == 0 || imageSize > available)
        return std::nullopt;

    const std::size_t entrySize = header->biSize == sizeof(BITMAPCOREHEADER) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    const std::uint64_t tableSize = TableSize(packed, *header, entrySize, available - imageSize);
    if (tableSize > available - imageSize)
        return std::nullopt;
    const std::uint64_t colorCount =
        header->biBitCount <= 8 ? std::min<std::uint64_t>(tableSize / entrySize, 1U << header->biBitCount) : 0;

    return TDibLayout{
        .Width = header->biWidth,
        .Height = height,
        .TopDown = header->biHeight < 0,
        .BitCount = header->biBitCount,
        .Compression = header->biCompression,
        .TableOffset = header->biCompression == BI_BITFIELDS ? sizeof(BITMAPINFOHEADER) : header->biSize,
        .EntrySize = entrySize,
        .ColorCount = static_cast<std::size_t>(colorCount),
        .BitsOffset = static_cast<std::size_t>(header->biSize + tableSize),
        .RowSize = static_cast<std::size_t>(rowSize),
        .ImageSize = static_cast<std::size_t>(imageSize),
    };
}

TDibInfo TDibLayout::Describe(ByteView packed) const
{
    TDibInfo info = TDibInfo::For({Width, Height}, BitCount);
    info.Header.biHeight = TopDown ? -Height : Height;
    info.Header.biCompression = Compression;
    info.Header.biSizeImage = static_cast<DWORD>(ImageSize);
    // Spelled out, because Wine records no more of the table in a metafile than this says.
    info.Header.biClrUsed = BitCount <= 8 ? 1U << BitCount : 0;
    if (Compression == BI_BITFIELDS)
        std::memcpy(info.Colors, &packed[TableOffset], kMasksSize);
    for (std::size_t i = 0; i < ColorCount; ++i)
        std::memcpy(&info.Colors[i], &packed[TableOffset + i * EntrySize], sizeof(RGBTRIPLE));
    return info;
}

} // namespace ovk
