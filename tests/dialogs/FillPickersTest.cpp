/*
 * Tests the pattern and texture dialogs on one selected shape whose fill the host has set up.
 * Scripts click in the swatch grid, the colour combos and the check boxes; after OK the tests read
 * the fill back through its properties. The texture tests also cover the scrolling of the grid and
 * a list of bitmaps that LoadTextures writes and has the control read.
 */
#include "dialogs/DialogFixture.h"
#include "platform/File.h"

namespace ovk::test {
namespace {

class FillPickers : public DialogFixture {
protected:
    // Texture n is n + 10 pixels wide, in a red of the strength 10 n.
    void LoadTextures(int count) const
    {
        std::string list;
        for (int n = 1; n <= count; ++n) {
            TestCanvas texture(n + 10, 7);
            texture.Clear(RGB(10 * n, 0, 0));
            texture.SaveBmp(FileOf(n));
            list += FileOf(n) + "\n";
        }
        WriteFileBytes("textures.txt", AsBytes(list));
        long total = 0;
        long correct = 0;
        VARIANT_BOOL failed = VARIANT_FALSE;
        Control.Call("ReadTexturesFromFile", "textures.txt", ByRef(total), ByRef(correct), ByRef(failed));
        // ASSERT_EQ leaves just this function, not the test that called it.
        ASSERT_EQ(correct, count);
    }

    static std::string FileOf(int number) { return "texture" + std::to_string(number) + ".bmp"; }

    // Set up after the base constructor has fetched Shapes, and before fill, which is taken from
    // it.
    const Client shape = AddSelected();
    const Client fill = shape.Get("Fill");
};

TEST_F(FillPickers, APatternIsAppliedInTheChosenColors)
{
    Open("PatternDlg", [](const OpenDialog& dialog) {
        EXPECT_EQ(WindowTextOf(dialog.Handle), "Select Pattern");
        EXPECT_TRUE(dialog.IsChecked(IDC_SOLID));
        EXPECT_FALSE(dialog.IsEnabled(IDC_BACKGROUND));
        dialog.PickColor(IDC_FOREGROUND, Cell::Blue);
        EXPECT_EQ(dialog.ColorOf(IDC_SWATCH_SAMPLE), kPureBlue);

        // Solid is on at first, which keeps the background disabled; this click turns it off.
        dialog.Click(IDC_SOLID);
        dialog.PickColor(IDC_BACKGROUND, Cell::Yellow);
        // Swatches count from zero, patterns from one: row 3 * 8 + column 4 = 28, so Pattern reads
        // 29 below.
        dialog.ClickSwatch(4, 3, 8, 6);
        for (const int id : {IDC_SWATCHES, IDC_SWATCH_SAMPLE}) {
            EXPECT_GT(dialog.Look(id).Count(kPureBlue), 500);
            EXPECT_GT(dialog.Look(id).Count(kPureYellow), 500);
        }
        dialog.OK();
    });
    EXPECT_EQ(Read(fill, {"Type", "Pattern", "Color", "BackColor"}), (Numbers{ovkPattern, 29, kPureBlue, kPureYellow}));
}

TEST_F(FillPickers, WithoutAChoiceTheFillStays)
{
    fill.Set("Pattern", 5);
    Open("PatternDlg", [](const OpenDialog& dialog) {
        const int cellWidth = ClientRectOf(dialog.Item(IDC_SWATCHES)).Width() / 8;
        dialog.ClickAt(IDC_SWATCHES, {cellWidth - 1, 10}); // between two swatches
        dialog.OK();
    });
    Open("TextureDlg", [](const OpenDialog& dialog) { dialog.OK(); });
    // Neither OK may leave an undo step, though the first dialog was clicked in.
    EXPECT_FALSE(CanUndo());

    Open("PatternDlg", [](const OpenDialog& dialog) {
        dialog.PickColor(IDC_FOREGROUND, Cell::Red);
        EXPECT_GT(dialog.Look(IDC_SWATCH_SAMPLE).Count(kPureRed), 500);
        dialog.OK();
    });
    EXPECT_EQ(Read(fill, {"Type", "Pattern", "Color"}), (Numbers{ovkPattern, 5, kPureRed}));
}

TEST_F(FillPickers, NoFillOnlySwitchesTheFillOffAndOn)
{
    fill.Set("Pattern", 5);
    Open("PatternDlg", [](const OpenDialog& dialog) {
        dialog.PickColor(IDC_FOREGROUND, Cell::Red);
        // The red picked before is dropped: after OK the fill is off and its colour still white.
        dialog.Click(IDC_NO_FILL);
        EXPECT_FALSE(dialog.IsEnabled(IDC_SOLID) || dialog.IsEnabled(IDC_FOREGROUND));
        dialog.OK();
    });
    EXPECT_EQ(shape.Get("IsFilled"), false);
    EXPECT_EQ(Read(fill, {"Type", "Color"}), (Numbers{ovkPattern, kWhite}));

    Open("PatternDlg", [](const OpenDialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_NO_FILL));
        dialog.Click(IDC_NO_FILL);
        dialog.OK();
    });
    EXPECT_EQ(shape.Get("IsFilled"), true);
    EXPECT_EQ(fill.Get("Type"), ovkPattern);

