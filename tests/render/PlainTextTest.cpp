/*
 * Checks text that shapes draw themselves: plain text, the label of a dimension bar and text along
 * an outline. Most tests build a shape, change it through SetProperty, SetRect or the flip fields,
 * draw it on a fresh canvas and compare the bounds of the ink with the shape's rectangle. Setting
 * properties refits that rectangle or the font, so the order of the calls matters. Glyph shapes
 * depend on the installed fonts, which is why many comparisons allow a few pixels.
 */
#include "render/text/PlainText.h"

#include "render/text/OutlineText.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

// 40 pixels to the em, without grey edges.
std::unique_ptr<TShape> Text(const std::string& text, const char* face = "Arial")
{
    auto shape = std::make_unique<TShape>(1, ovkPlainText, Twips(20, 70, 21, 71));
    shape->FontName = face;
    shape->FontSize = 600;
    shape->AntiAliasing = false;
    shape->FillColor = kRed;
    // Set last, because this fits the rectangle to the text, for which the face and size must be
    // known. The size given above is a placeholder; its top left corner stays.
    shape->SetProperty(Prop::PlainText, text);
    return shape;
}

Rect InkOf(TShape& shape)
{
    // A canvas of its own for each call, so the bounds hold the ink of one drawing.
    TestCanvas canvas(300, 200);
    shape.Draw(canvas.Context);
    return canvas.InkBounds();
}

TEST(PlainText, RectangleFollowsTheTextAndHoldsItsInk)
{
    for (const char* face : {"Arial", "Courier New"}) {
        SCOPED_TRACE(face);
        const auto shape = Text("HH", face);
        const Rect two = shape->BaseRect;
        EXPECT_EQ(two.TopLeft(), Twips(20, 70));
        EXPECT_NEAR(two.Height(), 660, 90);
        const Rect ink = InkOf(*shape);
        // The intersection equals the ink only if the ink lies wholly inside the rectangle.
        EXPECT_EQ(IntersectRectOrEmpty(ink, TViewState().LogicalToDeviceRect(two)), ink);
        EXPECT_GT(ink.Width(), two.Width() / kTwipsPerPixel * 3 / 4);

        shape->SetProperty(Prop::PlainText, "HHHH");
        EXPECT_EQ(shape->BaseRect.Width(), 2 * two.Width());
        shape->SetProperty(Prop::PlainText, "");
        // Empty text leaves a rectangle without extent at the same corner, so text typed later
        // starts from there.
        EXPECT_EQ(shape->BaseRect, Twips(20, 70, 20, 70));
    }
}

TEST(PlainText, RefittingMovesNeitherOverhangingNorFlippedText)
{
    const auto shape = Text("jf", "Times New Roman");
    shape->SetProperty(Prop::Italic, true);
    // The italic j hangs over to the left of its origin; without such an offset the test would
    // prove nothing.
    ASSERT_GT(shape->TextOffset, 0);
    // Swapping the corners flips the text both ways.
    shape->SetRect({shape->BaseRect.BottomRight(), shape->BaseRect.TopLeft()});
    const Rect before = shape->BaseRect;
    // Repeated because a shift of a single unit per refit might pass unnoticed once but would add
    // up.
    for (int i = 0; i < 3; ++i)
        shape->SetProperty(Prop::RecalcTextBounds);
    EXPECT_EQ(shape->BaseRect, before);
}

TEST(PlainText, AMemberIsRefittedInItsGroupsUnits)
{
    const int width = Text("HHHH")->BaseRect.Width();
    TShapeList members(Text("HH"));
    members.Append(std::make_unique<TShape>(2, ovkRectangle, Twips(0, 0, 200, 200)));
    TShape group(3, kGroupShape, {});
    group.AddToGroup(std::move(members));

    // Setting the text on the group reaches its text member. The member's new size has to be
    // worked out in the units of the group and, measured on the page, match that of the same text
    // outside a group. Converting may cost one twip.
    group.SetProperty(Prop::PlainText, "HHHH");
    const Rect text = group.Members->At(1)->GetAbsoluteRect();
    EXPECT_NEAR(text.left, 300, 1);
    EXPECT_NEAR(text.Width(), width, 1);
}

TEST(PlainText, AWiderShapeStretchesTheFont)
{
    const auto shape = Text("HH");
    const Rect normal = InkOf(*shape);
    // Twice the width at the same height must widen the letters without making them taller.
    shape->SetRect({shape->BaseRect.TopLeft(), Size{2 * shape->BaseRect.Width(), shape->BaseRect.Height()}});
    const Rect wide = InkOf(*shape);
    EXPECT_NEAR(wide.Width(), 2 * normal.Width(), 5);
    EXPECT_NEAR(wide.Height(), normal.Height(), 1);
}

