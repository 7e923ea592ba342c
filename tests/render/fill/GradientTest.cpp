#include "render/fill/Gradient.h"

#include "support/Pictures.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// With 100 units to sweep, red grows by 2 for each.
constexpr Rect kSweep(0, 0, 99, 99);
constexpr COLORREF kEnd = RGB(200, 0, 0);

TEST(Gradient, SweepsInTheDirectionOfItsAngle)
{
    // A band is 3 wide, so a pixel shows the band that is one step ahead of it.
    const std::pair<int, int> redAt20By30[] = {{0, 62}, {90, 42}, {180, 142}, {270, 162}, {450, 42}, {-90, 162}};
    for (const auto& [angle, red] : redAt20By30) {
        const TestCanvas canvas;
        RenderGradient(canvas, kSweep, {kBlack, kEnd, angle});
        EXPECT_EQ(canvas.At(20, 30), RGB(red, 0, 0)) << angle;
        EXPECT_EQ(canvas.InkBounds(), kSweep);
    }

    const TestCanvas canvas;
    RenderGradient(canvas, kSweep, {kBlack, kEnd, 135});
    EXPECT_LE(GetRValue(canvas.At(0, 98)), 4);
    EXPECT_NEAR(GetRValue(canvas.At(10, 10)), 100, 2);
    EXPECT_NEAR(GetRValue(canvas.At(90, 90)), 100, 2);
    EXPECT_EQ(canvas.At(98, 0), kEnd);
}

TEST(Gradient, CoarseBandsAreAFiftiethOfTheLength)
{
    // Steps of 3 with bands of 6: the band of step 33 shows from 30 to 32.
    const TestCanvas canvas;
    RenderGradient(canvas, kSweep, {kBlack, kEnd, 0, Easing::Linear, true});
    EXPECT_EQ(canvas.At(5, 29), RGB(60, 0, 0));
    EXPECT_EQ(canvas.Count(RGB(66, 0, 0), Rect(0, 30, 99, 33)), 3 * 99);
    EXPECT_EQ(canvas.At(5, 33), RGB(72, 0, 0));
}

TEST(Gradient, EasingsHurryAtTheStart)
{
    const std::pair<Easing, int> redHalfWay[] = {
        {Easing::Linear, 100}, {Easing::Quadratic, 150}, {Easing::Cubic, 175}, {Easing::Exponential, 124}};
    for (const auto& [easing, red] : redHalfWay) {
        const TestCanvas canvas;
        RenderGradient(canvas, kSweep, {kBlack, kEnd, 0, easing});
        EXPECT_EQ(canvas.At(5, 49), RGB(red, 0, 0));
    }
}

TEST(Gradient, LeavesNoGapAtAnyAngleOrSize)
{
    // The canvas shows the far corner of the rectangle, where the last coarse band falls short.
    for (const Rect rect :
         {Rect(0, 0, 100, 100), Rect(-4848, -900, 100, 100), Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)}) {
        for (int angle = 0; angle < 360; angle += 15) {
            const TestCanvas canvas;
            RenderGradient(canvas, rect, {kPureBlue, kPureRed, angle, Easing::Linear, true});
            EXPECT_EQ(canvas.Count(kWhite), 0) << rect.left << " at " << angle;
        }
    }
}

} // namespace
} // namespace ovk::test
