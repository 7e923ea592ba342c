/*
 * Checks where the control puts its rulers, scroll bars and canvas, and how scrolling moves the
 * view. Places are read from the real child windows in the control's own coordinates, while
 * scrolling is judged by the Scroll events that each message leaves behind. Those events carry the
 * bar (0 horizontal, 1 vertical) and then the new horizontal and vertical position of the view.
 * The scrolling tests first call SetView, which fixes the canvas size, the unit and the starting
 * corner that their numbers rest on.
 */
#include "control/ChildWindows.h"
#include "platform/Gdi.h"
#include "support/Container.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

class Layout : public testing::Test {
protected:
    // All zero for a hidden child.
    Rect PlaceOf(int id) const
    {
        Rect place;
        if (IsWindowVisible(form.Child(id))) {
            GetWindowRect(form.Child(id), &place);
            // A null source window means screen coordinates. The rectangle is passed as two
            // points, its upper left and lower right corners.
            MapWindowPoints(nullptr, form.ControlWindow(), reinterpret_cast<POINT*>(&place), 2);
        }
        return place;
    }

    SCROLLINFO Bar(int id) const
    {
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(form.Child(id), SB_CTL, &info);
        return info;
    }

    // Leaves a canvas window of that size, with lengths in twips and the view in the canvas's corner.
    void SetView(int width, int height)
    {
        form.Control.Set("MeasurementUnits", 3);
        // The 18 pixels of a ruler and the thickness of a scroll bar are added on each axis, so
        // the canvas itself gets exactly the size asked for.
        form.Resize({width + 18 + bar, height + 18 + bar});
        Scroll(WM_HSCROLL, SB_THUMBPOSITION, 0);
        Scroll(WM_VSCROLL, SB_THUMBPOSITION, 0);
    }

    Strings Scroll(UINT message, int code, int position = 0) { return Send(message, MAKEWPARAM(code, position)); }
    // The delta travels in the high word, which is read back as a signed 16-bit number, so
    // negative values survive.
    Strings Wheel(int delta) { return Send(WM_MOUSEWHEEL, MAKEWPARAM(0, delta)); }

    Strings Send(UINT message, WPARAM wParam)
    {
        SendMessageA(form.ControlWindow(), message, wParam, 0);
        return form.Events->Take({"Scroll"});
    }

    Container form;
    // The thickness of both bars depends on the system's settings, so expected places are written
    // relative to it.
    const int bar = GetSystemMetrics(SM_CYVTHUMB);
};

