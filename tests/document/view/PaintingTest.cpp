/*
 * Compares pixels of a window of 640 by 480, or of a canvas in memory, with what the page should
 * look like. Changes to the document are painted when the window next handles its messages, while
 * scrolling by lines or pages may copy from a kept bitmap of the page. Several tests therefore
 * paint the window green or change a shape unnoticed, to tell fresh pixels from old or copied
 * ones. StalePixels() has to be 0 whenever the picture is up to date.
 */
#include "support/DocumentFixture.h"
#include "support/GdiHandles.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

using ::testing::ElementsAre;

constexpr COLORREF kBackground = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);

struct Painting : DocumentFixture {
    int AddRedBox(const Rect& bounds)
    {
        const int key = AddShape(bounds);
        Doc.SetShapeProp({key}, Prop::FillColor, kRed);
        return key;
    }

    // So that the window's corner shows this pixel of the page.
    void ScrollTo(int x, int y, int code = SB_LINEDOWN) { Doc.Scroll(Doc.Page.Origin + Twips(x, y), code); }

    // Draws straight on the window without the document's knowledge, so green that is still there
    // later was not repainted.
    void Scribble() { FillSolidRect(WindowDC(Canvas.Handle()), ClientRectOf(Canvas.Handle()), kGreen); }
};

TEST_F(Painting, ThePaperHasAnOutlineAndAShadow)
{
    Doc.Page.Width = 60 * kTwipsPerPixel;
    Doc.Page.Height = 100 * kTwipsPerPixel;
    // Landscape swaps the sides, so the paper is 100 pixels wide and 60 high. With its outline it
    // covers 101 by 61 pixels from (20, 20).
    Doc.Page.Landscape = true;
    ScrollTo(-20, -20, SB_THUMBPOSITION);

    const TestCanvas shot = Screen();
    EXPECT_EQ(shot.Count(kWhite, Rect(21, 21, 120, 80)), 99 * 59);
    EXPECT_EQ(shot.Count(kBlack), 101 * 61 - 99 * 59);
    // The shadow is the same rectangle moved by 7 both ways, less the part under the paper: 101 *
    // 61 - 94 * 54 = 1085.
    EXPECT_EQ(shot.Count(kShadow), 7 * (101 + 61 - 7));
    EXPECT_EQ(shot.At(127, 87), kShadow);
    // Just right of the paper, but one row above the start of the shadow.
    EXPECT_EQ(shot.At(121, 26), kBackground);

    Doc.SetEnvProp(EnvProp::ShowPaper, false);
    EXPECT_EQ(Screen().Count(kBackground), 640 * 480);
}

TEST_F(Painting, GridAndGuidelinesLieOverTheShapes)
{
    AddRedBox(Twips(10, 10, 300, 300));
    Doc.Snap.HorizontalGrid = 40 * kTwipsPerPixel;
    Doc.Snap.VerticalGrid = 60 * kTwipsPerPixel;
    Doc.SetEnvProp(EnvProp::ShowGrid, true);
    // Dots stand 40 pixels apart across and 60 down, which gives 640 / 40 by 480 / 60 of them. The
    // one at (80, 120) lies within the red box.
    EXPECT_EQ(Screen().Count(kBlue), 16 * 8);
    EXPECT_EQ(Screen().At(80, 120), kBlue);

    Doc.VerticalGuidelines.Insert(50 * kTwipsPerPixel);
    Doc.HorizontalGuidelines.Insert(70 * kTwipsPerPixel);
    Doc.Appearance.GuidelineColor = kGreen;
    Doc.SetEnvProp(EnvProp::ShowGuidelines, true);
    // A guideline colours about every other pixel of its length.
    EXPECT_NEAR(Screen().Count(kGreen, Rect(50, 0, 51, 480)), 240, 3);
    EXPECT_NEAR(Screen().Count(kGreen, Rect(0, 70, 640, 71)), 320, 3);
}

TEST_F(Painting, ExtremeSettingsNeitherHangNorOverflow)
{
    Doc.Snap.HorizontalGrid = Doc.Snap.VerticalGrid = 5;
    Doc.Appearance.ShowGrid = Doc.Appearance.ShowGuidelines = true;
    Doc.SetZoom(10);
    // At this zoom the dots are a thirtieth of a pixel apart, so they fill the window. Drawing
    // each of them would take hundreds for a single pixel.
    EXPECT_EQ(Screen().Count(kBlue), 640 * 480);

    // A spacing of 0 must draw no dots rather than be divided by or stepped through for ever.
    Doc.Snap.HorizontalGrid = 0;
    Doc.Page = {.Canvas = {INT_MAX, INT_MAX}, .Origin = {}, .Width = INT_MAX, .Height = INT_MAX};
    Doc.Appearance.PaperShadowOffset = INT_MAX;
    Doc.VerticalGuidelines.Insert(INT_MAX);
    Doc.View.Zoom = kMaxZoom;
    Doc.Scroll({INT_MIN, INT_MAX}, SB_LINEUP);
    Doc.Scroll({INT_MAX / 2, INT_MAX / 2}, SB_LINEUP);
    EXPECT_EQ(Screen().Count(kWhite), 640 * 480);
}

