/*
 * Checks the pixels that each kind of fill leaves on a TestCanvas, and what drawing does to the
 * device context around it. Boxes come from FilledBox, red on blue unless a test changes that, and
 * are either counted by exact colour or compared with a second canvas drawn in another way.
 * OneOfEachFill feeds the tests that hold for every kind: restored state, shifted origins,
 * metafiles and extreme coordinates. Printing is imitated by setting FullScaleMode and
 * DirectToDevice together.
 */
#include "render/fill/Fill.h"

#include "render/fill/FilledShapes.h"
#include "render/fill/StockPictures.h"
#include "support/GdiHandles.h"
#include "support/Records.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

const Rect kBox(10, 10, 90, 50);

// Four pixels wide, the first of them a 0-bit.
TPictureValue Stripes()
{
    // The palette is black, then white. The low byte 0x70 comes first in memory and is 0111 0000
    // in bits, so the four pixels are one 0 and three 1s. The rest of the Dword pads the row to
    // four bytes.
    return TPictureValue(TDib(Bytes(ByteWriter().Raw(DibHeader(4, 1, 1)).Dwords({0, 0xFFFFFF, 0x70}))));
}

std::vector<std::unique_ptr<TShape>> OneOfEachFill(const Rect& pixels)
{
    // Pictures appear twice, as a bitmap and as a metafile. Each call makes new shapes, so a test
    // may change them freely.
    std::vector<std::unique_ptr<TShape>> shapes;
    shapes.push_back(FilledBox(pixels, ovkSolidColor));
    shapes.push_back(FilledBox(pixels, ovkPattern, StockPattern(20)));
    shapes.push_back(FilledBox(pixels, ovkTexture, StockTexture(4)));
    shapes.push_back(FilledBox(pixels, ovkPicture, StockTexture(10)));
    shapes.push_back(FilledBox(pixels, ovkPicture, TPictureValue(HalfRedMetafile())));
    shapes.push_back(FilledBox(pixels, ovkShade));
    shapes.back()->GradientAngle = 20;
    return shapes;
}

TEST(Fill, ASolidFillCoversTheInsideOfTheOutline)
{
    TestCanvas canvas;
    const auto shape = FilledBox(kBox, ovkSolidColor);
    Fill(*shape, canvas.Context);
    EXPECT_EQ(canvas.InkBounds(), kBox);
    EXPECT_EQ(canvas.Count(kPureRed), 80 * 40);

    // With a text to clip the fill takes another way, to the same pixels.
    for (const ovkShapeType type : {ovkEllipse, ovkStar, ovkRoundRectangle}) {
        TestCanvas withText;
        canvas.Clear();
        shape->Type = type;
        shape->RTFText.clear();
        Fill(*shape, canvas.Context);
        // This text has no letters and leaves no ink of its own, but it is not empty, which is
        // enough to choose the other way.
        shape->RTFText = "{\\rtf1 }";
        Fill(*shape, withText.Context);
        // The corner of the box lies outside all three outlines, so ink here would mean that the
        // whole box was filled.
        EXPECT_FALSE(canvas.HasInk(10, 10));
        EXPECT_EQ(canvas.DifferenceFrom(withText), 0) << type;
    }
}

TEST(Fill, PaintsNothingWithoutAKnownTypeAndItsPicture)
{
    const TestCanvas canvas;
    for (const int angle : {0, 30}) {
        for (const int type : {-1, 1, 2, 3, 4, 5, 6, 8}) {
            // Each type gets the wrong picture: a metafile where a bitmap is wanted, a bitmap for
            // the other numbers, and for ovkPicture the empty one from FilledBox.
            const bool wantsBitmap = type == ovkPattern || type == ovkTexture;
            const auto shape = FilledBox(kBox, static_cast<ovkFillType>(type));
            if (type != ovkPicture)
                shape->FillPicture = wantsBitmap ? TPictureValue(HalfRedMetafile()) : Stripes();
            shape->Rotation = angle * kFixedOne;
            shape->Draw(canvas.Context);
        }
    }
    EXPECT_EQ(canvas.InkCount(), 0);
}

