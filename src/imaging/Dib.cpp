/*
 * Loads, edits and stores a bitmap kept as one packed block of bytes. New bytes come in through
 * Adopt, which takes them only when TDibLayout::Of accepts them and then sets block, layout and
 * description together. Changes go through EditBlock, which first copies a block that other
 * bitmaps share. Loading from a file, a handle or an archive builds a separate TDib and moves it
 * in once it is complete.
 */
#include "imaging/Dib.h"

#include "imaging/HalftonePalette.h"
#include "imaging/ScratchBitmap.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/Resources.h"

#include <cstring>

namespace ovk {
namespace {

constexpr WORD kBmpSignature = 'B' | 'M' << 8;

std::size_t FullTableSize(const BITMAPINFOHEADER& header)
{
    // Room for every colour the bit count can address, 8 bytes at 1 bit and 1024 at 8 bits; deeper
    // formats need only their three masks, if they have any.
    if (header.biBitCount <= 8)
        return sizeof(RGBQUAD) << header.biBitCount;
    return header.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
}

} // namespace

TDib::TDib(ByteView packed)
{
    Adopt(Bytes(packed.begin(), packed.end()));
}

TDib::TDib(const TDibInfo& info)
{
    BITMAPINFOHEADER header = info.Header;
    const std::uint64_t rowSize = DibRowSize(header.biWidth, header.biBitCount);
    // Dividing the limit by the height cannot overflow as a product could, and the tests before it
    // rule out a division by zero. The image size below then fits its DWORD.
    if (header.biWidth <= 0 || header.biHeight <= 0 || rowSize > MAXLONG / 2U / header.biHeight)
        return;
    header.biSizeImage = static_cast<DWORD>(rowSize * header.biHeight);
    // Zero colours used means a full table, which is what is allotted below. A count left over
    // from the source would make the layout look for the bits elsewhere.
    header.biClrUsed = header.biClrImportant = 0;

    const std::size_t tableSize = FullTableSize(header);
    Bytes packed(sizeof header + tableSize + header.biSizeImage);
    std::memcpy(packed.data(), &header, sizeof header);
    std::memcpy(packed.data() + sizeof header, info.Colors, tableSize);
    Adopt(std::move(packed));
}

TDib TDib::FromBmpFile(ByteView file)
{
    const auto header = ValueAt<BITMAPFILEHEADER>(file, 0);
    if (!header || header->bfType != kBmpSignature)
        return {};
    const ByteView packed = file.subspan(sizeof *header);
    const auto layout = TDibLayout::Of(packed);
    if (!layout)
        return {};

    // A file may leave a gap before the bits, or leave their offset out.
    const std::size_t bitsOffset = std::max<std::size_t>(header->bfOffBits, sizeof *header + layout->BitsOffset);
    // The layout has shown that the image fits in the file, so the subtraction cannot wrap. With
    // the offset left out of a 24-bit file, the bits start at 14 + 40 = 54.
    if (bitsOffset > file.size() - layout->ImageSize)
        return {};
    // The slice assumes that the bits follow the table directly. Where the file has a gap, its
    // tail holds the wrong bytes, and the copy from the real offset replaces them.
    TDib dib(packed.first(layout->BitsOffset + layout->ImageSize));
    std::ranges::copy(file.subspan(bitsOffset, dib.GetBits().size()), dib.EditBits().begin());
    return dib;
}

bool TDib::LoadFromFile(const std::string& path)
{
    *this = FromBmpFile(ReadFileOrNothing(path));
    return !IsEmpty();
}

bool TDib::LoadFromResource(UINT id)
{
    // As a DIB section the image keeps its own colour format instead of being matched to the
    // display.
    const HANDLE image = LoadImageA(ModuleInstance(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    return SetBitmap(Bitmap(static_cast<HBITMAP>(image)));
}

bool TDib::SetBitmap(HBITMAP bitmap)
{
    *this = TDib();
    const WindowDC screen;
    const HalftonePalette palette(screen);

    // Asked for no bit count, GDI describes the bitmap's own format.
    TDibInfo info{{sizeof(BITMAPINFOHEADER)}};
    if (!bitmap || !GetDIBits(screen, bitmap, 0, 0, nullptr, info.Get(), DIB_RGB_COLORS))
        return false;
    // A positive height asks for bottom-up rows, and the constructor below refuses any other.
    info.Header.biHeight = Abs(info.Header.biHeight);

    TDib dib(info);
    if (dib.IsEmpty() ||
        !GetDIBits(screen, bitmap, 0, dib.GetHeight(), dib.EditBits().data(), info.Get(), DIB_RGB_COLORS))
        return false;
    // The colour table or the masks only came with the bits.
    std::memcpy(&dib.EditBlock()[sizeof info.Header], info.Colors, dib.layout_.BitsOffset - sizeof info.Header);
    *this = std::move(dib);
    return true;
}

std::span<std::uint8_t> TDib::EditBits()
{
    return EditBlock().subspan(layout_.BitsOffset, layout_.ImageSize);
}

std::span<std::uint8_t> TDib::EditColorTable()
{
    return EditBlock().subspan(layout_.TableOffset, layout_.ColorCount * layout_.EntrySize);
}

void TDib::SetMonochromeColors(COLORREF forOnes, COLORREF forZeros)
{
    if (!IsMonochrome())
        return;
    const std::span<std::uint8_t> table = EditColorTable();
    for (std::size_t i = 0; i < layout_.ColorCount; ++i) {
        const COLORREF color = i == 0 ? forZeros : forOnes;
        const RGBQUAD entry{GetBValue(color), GetGValue(color), GetRValue(color), 0};
        // An entry of three bytes has the same blue, green, red order as one of four, so copying
        // only the entry's size drops just the unused last byte.
        std::memcpy(&table[i * layout_.EntrySize], &entry, layout_.EntrySize);
    }
}

bool TDib::ConvertBitCount(WORD bits)
{
    if (IsEmpty() || (bits != 16 && bits != 24 && bits != 32))
        return false;
    if (layout_.BitCount == bits && layout_.Compression == BI_RGB && !layout_.TopDown)
        return true;
    const TScratchBitmap converted(Rect({}, GetExtent()), bits);
    // Drawing into the scratch bitmap does the conversion. If it fails, this bitmap is still as it
    // was.
    if (!converted.IsValid() || !Draw(converted, {}, SRCCOPY))
        return false;
    *this = converted.ToDib();
    return true;
}

void TDib::WriteBmpFile(const std::string& path) const
{
    const ByteView packed = GetPackedDib();
    BITMAPFILEHEADER header{kBmpSignature};
    header.bfSize = static_cast<DWORD>(sizeof header + packed.size());
    header.bfOffBits = static_cast<DWORD>(sizeof header + layout_.BitsOffset);

    Archive file;
    file.Raw(&header, sizeof header);
    file.Write(packed);
    WriteFileBytes(path, file.Stored());
}

void TDib::Serialize(Archive& ar)
{
    int version = version_;
    auto size = static_cast<std::uint32_t>(GetPackedDib().size());
    Description d = description_;
    // The same list serves storing and loading, so its order is the record's format.
    ar.Fields(version, size, d.Type, d.Width, d.Height, d.WidthBytes, d.Planes, d.BitsPerPixel);
    if (ar.IsStoring()) {
        ar.Write(GetPackedDib());
        return;
    }

    TDib loaded(ar.Read(size));
    // A size of zero is a stored empty bitmap; any other size has to yield a valid one.
    Archive::Require(size == 0 || !loaded.IsEmpty());
    // Set after construction, because Adopt derives a description from the header. The record's
    // own values are kept, so storing writes them back as they were read.
    loaded.version_ = version;
    loaded.description_ = d;
    *this = std::move(loaded);
}

void TDib::Adopt(Bytes packed)
{
    // Rejected bytes leave the members untouched, which in a constructor means an empty bitmap.
    const auto layout = TDibLayout::Of(packed);
    if (!layout)
        return;
    block_ = std::make_shared<Bytes>(std::move(packed));
    layout_ = *layout;
    description_ = {0, layout_.Width, layout_.Height, static_cast<int>(layout_.RowSize), 1, layout_.BitCount};
}

std::span<std::uint8_t> TDib::EditBlock()
{
    if (!block_)
        return {};
    // A count above one means that another bitmap holds the block too. Copying it here keeps an
    // edit from showing up there, and spans taken earlier still point into the old block.
    if (block_.use_count() > 1)
        block_ = std::make_shared<Bytes>(*block_);
    return *block_;
}

} // namespace ovk
