/*
 * Opens the text, rich text and font dialogs through the control's own calls and checks what
 * reaches the shapes. Each test starts a call that opens a dialog and hands over a script, which
 * works on the open dialog as a user would. A script that returns without pressing OK abandons the
 * edit, so several tests run both ways and compare the shape before and after. Edits through the
 * control's launchers can be undone, while the calls on a single shape or box tell by their result
 * whether the edit was accepted.
 */
#include "dialogs/DialogFixture.h"

#include <commctrl.h>
#include <dlgs.h>
#include <richedit.h>

namespace ovk::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class TextDialogs : public DialogFixture {
protected:
    Client AddBox(const std::string& body) const
    {
        // The body sits inside a complete RTF group, so it may begin with control words or a font
        // table. The space after \ansi only ends that word and is not text.
        return Shapes.Call("AddTextBox", "{\\rtf1\\ansi " + body + "\\par}", 1000, 1000, 5000, 3000);
    }
    bool EditBox(const Client& box, const Script& script) const
    {
        // The call waits for the dialog, so the script has to run while it is in progress. The
        // result is true after OK and false when the script merely returns.
        return During([&] { return Control.Call("EditTextBox", box.Get("ID")); }, script).Bool();
    }
};

std::string TextOf(const Client& shape, const char* form = "Plain")
{
    return shape.Get("Text").Get(form).Text();
}

// The lambda copies the text and the callback, since it runs after Typing has returned. The
// callback comes between typing and OK, which is where a test lets the host change the document
// behind the open dialog.
Script Typing(
    std::string text, std::function<void()> meanwhile = [] {})
{
    return [=](const OpenDialog& dialog) {
        dialog.Type(IDC_PLAIN_TEXT, text);
        meanwhile();
        dialog.OK();
    };
}

// Positions count characters and the end is exclusive, so 6 to 11 in "plain words" is "words".
// Equal positions leave only a caret.
void SelectText(const OpenDialog& dialog, int from, int to)
{
    dialog.Send(IDC_RICH_TEXT, EM_SETSEL, from, to);
}

bool IsPressed(const OpenDialog& dialog, int button)
{
    return dialog.Send(IDC_TEXT_TOOLBAR, TB_ISBUTTONCHECKED, button) != 0;
}

TEST_F(TextDialogs, PlainTextChangesOnlyTheFirstShapeAndCanBeUndone)
{
    const Client first = AddSelectedText("one");
    const Client second = AddSelectedText("two");
    Open("EditTextDlg", [](const OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text(IDC_PLAIN_TEXT), "one");
        EXPECT_EQ(dialog.Send(IDC_PLAIN_TEXT, EM_GETLIMITTEXT), 1000);
        dialog.Type(IDC_PLAIN_TEXT, "dropped");
    });
    EXPECT_FALSE(CanUndo());

    Open("EditTextDlg", Typing("uno"));
    EXPECT_EQ(TextOf(first) + TextOf(second), "unotwo");
    Control.Call("Undo");
    EXPECT_EQ(TextOf(first), "one");
}

TEST_F(TextDialogs, TypedTextStaysWithItsShapeWhateverTheHostDoesMeanwhile)
{
    const Client first = AddSelectedText("one");
    const Client second = AddSelectedText("two");
    Open("EditTextDlg", Typing("uno", [&] { second.Call("Select"); }));
    EXPECT_EQ(TextOf(first) + TextOf(second), "unotwo");

    // This time the dialog edits the second shape, which the step before selected. It is deleted
    // before OK, so "due" has nowhere to go and must not land on the newly selected first shape.
    Open("EditTextDlg", Typing("due", [&] {
             second.Call("Delete");
             first.Call("Select");
         }));
    EXPECT_EQ(TextOf(first), "uno");
    EXPECT_EQ(Shapes.Get("Count"), 1);
}

