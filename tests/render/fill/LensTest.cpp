/*
 * Draws lens shapes on small canvases and checks the exact colors that result, on a screen, in a
 * recording and on a device whose pixels cannot be read back. The expected values work as
 * arithmetic on the color beneath the lens, so a change of rounding shows up as well as a wrong
 * filter.
 */
#include "render/fill/Lens.h"

#include "render/Recording.h"
#include "render/fill/FilledShapes.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

const Rect kLens(10, 10, 90, 50);
constexpr COLORREF kPaper = RGB(201, 100, 11); // its level of gray is 120

TEST(Lens, FiltersWhatLiesInsideTheOutline)
{
    // The percentage of a transparency is the share of the paper that shows through. At 25, red is
    // 201 / 4 + 255 * 3 / 4, about 241, and green is 100 / 4 = 25. Values outside 0 to 100 leave
    // the plain fill color, and a type that is none of the known ones leaves the paper as it was.
    const struct {
        int Type;
        int Percent;
        COLORREF Expected;
    } cases[] = {
        {ovkBrighten, -50, RGB(100, 50, 5)},
        {ovkColorAdd, 50, RGB(201, 100, 133)},
        {ovkColorLimit, 50, RGB(101, 50, 11)},
        {ovkCustomPalette, 0, RGB(135, 135, 120)},
        {ovkHeatmapPalette, 0, RGB(145, 31, 134)},
        {ovkInvert, 0, RGB(54, 155, 244)},
        {ovkTintedGrayscale, 0, RGB(120, 120, 255)},
        {ovkTransparency, 25, RGB(241, 25, 2)},
        {ovkTransparency, 100, kPaper},
        {ovkTransparency, 120, kPureRed},
        {ovkTransparency, -5, kPureRed},
        {4, 50, kPaper},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Type);
        TestCanvas canvas;
        canvas.Clear(kPaper);
        const auto shape = LensBox(kLens, static_cast<ovkLensType>(each.Type), each.Percent);
        shape->Type = ovkEllipse;
        shape->Draw(canvas.Context);
        EXPECT_EQ(canvas.At(50, 30), each.Expected);
        // This pixel lies inside the rectangle of the lens but outside its ellipse, so it shows
        // that the filter is clipped.
        EXPECT_EQ(canvas.At(11, 11), kPaper);
    }
}

TEST(Lens, OnlyTransparencyShowsTheText)
{
    for (const ovkLensType type : {ovkBrighten, ovkTransparency}) {
        const TestCanvas canvas;
        const auto shape = LensBox({0, 0, 100, 100}, type);
        shape->FillColor = kWhite;
        shape->RTFText = "{\\rtf1\\fs96 H}";
        shape->Draw(canvas.Context);
        // Black text that is half covered by a white fill comes out as 127.
        EXPECT_EQ(canvas.Count(RGB(127, 127, 127)) > 100, type == ovkTransparency);
    }
}

TEST(Lens, CoversALargeDeviceWithoutSeams)
{
    TestCanvas canvas(4500, 20);
    canvas.Clear(kBlack);
    LensBox({-9000, -9000, 9000, 9000}, ovkTransparency)->Draw(canvas.Context);
    LensBox({-9000, -9000, 9000, 9000}, ovkInvert)->Draw(canvas.Context);
    // Half red over black gives (127, 0, 0), which inverts to (128, 255, 255). A seam or an
    // overlap would leave some pixel with another color.
    EXPECT_EQ(canvas.Count(RGB(128, 255, 255)), 4500 * 20);
}

TEST(Lens, IsRecordedAsWhatItShows)
{
    TShapeList shapes;
    shapes.Append(FilledBox({0, 0, 50, 100}, ovkSolidColor));
    shapes.Append(LensBox(kLens, ovkInvert));
    const TestCanvas canvas;
    // The yellow is not painted, as (70, 70) stays white. It stands in for the paper where no
    // shape lies under the lens, so the inverted lens is blue there.
    const auto record = [&](HDC dc) { RecordShapes(shapes, canvas.Context.Into(dc), kPureYellow); };
    RecordMetafile({100, 100}, record).Play(canvas, canvas.GetRect());
    EXPECT_EQ(canvas.At(20, 70), kPureRed);
    EXPECT_EQ(canvas.At(20, 30), RGB(0, 255, 255));
    EXPECT_EQ(canvas.At(70, 30), kPureBlue);
    EXPECT_EQ(canvas.At(70, 70), kWhite);
}

TEST(Lens, DoesNotBlotOutADeviceThatCannotBeRead)
{
    TestCanvas canvas;
    canvas.Context.FullScaleMode = canvas.Context.DirectToDevice = true;
    LensBox(kLens, ovkInvert)->Draw(canvas.Context);
    EXPECT_EQ(canvas.InkCount(), 0);
    LensBox(kLens, ovkTransparency)->Draw(canvas.Context);
    // The fill is opaque here, as blending would need the pixels beneath.
    EXPECT_EQ(canvas.Count(kPureRed), 80 * 40);
}

} // namespace
} // namespace ovk::test