TEST_F(Painting, APartialRepaintTouchesItsAreaAndTwoPixelsAround)
{
    // Any paint still due is done first, as it would wipe out the green.
    Doc.RepaintAll();
    LetPaint();
    Scribble();
    Doc.Repaint(nullptr, {100, 100, 110, 120});
    // The area of 10 by 20 grows by two pixels on each side to 14 by 24.
    EXPECT_EQ(Screen().Count(kGreen), 640 * 480 - 14 * 24);

    SendMessageA(Canvas.Handle(), WM_PAINT, 0, 0);
    EXPECT_EQ(Screen().Count(kGreen), 0);
}

TEST_F(Painting, PartialRepaintsLeaveNothingOfConnectorsAndArrowheadsBehind)
{
    const int first = AddShape(Twips(50, 50, 100, 100));
    Doc.LinkShapes(first, AddShape(Twips(400, 300, 450, 350)));
    // The repaint below names only the old and the new place of the shape. The connector runs far
    // beyond them and has to be renewed over its whole length.
    Doc.SetShapePropBatch({first}, Prop::Offset, Twips(0, 30));
    Doc.Repaint(nullptr, {50, 50, 100, 130});
    EXPECT_EQ(StalePixels(), 0);

    const int line = AddShape(Twips(100, 420, 300, 420), ovkLine);
    Doc.SetShapeProp({line}, Prop::LineWidth, 150);
    Doc.SetShapeProp({line}, Prop::EndArrow, ovkSimpleArrow);
    Doc.Repaint(nullptr, {200, 380, 400, 410}); // only the arrowhead reaches this far
    EXPECT_EQ(StalePixels(), 0);
    Select({line});
    Doc.DeleteSelection();
    EXPECT_EQ(StalePixels(), 0);
}

TEST_F(Painting, ABurstOfChangesIsPaintedWhenTheThreadReadsMessagesAgain)
{
    LetPaint();
    Scribble();
    const int key = AddRedBox(Twips(10, 10, 50, 50));
    Doc.SetShapeProp({key}, Prop::Offset, Twips(100, 0));
    Select({key});
    Doc.SetEnvProp(EnvProp::EditMode, ovkRotate);
    // None of the changes has painted anything yet; they wait until the messages are handled.
    EXPECT_EQ(Screenshot(Canvas.Handle()).Count(kGreen), 640 * 480);

    EXPECT_EQ(StalePixels(), 0);
    // The box was drawn 100 pixels to the right of where it was added, so this is its centre.
    EXPECT_EQ(Screen().At(130, 30), kRed);
}

TEST_F(Painting, TheSwitchGatesTheWindowButNotOtherDevices)
{
    Scribble();
    Doc.View.PaintingEnabled = false;
    AddRedBox(Twips(10, 10, 50, 50));
    ScrollTo(0, 0);
    EXPECT_EQ(Screen().Count(kGreen), 640 * 480);

    TestCanvas device;
    Doc.DrawToHDC(device);
    EXPECT_EQ(device.At(30, 30), kRed);
}

TEST_F(Painting, HandlesFollowTheModeOfTheirOwnDocument)
{
    Select({AddShape(Twips(100, 100, 200, 200))});
    // The second document is in another mode at the same time, so a mode shared between them would
    // show in one of the pictures.
    DocumentInWindow other;
    other.Select({other.AddShape(Twips(100, 100, 200, 200))});
    other.Doc.SetEnvProp(EnvProp::EditMode, ovkRotate);
    EXPECT_EQ(other.Screen().At(200, 200), kGreen);

    TestCanvas device(300, 300);
    Doc.DrawToHDC(device);
    // The row cuts through the handle at the corner (200, 200), whose two sides stand three pixels
    // to the left and right of it.
    EXPECT_EQ(device.Row(201, 196, 205), ".#.....#.");
}