TEST_F(TextDialogs, AShapesOwnEditMethodPicksTheEditorByType)
{
    const auto edit = [](const Client& shape) { return [shape] { return shape.Get("Text").Call("Edit"); }; };
    const Client text = AddSelectedText("one");
    EXPECT_TRUE(During(edit(text), Typing("uno")).Bool());
    EXPECT_EQ(TextOf(text), "uno");

    const Client ellipse = AddSelected(ovkEllipse);
    During(edit(ellipse), [](const OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FONT_SIZE), "8");
        dialog.Send(IDC_RICH_TEXT, WM_CHAR, 'x');
        dialog.Click(IDC_RICH_TEXT_OK);
    });
    EXPECT_EQ(TextOf(ellipse), "x");
    // RTF counts font sizes in half-points, so the 8 shown in the dialog is written as \fs16.
    EXPECT_THAT(TextOf(ellipse, "RTFText"), AllOf(HasSubstr("\\fs16"), HasSubstr("Arial")));
    EXPECT_FALSE(CanUndo());

    // From here on a dialog that opens is a failure. A line has no editor, an ellipse is no text
    // box and 999 is no shape's key, so these calls must just return false.
    const DialogUser user([](HWND) { ADD_FAILURE() << "No editor should open"; });
    EXPECT_FALSE(edit(AddSelected(ovkLine))().Bool());
    EXPECT_EQ(Control.Call("EditTextBox", ellipse.Get("ID")), false);
    EXPECT_EQ(Control.Call("EditTextBox", 999), false);
}

TEST_F(TextDialogs, ADimensionBarsLabelIsEditedOnOneLine)
{
    // In the middle of the page, which is in the middle of the window.
    const Client bar = Shapes.Call("Add", ovkDimensionBar, 3000, 8000, 9000, 8600);
    bar.Get("Text").Set("Plain", "1550 mm");
    bar.Call("SetPos", 3000, 8000, 9000, 8600); // a new text has shrunk it to its own size
    Control.Get("ActiveWindow").Call("CenterPage");
    const auto edit = [&] { return bar.Get("Text").Call("Edit"); };
    const auto canvas = [&] {
        Control.Call("RefreshScreen");
        PumpMessages();
        return Screenshot(Form.Canvas());
    };

    EXPECT_TRUE(During(edit, [](const OpenDialog& dialog) {
                    EXPECT_EQ(dialog.Text(IDC_PLAIN_TEXT), "1550 mm");
                    dialog.OK();
                }).Bool());
    EXPECT_EQ(TextOf(bar), "1550 mm");

    const TestCanvas before = canvas();
    EXPECT_FALSE(During(edit, [](const OpenDialog& dialog) { dialog.Type(IDC_PLAIN_TEXT, "dropped"); }).Bool());
    EXPECT_EQ(canvas().DifferenceFrom(before), 0);
    EXPECT_TRUE(During(edit, Typing("2 x 775 mm")).Bool());
    EXPECT_EQ(TextOf(bar), "2 x 775 mm");
    EXPECT_GT(canvas().DifferenceFrom(before), 0);
    // Setting Plain from outside shrank the bar at the start of the test; a text edited in the
    // dialog must leave its bounds alone.
    EXPECT_EQ(Read(bar, {"Left", "Top", "Right", "Bottom"}), (Numbers{3000, 8000, 9000, 8600}));

    // The control's own launcher takes a selected bar too.
    bar.Call("AddToSelection");
    Open("EditTextDlg", Typing("1550 mm"));
    EXPECT_EQ(TextOf(bar), "1550 mm");
    EXPECT_TRUE(CanUndo());
}

TEST_F(TextDialogs, FormattingComesBackAsRTFWithoutAnUndoStep)
{
    const Client box = AddBox("\\fs24 plain words");
    const std::string before = TextOf(box, "RTFText");
    // The script formats but never presses OK, so it serves once as an abandoned edit and once
    // inside a script that accepts.
    const Script format = [](const OpenDialog& dialog) {
        EXPECT_EQ(GetFocus(), dialog.Item(IDC_RICH_TEXT));
        SelectText(dialog, 6, 11);
        for (const int button : {ID_TEXT_ITALIC, ID_TEXT_UNDERLINE, ID_TEXT_CENTER})
            PressButton(dialog.Handle, button);
        dialog.PickColor(IDC_COLOR, Cell::Red);
        const LRESULT face = dialog.Send(IDC_FONT_FACE, CB_FINDSTRING, -1, reinterpret_cast<LPARAM>("Liberation Mono"));
        dialog.Choose(IDC_FONT_FACE, static_cast<int>(face));

        SetFocus(dialog.Item(IDC_FONT_SIZE));
        dialog.Type(IDC_FONT_SIZE, "13");
        // Return in the size box applies the size and gives the focus back to the text. It must
        // not press the dialog's default button and close it.
        dialog.Press(VK_RETURN);
        EXPECT_TRUE(IsWindowVisible(dialog.Handle));
        EXPECT_EQ(GetFocus(), dialog.Item(IDC_RICH_TEXT));
        EXPECT_TRUE(IsPressed(dialog, ID_TEXT_ITALIC) && IsPressed(dialog, ID_TEXT_CENTER));
        EXPECT_FALSE(IsPressed(dialog, ID_TEXT_BOLD) || IsPressed(dialog, ID_TEXT_LEFT));
    };
    EXPECT_FALSE(EditBox(box, format));
    EXPECT_EQ(TextOf(box, "RTFText"), before);

    EXPECT_TRUE(EditBox(box, [&](const OpenDialog& dialog) {
        format(dialog);
        dialog.Click(IDC_RICH_TEXT_OK);
    }));
    EXPECT_THAT(TextOf(box, "RTFText"),
                AllOf(HasSubstr("\\fs24"), HasSubstr("\\fs26"), HasSubstr("\\i"), HasSubstr("\\ul"), HasSubstr("\\qc"),
                      HasSubstr("\\red255\\green0\\blue0"), HasSubstr("Liberation Mono")));
    EXPECT_EQ(TextOf(box), "plain words");
    EXPECT_FALSE(CanUndo());
}

