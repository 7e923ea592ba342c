// Draws every fill and lens onto FillSheet.bmp, for a person to look at.

#include "render/fill/FilledShapes.h"
#include "render/fill/StockPictures.h"
#include "support/DrawnShapes.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

constexpr int kCell = 80;
// Three sets of the seven variants fill a row exactly.
constexpr int kColumns = 21;
// 48 patterns, 24 textures and 18 shades take 90 cells, or five rows. Twelve sets of variants take
// four more, and the lenses one for each of three shapes. A new fill or lens shape may need more
// rows here.
constexpr int kRows = 12;

// Deals out the cells of one large canvas from left to right and top to bottom. NextPlace can be
// asked repeatedly for the same cell, since only Add and NewRow move on.
class FillSheet : public testing::Test {
protected:
    Rect NextPlace() const { return NextCell().Inflated(-8, -14); }
    // Rounds up to a full row: cell 90 becomes 105, while a cell that already starts a row stays.
    void NewRow() { cell_ = (cell_ + kColumns - 1) / kColumns * kColumns; }

    // Draws a shape that lies at the next place, which must make a difference there.
    void Add(TShape& shape)
    {
        // The cell may already hold the shade under a lens, so the count is compared with the one
        // before. It may go either way, as a lens can lighten or darken.
        const int before = Canvas.Count(kWhite, NextCell());
        shape.Draw(Canvas.Context);
        EXPECT_NE(Canvas.Count(kWhite, NextCell()), before) << "cell " << cell_;
        ++cell_;
    }

    // Plain, turned and flipped; then as letters, plain and turned, and as outlined letters; last in a turned group.
    void AddVariants(ovkFillType type, const TPictureValue& picture)
    {
        for (int variant = 0; variant < 7; ++variant) {
            const auto shape = FilledBox(NextPlace(), type, picture);
            shape->GradientAngle = 30;
            shape->HasLine = variant == 0 || variant == 5;
            // The remainder picks variant 1, the turned box, and variant 4, the turned letters.
            // Variant 6 stays straight because its group is turned instead.
            shape->Rotation = variant % 3 == 1 ? 30 * kFixedOne : 0;
            if (variant == 2) {
                shape->Type = ovkRightTriangle;
                shape->FlipH = true;
            } else if (variant == 6) {
                const auto group = GroupOfCopies(*shape);
                group->Rotate(30);
                Add(*group);
                continue;
            } else if (variant > 2) {
                shape->Type = ovkPlainText;
                shape->PlainText = "Ab";
                shape->Bold = true;
                shape->AutoSizePlainText();
            }
            Add(*shape);
        }
    }

    TestCanvas Canvas{kColumns * kCell, kRows* kCell};

private:
    // Cell 90, for example, is column 6 of row 4, with its corner at (480, 320).
    Rect NextCell() const { return {{cell_ % kColumns * kCell, cell_ / kColumns * kCell}, Size{kCell, kCell}}; }

    int cell_ = 0;
};

TEST_F(FillSheet, EveryFillAndLensLeavesItsMark)
{
    for (int number = 1; number <= kPatternCount; ++number) {
        const auto shape = FilledBox(NextPlace(), ovkPattern, StockPattern(number));
        shape->FillColor = RGB(0, 40, 120);
        shape->FillBackColor = RGB(255, 250, 210);
        Add(*shape);
    }
    for (int number = 1; number <= kTextureCount; ++number)
        Add(*FilledBox(NextPlace(), ovkTexture, StockTexture(number)));
    for (int angle = 0; angle < 360; angle += 20) {
        const auto shape = FilledBox(NextPlace(), ovkShade);
        shape->GradientAngle = angle;
        Add(*shape);
    }
    NewRow();

    for (const bool printing : {false, true}) {
        // Both flags change together, here and in the reset below, so the lenses are drawn as on
        // screen.
        Canvas.Context.FullScaleMode = Canvas.Context.DirectToDevice = printing;
        AddVariants(ovkSolidColor, {});
        AddVariants(ovkPattern, StockPattern(30));
        AddVariants(ovkTexture, StockTexture(20));
        AddVariants(ovkPicture, TPictureValue(QuartersDib(32, 32)));
        AddVariants(ovkPicture, TPictureValue(HalfRedMetafile()));
        AddVariants(ovkShade, {});
    }
    Canvas.Context.FullScaleMode = Canvas.Context.DirectToDevice = false;

    // The last row holds mirrored triangles in turned groups.
    for (const ovkShapeType type : {ovkEllipse, ovkStar, ovkRightTriangle}) {
        for (const ovkLensType lens : {ovkBrighten, ovkColorAdd, ovkColorLimit, ovkCustomPalette, ovkHeatmapPalette,
                                       ovkInvert, ovkTintedGrayscale, ovkTransparency}) {
            const auto under = FilledBox(NextPlace().Inflated(-14, 10), ovkShade);
            under->FillColor = RGB(255, 220, 120);
            under->FillBackColor = RGB(0, 60, 20);
            // Drawn without Add, which would move on and put the lens in the next cell. It is
            // narrower but taller than the lens, so the lens covers both shade and bare paper.
            under->Draw(Canvas.Context);
            const auto shape = LensBox(NextPlace(), lens);
            shape->Type = type;
            shape->HasLine = true;
            shape->Rotation = type == ovkStar ? 30 * kFixedOne : 0;
            if (type != ovkRightTriangle) {
                Add(*shape);
                continue;
            }
            shape->FlipH = true;
            const auto group = GroupOfCopies(*shape);
            group->Rotate(30);
            Add(*group);
        }
        NewRow();
    }
    Canvas.SaveBmp("FillSheet.bmp");
}

} // namespace
} // namespace ovk::test
