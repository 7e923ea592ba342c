/*
 * Feeds TDib with packed blocks, files, resources and GDI bitmaps, and checks what it stores and
 * how it draws, tiles and converts. Packed blocks are assembled byte by byte from a header, an
 * optional table or masks, and the rows, so each case can be valid or wrong in one chosen place.
 * Most pictures are a few pixels large, and the canvas is sampled after drawing. Blocks that are
 * refused leave an empty TDib instead of raising an error.
 */
#include "imaging/Dib.h"

#include "ResourceIds.h"
#include "platform/File.h"
#include "support/Pictures.h"
#include "support/Records.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using testing::ElementsAre;

// Stored as little-endian dwords, these are the bytes blue, green, red and zero, which serve as a
// palette entry, a 32-bit pixel or a padded row of one 24-bit pixel.
constexpr int kRedEntry = 0xFF0000;
constexpr int kBlueEntry = 0x0000FF;

Bytes Packed(const Bytes& header, std::initializer_list<int> dwords)
{
    return ByteWriter().Raw(header).Dwords(dwords);
}

// The header of later systems, which holds the masks itself.
Bytes LongHeader(int width, int height)
{
    // 20 + 20 + 12 + 56 bytes add up to the 108 that the first field states.
    return ByteWriter()
        .Dwords({108, width, height, 16 << 16 | 1, BI_BITFIELDS})
        .Zeros(20)
        .Dwords({0xF800, 0x7E0, 0x1F})
        .Zeros(56);
}

// Rows are stored bottom first, so blue precedes red except in the top-down block. In the run
// lengths, 0x00000001 is the bytes 1, 0, 0, 0: one pixel of colour 0, then end of line. 0x01000101
// is 1, 1, 0, 1: one pixel of colour 1, then end of image. The masks can follow the header, be
// counted as its colours, stand inside it, or do that and follow it as well.
TEST(Dib, DrawsEveryFormatThatFilesHold)
{
    // One pixel wide, red above blue.
    const std::pair<const char*, Bytes> formats[] = {
        {"monochrome", Packed(DibHeader(1, 2, 1), {kBlueEntry, kRedEntry, 0x00, 0x80})},
        {"short table", Packed(DibHeader(1, 2, 8, BI_RGB, 0, 2), {kBlueEntry, kRedEntry, 0, 1})},
        {"run lengths", Packed(DibHeader(1, 2, 8, BI_RLE8, 8, 2), {kBlueEntry, kRedEntry, 0x00000001, 0x01000101})},
        {"5-5-5", Packed(DibHeader(1, 2, 16), {0x001F, 0x7C00})},
        {"5-6-5", Packed(DibHeader(1, 2, 16, BI_BITFIELDS), {0xF800, 0x7E0, 0x1F, 0x001F, 0xF800})},
        {"masks counted as colours",
         Packed(DibHeader(1, 2, 16, BI_BITFIELDS, 0, 3), {0xF800, 0x7E0, 0x1F, 0x1F, 0xF800})},
        {"masks in the header", Packed(LongHeader(1, 2), {0x001F, 0xF800})},
        {"masks repeated", Packed(LongHeader(1, 2), {0xF800, 0x7E0, 0x1F, 0x001F, 0xF800})},
        {"top-down", Packed(DibHeader(1, -2, 24), {kRedEntry, kBlueEntry})},
        {"overstated image size", Packed(DibHeader(1, 2, 32, BI_RGB, INT_MAX), {kBlueEntry, kRedEntry})},
        {"core header",
         ByteWriter().Dwords({12, 2 << 16 | 1, 1 << 16 | 1}).Raw({255, 0, 0, 0, 0, 255}).Dwords({0x00, 0x80})},
    };
    for (const auto& [name, bytes] : formats) {
        SCOPED_TRACE(name);
        TDib dib(bytes);
        ASSERT_EQ(dib.GetExtent(), (Size{1, 2}));
        const TestCanvas canvas(4, 4);
        EXPECT_TRUE(dib.Draw(canvas, {1, 1}, SRCCOPY));
        EXPECT_EQ(canvas.At(1, 1), kPureRed);
        EXPECT_EQ(canvas.At(1, 2), kPureBlue);
        EXPECT_EQ(canvas.InkCount(), 2);

        ASSERT_TRUE(dib.ConvertBitCount(24));
        // The converted rows run bottom-up even if the source was top-down, each padded from three
        // bytes to four.
        EXPECT_THAT(dib.GetBits(), ElementsAre(255, 0, 0, 0, 0, 0, 255, 0));
    }
}

