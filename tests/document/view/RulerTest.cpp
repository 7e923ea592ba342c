/*
 * Checks the tick arithmetic of the ruler scale by itself, then two real ruler windows beside a
 * canvas window, read back as pixels. The window tests share one layout, in which a position along
 * a ruler equals a canvas coordinate, and the hair lines depend on the real mouse pointer and
 * capture. The last test looks at the sending end: what the canvas tells its parent when the mouse
 * moves.
 */
#include "document/view/DrawRuler.h"
#include "document/view/RulerScale.h"
#include "support/DocumentFixture.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;

TEST(RulerScale, MajorTicksAreRoundNumbersFiftyToAHundredPixelsApart)
{
    // Page starts are twips: -1500 is 100 pixels at 100 %, so label 0 stands at 100. Pixel labels
    // count screen pixels, so at 200 % a start of 150 twips is 20 pixels and label 100 stands at
    // 80. The rows run one major tick past the length of 160.
    const struct {
        ovkMeasurementUnits Units;
        int Zoom, PageStart;
        const char* Expected;
    } cases[] = {
        {ovkUnitsMilimeter, 100, 0, "20@76 40@151 60@227 "},
        {ovkUnitsMilimeter, 100, -1500, "-20@24 0@100 20@176 "},
        {ovkUnitsCentimeter, 400, 0, "0.5@76 1@151 1.5@227 "},
        {ovkUnitsInch, 100, 0, "1@96 2@192 "},
        {ovkUnitsTwips, 10, 0, "10000@67 20000@133 30000@200 "},
        {ovkUnitsPixel, 200, 150, "100@80 200@180 "},
    };
    for (const auto& each : cases) {
        std::string majors;
        for (const TTick& tick : TRulerScale{each.Units, each.Zoom, 96}.GetTicks(each.PageStart, 160)) {
            if (tick.Kind == TickKind::Major)
                majors += tick.Label + '@' + std::to_string(tick.Position) + ' ';
        }
        EXPECT_EQ(majors, each.Expected);
    }
}

TEST(RulerScale, TheNumberOfTicksDependsOnTheLengthAlone)
{
    // A scale that counted up from the page's zero would run very long or overflow at these
    // starts.
    for (const int pageStart : {INT_MIN, INT_MAX})
        EXPECT_LT((TRulerScale{ovkUnitsHimetric, kMaxZoom, 96}.GetTicks(pageStart, 1000).size()), 300u);
}

struct Rulers : DocumentFixture {
    Rulers()
    {
        MoveWindow(Canvas.Handle(), 18, 18, 600, 400, FALSE);
        Place(Horizontal, {18, 0, 618, 18});
        Place(Vertical, {0, 18, 18, 418});
    }

    void Place(TDrawRuler& ruler, const Rect& bounds)
    {
        ruler.CreateRuler(Owner.Handle(), bounds, 0);
        ruler.SetCanvasWindow(Canvas.Handle());
        ruler.SetPageStart(0);
    }

    static TestCanvas Shown(const TDrawRuler& ruler)
    {
        UpdateWindow(ruler.Handle());
        return Screenshot(ruler.Handle());
    }

    TDrawRuler Horizontal;
    TDrawRuler Vertical;
};

TEST_F(Rulers, TicksStandOnTheEdgeThatFacesTheCanvas)
{
    // With the black border. 2, 10 and 20 mm.
    for (const auto& [position, length] : {std::pair{8, 5}, std::pair{38, 7}, std::pair{76, 8}, std::pair{80, 1}}) {
        // The strip is the 8 pixels next to the canvas, border included: 5 is a tick of 4 and the
        // border, and at 80, between two ticks, the border is alone.
        EXPECT_EQ(Shown(Horizontal).Count(kBlack, Rect(position, 10, position + 1, 18)), length);
        EXPECT_EQ(Shown(Vertical).Count(kBlack, Rect(10, position, 18, position + 1)), length);
    }
    Horizontal.SetZoom(50); // 5 mm between minor ticks, and no waiting for a paint message
    EXPECT_EQ(Screenshot(Horizontal.Handle()).Count(kBlack, Rect(8, 10, 9, 18)), 1);
}

TEST_F(Rulers, TheHairLineFollowsTheMouseOverTheCanvas)
{
    SetCursorPos(118, 218);
    Horizontal.SetHairLine({.Shown = true, .Color = kRed, .Length = 10, .Width = 3});
    // A length and width of -1 keep the earlier 10 and 3, hence about 30 red pixels; INT_MAX is
    // cut to the ruler's 18.
    Horizontal.SetHairLine({.Shown = true, .Color = kRed, .Length = -1, .Width = -1});
    Vertical.SetHairLine({.Shown = true, .Color = kRed, .Length = INT_MAX, .Width = 1});
    EXPECT_NEAR(Shown(Horizontal).Count(kRed, Rect(99, 0, 102, 18)), 30, 3);
    EXPECT_EQ(Shown(Vertical).Count(kRed, Rect(0, 200, 18, 201)), 18);

    SetCursorPos(168, 218);
    Horizontal.SetHairPosition(100, 150);
    EXPECT_EQ(Shown(Horizontal).Count(kRed, Rect(0, 0, 149, 18)), 0);
    EXPECT_EQ(Shown(Horizontal).At(150, 12), kRed);

    SetCursorPos(168, 460);
    Horizontal.SetHairPosition(kNone, kNone);
    EXPECT_EQ(Shown(Horizontal).Count(kRed), 0);
    // The pointer is still below the canvas, which ends at 418, but with the capture the hair line
    // shows again.
    SetCapture(Canvas.Handle());
    Horizontal.SetHairPosition(kNone, kNone);
    EXPECT_EQ(Shown(Horizontal).At(150, 12), kRed);
}

TEST_F(Rulers, TheCanvasTellsItsParentOfTheMouseAndThenOfTheHairLines)
{
    constexpr auto kClear = static_cast<WPARAM>(kNone);
    SendMouse(WM_MOUSEMOVE, {50, 60});
    Owner.Take();
    SendMouse(WM_MOUSEMOVE, {40, 60}, MK_SHIFT);
    Doc.Appearance.ShowHorizontalRuler = false;
    SendMouse(WM_MOUSELEAVE, {});
    // The move from x 50 to 40 reports the new and the old position, and nothing for the unchanged
    // y. Leaving clears the vertical hair alone, as the horizontal ruler is hidden by then.
    EXPECT_THAT(Owner.Received, ElementsAre(Notification{WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(40, 60)},
                                            Notification{kMsgHorizontalHair, 40, 50}, Notification{WM_MOUSELEAVE},
                                            Notification{kMsgVerticalHair, kClear, kNone}));
}

} // namespace
} // namespace ovk::test
