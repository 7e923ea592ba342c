/*
 * Checks how text in a shape is framed, laid out, drawn and fitted. Rtf wraps a body in a fixed
 * header and TextIn puts it in a shape without an outline, so that drawn lines can be told apart
 * by colour and place on a TestCanvas. Other tests read GetRichTextLayout directly, or compare a
 * shape's rectangle before and after GrowToFitText. Shapes are placed in twips, ink is measured in
 * pixels.
 */
#include "render/text/RichText.h"

#include "render/text/RichTextLayout.h"
#include "render/text/TextFrame.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

namespace ovk::test {
namespace {

// Arial at 20 pixels to the em, about 22 to the line. Colours 1 to 3 are red, green and blue.
std::string Rtf(const std::string& body)
{
    // The empty first entry of the colour table is colour 0, which makes red number 1. The space
    // at the end closes \fs30 and is not part of the text.
    return R"({\rtf1\ansi{\fonttbl{\f0 Arial;}})"
           R"({\colortbl;\red255\green0\blue0;\red0\green255\blue0;\red0\green0\blue255;}\f0\fs30 )" +
           body + "}";
}

const std::string kThreeLines = Rtf(R"(\cf1 HHH\par\cf2 HHH\par\cf3 HHH)");

std::unique_ptr<TShape> TextIn(const Rect& rect, const std::string& rtf, ovkShapeType type = ovkRectangle)
{
    auto shape = std::make_unique<TShape>(1, type, rect);
    shape->HasLine = false;
    shape->AntiAliasing = false;
    shape->RTFText = rtf;
    return shape;
}

TEST(TextFrame, IsAFractionOfTheShapeInsideItsMargin)
{
    // At 1440 DPI a pixel is one twip. The margin of 84 on each side leaves 65536, so the expected
    // edges read as fractions of that: 11141 is 0.17, and 16383 about a quarter.
    const TViewState twips{.DPI = 1440};
    const Rect rect(-84, -84, 65536 + 84, 65536 + 84);
    EXPECT_EQ(GetTextFrameRect(TShape(1, ovkEllipse, rect), twips), Rect(11141, 11141, 54394, 54394));
    EXPECT_EQ(GetTextFrameRect(TShape(1, ovkPlusSign, rect), twips), Rect(16383, 8191, 49151, 57343));
    EXPECT_EQ(GetTextFrameRect(TShape(1, ovkLine, rect), twips), Rect());

    TShape triangle(1, ovkRightTriangle, rect);
    triangle.FlipH = triangle.FlipV = true;
    EXPECT_EQ(GetTextFrameRect(triangle, twips), Rect(32768, 1, 65536, 32768));
}

TEST(RichText, ShowsTheLinesThatFitAndAlwaysTheFirst)
{
    // A line takes about 23 pixels and the margins about 11. So 90 has room for three lines (69),
    // 70 for two (46) and 20 for none, yet the first is still drawn.
    for (const auto& [height, lines] : {std::pair{90, 3}, {70, 2}, {20, 1}}) {
        SCOPED_TRACE(height);
        TestCanvas canvas;
        DrawRichText(*TextIn(Twips(0, 0, 100, height), kThreeLines), canvas.Context);
        EXPECT_GT(canvas.Count(kRed, Rect(6, 6, 55, 29)), 0);
        EXPECT_EQ(canvas.Count(kGreen, Rect(6, 29, 55, 52)) > 0, lines >= 2);
        EXPECT_EQ(canvas.Count(kBlue, Rect(6, 52, 55, 75)) > 0, lines >= 3);
        EXPECT_EQ(canvas.InkCount(Rect(55, 0, 100, 100)), 0) << "line breaks leave no ink";
    }
}

TEST(RichText, ParagraphsAreAlignedInTheFrame)
{
    TestCanvas canvas(200, 100);
    DrawRichText(*TextIn(Twips(0, 0, 200, 100), Rtf(R"(\qr H\par\qc H\par)")), canvas.Context);
    EXPECT_NEAR(canvas.InkBounds(Rect(0, 0, 200, 28)).right, 192, 4);
    EXPECT_NEAR(canvas.InkBounds(Rect(0, 28, 200, 100)).Center().x, 100, 3);
}

TEST(RichText, TurnsWithItsShapeOnlyWhileContentsRotate)
{
    // The frame of a right triangle is the lower left quarter, which a quarter turn takes to the lower right.
    const auto shape = TextIn(Twips(0, 0, 200, 200), Rtf("HHHH"), ovkRightTriangle);
    shape->Rotate(90);
    for (const bool rotate : {true, false}) {
        shape->RotateContents = rotate;
        TestCanvas canvas(200, 200);
        DrawRichText(*shape, canvas.Context);
        const Rect ink = canvas.InkBounds();
        EXPECT_EQ(IntersectRectOrEmpty(ink, {100, 100, 200, 200}), ink);
        // A row of letters is wider than it is high, so taller ink means the letters turned along
        // with their frame.
        EXPECT_EQ(ink.Height() > ink.Width(), rotate);
    }
}

TEST(RichText, IsLaidOutAgainOnlyForAnotherTextOrWidth)
{
    const auto shape = TextIn(Twips(0, 0, 100, 90), kThreeLines);
    TestCanvas canvas(200, 200);
    shape->Draw(canvas.Context);
    const Rect normal = canvas.InkBounds();
    const auto first = shape->RTFTextCache;
    ASSERT_TRUE(first);

    canvas.Clear();
    canvas.Context.View.Zoom = 200;
    shape->Offset({7, 7});
    shape->Draw(canvas.Context);
    // Neither moving nor zooming replaces the layout. The doubled ink shows that the zoom is
    // applied while drawing.
    EXPECT_EQ(shape->RTFTextCache, first);
    EXPECT_NEAR(canvas.InkBounds().Width(), 2 * normal.Width(), 3);

    shape->SetRect(Twips(0, 0, 45, 90));
    // Inside the margins 34 pixels are left, enough for two letters of 14 but not for three, so
    // each HHH breaks in two. The layout counts lines that the height may not show.
    EXPECT_EQ(GetRichTextLayout(*shape).Lines.size(), 6U);
    shape->RTFText = Rtf("H");
    EXPECT_EQ(GetRichTextLayout(*shape).Lines.size(), 1U);
}

TEST(RichText, ShowsThroughATransparencyLens)
{
    const auto shape = TextIn(Twips(0, 0, 100, 90), Rtf("HHH"));
    shape->HasLens = true;
    shape->LensType = ovkTransparency;
    shape->LensPercent = 50 * kLensPercentUnit;
    TestCanvas canvas;
    shape->Draw(canvas.Context);
    EXPECT_GT(canvas.Count(RGB(127, 127, 127)), 50);
}

TEST(RichText, PlainTextGoesInWithTheShapesFontAndComesBack)
{
    TShape shape(1, ovkEllipse, Twips(0, 0, 300, 300));
    shape.FontName = "Courier New";
    shape.FontSize = 280;
    shape.Italic = true;
    // Braces and backslashes are RTF syntax and \xE9 lies beyond ASCII, so each needs escaping on
    // the way in to come back unchanged.
    const std::string text = "a{b}\\\r\ncaf\xE9";
    shape.SetProperty(Prop::Text, text);

    EXPECT_EQ(shape.GetText(), text);
    const LOGFONTA& font = GetRichTextLayout(shape).Lines.at(1).Runs.at(0).Font;
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    // 280 twips are 18.67 pixels at 96 DPI, cut to 18. The minus sign makes it the height of the
    // em, not of the cell.
    EXPECT_EQ(font.lfHeight, -18);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_TRUE(font.lfItalic);

    // The control keeps no longer face names.
    const std::string longName(40, 'F');
    shape.FontName = longName;
    shape.SetProperty(Prop::Text, text);
    EXPECT_EQ(GetRichTextLayout(shape).Lines.at(0).Runs.at(0).Font.lfFaceName, longName.substr(0, LF_FACESIZE - 1));
}

TEST(TextFitting, OnlyRectanglesOverflow)
{
    EXPECT_TRUE(TextIn(Twips(0, 0, 100, 70), kThreeLines)->GetTextOverflow());
    EXPECT_FALSE(TextIn(Twips(0, 0, 100, 90), kThreeLines)->GetTextOverflow());
    EXPECT_FALSE(TextIn(Twips(0, 0, 100, 70), kThreeLines, ovkTextBox)->GetTextOverflow());
}

TEST(TextFitting, GrowsForSeveralLinesAndFitsAroundOne)
{
    // Three lines and the margins need about 80, so 30 grows and 150 stays. A single line is
    // fitted in both directions, to 23 + 11 = 34.
    const struct {
        std::string Text;
        int Before, After; // pixels, with 12 of margins
    } cases[] = {{kThreeLines, 30, 80}, {kThreeLines, 150, 150}, {Rtf("H"), 150, 34}, {Rtf("H"), 5, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Before);
        const auto shape = TextIn(Twips(10, 10, 110, 10 + c.Before), c.Text);
        shape->GrowToFitText();
        EXPECT_EQ(shape->BaseRect.TopLeft(), Twips(10, 10));
        EXPECT_NEAR(shape->BaseRect.Height(), c.After * kTwipsPerPixel, 3 * kTwipsPerPixel);
        EXPECT_FALSE(shape->GetTextOverflow());
    }
}

TEST(TextFitting, ATurnedShapeGrowsAwayFromItsCorner)
{
    const auto shape = TextIn(Twips(0, 0, 100, 30), kThreeLines);
    shape->Rotate(90);
    const Rect before = shape->GetRotatedRect();
    shape->GrowToFitText();
    const Rect after = shape->GetRotatedRect();
    // The quarter turn takes the top left corner to the bottom left. Shapes turn about their
    // centre, so growing from 30 to 80 with the unturned corner held would shift this one by 25
    // pixels each way.
    EXPECT_NEAR(after.left, before.left, 1);
    EXPECT_NEAR(after.bottom, before.bottom, 1);
    EXPECT_GT(after.Width(), 2 * before.Width());
}

TEST(TextFitting, AGroupGrowsUntilItsMembersFitOrStaysWhenTheyNeverWill)
{
    // The group is 60 high and scales its members with it. A member of 30 needs about 81 for its
    // text, which is 2.7 times as much, hence 162. A member of no height gains nothing from
    // scaling, so the group must give up and keep its 60.
    for (const int height : {30, 0}) {
        TShapeList members(TextIn(Twips(0, 0, 100, height), kThreeLines));
        members.Append(std::make_unique<TShape>(2, ovkEllipse, Twips(0, 30, 100, 60)));
        TShape group(3, kGroupShape, {});
        group.AddToGroup(std::move(members));
        group.GrowToFitText();
        EXPECT_NEAR(group.BaseRect.Height(), (height ? 162 : 60) * kTwipsPerPixel, 6 * kTwipsPerPixel);
    }
}

} // namespace
} // namespace ovk::test
