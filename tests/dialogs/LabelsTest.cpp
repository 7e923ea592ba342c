/*
 * Tests the replacement of dialog texts by labels from a file, from the parser up to the windows.
 * WriteLabelsTemplate lists the built-in texts with their numbers, ReadDialogBoxLabels loads
 * translations, and dialogs opened later show the text loaded for a number or else the built-in
 * one. Template and Load pass the text through files in the working directory, and a further Load
 * overwrites labels.txt.
 */
#include "dialogs/DialogFixture.h"
#include "dialogs/LabelFile.h"
#include "platform/File.h"
#include "platform/UniqueHandle.h"

#include <regex>
#include <set>

namespace ovk::test {
namespace {

using testing::HasSubstr;

class Labels : public DialogFixture {
protected:
    std::string Template() const
    {
        EXPECT_EQ(Control.Call("WriteLabelsTemplate", "template.txt"), true);
        return std::string(AsText(ReadFileBytes("template.txt")));
    }
    void Load(const std::string& text, bool showErrors = false) const
    {
        WriteFileBytes("labels.txt", AsBytes(text));
        EXPECT_EQ(Control.Call("ReadDialogBoxLabels", "labels.txt", showErrors), true);
    }
    // Takes the control as a parameter, unlike Open, so that two controls can be compared. The
    // script leaves the dialog open and During has it cancelled.
    std::string LineCaption(const Client& control) const
    {
        std::string caption;
        During([&] { return control.Call("LineDlg"); },
               [&](const OpenDialog& dialog) { caption = WindowTextOf(dialog.Handle); });
        return caption;
    }
};

// Captures the letter, the three-digit number and the built-in text. One or two blanks may follow
// the >>, and the line must end in \r\n.
const std::regex kTemplateLine(R"re(([ABC])(\d\d\d) "(.*)" >>  ?\r\n)re");

// Global because a hook procedure is handed no data of its own.
int activations = 0;

LRESULT CALLBACK CountActivations(int code, WPARAM, LPARAM)
{
    activations += code == HCBT_ACTIVATE || code == HCBT_SETFOCUS;
    return 0;
}

TEST(LabelFile, FindsATranslationOrSaysWhatIsWrong)
{
    const std::string retained = " .The old label is retained.";
    // Unquoted text is trimmed; quoted text keeps its blanks and may hold >> or be empty. The
    // first entry with the number wins whatever its letter, so B043 comes before A043. In the
    // error cases the old label is "%s", which must come back as it is and not be taken for a
    // format.
    const std::pair<std::string, std::string> cases[] = {
        {"A043 \"x\" >>  Effekt: \r\n", "Effekt:"},
        {"A042 >> no\f  B043>>\" a >> b \"\nA043 >> second", " a >> b "},
        {"A043 >> \"\"", ""},
        {"A044 >> other\n\n4\nA0 43", "ERROR: The line  043 \"%s\" is not found " + retained},
        {"A043", "ERROR: The '>>' is not found in the line  043 \"%s\"" + retained},
        {"A043 >> \t", "ERROR: Your label translation not found in the line  043 \"%s\"" + retained},
        {"A043 >> \"", "ERROR: Your label translation misses \" in the line  043 \"%s\"" + retained},
        {"A043 >> \"open", "ERROR: Your label translation misses \" in the line  043 \"%s\"" + retained},
    };
    for (const auto& [file, expected] : cases) {
        const TTranslation found = FindLabel(file, 43);
        EXPECT_EQ(found.Error == LabelError::None ? found.Text : LabelErrorMessage(found.Error, 43, "%s"), expected);
    }
}

TEST_F(Labels, TheTemplateListsEveryLabelWithoutShowingAWindow)
{
    // The template must still list the built-in "Arrows", not this translation.
    Load("C034 >> Pfeile");
    const UniqueHandle<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExA(WH_CBT, CountActivations, nullptr, GetCurrentThreadId()));
    const std::string text = Template();
    EXPECT_EQ(activations, 0);

