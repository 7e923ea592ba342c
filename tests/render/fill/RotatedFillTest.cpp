/*
 * Turns filled boxes and checks where their pictures, metafiles and shades land, then watches the
 * cache that holds the turned result. A draw fills the shape's PictureCache and later draws may
 * reuse it, so the cache tests draw one shape repeatedly and change a single thing between draws.
 * Many tests run on a 100 by 100 canvas around the box's center at (50, 50).
 */
#include "render/fill/RotatedFill.h"

#include "render/fill/FilledShapes.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// The box is 60 by 40 around (50, 50). Turned by 90 degrees it covers 30 to 70 across and 20 to 80
// down, so a pixel such as (35, 25) is inside only once it is turned.
std::unique_ptr<TShape> TurnedBox(ovkFillType type, const TPictureValue& picture, int angle)
{
    auto shape = FilledBox({20, 30, 80, 70}, type, picture);
    shape->Rotation = angle * kFixedOne;
    return shape;
}

TEST(RotatedFill, APictureTurnsWithTheShapeWhileContentsRotate)
{
    const auto shape = TurnedBox(ovkPicture, TPictureValue(QuartersDib(60, 40)), 90);
    for (const bool printing : {false, true}) {
        TestCanvas canvas;
        canvas.Context.FullScaleMode = canvas.Context.DirectToDevice = printing;
        shape->RotateContents = true;
        shape->Draw(canvas.Context);
        // The quarter that is red at the upper left without turning has moved to the lower left,
        // so the turn is counterclockwise.
        EXPECT_EQ(canvas.At(35, 25), kPureGreen);
        EXPECT_EQ(canvas.At(35, 75), kPureRed);
        shape->RotateContents = false;
        shape->Draw(canvas.Context);
        EXPECT_EQ(canvas.At(35, 25), kPureRed);
    }
}

TEST(RotatedFill, ReachesTheOutlineWithoutAFringe)
{
    // A picture of one red pixel must cover exactly the pixels that a solid red box covers. A
    // blended edge or a missing pixel at any of the angles counts as a difference.
    const auto solid = FilledBox({5, 46, 95, 54}, ovkSolidColor);
    const auto picture = FilledBox({5, 46, 95, 54}, ovkPicture, TPictureValue(DibOf({{kPureRed}})));
    for (int angle = 5; angle < 360; angle += 5) {
        const TestCanvas expected;
        const TestCanvas canvas;
        solid->Rotation = picture->Rotation = angle * kFixedOne;
        solid->Draw(expected.Context);
        picture->Draw(canvas.Context);
        EXPECT_EQ(canvas.DifferenceFrom(expected), 0) << angle;
    }
}

TEST(RotatedFill, AMetafileStaysTransparentWhereItDrawsNothing)
{
    const auto shape = TurnedBox(ovkPicture, TPictureValue(HalfRedMetafile()), 90);
    for (const bool printing : {false, true}) {
        TestCanvas canvas;
        canvas.Clear(kPureGreen);
        canvas.Context.FullScaleMode = canvas.Context.DirectToDevice = printing;
        shape->Draw(canvas.Context);
        EXPECT_EQ(canvas.At(50, 70), kPureRed);
        EXPECT_EQ(canvas.At(50, 30), kPureGreen);
        // Red and green add up to the whole canvas, so no pixel is blended at an edge or filled
        // with a background of its own.
        EXPECT_EQ(canvas.Count(kPureRed) + canvas.Count(kPureGreen), 100 * 100);
    }
}

TEST(RotatedFill, AShadeThatTurnsWithTheShapeIsTurnedTwice)
{
    const TestCanvas canvas;
    const auto shape = TurnedBox(ovkShade, {}, 90);
    shape->Draw(canvas.Context);
    // With the box at 90 degrees the shade is brightest at the top, like a gradient of 180
    // degrees. Without RotateGradient it grows from left to right, like one of 90.
    EXPECT_GT(GetRValue(canvas.At(50, 22)), 230);
    shape->RotateGradient = false;
    shape->Draw(canvas.Context);
    EXPECT_GT(GetRValue(canvas.At(68, 50)), 230);
    EXPECT_LT(GetRValue(canvas.At(31, 50)), 25);
}

