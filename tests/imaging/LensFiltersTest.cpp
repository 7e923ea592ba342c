/*
 * Runs the lens filters over bitmaps of one or two pixels and compares the outcome with values
 * worked out by hand. Filtered carries the single-pixel cases: it builds the bitmap, lets the
 * filter change it in place and reads the pixel back. The last test looks at raw bytes instead,
 * since padding, packed channels and color tables matter there.
 */
#include "imaging/LensFilters.h"

#include "imaging/Pixel.h"
#include "support/Pictures.h"
#include "support/Records.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kSample = RGB(201, 100, 11);
constexpr COLORREF kGray = RGB(150, 150, 150);

// The bitmap is the filter's first argument. A filter with another order needs a wrapper, as
// LensBlend does.
template <class Filter, class... Arguments>
COLORREF Filtered(COLORREF color, Filter filter, const Arguments&... arguments)
{
    TDib dib = DibOf({{color}});
    filter(dib, arguments...);
    return ReadPixel(dib.GetBits().data());
}

TEST(LensFilters, BrightenTruncatesAndWrapsBeyondItsRange)
{
    EXPECT_EQ(Filtered(kSample, LensBrighten, 0), kSample);
    // A positive percentage covers that share of the way to 255, a negative one that share of the
    // way to 0. Green becomes 100 + 155 * 50 / 100 = 177.5, cut to 177.
    EXPECT_EQ(Filtered(kSample, LensBrighten, 50), RGB(228, 177, 133));
    EXPECT_EQ(Filtered(kSample, LensBrighten, -50), RGB(100, 50, 5));
    EXPECT_EQ(Filtered(kSample, LensBrighten, 100), kWhite);
    EXPECT_EQ(Filtered(kSample, LensBrighten, -100), kBlack);
    EXPECT_EQ(Filtered(kSample, LensBrighten, 200), RGB(309 - 256, 410 - 256, 499 - 256));
}

TEST(LensFilters, AddAndLimitMoveOnlyTheChannelsOnOneSide)
{
    // Adding raises the channels below the given color, limiting lowers those above it. The shift
    // itself is truncated: red goes down by 51 / 2 = 25 to 176.
    EXPECT_EQ(Filtered(kSample, LensAddColor, 50, kGray), RGB(201, 125, 80));
    EXPECT_EQ(Filtered(kSample, LensLimitColor, 50, kGray), RGB(176, 100, 11));
    EXPECT_EQ(Filtered(kSample, LensAddColor, 100, kPureBlue), RGB(201, 100, 255));
    EXPECT_EQ(Filtered(kSample, LensLimitColor, 100, kPureRed), RGB(201, 0, 0));
    for (const int percent : {-1, 101}) {
        EXPECT_EQ(Filtered(kSample, LensAddColor, percent, kGray), kSample);
        EXPECT_EQ(Filtered(kSample, LensLimitColor, percent, kGray), kSample);
    }
}

TEST(LensFilters, PalettesGoByTheLevelOfGray)
{
    // 60.3 + 59 + 1.21 makes the level 120.
    EXPECT_EQ(Filtered(kSample, LensGrayPalette, BuildRampTable(kPureRed, kPureBlue)), RGB(135, 0, 120));
    EXPECT_EQ(Filtered(kBlack, LensTintedGrayscale, kSample), kSample);
    EXPECT_EQ(Filtered(kWhite, LensTintedGrayscale, kSample), kWhite);

    const TColorTable heat = BuildHeatMapTable();
    const std::pair<int, COLORREF> entries[] = {{0, kWhite},
                                                {40, RGB(24, 169, 255)},
                                                {112, RGB(133, 16, 146)},
                                                {160, RGB(206, 111, 73)},
                                                {192, RGB(255, 175, 25)},
                                                {208, RGB(255, 207, 0)},
                                                {232, RGB(255, 255, 130)},
                                                {255, kWhite}};
    for (const auto& [level, color] : entries)
        EXPECT_EQ(heat[level], color) << level;
}

TEST(LensFilters, BlendTruncatesBothShares)
{
    // LensBlend writes into its second bitmap, whose share is the weight. Each share is cut before
    // the sum: 100.5 and 127.5 for red give 100 + 127 = 227, not 228.
    const auto blend = [](TDib& second, const TDib& first, int weight) { LensBlend(first, second, weight); };
    const TDib white = DibOf({{kWhite}});
    EXPECT_EQ(Filtered(kSample, blend, white, 50), RGB(227, 177, 132));
    EXPECT_EQ(Filtered(kSample, blend, white, 0), kWhite);
    EXPECT_EQ(Filtered(kSample, blend, white, 105), kSample);
    EXPECT_EQ(Filtered(kSample, blend, TDib(), 50), kSample);
}

TEST(LensFilters, FollowEachPixelFormat)
{
    // Rows are stored from the bottom up, so the sample comes first, as blue, green and red. The
    // fourth byte of a row is padding and has to stay 0.
    TDib padded = DibOf({{kBlack}, {kSample}});
    LensInvert(padded);
    EXPECT_THAT(padded.GetBits(), ElementsAre(244, 155, 54, 0, 255, 255, 255, 0));

    // The channels read as 251, 131 and 3.
    TDib highColor(Bytes(ByteWriter().Raw(DibHeader(1, 1, 16)).Dword(31 << 10 | 16 << 5)));
    LensBrighten(highColor, 50);
    EXPECT_EQ(ValueAt<int>(highColor.GetBits(), 0), 253 / 8 << 10 | 193 / 8 << 5 | 129 / 8);

    TDib indexed(Bytes(ByteWriter().Raw(DibHeader(1, 1, 8, BI_RGB, 0, 2)).Dwords({0, 0xFF0000, 1})));
    // Only the color table is inverted; the pixel keeps its index 1.
    LensInvert(indexed);
    EXPECT_THAT(indexed.GetPackedDib().subspan(40), ElementsAre(255, 255, 255, 0, 255, 255, 0, 0, 1, 0, 0, 0));
}

} // namespace
} // namespace ovk::test