TEST_F(Painting, ScrollingByLineCopiesThePageBitmapAndHidesTheHandles)
{
    const int key = AddRedBox(Twips(100, 100, 200, 200));
    Select({key});
    ScrollTo(30, 50);
    EXPECT_EQ(Screen().Count(kRed), 99 * 99);
    // The bounds are those of the box with its outline, so the handles are missing.
    EXPECT_EQ(Screen().InkBounds(Rect(5, 5, 600, 400)), Rect(70, 50, 171, 151));

    ShapeOf(key).FillColor = kGreen; // behind the document's back
    // Tracking still copies the old bitmap and shows red. Only the final position repaints the
    // page, which brings the new colour and the handles, three pixels outside the box on each
    // side.
    ScrollTo(40, 50, SB_THUMBTRACK);
    EXPECT_EQ(Screen().At(100, 100), kRed);
    ScrollTo(40, 50, SB_THUMBPOSITION);
    EXPECT_EQ(Screen().At(100, 100), kGreen);
    EXPECT_EQ(Screen().InkBounds(Rect(5, 5, 600, 400)), Rect(57, 47, 164, 154));
}

// The scroll bars move by 56 twips a step, which is no whole pixel, and the copy must round as a repaint does.
TEST_F(Painting, AScrollThatCopiesShowsWhatARepaintShows)
{
    AddRedBox(Twips(100, 100, 200, 200));
    AddShape(Twips(220, 90, 330, 170), ovkEllipse);
    constexpr struct {
        int Code;
        Point Step;
    } kSteps[] = {
        {SB_LINEDOWN, {0, 56}},  {SB_LINEDOWN, {0, 56}},   {SB_LINEDOWN, {0, 56}},  {SB_LINEDOWN, {0, 56}},
        {SB_LINEUP, {0, -56}},   {SB_PAGEDOWN, {0, 1736}}, {SB_PAGEUP, {0, -1736}}, {SB_THUMBTRACK, {0, 392}},
        {SB_LINERIGHT, {56, 0}}, {SB_LINERIGHT, {56, 0}},  {SB_LINELEFT, {-56, 0}}, {SB_THUMBTRACK, {-168, 0}},
    };
    for (const int zoom : {100, 150}) {
        Doc.SetEnvProp(EnvProp::Zoom, zoom);
        LetPaint();
        for (const auto& [code, step] : kSteps) {
            Doc.Scroll(Doc.View.ScrollOrigin + step, code);
            // Without this the loop could pass by repainting each time, and the copying would not
            // be tested at all.
            ASSERT_TRUE(Doc.WindowStale) << "a copy leaves the handles to the next paint";
            EXPECT_EQ(StalePixels(), 0) << "at " << zoom << " % to " << ::testing::PrintToString(Doc.View.ScrollOrigin);
        }
    }
}

TEST_F(Painting, EveryChangeRenewsThePageBitmap)
{
    // Whole pixels from the canvas's corner, so that copying and painting round alike.
    Doc.Page = {.Canvas = {30000, 30000}, .Origin = {3000, 3000}, .Width = 3000, .Height = 4500};
    const int key = AddRedBox(Twips(100, 100, 180, 180));
    const std::pair<EnvProp, int> changes[] = {
        {EnvProp::PaperColor, kGreen}, {EnvProp::BackgroundColor, kBlue}, {EnvProp::PaperShadowOffset, 20},
        {EnvProp::Landscape, true},    {EnvProp::PageWidth, 3600},        {EnvProp::ShowPaperOutline, false},
        {EnvProp::ShowGrid, true},     {EnvProp::ShowConnectors, true},   {EnvProp::Zoom, 50},
    };
    for (const auto& [code, value] : changes) {
        // The first scroll leaves a bitmap of the old state. If the change did not discard it, the
        // second one would copy outdated pixels. Each change stays in force for those after it.
        ScrollTo(-20, -20);
        Doc.SetEnvProp(code, value);
        ScrollTo(-40, -20);
        EXPECT_EQ(StalePixels(), 0) << static_cast<int>(code);
    }
    ScrollTo(-20, -20);
    Doc.WindowOp(Op::DeleteShapes, TShapeIDList{key});
    ScrollTo(-40, -20);
    EXPECT_EQ(Screen().Count(kRed), 0);
}