    Open("PatternDlg", [](const OpenDialog& dialog) {
        dialog.Click(IDC_SOLID);
        dialog.OK();
    });
    EXPECT_EQ(fill.Get("Type"), ovkSolidColor);
}

TEST_F(FillPickers, TheBuiltInTexturesScrollToTheLastRow)
{
    fill.Set("Texture", 3);
    Open("TextureDlg", [](const OpenDialog& dialog) {
        EXPECT_FALSE(IsWindowVisible(dialog.Item(IDC_SOLID)));
        const HWND bar = GetDlgItem(dialog.Item(IDC_SWATCHES), IDC_SWATCH_SCROLL_BAR);
        // Three rows show at a time: a page down goes from row 1 to 4, the next stops at 5, the
        // last top row, and a page up returns to 2. The first step shows that row 0 is the upper
        // end.
        const std::pair<int, int> steps[] = {{SB_LINEUP, 0}, {SB_LINEDOWN, 1}, {SB_PAGEDOWN, 4}, {SB_PAGEDOWN, 5},
                                             {SB_PAGEUP, 2}, {SB_TOP, 0},      {SB_BOTTOM, 5}};
        for (const auto& [code, row] : steps) {
            dialog.Send(IDC_SWATCHES, WM_VSCROLL, code);
            EXPECT_EQ(GetScrollPos(bar, SB_CTL), row) << code;
        }
        dialog.ClickSwatch(2, 2, 3, 3);
        EXPECT_EQ(dialog.Text(IDC_WIDTH_LABEL), " Width:128 ");
        dialog.OK();
    });
    EXPECT_EQ(Read(fill, {"Type", "Texture"}), (Numbers{ovkTexture, -1}));
}

TEST_F(FillPickers, TheHostsTexturesReplaceTheBuiltInOnesUnlessTheyWentBad)
{
    LoadTextures(11);
    // Spoiled after loading, since LoadTextures expects each bitmap to count as correct.
    WriteFileBytes(FileOf(1), AsBytes("BM and then no picture"));
    Open("TextureDlg", [](const OpenDialog& dialog) {
        dialog.Send(IDC_SWATCHES, WM_VSCROLL, SB_BOTTOM);
        // Without the bad first file ten textures remain, in four rows, so the bottom position
        // starts at row 1. Column 0 of the third visible row is then index (1 + 2) * 3 = 9, which
        // is texture 11: 21 pixels wide, with a red of 110.
        dialog.ClickSwatch(0, 2, 3, 3);
        dialog.ClickSwatch(1, 2, 3, 3); // past the last
        EXPECT_EQ(dialog.Text(IDC_WIDTH_LABEL), " Width:21  ");
        EXPECT_EQ(dialog.Text(IDC_HEIGHT_LABEL), "Height:7   ");
        EXPECT_EQ(dialog.ColorOf(IDC_SWATCH_SAMPLE), RGB(110, 0, 0));
        dialog.OK();
    });
    const TestCanvas picture(200, 200);
    Control.Call("DrawShapeToHDC", HandleToLong(static_cast<HDC>(picture)), 0, 0);
    EXPECT_EQ(picture.At(60, 30), RGB(110, 0, 0));
}

} // namespace
} // namespace ovk::test