TEST(Fill, APatternShowsTheFillColourOnTheBackColourAtTheScaleOfTheDevice)
{
    // Tiles start one pixel left of the shape.
    const struct {
        TDrawContext Context;
        const char* Row;
    } cases[] = {
        {{.View = {.DPI = 96}}, "...#...#...#"},
        {{.View = {.Zoom = 200, .DPI = 96}}, "#......##..."},
        {{.View = {.DPI = 96}, .TextureScale = 3}, "...#...#...#"},
        {{.View = {.DPI = 96}, .FullScaleMode = true, .TextureScale = 3}, "##.........#"},
        {{.View = {.DPI = 280}, .FullScaleMode = true, .DirectToDevice = true}, "#......##..."},
    };
    const auto shape = FilledBox({0, 0, 40, 40}, ovkPattern, Stripes());
    // A white back colour is not counted as ink, so all the ink must be pure fill colour.
    shape->FillBackColor = kWhite;
    for (const auto& each : cases) {
        const TestCanvas canvas;
        shape->Draw(each.Context.Into(canvas));
        EXPECT_EQ(canvas.Row(5, 0, 12), each.Row);
        EXPECT_EQ(canvas.Count(kPureRed), canvas.InkCount());
    }
}

TEST(Fill, TilesShrinkToOnePixelWithoutMixingThePatternsColours)
{
    TestCanvas canvas;
    // The box shrinks to 50 pixels and a tile to less than one. Each pixel must then show the fill
    // colour of the 0-bit, neither the blue back colour nor a blend.
    canvas.Context.View.Zoom = 10;
    FilledBox({0, 0, 500, 500}, ovkPattern, Stripes())->Draw(canvas.Context);
    EXPECT_EQ(canvas.Count(kPureRed), 50 * 50);
}

TEST(Fill, TexturesRepeatAndPicturesStretch)
{
    const TestCanvas canvas;
    // The box starts at 1, so the tiles start at 0 and repeat every 20. The red upper left quarter
    // returns at (40, 20), and the yellow lower right one of the first tile is at (10, 10).
    FilledBox({1, 1, 60, 30}, ovkTexture, TPictureValue(QuartersDib(20, 20)))->Draw(canvas.Context);
    EXPECT_EQ(canvas.Count(kPureRed, Rect(40, 20, 50, 30)), 100);
    EXPECT_EQ(canvas.Count(kPureYellow, Rect(10, 10, 20, 20)), 100);

    FilledBox({10, 50, 90, 70}, ovkPicture, TPictureValue(QuartersDib(80, 20)))->Draw(canvas.Context);
    // The picture is as large as its box, so its halves must meet exactly between columns 49 and
    // 50.
    EXPECT_EQ(canvas.At(49, 50), kPureRed);
    EXPECT_EQ(canvas.At(50, 69), kPureYellow);

    FilledBox({10, 80, 90, 100}, ovkPicture, TPictureValue(HalfRedMetafile()))->Draw(canvas.Context);
    EXPECT_EQ(canvas.InkBounds(Rect(0, 75, 100, 100)), Rect(10, 80, 50, 100));
}

TEST(Fill, AShrunkMonochromePictureKeepsItsBlackBitsAlsoWhenPrinted)
{
    // One black bit in eight, and eight bits to each pixel of the printed fill, which reaches a pixel past the box.
    constexpr int kPrintedWidth = 40 + 2;
    // 0x7F is a 0-bit followed by seven 1s. The row has 336 bits for 42 printed pixels, so each of
    // them covers one black bit, which averaging would turn grey and skipping would lose.
    const Bytes row(44, 0x7F); // a byte to each printed pixel, and the padding to four
    const TPictureValue sparse(
        TDib(Bytes(ByteWriter().Raw(DibHeader(8 * kPrintedWidth, 1, 1)).Dwords({0, 0xFFFFFF}).Raw(row))));
    for (const bool printing : {false, true}) {
        TestCanvas canvas;
        canvas.Context.FullScaleMode = canvas.Context.DirectToDevice = printing;
        FilledBox({10, 10, 50, 30}, ovkPicture, sparse)->Draw(canvas.Context);
        EXPECT_EQ(canvas.Count(kBlack, Rect(10, 10, 50, 30)), 40 * 20) << (printing ? "printed" : "on screen");
    }
}