TEST_F(Painting, ScrollingRepaintsWhereThePageBitmapWouldBeTooLargeOrTooSmall)
{
    const int key = AddRedBox(Twips(100, 100, 200, 200));
    // The canvas is 56690 twips wide, a little over 3779 pixels, so a bitmap of it exceeds the
    // limit. The scroll has to repaint and thereby shows the new colour.
    Doc.View.OptimizedScrollingLimit = {3779, 9000}; // just the canvas's width
    ScrollTo(0, 0);
    ShapeOf(key).FillColor = kGreen;
    ScrollTo(10, 0);
    EXPECT_EQ(Screen().At(150, 150), kGreen);

    Doc.View.OptimizedScrollingLimit = {9000, 9000};
    // Only 100 by 100 pixels of the canvas are left in view here. What lies beyond has no bitmap
    // to copy from and must still be filled.
    Doc.Scroll(Point{56690, 56690} - Twips(100, 100), SB_PAGEDOWN);
    EXPECT_EQ(Screen().Count(kBackground), 640 * 480);
}

TEST_F(Painting, TheFirstSelectedShapeIsDrawnAtAPoint)
{
    const int key = AddRedBox(Twips(300, 200, 340, 230));
    TestCanvas device;
    EXPECT_FALSE(Doc.DrawShapeToHDC(device, {10, 20}));
    Select({key});
    EXPECT_TRUE(Doc.DrawShapeToHDC(device, {10, 20}));
    // The box is 41 by 31 pixels with its outline, and its corner goes to the given point,
    // wherever it lies on the page.
    EXPECT_EQ(device.InkBounds(), Rect(10, 20, 51, 51));
}

TEST_F(Painting, ARectangleOfTheCanvasIsDrawnAtAPointAndTheHandlesStayPut)
{
    Doc.View.ScrollOrigin = Doc.Page.Origin = Twips(1000, 1000);
    const int key = AddRedBox(Twips(300, 200, 340, 230));
    Click({320, 215});

    TestCanvas device;
    device.Clear(kGreen);
    Doc.DrawRectangleToHDC(device, {1290, 1190, 1350, 1240}, {5, 6});
    EXPECT_EQ(device.Count(kGreen), 100 * 100 - 60 * 50);
    // The box starts 10 pixels inside the rectangle, so it is drawn from (15, 16). Its handles
    // reach three pixels further out, which gives 12 and 13.
    EXPECT_EQ(device.InkBounds(Rect(5, 6, 65, 56)), Rect(12, 13, 59, 50));

    // Drawing on the device must not replace the places where the window's handles are found, so
    // this corner can still be dragged.
    Drag({340, 230}, {380, 260});
    EXPECT_EQ(ShapeOf(key).BaseRect, Twips(300, 200, 380, 260));
}

TEST_F(Painting, AShapeSetIsDrawnAtFullScaleDirectlyOrThroughABitmap)
{
    AddRedBox(Twips(10, 10, 30, 30));
    const int second = AddRedBox(Twips(50, 50, 70, 70));
    Select({second});
    Doc.SetZoom(300);
    const auto print = [&](ShapeSet which) {
        TestCanvas device;
        device.Clear(kGreen);
        EXPECT_EQ(Doc.DrawShapeSet(device, which), PrinterDrawing::Drawn);
        // The last pixel lies on no shape and tells how the drawing was done: white where a bitmap
        // covered the canvas, green where the shapes were drawn directly.
        return std::vector{device.At(20, 20), device.At(60, 60), device.At(90, 90)};
    };
    EXPECT_THAT(print(ShapeSet::All), ElementsAre(kRed, kRed, kWhite));
    Doc.View.DirectPrinting = true;
    EXPECT_THAT(print(ShapeSet::Selection), ElementsAre(kGreen, kRed, kGreen));
    // A lens forces the way through the bitmap even though direct printing is on.
    Doc.SetShapeProp({second}, Prop::HasLens, true);
    EXPECT_EQ(print(ShapeSet::All).back(), kWhite);
    EXPECT_EQ(Doc.DrawShapeSet(nullptr, ShapeSet::All), PrinterDrawing::Failed);
}

TEST_F(Painting, NoGdiObjectIsLeftBehind)
{
    Doc.Appearance.ShowGrid = Doc.Appearance.ShowGuidelines = true;
    Doc.VerticalGuidelines.Insert(300);
    AddRedBox(Twips(100, 100, 200, 200));
    const auto work = [&] {
        ScrollTo(0, 0);
        Drag({150, 150}, {160, 160});
        Drag({20, 20}, {400, 400});
        // Takes back the move, so that the second round finds the box where the first did.
        Doc.Undo();
    };
    // The first round creates what is kept for later use, such as the page bitmap. Only what a
    // further round adds would be a leak.
    work();
    const auto before = LiveGdiHandles();
    work();
    EXPECT_EQ(LiveGdiHandles(), before);
}

} // namespace
} // namespace ovk::test
