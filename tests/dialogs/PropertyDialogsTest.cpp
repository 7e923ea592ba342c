/*
 * Tests the line, arrow, shading, shadow and lens dialogs from a shape's properties to the
 * controls and back. A test sets properties on selected shapes, a script checks what the dialog
 * shows and changes some of it, and after OK the properties are read again, including those that
 * had to stay as they were. The last tests cover cancelling, an empty selection, and a host that
 * changes the selection or closes the control while a dialog is up.
 */
#include "dialogs/DialogFixture.h"

namespace ovk::test {
namespace {

class PropertyDialogs : public DialogFixture {};

// The order of the names is the order of the expected Numbers.
const Strings kLine{"Color", "Width", "DashStyle"};
const Strings kShadow{"Type", "Color", "OffsetX", "OffsetY"};

TEST_F(PropertyDialogs, LineStartsFromTheFirstShapeAndChangesAllAsOneStep)
{
    const Client first = AddSelected().Get("Line");
    const Client second = AddSelected().Get("Line");
    first.Set("Color", kPureBlue);
    first.Set("Width", 110);
    first.Set("DashStyle", ovkDashDot);
    // Cleared after the setup, so that a later true comes from the dialog.
    Control.Set("Modified", false);

    Open("LineDlg", [](const OpenDialog& dialog) {
        // Widths are in twips, 20 to a point: 110 shows as 5, not 5.5, and the 12 typed below
        // becomes 240.
        EXPECT_EQ(dialog.Text(IDC_WEIGHT), "5");
        EXPECT_TRUE(dialog.IsChecked(IDC_DASH_SHORT_DOT));
        EXPECT_EQ(dialog.ColorOf(IDC_COLOR), kPureBlue);
        EXPECT_GT(dialog.Look(IDC_PREVIEW).Count(kPureBlue), 100);

        dialog.PickColor(IDC_COLOR, Cell::Red);
        dialog.Click(IDC_DASH_LONG);
        // Counted at the old weight, so the next count shows that typing alone redraws the
        // preview.
        const int thin = dialog.Look(IDC_PREVIEW).Count(kPureRed);
        dialog.Type(IDC_WEIGHT, "12");
        EXPECT_GT(dialog.Look(IDC_PREVIEW).Count(kPureRed), thin);
        dialog.OK();
    });
    EXPECT_EQ(Read(first, kLine), (Numbers{kPureRed, 240, ovkLongDash}));
    EXPECT_EQ(Read(second, kLine), (Numbers{kPureRed, 240, ovkLongDash}));
    EXPECT_EQ(Control.Get("Modified"), true);

    // A single Undo must bring back both shapes with their different old values. What the host set
    // itself is no undo step, as CanUndo shows.
    Control.Call("Undo");
    EXPECT_EQ(Read(first, kLine), (Numbers{kPureBlue, 110, ovkDashDot}));
    EXPECT_EQ(Read(second, kLine), (Numbers{kBlack, 0, ovkSolidLine}));
    EXPECT_FALSE(CanUndo());
}

TEST_F(PropertyDialogs, LineLimitsTheWeightAndKeepsACustomDash)
{
    const Client line = AddSelected().Get("Line");
    line.Set("DashStyle", ovkCustomDash);
    Open("LineDlg", [](const OpenDialog& dialog) {
        // A custom dash shows as solid, yet it must survive an OK that did not touch the dash.
        EXPECT_TRUE(dialog.IsChecked(IDC_DASH_SOLID));
        // The focus has to enter the box before it can leave it; after leaving, 1000 has been cut
        // to 720 points, or 14400 twips.
        SetFocus(dialog.Item(IDC_WEIGHT));
        dialog.Type(IDC_WEIGHT, "1000");
        SetFocus(dialog.Item(IDOK));
        EXPECT_EQ(dialog.Text(IDC_WEIGHT), "720");
        dialog.OK();
    });
    EXPECT_EQ(Read(line, kLine), (Numbers{kBlack, 14400, ovkCustomDash}));
}

TEST_F(PropertyDialogs, TheKeyboardAloneIsEnough)
{
    const Client line = AddSelected().Get("Line");
    line.Set("DashStyle", ovkDot);
    Open("LineDlg", [](const OpenDialog& dialog) {
        // Tab reaches the colour, F4 drops its popup, two steps down go from black to red and
        // Return picks it without closing the dialog. Then Tab and Up raise the weight from 0 to 1
        // point, 20 twips, and the last Tab lands on the checked dash.
        for (const int key : {VK_TAB, VK_F4, VK_DOWN, VK_DOWN, VK_RETURN, VK_TAB, VK_UP, VK_TAB})
            dialog.Press(key);
        EXPECT_EQ(GetFocus(), dialog.Item(IDC_DASH_DOT));
        dialog.Press(VK_RETURN);
    });
    EXPECT_EQ(Read(line, kLine), (Numbers{kPureRed, 20, ovkDot}));
}

TEST_F(PropertyDialogs, NoOutlineChangesNothingElse)
{
    const Client shape = AddSelected();
    Open("LineDlg", [](const OpenDialog& dialog) {
        // Typed while the box is still enabled, and dropped again: Width is 0 after OK.
        dialog.Type(IDC_WEIGHT, "9");
        dialog.Click(IDC_NO_OUTLINE);
        EXPECT_FALSE(dialog.IsEnabled(IDC_WEIGHT) || dialog.IsEnabled(IDC_COLOR) || dialog.IsEnabled(IDC_DASH_DOT));
        EXPECT_EQ(dialog.ColorOf(IDC_PREVIEW), kWhite);
        dialog.OK();
    });
    EXPECT_EQ(shape.Get("HasLine"), false);
    EXPECT_EQ(shape.Get("Line").Get("Width"), 0);
}

TEST_F(PropertyDialogs, ArrowsSetEachEndOnItsOwn)
{
    const Client arrows = AddSelected(ovkLine).Get("Arrows");
    arrows.Set("StartType", ovkOpenArrow);
    arrows.Set("EndType", ovkOvalArrow);
    arrows.Set("EndWidth", ovkWideArrow);
    Open("ArrowsDlg", [](const OpenDialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_BEGIN_OPEN) && dialog.IsChecked(IDC_END_OVAL));
        EXPECT_EQ(dialog.Text(IDC_BEGIN_WIDTH), "Medium");
        EXPECT_EQ(dialog.Text(IDC_END_WIDTH), "Wide");

        dialog.Click(IDC_BEGIN_NOTHING);
        const Rect leftHalf(2, 2, 50, 100);
        // The bare line is measured first, so that the diamond has something to be taller than.
        const int bare = dialog.Look(IDC_PREVIEW).InkBounds(leftHalf).Height();
        dialog.Click(IDC_BEGIN_DIAMOND);
        EXPECT_GT(dialog.Look(IDC_PREVIEW).InkBounds(leftHalf).Height(), bare);
        // List positions equal the property values here: 0 is read back for the start length and 2
        // for the end length.
        dialog.Choose(IDC_BEGIN_LENGTH, 0);
        dialog.Choose(IDC_END_LENGTH, 2);
        dialog.OK();
    });
    EXPECT_EQ(Read(arrows, {"StartType", "StartWidth", "StartLength", "EndType", "EndWidth", "EndLength"}),
              (Numbers{ovkDiamondArrow, 1, 0, ovkOvalArrow, 2, 2}));
}