TEST(Fill, AShadeFollowsFlipsOnlyWhenItTurnsWithTheShape)
{
    // A shade at 30 degrees becomes 180 - 30 = 150 when flipped sideways, 360 - 30 = 330 when
    // flipped upside down, and 180 + 30 = 210 with both. One that does not turn keeps its 30.
    const struct {
        bool FlipH;
        bool FlipV;
        bool Turns;
        int Angle;
    } cases[] = {{true, false, true, 150}, {false, true, true, 330}, {true, true, true, 210}, {true, true, false, 30}};
    for (const auto& each : cases) {
        const TestCanvas expected;
        // A rectangle looks the same when flipped, so a difference can only come from the shade.
        const auto shape = FilledBox(kBox, ovkShade);
        shape->GradientAngle = each.Angle;
        shape->Draw(expected.Context);

        const TestCanvas canvas;
        shape->GradientAngle = 30;
        shape->FlipH = each.FlipH;
        shape->FlipV = each.FlipV;
        shape->RotateGradient = each.Turns;
        shape->Draw(canvas.Context);
        EXPECT_EQ(canvas.DifferenceFrom(expected), 0) << each.Angle;
    }
}

TEST(Fill, PlainTextShowsItsFillInTheLettersOnly)
{
    constexpr COLORREF kPaper = RGB(10, 200, 90);
    const TPictureValue red(DibOf({{kPureRed}}));
    for (const ovkFillType type : {ovkSolidColor, ovkPattern, ovkTexture, ovkPicture, ovkShade}) {
        for (const int angle : {0, 30}) {
            for (const bool printing : {false, true}) {
                SCOPED_TRACE(testing::Message() << type << " at " << angle << (printing ? ", printed" : ""));
                TShape text(1, ovkPlainText, Twips(30, 20, 60, 60));
                text.PlainText = "H";
                // Smoothing would mix solid letters with the paper, so it is off for them. The
                // other fills must keep hard edges even with it on.
                text.AntiAliasing = type != ovkSolidColor;
                text.SetRect(text.GetTextBounds());
                text.FillType = type;
                // With both colours red, and a picture of one red pixel, the same count serves
                // every type.
                text.FillColor = text.FillBackColor = kPureRed;
                text.FillPicture = type == ovkPattern ? Stripes() : red;
                text.Rotation = angle * kFixedOne;

                TestCanvas canvas(150, 150);
                canvas.Clear(kPaper);
                canvas.Context.FullScaleMode = canvas.Context.DirectToDevice = printing;
                text.Draw(canvas.Context);
                EXPECT_NEAR(canvas.Count(kPureRed), 1500, 900);
                // Red and paper must add up to the whole canvas, so a single pixel of any other
                // colour fails, be it a blend or a block around the letters.
                EXPECT_EQ(canvas.Count(kPureRed) + canvas.Count(kPaper), 150 * 150);
            }
        }
    }
}

TEST(Fill, LeavesTheContextAsItWas)
{
    for (const auto& shape : OneOfEachFill(kBox)) {
        const TestCanvas canvas;
        // The clip, the fill mode and the stretch mode all differ from the defaults of GDI. Code
        // that resets them to defaults instead of restoring them is caught.
        IntersectClipRect(canvas, 1, 2, 3, 4);
        SetPolyFillMode(canvas, WINDING);
        SetStretchBltMode(canvas, WHITEONBLACK);
        shape->HasLine = true;
        shape->Draw(canvas.Context);

        Rect clip;
        GetClipBox(canvas, &clip);
        EXPECT_EQ(clip, Rect(1, 2, 3, 4));
        EXPECT_EQ(GetPolyFillMode(canvas), WINDING);
        EXPECT_EQ(GetStretchBltMode(canvas), WHITEONBLACK);
    }
}

TEST(Fill, LooksTheSameThroughAShiftedOrigin)
{
    // The box starts left of and above the canvas, so its first tiles lie outside and a wrong tile
    // origin shows in the pixels.
    for (const auto& shape : OneOfEachFill({-40, -30, 160, 120})) {
        for (const int angle : {0, 30}) {
            shape->Rotation = angle * kFixedOne;
            const TestCanvas expected;
            shape->Draw(expected.Context);

            TestCanvas shifted;
            // The window origin and the page offset move by the same amount and cancel out. Clip
            // regions are in device units, unlike the coordinates of drawing calls, so a fill that
            // confuses the two lands elsewhere.
            SetWindowOrgEx(shifted, 500, -300, nullptr);
            shifted.Context.View.PageOffset = Twips(500, -300);
            shape->Draw(shifted.Context);
            EXPECT_EQ(shifted.DifferenceFrom(expected), 0) << shape->FillType << " at " << angle;
        }
    }
}

