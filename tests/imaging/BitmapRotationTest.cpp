/*
 * Rotates and scales a picture of four coloured quarters and checks where the colours land.
 * DrawTurned turns the whole image in one piece; the last test builds the same picture from small
 * parts, each given only the source that SourceOfPart asks for, and compares the two pixel by
 * pixel.
 */
#include "imaging/BitmapRotation.h"

#include "imaging/ScratchBitmap.h"
#include "support/Pictures.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

const Rect kImage(0, 0, 100, 50);

void DrawTurned(HDC dc, int angle, Size target, std::optional<COLORREF> background)
{
    const TImagePart image{kImage, QuartersDib(100, 50)};
    RotateBitmap(image, {kImage.Extent(), angle, target}, Rect({}, target), background).Draw(dc, {}, SRCCOPY);
}

TEST(BitmapRotation, TurnsCounterClockwise)
{
    // Unturned, red and green lie above blue and yellow, so a quarter turn to the left brings
    // green to the top left and yellow to the top right. The last angle, 1800000090, still fits in
    // an int but leaves little room for multiplying it.
    const struct {
        int Angle;
        Size Target;
        COLORREF TopLeft;
        COLORREF TopRight;
    } cases[] = {{0, {100, 50}, kPureRed, kPureGreen},
                 {90, {50, 100}, kPureGreen, kPureYellow},
                 {180, {100, 50}, kPureYellow, kPureBlue},
                 {-90, {50, 100}, kPureBlue, kPureRed},
                 {360 * 5000000 + 90, {25, 50}, kPureGreen, kPureYellow}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Angle);
        const TestCanvas canvas;
        DrawTurned(canvas, each.Angle, each.Target, std::nullopt);
        EXPECT_EQ(canvas.At(0, 0), each.TopLeft);
        EXPECT_EQ(canvas.At(each.Target.cx - 1, 0), each.TopRight);
        EXPECT_EQ(canvas.Count(kBlack), 0);
        const int quarter = each.Target.cx * each.Target.cy / 4;
        EXPECT_NEAR(canvas.Count(kPureRed), quarter, 80); // a row and a column, lost to truncation
    }
}

TEST(BitmapRotation, GivesUncoveredCornersTheBackground)
{
    constexpr COLORREF kBackground = RGB(10, 10, 0);
    const TestCanvas canvas(105, 105);
    DrawTurned(canvas, 45, {105, 105}, kBackground);
    for (const Point corner : {Point{0, 0}, {104, 0}, {0, 104}, {104, 104}})
        EXPECT_EQ(canvas.At(corner.x, corner.y), kBackground);
    // The turned image still covers about 5000 of the 11025 pixels, which leaves 6025 for the
    // background.
    EXPECT_NEAR(canvas.Count(kBackground), 105 * 105 - 100 * 50, 200);
}

TEST(BitmapRotation, APartNeedsOnlyItsSourceAndMatchesTheWhole)
{
    const TestCanvas image(100, 50);
    QuartersDib(100, 50).Draw(image, {}, SRCCOPY);
    for (const int angle : {30, 135, 200, 290}) {
        const TBitmapRotation rotation{kImage.Extent(), angle, {120, 120}};
        const TestCanvas whole(120, 120);
        DrawTurned(whole, angle, rotation.Target, kBlack);

        const TestCanvas pieced(120, 120);
        for (int i = 0; i < 36; ++i) {
            const Rect part({i % 6 * 20, i / 6 * 20}, Size{20, 20});
            const Rect needed = SourceOfPart(rotation, part);
            // A square of 20 pixels turned by 45 degrees is 28.3 wide, so 30 leaves room for
            // little more than rounding.
            EXPECT_LE(needed.Width(), 30);
            const TScratchBitmap source(needed);
            // The scratch bitmap covers just the needed area, so a source rectangle that is too
            // small shows up as a difference below.
            source.CopyFrom(image);
            RotateBitmap({needed, source.ToDib()}, rotation, part, kBlack).Draw(pieced, part.TopLeft(), SRCCOPY);
        }
        // The parts join without seams only if sampling depends on the place in the whole target
        // and not on that in the part.
        EXPECT_EQ(pieced.DifferenceFrom(whole), 0) << angle;
    }
}

} // namespace
} // namespace ovk::test
