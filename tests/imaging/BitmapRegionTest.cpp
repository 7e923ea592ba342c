/*
 * Turns bitmaps into regions of the pixels outside a key colour's range, and draws bitmaps without
 * their key pixels.
 */
#include "imaging/BitmapRegion.h"

#include "support/Pictures.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr COLORREF kKey = RGB(120, 120, 0);

TEST(BitmapRegion, HoldsThePixelsOutsideTheKeyRange)
{
    // The range starts at the key and reaches 16 up in each channel: 136 still belongs to it, 137
    // and 119 don't.
    const TDib dib = DibOf({{kKey, RGB(136, 136, 16), RGB(137, 120, 0), RGB(119, 120, 0)}, {kBlack, kKey, kKey, kKey}});
    const TestCanvas canvas(4, 2);
    FillRgn(canvas, BitmapToRegion(dib, kKey, 0x101010), Brush::Solid(kBlack));
    EXPECT_EQ(canvas.Row(0, 0, 4), "..##");
    EXPECT_EQ(canvas.Row(1, 0, 4), "#...");

    Rect box;
    // White plus 16 passes 255 in each channel and must still match. That leaves an empty region,
    // whereas a null bitmap gives none.
    EXPECT_EQ(GetRgnBox(BitmapToRegion(DibOf({{kWhite}}), kWhite, 0x101010), &box), NULLREGION);
    EXPECT_FALSE(BitmapToRegion(HBITMAP{}, kKey, 0));
}

TEST(BitmapRegion, JoinsThousandsOfRuns)
{
    const TestCanvas canvas;
    std::vector rows(100, std::vector(100, kKey));
    // Adding the row number makes a checkerboard, so no two black pixels join into one run.
    for (int i = 0; i < 100 * 100; ++i)
        rows[i / 100][i % 100] = (i + i / 100) % 2 ? kBlack : kKey;
    FillRgn(canvas, BitmapToRegion(DibOf(rows), kKey, 0), Brush::Solid(kBlack));
    EXPECT_EQ(canvas.InkCount(), 5000);
}

TEST(BitmapRegion, AMaskedBlitSparesExactlyTheKey)
{
    TestCanvas canvas(4, 3);
    canvas.Clear(kPureBlue);
    MaskedBlit(canvas, {1, 1}, DibOf({{kKey, kPureRed, kKey + 1}, {kBlack, kKey, kKey}}), kKey);
    EXPECT_EQ(canvas.At(2, 1), kPureRed);
    EXPECT_EQ(canvas.At(3, 1), kKey + 1);
    EXPECT_EQ(canvas.At(1, 2), kBlack);
    // Of 12 pixels, the 3 that differ from the key are drawn.
    EXPECT_EQ(canvas.Count(kPureBlue), 9);
}

} // namespace
} // namespace ovk::test