TEST_F(Layout, RulersAndBarsSurroundTheCanvas)
{
    EXPECT_EQ(PlaceOf(kCornerBoxId), Rect(0, 0, 18, 18));
    EXPECT_EQ(PlaceOf(kHorizontalRulerId), Rect(18, 0, 640, 18));
    EXPECT_EQ(PlaceOf(kVerticalRulerId), Rect(0, 18, 18, 480));
    EXPECT_EQ(PlaceOf(kHorizontalScrollBarId), Rect(18, 480 - bar, 640 - bar, 480));
    EXPECT_EQ(PlaceOf(kVerticalScrollBarId), Rect(640 - bar, 18, 640, 480 - bar));
    EXPECT_EQ(PlaceOf(kCanvasId), Rect(18, 18, 640 - bar, 480 - bar));

    // No child covers the square where the two bars meet, so the control must paint it itself.
    // Blackening everything first shows that the colour comes from the repaint.
    FillSolidRect(WindowDC(form.ControlWindow()), Rect(0, 0, 640, 480), kBlack);
    RedrawWindow(form.ControlWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(GetPixel(WindowDC(form.ControlWindow()), 635, 475), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Layout, TheCanvasTakesThePlaceOfWhatIsHidden)
{
    // Its layout must not depend on being the newest control.
    const Container other;

    form.Control.Set("ShowVerticalRuler", false);
    form.Control.Set("ShowHorizontalScrollBar", false);
    // The corner box goes as soon as one ruler is hidden, even though the other one stays and
    // moves to the edge.
    for (const int hidden : {kCornerBoxId, kVerticalRulerId, kHorizontalScrollBarId})
        EXPECT_EQ(PlaceOf(hidden), Rect()) << hidden;
    EXPECT_EQ(PlaceOf(kHorizontalRulerId), Rect(0, 0, 640, 18));
    EXPECT_EQ(PlaceOf(kVerticalScrollBarId), Rect(640 - bar, 18, 640, 480));
    EXPECT_EQ(PlaceOf(kCanvasId), Rect(0, 18, 640 - bar, 480));

    form.Control.Set("ShowHorizontalRuler", false);
    form.Control.Set("ShowVerticalScrollBar", false);
    EXPECT_EQ(PlaceOf(kCanvasId), Rect(0, 0, 640, 480));
}

TEST_F(Layout, SurvivesASizeSmallerThanItsRulers)
{
    form.Resize({5, 0});
    EXPECT_EQ(ClientRectOf(form.Canvas()), Rect());
    // Scrolling and pending messages must cope with an empty canvas, and the normal layout must
    // come back afterwards.
    Wheel(-120);
    PumpMessages();
    form.Resize({640, 480});
    EXPECT_EQ(PlaceOf(kCanvasId), Rect(18, 18, 640 - bar, 480 - bar));
}

// 400 pixels are 6000 of 56690 twips: a page of 105 thousandths, a line of 3, and 56 twips for each.
TEST_F(Layout, ScrollsInThousandthsOfTheCanvas)
{
    SetView(200, 400);
    EXPECT_EQ(Bar(kVerticalScrollBarId).nPage, 105U);
    EXPECT_EQ(Bar(kHorizontalScrollBarId).nPage, 52U);

    EXPECT_EQ(Scroll(WM_VSCROLL, SB_LINEUP), Strings{"Scroll(1, 0, 0)"});
    // A line of 3 thousandths is 3 * 56 = 168, and a page more makes (3 + 105) * 56 = 6048.
    EXPECT_EQ(Scroll(WM_VSCROLL, SB_LINEDOWN), Strings{"Scroll(1, 0, 168)"});
    EXPECT_EQ(Scroll(WM_VSCROLL, SB_PAGEDOWN), Strings{"Scroll(1, 0, 6048)"});
    EXPECT_EQ(Scroll(WM_HSCROLL, SB_LINEDOWN), Strings{"Scroll(0, 56, 6048)"});
    // The position is held to the last full page: 1000 - 105 + 1 = 896, and 896 * 56 = 50176. A
    // page up then gives 791 * 56 = 44296.
    EXPECT_EQ(Scroll(WM_VSCROLL, SB_THUMBTRACK, 5000), Strings{"Scroll(1, 56, 50176)"});
    EXPECT_EQ(Scroll(WM_VSCROLL, SB_PAGEUP), Strings{"Scroll(1, 56, 44296)"});
    EXPECT_EQ(Scroll(WM_VSCROLL, SB_TOP), Strings{});

    form.Control.Set("MeasurementUnits", 6);
    form.FreezeEvents(true);
    // Scroll arrives even while events are frozen. Here a unit is 20 twips: 500 * 56 / 20 = 1400,
    // and 44296 / 20 = 2214.8 is rounded to 2215.
    EXPECT_EQ(Scroll(WM_HSCROLL, SB_THUMBPOSITION, 500), Strings{"Scroll(0, 1400, 2215)"});
}

TEST_F(Layout, ALineIsAtLeastOneThousandth)
{
    // 76 pixels are 1140 twips, a page of 20 thousandths. In the proportion of 3 to 105 a line
    // would fall below 1 and the view could not move.
    SetView(200, 76);
    EXPECT_EQ(Bar(kVerticalScrollBarId).nPage, 20U);
    EXPECT_EQ(Scroll(WM_VSCROLL, SB_LINEDOWN), Strings{"Scroll(1, 0, 56)"});
}

TEST_F(Layout, TheWheelScrollsWholeLines)
{
    SetView(200, 400);
    // Each notch of 120 scrolls one line and raises its own event, so -360 gives three. Half a
    // notch moves nothing.
    EXPECT_EQ(Wheel(-360), (Strings{"Scroll(1, 0, 168)", "Scroll(1, 0, 336)", "Scroll(1, 0, 504)"}));
    EXPECT_EQ(Wheel(240), (Strings{"Scroll(1, 0, 336)", "Scroll(1, 0, 168)"}));
    EXPECT_EQ(Wheel(60), Strings{});
    form.Control.Set("AllowWheel", false);
    EXPECT_EQ(Wheel(-120), Strings{});
}

TEST_F(Layout, ACanvasThatFitsCannotScrollAndHasThePageCentred)
{
    SetView(500, 400);
    form.Control.Set("PaperColor", RGB(255, 255, 0));
    form.Control.Set("Zoom", 10);
    EXPECT_EQ(Bar(kVerticalScrollBarId).nMax, 0);
    EXPECT_EQ(Bar(kHorizontalScrollBarId).nMax, 0);
    EXPECT_EQ(Scroll(WM_VSCROLL, SB_LINEDOWN), Strings{});

    // The page is 79 x 112 pixels around (250, 200).
    PumpMessages();
    const WindowDC canvas(form.Canvas());
    // The page reaches from about (210, 144) to (290, 256), so both points lie just inside
    // opposite corners.
    EXPECT_EQ(GetPixel(canvas, 214, 148), RGB(255, 255, 0));
    EXPECT_EQ(GetPixel(canvas, 286, 252), RGB(255, 255, 0));
}

} // namespace
} // namespace ovk::test