TEST_F(PropertyDialogs, ShadingMakesAShadedFillAndSwitchesTheLensOff)
{
    const Client shape = AddSelected();
    shape.Set("HasLens", true);
    shape.Set("IsFilled", false);
    shape.Get("Fill").Set("GradientAngle", 30);
    Open("GradientDlg", [](const OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text(IDC_ANGLE_LABEL), "Angle: 30\xB0");
        dialog.PickColor(IDC_START_COLOR, Cell::Red);
        dialog.PickColor(IDC_END_COLOR, Cell::Blue);
        // A blend of red and blue contains no green.
        EXPECT_EQ(GetGValue(dialog.ColorOf(IDC_PREVIEW)), 0);
        const TestCanvas before = dialog.Look(IDC_PREVIEW);
        // Beyond the slider's end, which holds at 359.
        dialog.Slide(IDC_ANGLE, 400);
        EXPECT_EQ(dialog.Text(IDC_ANGLE_LABEL), "Angle: 359\xB0");
        EXPECT_GT(dialog.Look(IDC_PREVIEW).DifferenceFrom(before), 1000);
        dialog.OK();
    });
    EXPECT_EQ(Read(shape.Get("Fill"), {"Type", "BackColor", "Color", "GradientAngle"}),
              (Numbers{ovkShade, kPureRed, kPureBlue, 359}));
    EXPECT_EQ(shape.Get("IsFilled"), true);
    EXPECT_EQ(shape.Get("HasLens"), false);
}