TEST(PlainText, StretchedTextStaysInItsRectangle)
{
    const auto shape = Text("HHHHHHHHHHHHHHHH");
    // Twelve widths, 7 pixels apart, so that rounding errors in the widths of 16 letters have a
    // chance to add up. The right edge of the ink is exclusive, hence the one pixel of tolerance.
    for (int right = 200; right < 280; right += 7) {
        shape->SetRect(Twips(20, 70, right, 115));
        EXPECT_LE(InkOf(*shape).right, right + 1);
    }
}

TEST(PlainText, FlipsAndTurnsMoveTheCornerOfAnL)
{
    const struct {
        bool FlipH, FlipV;
        int Angle;
        bool CornerLeft, CornerTop;
    } cases[] = {
        {false, false, 0, true, false},   {true, false, 0, false, false}, {false, true, 0, true, true},
        {false, false, 90, false, false}, {true, false, 90, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FlipH << c.FlipV << " " << c.Angle);
        const auto shape = Text("L");
        shape->FlipH = c.FlipH;
        shape->FlipV = c.FlipV;
        shape->Rotate(c.Angle);
        TestCanvas canvas(200, 200);
        shape->Draw(canvas.Context);

        const Rect ink = canvas.InkBounds();
        // One pixel inside the ink's edge; right and bottom are exclusive, so the matching pixel
        // there is at - 2.
        const int nearX = c.CornerLeft ? ink.left + 1 : ink.right - 2;
        const int nearY = c.CornerTop ? ink.top + 1 : ink.bottom - 2;
        EXPECT_EQ(canvas.At(nearX, nearY), kRed);
        // The point opposite through the centre of the ink: left + 1 becomes right - 2. An L is
        // empty there.
        EXPECT_FALSE(canvas.HasInk(ink.left + ink.right - 1 - nearX, ink.top + ink.bottom - 1 - nearY));
        EXPECT_TRUE(TViewState().LogicalToDeviceRect(shape->GetRotatedRect()).Contains(ink.Center()));
    }
}

TEST(PlainText, AFlippedTextIsTheMirrorImageOfItsLinesToo)
{
    const auto shape = Text("HH");
    shape->SetProperty(Prop::Underline, true);
    shape->SetProperty(Prop::Strikethrough, true);
    TestCanvas upright(200, 200);
    shape->Draw(upright.Context);
    const Rect ink = upright.InkBounds();

    for (const bool vertically : {false, true}) {
        SCOPED_TRACE(vertically);
        (vertically ? shape->FlipV : shape->FlipH) = true;
        TestCanvas flipped(200, 200);
        shape->Draw(flipped.Context);
        (vertically ? shape->FlipV : shape->FlipH) = false;
        const Rect mirroredInk = flipped.InkBounds();
        int different = 0;
        for (int y = ink.top; y < ink.bottom; ++y) {
            for (int x = ink.left; x < ink.right; ++x) {
                // Counts from the ink's edges, so only the shape of the image is compared and not
                // its place. With ink from 20 to 60, column 23 corresponds to column 56 of an
                // image flipped in place.
                const int mirroredX =
                    vertically ? x - ink.left + mirroredInk.left : mirroredInk.right - 1 - (x - ink.left);
                const int mirroredY =
                    vertically ? mirroredInk.bottom - 1 - (y - ink.top) : y - ink.top + mirroredInk.top;
                different += upright.HasInk(x, y) != flipped.HasInk(mirroredX, mirroredY);
            }
        }
        EXPECT_EQ(mirroredInk.Extent(), ink.Extent());
        // A few pixels may differ because the glyphs are rasterized again. An underline or
        // strikeout left on the wrong side would differ by far more.
        EXPECT_LT(different, 20);
    }
}

TEST(PlainText, TheFontSearchFitsTheHeightAndAlwaysEnds)
{
    for (const char* face : {"Arial", "Courier New"}) {
        SCOPED_TRACE(face);
        const auto shape = Text("Hg", face);
        // Moving the bottom edge makes the shape search for the font size that fits the new
        // height.
        shape->SetProperty(Prop::Bottom, shape->Top + 1440);
        shape->GetTextBounds();
        EXPECT_LE(shape->BaseRect.Height(), 1440);
        // Two points more must exceed the height, which shows that the search did not stop at a
        // size far too small.
        shape->SetProperty(Prop::FontSize, shape->FontSize + 40);
        EXPECT_GT(shape->BaseRect.Height(), 1440);

        shape->SetProperty(Prop::Bottom, INT_MAX);
        // The search is bounded at 2047 points above and, for a shape without height, at one point
        // below; 20 twips are a point.
        EXPECT_EQ(shape->FontSize, 2047 * 20);
        shape->SetProperty(Prop::Bottom, shape->Top);
        EXPECT_EQ(shape->FontSize, 20);
    }
}