TEST(Dib, RefusesHeadersThatPromiseMoreThanTheBlockHolds)
{
    // In the wrapping cases the byte count comes to 2 to the power of 32, as in 0x10000 * 4 *
    // 0x4000, so 32-bit arithmetic would get 0 and find the block large enough. INT_MIN has no
    // positive counterpart, and the vast image claims 3600000000 pixels from four bytes of runs.
    const std::pair<const char*, Bytes> blocks[] = {
        {"nothing", {}},
        {"cut header", ByteWriter().Dwords({40, 1, 1})},
        {"header longer than the block", ByteWriter().Dwords({4000, 1, 1, 24 << 16 | 1}).Zeros(100)},
        {"row missing", Packed(DibHeader(1, 2, 24), {0})},
        {"table missing", Packed(DibHeader(1, 1, 8), {0, 0})},
        {"masks missing", Packed(DibHeader(1, 1, 32, BI_BITFIELDS), {0})},
        {"table size wraps", Packed(DibHeader(1, 1, 8, BI_RGB, 0, 0x40000000), {0, 0})},
        {"row size wraps", Packed(DibHeader(0x40000000, 1, 32), {0, 0})},
        {"image size wraps", Packed(DibHeader(0x10000, 0x4000, 32), {0, 0})},
        {"lowest height", Packed(DibHeader(1, INT_MIN, 32), {0, 0})},
        {"negative width", Packed(DibHeader(-1, 1, 32), {0, 0})},
        {"unknown depth", Packed(DibHeader(1, 1, 7, BI_RGB, 0, 1), {0, 0})},
        {"runs missing", Packed(DibHeader(1, 1, 8, BI_RLE8, 8, 1), {0, 0})},
        {"runs for a vast image", Packed(DibHeader(60000, 60000, 8, BI_RLE8, 4, 1), {0, 0x0100})},
        {"embedded file", Packed(DibHeader(1, 1, 0, BI_PNG, 4), {0})},
    };
    for (const auto& [name, bytes] : blocks)
        EXPECT_TRUE(TDib(bytes).IsEmpty()) << name;
}

TEST(Dib, TakesABitmapWithItsTableOrMasksAndItsOwnRowSize)
{
    // Rows are padded to four bytes: 5 pixels take 2.5 bytes at 4 bits and are stored in 4, or 15
    // at 24 bits and are stored in 16. The 12 bytes at 16 and 32 bits are three masks.
    const struct {
        WORD BitCount;
        std::size_t TableSize;
        std::size_t RowSize;
    } formats[] = {{1, 8, 4}, {4, 64, 4}, {8, 1024, 8}, {16, 12, 12}, {24, 0, 16}, {32, 12, 20}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.BitCount);
        TDibInfo info = TDibInfo::For({5, 3}, format.BitCount);
        // Gives the palette formats a red that SetPixel can find.
        info.Colors[1].rgbRed = 255;
        void* bits = nullptr;
        const Offscreen source(Bitmap(CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0)));
        SetPixel(source, 4, 0, kPureRed);

        TDib dib;
        ASSERT_TRUE(dib.SetBitmap(source.GetBitmap()));
        // At 16 and 32 bits the masks count only if the layout says BI_BITFIELDS; without them the
        // rows follow the header directly.
        const std::size_t tableSize =
            format.BitCount <= 8 || dib.GetLayout().Compression == BI_BITFIELDS ? format.TableSize : 0;
        EXPECT_EQ(dib.GetPackedDib().size(), 40 + tableSize + 3 * format.RowSize);
        EXPECT_EQ(dib.GetLayout().RowSize, format.RowSize);
        const TestCanvas canvas(5, 3);
        dib.Draw(canvas, {}, SRCCOPY);
        EXPECT_EQ(canvas.At(4, 0), kPureRed);
        // A new DIB section is filled with zeros, so 14 of the 15 pixels stay black.
        EXPECT_EQ(canvas.Count(kBlack), 14);

        // A failed SetBitmap also drops the image held before.
        EXPECT_FALSE(dib.SetBitmap(nullptr));
        EXPECT_TRUE(dib.IsEmpty());
    }
}

TEST(Dib, RecolouringACopyLeavesTheOriginalAlone)
{
    TDib original;
    ASSERT_TRUE(original.LoadFromResource(IDB_PATTERN_FIRST));
    TDib copy = original;
    copy.SetMonochromeColors(kPureRed, kPureBlue);
    // The two table entries follow the 40-byte header, each as blue, green, red and zero.
    EXPECT_THAT(copy.GetPackedDib().subspan(40, 8), ElementsAre(255, 0, 0, 0, 0, 0, 255, 0));
    EXPECT_THAT(original.GetPackedDib().subspan(40, 8), ElementsAre(0, 0, 0, 0, 255, 255, 255, 0));
}

