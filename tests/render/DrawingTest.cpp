/*
 * Draws shapes on small canvases and checks pixels, ink bounds and the state left behind. The
 * first part covers drawing as a whole: the order of layers, views, exports, metafiles, handles
 * and extreme numbers; the rest covers shadows and the XOR outline. Shapes are placed in twips
 * through Twips(), which takes pixels, so the expected pixels can be read off the numbers. Bounds
 * leave out their right and bottom edge, so a hairline box up to 70 ends at 71.
 */
#include "support/DrawnShapes.h"
#include "support/FakeHost.h"
#include "support/GdiHandles.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr COLORREF kFill = RGB(0, 0, 200);
constexpr COLORREF kGrey = RGB(128, 128, 128);

TShape Box(const Rect& rect)
{
    TShape box(1, ovkRectangle, rect);
    box.FillColor = kFill;
    return box;
}

// With every layer that needs a GDI object.
TShape Decorated(TShape shape)
{
    shape.FillColor = kFill;
    shape.LineWidth = 45;
    shape.LineDash = ovkDashDot;
    shape.StartArrow = ovkStealthArrow;
    shape.EndArrow = ovkSimpleArrow;
    shape.HasShadow = true;
    shape.ShadowType = ovkDoubleOffShadow;
    return shape;
}

std::unique_ptr<TShape> MakeBusyGroup()
{
    // Runs from right to left and is turned before it joins the group, which is then turned again,
    // so that mirroring and two turns meet in one shape.
    TShape line = Decorated(TShape(1, ovkLine, {1300, 110, 170, 1207}));
    line.Rotate(33);
    auto group = GroupOfCopies(line, Decorated(TShape(2, ovkEllipse, {300, 300, 900, 700})),
                               Decorated(FreeformThrough({{205, 900}, {700, 1313}, {1250, 830}}, ovkCurvePoly)));
    group->Rotate(17);
    return group;
}

TEST(Drawing, PaintsShadowThenFillThenLineAndLeavesTheContextAsItWas)
{
    TestCanvas canvas;
    TShape box = Box(Twips(20, 20, 60, 60));
    // Four pixels centred on the edge cover 18 to 22, so 18 and 21 are black. The shadow's line
    // reaches 62 + 10 = 72, the end of the ink, and 65 lies beyond the box but within the shadow.
    box.LineWidth = 4 * kTwipsPerPixel;
    box.HasShadow = true;
    box.ShadowOffsetX = box.ShadowOffsetY = 10 * kTwipsPerPixel;
    const HGDIOBJ pen = GetCurrentObject(canvas, OBJ_PEN);
    box.Draw(canvas.Context);

    EXPECT_EQ(canvas.At(40, 40), kFill);
    EXPECT_EQ(canvas.At(21, 40), kBlack);
    EXPECT_EQ(canvas.At(18, 40), kBlack);
    EXPECT_EQ(canvas.At(65, 65), kGrey);
    EXPECT_EQ(canvas.InkBounds(), Rect(18, 18, 72, 72));
    EXPECT_EQ(GetCurrentObject(canvas, OBJ_PEN), pen);
    // A clip region left behind by the drawing would shut out this corner.
    EXPECT_TRUE(PtVisible(canvas, 0, 0));
}

TEST(Drawing, LeavesOutWhatIsHiddenOrHasNoOutline)
{
    TestCanvas canvas;
    const auto group = GroupOfCopies(Box(Twips(10, 10, 50, 50)));
    group->Hidden = true;
    group->Draw(canvas.Context);
    group->DrawForBitmapExport(canvas.Context);

    TShape blank(1, kBlankShape, Twips(10, 10, 50, 50));
    // Every layer is switched on, so only the lack of an outline can keep the canvas empty.
    blank.Filled = blank.HasLine = blank.HasShadow = true;
    blank.FillColor = kFill;
    blank.Draw(canvas.Context);
    EXPECT_EQ(canvas.InkCount(), 0);
}