    std::multiset<int> numbers;
    for (std::sregex_iterator line(text.begin(), text.end(), kTemplateLine), end; line != end; ++line) {
        numbers.insert(std::stoi((*line)[2]));
        EXPECT_NE((*line)[3], "") << (*line)[0];
    }
    // Number 76 is not in the template, which leaves 106 of the 107. The multiset would show a
    // number listed twice as 2.
    for (int number = 1; number <= 107; ++number)
        EXPECT_EQ(numbers.count(number), number == 76 ? 0u : 1u) << number;
    EXPECT_EQ(numbers.size(), 106u);

    EXPECT_EQ(text.find("\r\n ARROWS DIALOG\r\n" + std::string(49, '-') + "\r\nC034 \"Arrows\" >> \r\nA001 "), 741u);
    for (const char* line : {"B022 \"Short\" >>  \r\n", "C042 \"Select Pattern\" >> \r\n", "A046 \"Percentage: 0%\" >>",
                             "A059 \"Angle: 0\xB0\" >>", "A106 \" Width:0   \" >>", "A104 \"Dash-Dot-Dot\" >>"})
        EXPECT_THAT(text, HasSubstr(line));
}

TEST_F(Labels, ATranslatedTemplateReachesEveryTextOfEveryDialog)
{
    // Turns A001 "x" >> into A001 >> "*x", so a text that is not looked up shows by its missing
    // star. Errors are switched on because a message box would be a second dialog, which During
    // does not accept.
    Load(std::regex_replace(Template(), kTemplateLine, "$1$2 >> \"*$3\"\r\n"), true);
    const Script allTranslated = [](const OpenDialog& dialog) {
        EXPECT_EQ(WindowTextOf(dialog.Handle)[0], '*');
        for (HWND control = GetWindow(dialog.Handle, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(control);
            const std::string text = WindowTextOf(control);
            // These show the shape's own text or font, and texts that begin with a digit are taken
            // for numbers, so no label is expected in them.
            const bool holdsValue = id == IDC_PLAIN_TEXT || id == IDC_RICH_TEXT || id == IDC_FONT_FACE;
            if (IsWindowVisible(control) && !holdsValue && !text.empty() && !std::isdigit(text[0])) {
                EXPECT_EQ(text[0], '*') << text;
            }
        }
    };
    AddSelectedText("one");
    for (const char* method :
         {"ArrowsDlg", "PatternDlg", "LensDlg", "GradientDlg", "ShadowDlg", "LineDlg", "EditTextDlg", "TextureDlg"})
        Open(method, allTranslated);
    During([&] { return AddSelected().Get("Text").Call("Edit"); }, allTranslated);
}

TEST_F(Labels, TranslatedComboBoxesKeepTheShapesValues)
{
    Load("B033 >> Breit\nB102 >> Umkehren\nB071 >> Doppelt");
    const Client shape = AddSelected(ovkLine);
    shape.Get("Arrows").Set("EndWidth", ovkWideArrow);
    shape.Set("HasLens", true);
    shape.Get("Lens").Set("Type", ovkInvert);
    shape.Set("HasShadow", true);
    shape.Get("Shadow").Set("Type", ovkDoubleOffShadow);

    const auto expectAndConfirm = [](int combo, std::string text) {
        return [=](const OpenDialog& dialog) {
            EXPECT_EQ(dialog.Text(combo), text);
            dialog.OK();
        };
    };
    Open("ArrowsDlg", expectAndConfirm(IDC_END_WIDTH, "Breit"));
    Open("LensDlg", expectAndConfirm(IDC_EFFECT, "Umkehren"));
    Open("ShadowDlg", expectAndConfirm(IDC_SHADOW_TYPE, "Doppelt"));
    // The dialogs must not depend on the English names, or OK would lose these values.
    EXPECT_EQ(Read(shape.Get("Arrows"), {"StartWidth", "EndWidth"}), (Numbers{ovkMediumArrowW, ovkWideArrow}));
    EXPECT_EQ(shape.Get("HasLens"), true);
    EXPECT_EQ(shape.Get("Shadow").Get("Type"), ovkDoubleOffShadow);
}

TEST_F(Labels, TheNumberTakesThePlaceOfEachZeroAsText)
{
    // Each zero in the label gives way to the whole number: with 42 the 100 becomes 1, 42, 42,
    // while %s%n stays plain text. An empty label stays empty.
    Load("A046 >> 0% of 100 %s%n\nA059 >> Winkel 0\nA106 >> B=0\nA107 >> \"\"");
    Open("LensDlg", [](const OpenDialog& dialog) {
        dialog.Slide(IDC_PERCENTAGE, 42);
        EXPECT_EQ(dialog.Text(IDC_PERCENTAGE_LABEL), "42% of 14242 %s%n");
    });
    Open("GradientDlg", [](const OpenDialog& dialog) {
        dialog.Slide(IDC_ANGLE, 90);
        EXPECT_EQ(dialog.Text(IDC_ANGLE_LABEL), "Winkel 90");
    });
    Open("TextureDlg", [](const OpenDialog& dialog) {
        dialog.ClickSwatch(0, 0, 3, 3);
        EXPECT_EQ(dialog.Text(IDC_WIDTH_LABEL), "B=128");
        EXPECT_EQ(dialog.Text(IDC_HEIGHT_LABEL), "");
    });
}

TEST_F(Labels, ErrorsAreShownOnRequestAndKeepTheBuiltInText)
{
    Load("C092 >> Text\nA089 \"Edit text:\" >> \nA090 >> Gut\nA091 >> Nein", true);
    AddSelectedText("one");
    Strings seen;
    // Two dialogs are expected, so During does not fit: first the error box, then the text dialog.
    // The box has no IDC_PLAIN_TEXT_LABEL; its message is the control 0xFFFF, the identifier
    // Windows gives to the text of a message box.
    const DialogUser user([&](HWND dialog) {
        const HWND label = GetDlgItem(dialog, IDC_PLAIN_TEXT_LABEL);
        seen.push_back(WindowTextOf(label ? label : GetDlgItem(dialog, 0xFFFF)));
    });
    Control.Call("EditTextDlg");
    EXPECT_EQ(seen, (Strings{"ERROR: Your label translation not found in the line  089 \"Edit text:\" "
                             ".The old label is retained.",
                             "Edit text:"}));
}

TEST_F(Labels, EachControlHasItsOwn)
{
    Load("C088 >> Linie");
    const Container other;
    EXPECT_EQ(LineCaption(Control), "Linie");
    EXPECT_EQ(LineCaption(other.Control), "Line Style");

    // This file has no label 088. The second control must neither borrow "Linie" from the first
    // nor change it there.
    WriteFileBytes("other.txt", AsBytes("C034 >> Pfeile"));
    other.Control.Call("ReadDialogBoxLabels", "other.txt", false);
    EXPECT_EQ(LineCaption(other.Control), "Line Style");
    EXPECT_EQ(LineCaption(Control), "Linie");
}

TEST_F(Labels, AFileEndsAtItsLimitOrANulAndAFailureKeepsThePreviousOne)
{
    // The length 25 is given because the text holds a NUL; label 088 stands behind it and is
    // ignored.
    Load(std::string("A001 >> x\n\0\nC088 >> Linie", 25));
    EXPECT_EQ(LineCaption(Control), "Line Style");
    // 19989 line ends and the 11 characters of "C088 >> Lin" make 20000, where reading stops.
    Load(std::string(19989, '\n') + "C088 >> Linie");
    EXPECT_EQ(LineCaption(Control), "Lin");

    EXPECT_EQ(ErrorOf([&] { Control.Call("ReadDialogBoxLabels", "missing.txt", false); }), 30001);
    EXPECT_EQ(ErrorOf([&] { Control.Call("WriteLabelsTemplate", "missing\\template.txt"); }), 30002);
    EXPECT_EQ(LineCaption(Control), "Lin");
}

} // namespace
} // namespace ovk::test