TEST_F(TextDialogs, TheToolBarStandsOutAroundTheColourBoxWithButtonsLevelWithIt)
{
    EditBox(AddBox("words"), [](const OpenDialog& dialog) {
        const Rect color = BoundsInParent(dialog.Item(IDC_COLOR));
        const Rect editor = BoundsInParent(dialog.Item(IDC_RICH_TEXT));
        const int h = color.Height();
        // The bar starts 4 to the right of the colour box, ends at the editor's right edge and
        // reaches 3 above and 3 below the box. For a box 21 high, the bar is 27 high and its
        // buttons are 18 by 18.
        EXPECT_EQ(BoundsInParent(dialog.Item(IDC_TEXT_TOOLBAR)),
                  Rect(Point{color.right + 4, color.top - 3}, Size{editor.right - (color.right + 4), h + 6}));
        const auto button = static_cast<DWORD>(dialog.Send(IDC_TEXT_TOOLBAR, TB_GETBUTTONSIZE));
        EXPECT_EQ(LOWORD(button), h - 3);
        EXPECT_EQ(HIWORD(button), h - 3);
        // Within the bar's borders, level with the colour box.
        RECT first{};
        dialog.Send(IDC_TEXT_TOOLBAR, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        // The item rectangle is in the tool bar's coordinates, the colour box in its parent's. The
        // count of 2 converts the rectangle as two corner points.
        MapWindowPoints(dialog.Item(IDC_TEXT_TOOLBAR), GetParent(dialog.Item(IDC_TEXT_TOOLBAR)),
                        reinterpret_cast<POINT*>(&first), 2);
        EXPECT_EQ(first.top, color.top);
    });
}

TEST_F(TextDialogs, BoldOnAMixedSelectionSetsItFirst)
{
    EditBox(AddBox("plain \\b bold"), [](const OpenDialog& dialog) {
        // The first press meets a partly bold text and must make all of it bold; the second meets
        // bold throughout and must clear it.
        for (const bool expected : {true, false}) {
            PressButton(dialog.Handle, ID_TEXT_SELECT_ALL);
            PressButton(dialog.Handle, ID_TEXT_BOLD);
            // Position 1 is in "plain" and 7 in "bold". Selecting one character keeps the button
            // from answering for a mixture.
            for (const int position : {1, 7}) {
                SelectText(dialog, position, position + 1);
                EXPECT_EQ(IsPressed(dialog, ID_TEXT_BOLD), expected);
            }
        }
    });
}

TEST_F(TextDialogs, PassingThroughTheSizeBoxChangesNoSize)
{
    const Client box = AddBox("\\fs30 odd \\fs40 even");
    EditBox(box, [](const OpenDialog& dialog) {
        // 0 to 3 is "odd", whose \fs30 shows as 15. 0 to 8 spans both sizes, so the box is empty,
        // and leaving it like that must not write a size over either word.
        for (const int end : {3, 8}) {
            SelectText(dialog, 0, end);
            EXPECT_EQ(dialog.Text(IDC_FONT_SIZE), end == 3 ? "15" : "");
            SetFocus(dialog.Item(IDC_FONT_SIZE));
            SetFocus(dialog.Item(IDC_RICH_TEXT));
        }
        dialog.Click(IDC_RICH_TEXT_OK);
    });
    EXPECT_THAT(TextOf(box, "RTFText"), AllOf(HasSubstr("\\fs30"), HasSubstr("\\fs40")));
}

TEST_F(TextDialogs, TheFaceBoxShowsOnlyAFaceThatAllOfTheSelectionHas)
{
    const Client box = AddBox("{\\fonttbl{\\f0 Liberation Mono;}{\\f1 Liberation Serif;}{\\f2 Unlisted Face;}}"
                              "\\f0 mono \\f1 serif \\f2 other");
    EditBox(box, [](const OpenDialog& dialog) {
        // The plain text is "mono serif other", so 0 to 10 crosses two faces and 11 to 16 is the
        // unlisted one. The first row comes again to show that the box fills up after being empty.
        const struct {
            int From;
            int To;
            std::string Face; // none for two faces, nor for one that is not listed
        } selections[] = {{0, 4, "Liberation Mono"}, {0, 10, ""}, {0, 4, "Liberation Mono"}, {11, 16, ""}};
        for (const auto& [from, to, face] : selections) {
            SelectText(dialog, from, to);
            EXPECT_EQ(dialog.Text(IDC_FONT_FACE), face) << from << "-" << to;
        }
    });
}

TEST_F(TextDialogs, TheContextMenuGreysCopyWithoutASelection)
{
    // A TIMERPROC is a plain function pointer, so the lambda cannot capture and leaves its finding
    // in a static.
    static UINT copyState;
    const TIMERPROC readAndClose = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        const LRESULT menu = SendMessageA(FindWindowA("#32768", nullptr), MN_GETHMENU, 0, 0);
        copyState = GetMenuState(reinterpret_cast<HMENU>(menu), ID_TEXT_COPY, MF_BYCOMMAND);
        KillTimer(nullptr, timer);
        EndMenu();
    };
    EditBox(AddBox("words"), [&](const OpenDialog& dialog) {
        for (const int end : {5, 0}) {
            SelectText(dialog, 0, end);
            // The timer must be set first: the click returns only when the menu has closed, and it
            // is the timer that closes it from within the menu's message loop.
            SetTimer(nullptr, 0, USER_TIMER_MINIMUM, readAndClose);
            dialog.Send(IDC_RICH_TEXT, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
            EXPECT_EQ(copyState, end == 0 ? UINT{MF_GRAYED} : UINT{MF_ENABLED});
        }
    });
}

TEST_F(TextDialogs, TheFontDialogLeftAloneKeepsSizeAndColor)
{
    const Client text = AddSelectedText("one");
    const Client font = text.Get("Text").Get("Font");
    text.Get("Fill").Set("Color", kPureBlue);
    for (const int size : {8, 10, 11}) {
        font.Set("Size", size);
        Open("FontDlg", [&](const OpenDialog& dialog) {
            EXPECT_EQ(dialog.Text(cmb3), std::to_string(size));
            dialog.OK();
        });
        EXPECT_EQ(font.Get("Size"), size);
        EXPECT_EQ(text.Get("Fill").Get("Color"), kPureBlue);
    }
}

TEST_F(TextDialogs, TheFontGoesToAllShapesAndItsColorToPlainTextsOnly)
{
    const Client box = AddSelected();
    const Client text = AddSelectedText("one");
    Open("FontDlg", [](const OpenDialog& dialog) {
        dialog.Click(chx2);
        dialog.Choose(cmb3,
                      static_cast<int>(dialog.Send(cmb3, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("14"))));
        dialog.Choose(cmb4, 9);
        dialog.OK();
    });
    for (const Client& shape : {box, text})
        EXPECT_EQ(Read(shape.Get("Text").Get("Font"), {"Size", "Underline"}), (Numbers{14, VARIANT_TRUE}));
    // A plain text takes its colour from its fill, while the box's fill is its background, which
    // the font's colour must not touch.
    EXPECT_EQ(box.Get("Fill").Get("Color"), kWhite);
    EXPECT_EQ(text.Get("Fill").Get("Color"), kPureRed);
    // A single Undo empties the history, so both fonts and the colour were recorded as one step.
    Control.Call("Undo");
    EXPECT_FALSE(CanUndo());
}

} // namespace
} // namespace ovk::test