TEST(RotatedFill, IsKeptUntilSomethingThatShowsChanges)
{
    TestCanvas canvas;
    const auto shape = TurnedBox(ovkShade, {}, 30);
    const auto rebuilds = [&] {
        // The copy keeps the old cache alive during the draw, so a new one cannot turn up at the
        // same address and pass for the old.
        const auto before = shape->PictureCache;
        shape->Draw(canvas.Context);
        return shape->PictureCache != before;
    };
    EXPECT_TRUE(rebuilds());
    EXPECT_FALSE(rebuilds());
    // Scrolling moves the result but does not change it, so the cache must survive.
    canvas.Context.View.ViewOrigin = Twips(40, 0);
    EXPECT_FALSE(rebuilds());
    shape->FillBackColor = kBlack;
    EXPECT_TRUE(rebuilds());
    shape->GradientAngle = 10;
    EXPECT_TRUE(rebuilds());

    shape->FillType = ovkPicture;
    for (const COLORREF color : {kPureRed, kPureGreen}) {
        // Both pictures have the same size and differ only in color, so a cache that went by type
        // and size would show the first one again.
        shape->FillPicture = TPictureValue(DibOf({{color}}));
        EXPECT_TRUE(rebuilds());
        // The view's origin is still at 40, which puts the box's center at 50 - 40 = 10.
        EXPECT_EQ(canvas.At(10, 50), color);
    }
    canvas.Context.FullScaleMode = true;
    canvas.Context.View.DPI = 300;
    EXPECT_FALSE(rebuilds());
}

TEST(RotatedFill, AMetafileIsPlayedAgainForANewSizeButNotForANewAngle)
{
    const TestCanvas canvas;
    const auto shape = TurnedBox(ovkPicture, TPictureValue(HalfRedMetafile()), 30);
    shape->Draw(canvas.Context);
    // The upright picture is kept apart from the turned one, so a new angle needs only the turning
    // done again.
    const TDib played = shape->PictureCache->Upright.Pixels;
    shape->Rotation = 180 * kFixedOne;
    shape->Draw(canvas.Context);
    EXPECT_EQ(canvas.At(75, 65), kPureRed);
    EXPECT_TRUE(shape->PictureCache->Upright.Pixels.SharesBlockWith(played));
    shape->SetRect(Twips(20, 30, 90, 70));
    shape->Draw(canvas.Context);
    // The new box runs from 20 to 90, so the metafile has been played afresh at a width of 70 and
    // not stretched from 60.
    EXPECT_EQ(shape->PictureCache->Upright.Pixels.GetWidth(), 70);
}

TEST(RotatedFill, OfALargeFillOnlyWhatShowsIsTurned)
{
    const auto shape = FilledBox({-4000, -3000, 4000, 3000}, ovkTexture, TPictureValue(QuartersDib(16, 16)));
    shape->Rotation = 25 * kFixedOne;
    const TestCanvas wide(200, 100);
    shape->Draw(wide.Context);

    TestCanvas scrolled;
    scrolled.Context.View.ViewOrigin = Twips(100, 0);
    // Dropping the cache makes sure that the extent checked below comes from this draw and not
    // from the canvas that is 200 wide.
    shape->PictureCache.reset();
    shape->Draw(scrolled.Context);
    // The box is 8000 by 6000, but the turned pixels are limited to the 100 by 100 that the canvas
    // shows.
    EXPECT_EQ(shape->PictureCache->Turned.Pixels.GetExtent(), (Size{100, 100}));

    const TestCanvas expected;
    // The scrolled view starts at 100, so it must equal the right half of the wide canvas, which
    // proves that limiting the work does not shift the tiles.
    BitBlt(expected, 0, 0, 100, 100, wide, 100, 0, SRCCOPY);
    EXPECT_EQ(scrolled.DifferenceFrom(expected), 0);
    // Red fills a quarter of each tile, so about 100 * 100 / 4 pixels are red. The slack allows
    // for tiles cut off at the edges.
    EXPECT_NEAR(scrolled.Count(kPureRed), 2500, 100);
}

} // namespace
} // namespace ovk::test
