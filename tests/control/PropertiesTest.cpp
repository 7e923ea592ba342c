/*
 * Sets the control's properties from outside, as a host does, and checks the value read back, the
 * error raised and the Modified mark. A table covers the plain rules on a single control, so its
 * rows build on one another. The tests after it take up error details, the two ways of silencing
 * errors, and when a new colour reaches the canvas, read from the window's own pixels.
 */
#include "platform/Gdi.h"
#include "support/Container.h"
#include "support/Programs.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

struct Assignment {
    const char* Property;
    Variant Value;
    Variant Result;
    long Error = 0;
    // Follows from Error unless a row says otherwise: an accepted value marks the drawing and a
    // refused one does not. Rows that spell out false are accepted values that leave the drawing
    // unmarked.
    bool Modifies = Error == 0;
};

TEST(Properties, SettersKeepTheirRules)
{
    // The order matters, for a refused value must leave what an earlier row has set. PageWidth is
    // 100 from one row, so the 0 after it reads back 100. Some values are not refused but adjusted
    // without an error: Zoom 5 becomes 10 and 2000 becomes 1000.
    const Assignment cases[] = {
        {"Zoom", 5, 10},
        {"Zoom", 2000, 1000},
        {"EditMode", 1, 1, 0, false},
        {"EditMode", 2, 2},
        {"CurrentShapeType", 10000, 10000},
        {"CurrentShapeType", 13, 10000, 30003},
        {"CurrentShapeType", 10300, 10000, 30003},
        {"CurrentPolygonType", 4, 2, 30003},
        {"PageWidth", 100, 100},
        {"PageWidth", 0, 100, 30003},
        {"PageHeight", 700, 297, 30013},
        {"PageHeight", INT_MAX, 297, 30013},
        {"HorizontalGrid", 20, 20},
        {"VerticalGrid", 0, 10},
        {"MeasurementUnits", 9, 1, 0, false},
        {"MeasurementUnits", 2, 2},
        {"RulerMeasurementUnits", 9, 1, 30003},
        {"Landscape", false, false, 0, false},
        {"Landscape", true, true},
        {"PaperColor", 0x8000000FUL, GetSysColor(COLOR_BTNFACE)},
        {"GridColor", 0x7F000000, 0xFF0000, 30003},
        {"HyperlinkBase", "C:\\Maps\\", "C:\\Maps\\"},
        {"DataString", "caf\xE9", "caf\xE9", 0, false},
        {"DataInt", -5, -5, 0, false},
        {"ShowConnectors", true, true, 0, false},
        {"RotateContents", false, false, 0, false},
        {"OptimizedScrolling", false, false, 0, false},
        {"OptimizedScrollingInternalWidth", 1, 1, 0, false},
        {"UseHairLine", true, true, 0, false},
        {"HorRulerHairLenght", 9, 9, 0, false},
        {"HorRulerHairLength", -1, 9, 0, false},
        {"VertRulerHairLenght", -1, 15, 0, false},
    };
    const Container form;
    for (const Assignment& row : cases) {
        SCOPED_TRACE(testing::Message() << row.Property << " = " << Client(row.Value));
        // Cleared for each row, or the mark of an earlier one would still be there.
        form.Control.Set("Modified", false);
        EXPECT_EQ(ErrorOf([&] { form.Control.Set(row.Property, row.Value); }), row.Error);
        EXPECT_EQ(form.Control.Get(row.Property), Client(row.Result));
        EXPECT_EQ(form.Control.Get("Modified"), row.Modifies);
    }
    // The width was set to 100 in unit 1 and is now read in unit 2, which is ten times as long.
    // The page itself has not changed.
    EXPECT_EQ(form.Control.Get("PageWidth"), 10);
    EXPECT_EQ(form.Control.Get("OptimizedScrollingInternalHeight"), 9000);
}

TEST(Properties, AnErrorNamesItsTextAndHelp)
{
    // The control is not activated: setting a property and failing at it must work without that.
    const Container form(Container::Start::Inactive);
    const CallError error = FailureOf([&] { form.Control.Set("PageWidth", 5000); });
    EXPECT_EQ(error.Description, "Page/Viewport out of canvas");
    EXPECT_EQ(error.HelpContext, 30U);
    // Compared without regard to case, as Windows treats file names.
    EXPECT_STRCASEEQ(error.HelpFile.c_str(), BuildPath("OrvekDraw.hlp").c_str());
}

TEST(Properties, NothingIsRaisedWhileReportingIsOffOrEventsAreFrozen)
{
    const Container form(Container::Start::Inactive);
    const auto setBadType = [&] { form.Control.Set("CurrentShapeType", 13); };
    form.FreezeEvents(true);
    EXPECT_EQ(ErrorOf(setBadType), 0);
    form.FreezeEvents(false);
    form.Control.Set("AllowErrorReporting", false);
    EXPECT_EQ(ErrorOf(setBadType), 0);
    // Silence does not mean acceptance: the bad type was dropped both times and the first one
    // still stands.
    EXPECT_EQ(form.Control.Get("CurrentShapeType"), 1);
    form.Control.Set("AllowErrorReporting", true);
    EXPECT_EQ(ErrorOf(setBadType), 30003);
}

TEST(Properties, AColourShowsOnceTheCanvasPaintsAndAfterScrolling)
{
    const Container form;
    const auto drag = [&](int position) {
        // Tracking the thumb scrolls the control to the position at once, as a drag with the mouse
        // would.
        SendMessageA(form.ControlWindow(), WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, position), 0);
    };
    form.Control.Set("ShowPaper", false);
    drag(10);
    form.Control.Set("BackgroundColor", RGB(0, 0, 128));
    LetPaint(form.Canvas());
    EXPECT_EQ(GetPixel(WindowDC(form.Canvas()), 50, 50), RGB(0, 0, 128));
    drag(20);
    // Nothing lets the canvas paint in between, so scrolling must have brought the colour along by
    // the time the message returns.
    EXPECT_EQ(GetPixel(WindowDC(form.Canvas()), 50, 50), RGB(0, 0, 128));
}

TEST(Properties, WhatChangedBeforeRenderingIsSwitchedOffShowsAndNothingAfter)
{
    const Container form;
    const auto pixel = [&] {
        LetPaint(form.Canvas());
        return GetPixel(WindowDC(form.Canvas()), 50, 50);
    };
    form.Control.Set("ShowPaper", false);
    form.Control.Set("BackgroundColor", RGB(0, 0, 128));
    // Comes while the blue is set but perhaps not yet painted. That change must still show, while
    // the green set afterwards must not.
    form.Control.Set("EnableRendering", false);
    EXPECT_EQ(pixel(), RGB(0, 0, 128));
    form.Control.Set("BackgroundColor", RGB(0, 128, 0));
    EXPECT_EQ(pixel(), RGB(0, 0, 128));
}

} // namespace
} // namespace ovk::test