TEST_F(PropertyDialogs, ShadowTypeReachesAShapeThatHadNoShadow)
{
    const Client shape = AddSelected();
    Open("ShadowDlg", [](const OpenDialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_NO_SHADOW));
        EXPECT_FALSE(dialog.IsEnabled(IDC_SHADOW_TYPE));
        // Takes the check mark away, so that OK gives the shape a shadow.
        dialog.Click(IDC_NO_SHADOW);
        dialog.PickColor(IDC_COLOR, Cell::Green);
        EXPECT_GT(dialog.Look(IDC_OFFSET_PREVIEW).Count(kPureGreen), 1000);
        EXPECT_GT(dialog.Look(IDC_PREVIEW).Count(kPureGreen), 100);
        dialog.Choose(IDC_SHADOW_TYPE, 1);
        // One step is 15 twips: -200 gives -3000 and 4 gives 60.
        dialog.Slide(IDC_OFFSET_X, -200);
        dialog.Slide(IDC_OFFSET_Y, 4);
        dialog.OK();
    });
    EXPECT_EQ(Read(shape.Get("Shadow"), kShadow), (Numbers{ovkDoubleOffShadow, kPureGreen, -3000, 60}));
    EXPECT_EQ(shape.Get("HasLine"), true);
}

TEST_F(PropertyDialogs, EmbossingRemovesTheOutlineAndEachShapeKeepsItsShadowColor)
{
    const Client first = AddSelected();
    const Client second = AddSelected();
    first.Get("Shadow").Set("Color", kPureRed);
    first.Get("Shadow").Set("OffsetX", 100);   // between two steps of the slider
    first.Get("Shadow").Set("OffsetY", -5000); // beyond its end
    second.Get("Shadow").Set("Color", kPureBlue);
    Open("ShadowDlg", [](const OpenDialog& dialog) {
        // Nothing but the type is touched. The sliders must not round or cut the offsets, although
        // 100 would be 6.67 steps of 15. The second shape takes the offsets over from the first,
        // but not the red.
        dialog.Choose(IDC_SHADOW_TYPE, 2);
        dialog.OK();
    });
    EXPECT_EQ(Read(first.Get("Shadow"), kShadow), (Numbers{ovkEmboss, kPureRed, 100, -5000}));
    EXPECT_EQ(Read(second.Get("Shadow"), kShadow), (Numbers{ovkEmboss, kPureBlue, 100, -5000}));
    EXPECT_EQ(second.Get("HasLine"), false);
}