TEST(Drawing, ABitmapExportLeavesOutHotSpotsInGroupsToo)
{
    TestCanvas canvas;
    const auto group = GroupOfCopies(Box(Twips(10, 10, 30, 30)), Box(Twips(50, 50, 70, 70)));
    group->Members->At(1)->HotSpot = true;
    group->DrawForBitmapExport(canvas.Context);
    EXPECT_EQ(canvas.InkBounds(), Rect(50, 50, 71, 71));
}

TEST(Drawing, AtFullScaleIgnoresTheViewAndKeepsNothingOfTheDevice)
{
    FakeHost host;
    host.View = {.Zoom = 200, .PageOffset = Twips(5, 5), .DPI = 96};
    TShape box = Box(Twips(20, 20, 40, 40));
    box.Host = &host;

    TestCanvas page;
    // The host's zoom and page offset must not count; only the given offset does, in pixels: 20 -
    // 4 = 16 and 20 - 8 = 12.
    box.DrawAtFullScale(page, {4, 8}, true);
    EXPECT_EQ(page.InkBounds(), Rect(16, 12, 37, 33));

    page.Clear();
    // Work that needs coordinates but no page comes after the drawing; had the shape kept the
    // page's device, the last Draw with an empty context could still reach it.
    EXPECT_TRUE(box.HitTestPixels(Twips(30, 30)));
    EXPECT_EQ(box.GetPortCount(), 9);
    box.Draw({});
    EXPECT_EQ(page.InkCount(), 0);
}

TEST(Drawing, NeitherPaintingNorPickingMovesAShape)
{
    const auto group = MakeBusyGroup();
    TShapeList shapes;
    group->UngroupInto(shapes);
    shapes.Append(std::make_unique<TShape>(*group));
    const auto geometry = [&] {
        std::vector<std::tuple<Rect, Rect, TPointList, bool, bool>> all;
        // Lists count from 1, so At(GetCount()) is the group appended last. Its members are
        // compared along with the loose shapes.
        for (const TShapeList* list : {&shapes, shapes.At(shapes.GetCount())->Members.get()})
            for (const TShape& s : *list)
                all.emplace_back(s.BaseRect, Rect(s.Left, s.Top, s.Right, s.Bottom), s.Vertices, s.FlipH, s.FlipV);
        return all;
    };

    const auto before = geometry();
    TestCanvas canvas;
    for (TShape& shape : shapes) {
        shape.Draw(canvas.Context);
        shape.DrawXorOutline(canvas, ovkResize);
        shape.HitTestPixels(shape.GetCenter());
        shape.HitTestVertexOrSegment(shape.GetCenter());
    }
    EXPECT_EQ(geometry(), before);
}

TEST(Drawing, AMetafileKeepsTheSamePictureEvenOffTheScreen)
{
    const auto group = MakeBusyGroup();
    TestCanvas direct(120, 120);
    group->Draw(direct.Context);

    // Far beyond the edge of a screen, so a recording cut to the visible area would lose the
    // picture.
    constexpr int kAway = 5000;
    const HDC recorder = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    TDrawContext recording = direct.Context.Into(recorder);
    recording.View.PageOffset = Twips(kAway, kAway);
    group->Draw(recording);
    const EnhMetafile metafile(CloseEnhMetaFile(recorder));

    // Onto its own bounds. The frame is kept in hundredths of a millimetre, which shifts a few edge pixels.
    TestCanvas played(120, 120);
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(metafile, sizeof header, &header);
    // Moves the recorded bounds back by the same distance, so that the picture lands where the
    // direct drawing has it.
    const Rect bounds =
        Rect(header.rclBounds.left, header.rclBounds.top, header.rclBounds.right, header.rclBounds.bottom)
            .Moved({-kAway, -kAway});
    ASSERT_TRUE(PlayEnhMetaFile(played, metafile, &bounds));
    // Keeps the comparison meaningful: two nearly empty canvases would also differ by fewer than
    // 150 pixels.
    ASSERT_GT(direct.InkCount(), 1000);
    EXPECT_LT(played.DifferenceFrom(direct), 150);
}