TEST(Dib, WritesABmpFileAndReadsItBack)
{
    TDib texture;
    ASSERT_TRUE(texture.LoadFromResource(IDB_TEXTURE_FIRST));
    texture.WriteBmpFile("texture.bmp");

    Bytes file = ReadFileBytes("texture.bmp");
    ASSERT_EQ(file.size(), 14U + 40 + 1024 + 16384);
    // 17462 is the size of the whole file, and 1078 = 14 + 40 + 1024 is where the pixels start.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), Bytes(ByteWriter().Raw({'B', 'M'}).Dwords({17462, 0, 1078})));
    TDib loaded;
    ASSERT_TRUE(loaded.LoadFromFile("texture.bmp"));
    EXPECT_TRUE(std::ranges::equal(loaded.GetPackedDib(), texture.GetPackedDib()));

    // A failed write throws, while a failed read is told by the return value.
    EXPECT_THROW(texture.WriteBmpFile("missing\\texture.bmp"), FileError);
    EXPECT_FALSE(loaded.LoadFromFile("missing.bmp"));
}

TEST(Dib, FindsTheBitsOfAFileByItsOffset)
{
    const auto file = [](int offset) {
        // The headers end at 54, and the pixels 1 and 2 take four bytes each. Offset 58 therefore
        // finds the second, 0 falls back to the end of the header, and 59 leaves three of the four
        // bytes that the row needs.
        return Bytes(ByteWriter().Raw({'B', 'M'}).Dwords({62, 0, offset}).Raw(DibHeader(1, 1, 32)).Dwords({1, 2}));
    };
    EXPECT_THAT(TDib::FromBmpFile(file(58)).GetBits(), ElementsAre(2, 0, 0, 0));
    EXPECT_THAT(TDib::FromBmpFile(file(0)).GetBits(), ElementsAre(1, 0, 0, 0));
    EXPECT_TRUE(TDib::FromBmpFile(file(59)).IsEmpty());
    EXPECT_TRUE(TDib::FromBmpFile(file(-1)).IsEmpty());
}

TEST(Dib, AMonochromeDeviceBitmapTakesTheTargetsColours)
{
    // 0x40 sets only the second pixel. When GDI copies one-bit pixels to a colour target, it
    // paints 0 in the text colour and 1 in the background colour, so the black and white of the
    // table don't show.
    const TDib dib(Packed(DibHeader(2, 1, 1), {0, 0xFFFFFF, 0x40}));
    const TestCanvas canvas(2, 1);
    SetTextColor(canvas, kPureRed);
    SetBkColor(canvas, kPureBlue);
    BitBlt(canvas, 0, 0, 2, 1, Offscreen(dib.CreateDDB(canvas)), 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.At(0, 0), kPureRed);
    EXPECT_EQ(canvas.At(1, 0), kPureBlue);
}

TEST(Dib, OfAVastTileOnlyWhatShowsIsScaled)
{
    // Four tiles of 20000 by 40 pixels meet at (50, 10).
    const TestCanvas canvas;
    // The first tile ends at (50, 10), so its lower right quarter shows at (45, 5). Rows of tiles
    // start at 10, 50 and 90, which puts 95 in the upper half of one.
    EXPECT_TRUE(QuartersDib(2000, 4).Tile(canvas, 10, {-19950, -30, 100, 100}, SRCCOPY));
    EXPECT_EQ(canvas.At(45, 5), kPureYellow);
    EXPECT_EQ(canvas.At(55, 5), kPureBlue);
    EXPECT_EQ(canvas.At(45, 15), kPureGreen);
    EXPECT_EQ(canvas.At(55, 95), kPureRed);
}

TEST(Dib, TilesFromTheRectanglesCornerWhereverThatLies)
{
    const TDib dib(Packed(DibHeader(3, 1, 1), {0, 0xFFFFFF, 0x60})); // black, white, white
    TestCanvas canvas(20, 4);
    // The edges are given in reverse and have to be put in order first, so the pattern starts at
    // 2. Enlarged twice it repeats every 6 pixels and is cut off at 16.
    EXPECT_TRUE(dib.Tile(canvas, 2, {16, 3, 2, 1}, SRCCOPY));
    EXPECT_EQ(canvas.Row(1, 0, 20), "..##....##....##....");
    EXPECT_EQ(canvas.InkBounds(), Rect(2, 1, 16, 3));

    // -2000000001 is a multiple of 3.
    const Rect vast(-2000000001, -2000000001, INT_MAX, INT_MAX);
    // The width of this rectangle doesn't fit in an int. Its corner is a whole number of 3-pixel
    // tiles from 0, so black must fall on 0, 3, 6 and so on.
    for (const auto tile : {&TDib::Tile, &TDib::TileDirectly}) {
        canvas.Clear();
        EXPECT_TRUE((dib.*tile)(canvas, 1, vast, SRCCOPY));
        EXPECT_EQ(canvas.Row(3, 0, 20), "#..#..#..#..#..#..#.");
        // Equal left and right edges leave nothing to tile, which counts as failure.
        EXPECT_FALSE((dib.*tile)(canvas, 1, {5, 0, 5, 4}, SRCCOPY));
    }
}

} // namespace
} // namespace ovk::test