TEST_F(PropertyDialogs, EveryLensEffectIsAppliedAndShownAgain)
{
    // Listed in the order of the combo box. Darken is Brighten with a negative percentage, which
    // the label shows without its sign. Percent reads 30 even where the slider is disabled, as
    // Slide sends its messages regardless.
    const struct {
        std::string Name;
        long Type;
        long Percent;
        std::string Enabled; // colour, back colour, slider
    } effects[] = {
        {"Brighten", ovkBrighten, 30, "--s"},
        {"Darken", ovkBrighten, -30, "--s"},
        {"Add Color", ovkColorAdd, 30, "c-s"},
        {"Limit Color", ovkColorLimit, 30, "c-s"},
        {"Custom Color Map ", ovkCustomPalette, 30, "cb-"},
        {"Heatmap", ovkHeatmapPalette, 30, "---"},
        {"Tinted Grayscale", ovkTintedGrayscale, 30, "c--"},
        {"Invert", ovkInvert, 30, "---"},
        {"Transparency", ovkTransparency, 30, "--s"},
    };
    const Client shape = AddSelected();
    int index = 0;
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.Name);
        Open("LensDlg", [&](const OpenDialog& dialog) {
            // Still shows the effect of the round before, so neighbours in the list must look
            // different.
            const TestCanvas before = dialog.Look(IDC_PREVIEW);
            dialog.Choose(IDC_EFFECT, ++index);
            dialog.Slide(IDC_PERCENTAGE, 30);
            EXPECT_GT(dialog.Look(IDC_PREVIEW).DifferenceFrom(before), 1000);
            dialog.OK();
        });
        // OK with nothing touched must change nothing, the sign of "Darken" included.
        Open("LensDlg", [&](const OpenDialog& dialog) {
            EXPECT_EQ(dialog.Text(IDC_EFFECT), effect.Name);
            EXPECT_EQ(dialog.Text(IDC_PERCENTAGE_LABEL), "Percentage: 30%");
            const std::string enabled{dialog.IsEnabled(IDC_COLOR) ? 'c' : '-',
                                      dialog.IsEnabled(IDC_BACK_COLOR) ? 'b' : '-',
                                      dialog.IsEnabled(IDC_PERCENTAGE) ? 's' : '-'};
            EXPECT_EQ(enabled, effect.Enabled);
            dialog.OK();
        });
        EXPECT_EQ(Read(shape.Get("Lens"), {"Type", "Percent"}), (Numbers{effect.Type, effect.Percent}));
        EXPECT_EQ(shape.Get("HasLens"), true);
    }

    Open("LensDlg", [](const OpenDialog& dialog) {
        // Entry 0 means no lens, which is why the effects above count from 1.
        dialog.Choose(IDC_EFFECT, 0);
        EXPECT_EQ(dialog.ColorOf(IDC_PREVIEW), kPureRed);
        dialog.OK();
    });
    EXPECT_EQ(shape.Get("HasLens"), false);
}

TEST_F(PropertyDialogs, CancelAndAnEmptySelectionChangeNothing)
{
    const Strings methods{"LineDlg", "ArrowsDlg", "GradientDlg", "ShadowDlg", "LensDlg", "PatternDlg", "TextureDlg"};
    // Left unselected for the first loop; Select follows before the second.
    const Client shape = Shapes.Call("Add", ovkRectangle, 0, 0, 500, 500);
    Control.Set("Modified", false);
    for (const std::string& method : methods)
        Open(method, [](const OpenDialog& dialog) { dialog.OK(); });
    shape.Call("Select");
    for (const std::string& method : methods)
        Open(method, [](const OpenDialog& dialog) {
            dialog.Press(VK_ESCAPE);
            EXPECT_FALSE(IsWindowVisible(dialog.Handle));
        });
    EXPECT_EQ(Control.Get("Modified"), false);
    EXPECT_FALSE(CanUndo());

    // Nor was anything left waiting for the next step.
    Open("LineDlg", [](const OpenDialog& dialog) { dialog.OK(); });
    EXPECT_EQ(shape.Get("Fill").Get("Type"), ovkSolidColor);
}

TEST_F(PropertyDialogs, OKGoesToWhatTheHostHasLeftSelected)
{
    const Client doomed = AddSelected();
    const Client other = Shapes.Call("Add", ovkRectangle, 0, 0, 500, 500);
    Open("LineDlg", [&](const OpenDialog& dialog) {
        // The host changes the selection while the dialog is up. OK must act on the selection it
        // finds then, so the 3 points, 60 twips, go to other.
        doomed.Call("Delete");
        other.Call("Select");
        dialog.Type(IDC_WEIGHT, "3");
        dialog.OK();
    });
    EXPECT_EQ(Shapes.Get("Count"), 1);
    EXPECT_EQ(other.Get("Line").Get("Width"), 60);
}

TEST_F(PropertyDialogs, SurviveTheControlBeingClosedUnderThem)
{
    AddSelected();
    // The call goes through this copy, as the script closes the form that holds Control.
    const Client control = Control;
    During([&] { return control.Call("LineDlg"); },
           [&](const OpenDialog& dialog) {
               Form.Close();
               // Pressed with the form already closed; the call still has to return, with one
               // dialog seen.
               dialog.OK();
           });
}

} // namespace
} // namespace ovk::test