// Each kind of text, turned with its group.
std::unique_ptr<TShape> MakeGroupOfTexts()
{
    TShape letters(1, ovkPlainText, {100, 100, 900, 500});
    letters.PlainText = "Ab";
    letters.FlipH = true;
    TShape rich(2, ovkEllipse, {100, 600, 900, 1200});
    rich.RTFText = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Rich\par text})";
    TShape along = rich;
    along.IsTextOutline = true;
    along.OutlineText = "Along";
    TShape bar(3, ovkDimensionBar, {100, 1300, 900, 1500});
    bar.PlainText = "12";
    auto group = GroupOfCopies(letters, rich, along, bar);
    group->Rotate(17);
    return group;
}

TEST(Drawing, LeaksNoGdiHandle)
{
    const auto busy = MakeBusyGroup();
    const auto texts = MakeGroupOfTexts();
    TestCanvas canvas;
    const auto exercise = [&] {
        for (TShape* group : {busy.get(), texts.get()}) {
            group->Draw(canvas.Context);
            group->DrawHandles(canvas);
            group->DrawPorts(canvas.Context);
            group->DrawXorOutline(canvas, ovkRotate);
            group->HitTestPixels(group->GetCenter());
        }
    };
    // A first round lets whatever is made once and kept come into being, so that the second shows
    // only handles that pile up.
    exercise();
    const std::optional<int> before = LiveGdiHandles();
    exercise();
    EXPECT_EQ(LiveGdiHandles(), before);
}

TEST(Drawing, SurvivesAbsurdNumbers)
{
    TestCanvas canvas;
    canvas.Context.View.Zoom = 1000;
    for (const ovkShapeType type : {ovkRoundRectangle, ovkStar, ovkLine, ovkDimensionBar}) {
        // The first rectangle is 2^32 - 1 twips wide, more than an int can hold, and upside down.
        // The second reaches the limit on one side only, and the last is empty.
        for (const Rect& rect : {Rect(INT_MIN, INT_MAX, INT_MAX, INT_MIN), Rect(9, 9, INT_MAX, 99), Rect()}) {
            for (const int width : {0, INT_MAX}) {
                TShape shape = Decorated(TShape(1, type, rect));
                shape.LineWidth = width;
                shape.ShadowOffsetX = INT_MIN;
                shape.Rotate(45);
                shape.Draw(canvas.Context);
                // The same shape again with a solid line, so that both the dashed and the plain
                // way meet the extreme width.
                shape.LineDash = ovkSolidLine;
                shape.Draw(canvas.Context);
                shape.HitTestPixels({100, 100});
                shape.DrawHandles(canvas);
            }
        }
    }
    EXPECT_GT(canvas.InkCount(), 0);
}

TEST(Shadow, EachKindHasItsPlacesAndTones)
{
    // Along the diagonal of a box from 30 to 60, with an offset of 20.
    const struct {
        // An int, not the enumeration, because the last row tries the bare number 2, which must
        // give no shadow.
        int Type;
        COLORREF At25, At65, At75;
    } cases[] = {
        {ovkOffShadow, kWhite, kGrey, kGrey},
        {ovkDoubleOffShadow, kWhite, kGrey, RGB(191, 191, 191)},
        {ovkEmboss, RGB(191, 191, 191), RGB(64, 64, 64), kWhite},
        {2, kWhite, kWhite, kWhite},
    };
    for (const auto& test : cases) {
        TestCanvas canvas;
        TShape box = Box(Twips(30, 30, 60, 60));
        box.HasShadow = true;
        box.ShadowType = static_cast<ovkShadowType>(test.Type);
        box.ShadowOffsetX = box.ShadowOffsetY = 20 * kTwipsPerPixel;
        box.Draw(canvas.Context);
        // 25 lies before the box, where only the embossed kind paints. 65 and 75 lie behind it,
        // and the double shadow changes from grey to a lighter tone between them. 55 is covered by
        // both box and shadow, and the box has to win.
        EXPECT_EQ(canvas.At(25, 25), test.At25) << test.Type;
        EXPECT_EQ(canvas.At(55, 55), kFill) << test.Type;
        EXPECT_EQ(canvas.At(65, 65), test.At65) << test.Type;
        EXPECT_EQ(canvas.At(75, 75), test.At75) << test.Type;
    }
}