TEST(Fill, IsRecordedInAMetafileEvenBeyondTheScreen)
{
    constexpr int kFarLeft = 3000;
    for (const auto& shape : OneOfEachFill(kBox)) {
        for (const int angle : {0, 30}) {
            shape->Rotation = angle * kFixedOne;
            TestCanvas expected;
            // On green, a fill that records its background as white would show.
            expected.Clear(kPureGreen);
            shape->Draw(expected.Context);

            const Size frame{kFarLeft + 100, 100};
            const TMetafileData metafile = RecordMetafile(
                frame, [&](HDC dc) { shape->Draw({.DC = dc, .View = {.PageOffset = Twips(kFarLeft, 0), .DPI = 96}}); });
            TestCanvas played;
            played.Clear(kPureGreen);
            // The box was recorded at 3010, and playing the frame from -3000 brings it back to 10,
            // where the expected one lies.
            metafile.Play(played, Rect({-kFarLeft, 0}, frame));
            EXPECT_EQ(played.DifferenceFrom(expected), 0) << shape->FillType << " at " << angle;
        }
    }
}

TEST(Fill, CopesWithAnyCoordinatesAndLeaksNoHandle)
{
    auto shapes = OneOfEachFill(kBox);
    shapes.push_back(LensBox(kBox, ovkTransparency));
    shapes.push_back(LensBox(kBox, ovkInvert));
    // The widest of these overflow an int when right minus left is taken, and the last has no
    // width at all.
    const Rect rects[] = {
        Twips(10, 10, 90, 50),        {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {-500000, -500000, 500000, 500000},
        {INT_MIN, 100, INT_MAX, 200}, {INT_MAX - 9, 0, INT_MAX, INT_MAX},   {300, 300, 300, 900}};
    TestCanvas canvas;
    const auto drawAll = [&] {
        for (const auto& shape : shapes) {
            for (const Rect& rect : rects) {
                // The three bits of the mode stand for turned, enlarged and printed, so 5 is
                // turned and printed at normal zoom. All eight combinations are drawn for every
                // shape and rectangle.
                for (int mode = 0; mode < 8; ++mode) {
                    shape->SetRect(rect);
                    shape->Rotation = (mode & 1 ? 37 : 0) * kFixedOne;
                    canvas.Context.View.Zoom = mode & 2 ? 1000 : 100;
                    canvas.Context.FullScaleMode = canvas.Context.DirectToDevice = mode & 4;
                    shape->Draw(canvas.Context);
                }
            }
        }
    };
    // The first round creates whatever is kept for later use, such as shared pictures. Only
    // handles added by the second round count as leaks.
    drawAll();
    const auto handles = LiveGdiHandles();
    drawAll();
    EXPECT_EQ(LiveGdiHandles(), handles);
}

TEST(StockPictures, AreNumberedFromOneAndShared)
{
    for (int number = 1; number <= kPatternCount; ++number)
        EXPECT_TRUE(StockPattern(number).GetDib() && StockPattern(number).GetDib()->IsMonochrome()) << number;
    for (int number = 1; number <= kTextureCount; ++number)
        EXPECT_TRUE(StockTexture(number).GetDib() && StockTexture(number).GetDib()->GetWidth() == 128) << number;
    // The numbers just outside either range give an empty value instead of failing.
    for (const TPictureValue& none : {StockPattern(0), StockPattern(49), StockTexture(0), StockTexture(25)})
        EXPECT_EQ(none.GetKind(), TPictureValue::Kind::None);
    EXPECT_TRUE(StockTexture(5) == StockTexture(5));

    TDib afterTheGap;
    afterTheGap.LoadFromResource(389);
    // Comparing the bits pins down which resource pattern 29 comes from, so a shift in the
    // numbering does not pass unnoticed.
    EXPECT_TRUE(std::ranges::equal(StockPattern(29).GetDib()->GetBits(), afterTheGap.GetBits()));
}

} // namespace
} // namespace ovk::test