TEST(PlainText, HugeGlyphsAreDrawnAsOutlines)
{
    const auto shape = Text("I");
    shape->SetProperty(Prop::FontSize, 30000);
    TestCanvas canvas;
    canvas.Context.View.ViewOrigin = shape->GetCenter() - Twips(50, 50);
    shape->Draw(canvas.Context);
    EXPECT_EQ(canvas.At(50, 50), kRed);
}

TEST(DimensionLabel, IsCentredAndRunsAlongTheBar)
{
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        TShape bar(1, ovkDimensionBar, vertical ? Twips(90, 0, 110, 200) : Twips(0, 90, 200, 110));
        bar.PlainText = "HHHH";
        EXPECT_NEAR(bar.GetTextExtent().Height(), 480, 60);

        TestCanvas canvas(200, 200);
        DrawDimensionLabel(bar, canvas.Context, kRed);
        const Rect ink = canvas.InkBounds();
        EXPECT_GT(canvas.Count(kRed), 0);
        EXPECT_NEAR(ink.Center().x, 100, 8);
        EXPECT_NEAR(ink.Center().y, 100, 8);
        // The label turns with the longer side of the bar.
        EXPECT_EQ(ink.Height() > ink.Width(), vertical);
        EXPECT_LE(std::max(ink.Width(), ink.Height()) * kTwipsPerPixel, bar.GetTextExtent().Width())
            << "the bar's line would run through the label";
    }
}

// The font is 12 pixels to the em; the shape is returned by value, so callers can change their
// copy.
TShape WithOutlineText(ovkShapeType type, const Rect& rect, const std::string& text)
{
    TShape shape(1, type, rect);
    shape.FontSize = 180;
    shape.IsTextOutline = true;
    shape.OutlineText = text;
    return shape;
}

TEST(OutlineText, RepeatsAlongEverySide)
{
    TestCanvas canvas(200, 200);
    DrawTextAlongOutline(WithOutlineText(ovkRectangle, Twips(30, 30, 170, 170), "HX"), canvas.Context, kRed);
    for (const Point side : {Point{100, 30}, Point{170, 100}, Point{100, 170}, Point{30, 100}})
        EXPECT_GT(canvas.InkCount(Rect(side, side).Inflated(10, 10)), 10) << side.x << "," << side.y;
    // The letters keep within 15 pixels of the outline, so the middle of the shape stays empty.
    EXPECT_EQ(canvas.InkCount(Rect(45, 45, 155, 155)), 0);
}

TEST(OutlineText, StartsWhereAPointedArrowheadPullsTheLineBack)
{
    // A 20-pixel line's medium arrowhead is 50 pixels long. A simple one pulls the line back by three quarters of
    // that, a stealth one by half; the others leave it where it is.
    const std::pair<ovkArrowType, int> cases[] = {
        {ovkNothing, 20}, {ovkOpenArrow, 20}, {ovkSimpleArrow, 57}, {ovkStealthArrow, 45}};
    for (const auto& [arrow, start] : cases) {
        TestCanvas canvas(200, 100);
        TShape line = WithOutlineText(ovkLine, Twips(20, 50, 180, 50), "H");
        line.LineWidth = 20 * kTwipsPerPixel;
        line.StartArrow = arrow;
        line.Draw(canvas.Context);
        // The leftmost ink has to be the first letter: 20 + 37.5 for the simple head and 20 + 25
        // for the stealth one. An arrowhead drawn as well would show up further left.
        EXPECT_NEAR(canvas.InkBounds().left, start, 2) << arrow;
    }
}

TEST(OutlineText, DegenerateOutlinesAndCharactersEnd)
{
    TestCanvas canvas;
    DrawTextAlongOutline(WithOutlineText(ovkLine, Twips(50, 50, 50, 50), "H"), canvas.Context, kRed);
    EXPECT_EQ(canvas.InkCount(), 0);

    TShape endless = WithOutlineText(ovkLine, {0, 750, 1000000000, 750}, "H");
    DrawTextAlongOutline(endless, canvas.Context, kRed);
    // The line is a billion twips long, yet drawing must come to an end and still reach the right
    // edge of the canvas.
    EXPECT_GT(canvas.InkBounds().right, 85);
    endless.FontSize = 0; // so that no character has a width
    endless.OutlineText = ".";
    // Nothing is compared here. The test is that the call returns although a character of no width
    // does not advance along the line.
    DrawTextAlongOutline(endless, canvas.Context, kRed);
}

} // namespace
} // namespace ovk::test