TEST(Shadow, IsHollowForAnUnfilledShapeAndCanBeALens)
{
    TestCanvas canvas;
    TShape box = Box(Twips(10, 10, 40, 40));
    box.HasShadow = true;
    box.ShadowOffsetX = box.ShadowOffsetY = 50 * kTwipsPerPixel;
    // The shadow falls on 60 to 90. Unfilled, only its edge at 60 is grey and the middle at 75
    // stays white.
    box.Filled = false;
    box.Draw(canvas.Context);
    EXPECT_EQ(canvas.At(60, 75), kGrey);
    EXPECT_EQ(canvas.At(75, 75), kWhite);

    box.Filled = box.ShadowHasLens = true;
    // Inverting the white paper under the shadow gives black, while the box itself keeps its fill.
    box.ShadowLensType = ovkInvert;
    box.Draw(canvas.Context);
    EXPECT_EQ(canvas.At(75, 75), kBlack);
    EXPECT_EQ(canvas.At(25, 25), kFill);
}

TEST(Shadow, FallsTheSameWayForATurnedMirroredOrFlatMember)
{
    // A line without height, drawn from right to left; the box is turned instead. A shadow offset
    // that turned or mirrored with the shape would fall elsewhere in the group.
    TShape line(1, ovkLine, Twips(60, 20, 20, 20));
    TShape box = Box(Twips(20, 50, 60, 70));
    box.Rotate(90);
    line.HasShadow = box.HasShadow = true;

    TestCanvas loose;
    line.Draw(loose.Context);
    box.Draw(loose.Context);
    TestCanvas grouped;
    GroupOfCopies(line, box)->Draw(grouped.Context);
    // Below and to the right of the line, so a shadow is known to be there before the canvases are
    // compared.
    EXPECT_EQ(grouped.At(65, 33), kGrey);
    EXPECT_EQ(grouped.DifferenceFrom(loose), 0);
}

TEST(XorOutline, IsThinPlainAndRemovedByDrawingItAgain)
{
    TestCanvas canvas;
    // Carries arrows, dashes, a shadow and a thick line, none of which may appear in the outline.
    TShape hook = Decorated(FreeformThrough({Twips(20, 20), Twips(80, 20), Twips(80, 80)}));
    hook.DrawXorOutline(canvas, ovkCreateNew);
    EXPECT_EQ(canvas.InkBounds(), Rect(20, 20, 81, 80));
    // Two strokes of 60 pixels. The end point itself stays undrawn, which is why the ink ends at
    // 80 below but at 81 on the right.
    EXPECT_EQ(canvas.Count(kBlack), 120);
    hook.DrawXorOutline(canvas, ovkCreateNew);
    EXPECT_EQ(canvas.InkCount(), 0);

    hook.DrawXorOutline(canvas, ovkEditPoints);
    // Editing points shows in red, on about half of those 120 pixels.
    EXPECT_NEAR(canvas.Count(RGB(255, 0, 0)), 60, 10);
}

TEST(XorOutline, ShowsABarWithoutItsLabelAndTextAsItsUnturnedBox)
{
    TestCanvas canvas;
    TShape bar(1, ovkDimensionBar, Twips(20, 40, 80, 60));
    bar.PlainText = "HH";
    bar.DrawXorOutline(canvas, ovkCreateNew);
    // The row through the bar's middle is inked without a break from 21 to 79, 59 pixels; room
    // left for a label would show as a gap.
    EXPECT_EQ(canvas.Row(50, 21, 80), std::string(59, '#'));

    // Turned with its group, which the box does not follow.
    canvas.Clear();
    TShape text(1, ovkPlainText, Twips(20, 40, 80, 60));
    text.PlainText = "HH";
    const auto group = GroupOfCopies(text);
    group->Rotate(90);
    group->DrawXorOutline(canvas, ovkCreateNew);
    // Turned by 90 degrees the box would be 20 wide and 60 high; the ink keeps the unturned 60 by
    // 20.
    EXPECT_EQ(canvas.InkBounds(), Rect(20, 40, 81, 61));
}

} // namespace
} // namespace ovk::test
