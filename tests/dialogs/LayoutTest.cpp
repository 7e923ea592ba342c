// These also leave a picture of each dialog in the working directory.

#include "dialogs/DialogFixture.h"
#include "dialogs/PaintedWindow.h"
#include "support/GdiHandles.h"

namespace ovk::test {
namespace {

class Layout : public DialogFixture {};

// The names serve both as methods to call and as names of the pictures.
const Strings kMethods{"LineDlg", "ArrowsDlg",  "GradientDlg", "ShadowDlg",
                       "LensDlg", "PatternDlg", "TextureDlg",  "EditTextDlg"};

bool IsOfClass(HWND control, const char* name)
{
    char actual[64] = "";
    GetClassNameA(control, actual, sizeof actual);
    // Window class names ignore case. If GetClassNameA fails, actual stays empty and matches none
    // of the names asked for.
    return lstrcmpiA(actual, name) == 0;
}

// Measures the text as one line in the control's own font. Controls of other classes give 0, which
// passes the width check in ExpectTidy.
int WidthOfLabel(HWND control)
{
    if (!IsOfClass(control, "Static") && !IsOfClass(control, "Button"))
        return 0;
    const WindowDC dc(control);
    const Selected font(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    const std::string text = WindowTextOf(control);
    Size size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Walks the dialog's direct children and compares each with those kept before it, so a pair is
// tested once.
void ExpectTidy(HWND dialog)
{
    std::vector<Rect> taken;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (!IsWindowVisible(control))
            continue;
        SCOPED_TRACE("Control " + std::to_string(GetDlgCtrlID(control)));
        const Rect bounds = BoundsInParent(control);
        // The intersection equals bounds when the control lies wholly inside the client area.
        EXPECT_EQ(IntersectRectOrEmpty(bounds, ClientRectOf(dialog)), bounds);
        // A control 100 pixels wide may hold a label of at most 75.
        EXPECT_LE(WidthOfLabel(control), bounds.Width() * 3 / 4) << "No room for a translation";

        // A spin button shares its buddy's border, and a group box surrounds other controls.
        const bool isGroup =
            IsOfClass(control, "Button") && (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
        if (isGroup || GetDlgCtrlID(control) == IDC_WEIGHT_SPIN)
            continue;
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Intersects(bounds); }));
        taken.push_back(bounds);
    }
}

Script Inspect(std::string name)
{
    // The name is copied because Inspect has returned by the time the script runs.
    return [name](const OpenDialog& dialog) {
        SCOPED_TRACE(name);
        dialog.Photograph(name);
        ExpectTidy(dialog.Handle);
    };
}

TEST_F(Layout, NothingIsClippedOrOverlaps)
{
    const Client text = AddSelectedText("Some words");
    text.Set("HasLine", true);
    text.Set("HasLens", true);
    text.Get("Line").Set("Width", 60);
    text.Get("Lens").Set("Type", ovkColorAdd);
    text.Get("Lens").Set("Percent", 60);
    text.Get("Shadow").Set("Color", RGB(128, 128, 128));
    text.Get("Fill").Set("Pattern", 5);
    text.Get("Fill").Set("BackColor", kPureYellow);
    for (const std::string& method : kMethods)
        Open(method, Inspect(method));

    const Client box = Shapes.Call("AddTextBox", "{\\rtf1\\ansi Plain and \\b bold\\par}", 0, 0, 4000, 2000);
    During([&] { return Control.Call("EditTextBox", box.Get("ID")); }, Inspect("EditTextBox"));
}

TEST_F(Layout, PaintingLeavesNoGdiObjectBehind)
{
    AddSelectedText("one");
    const auto openAll = [&] {
        for (const std::string& method : kMethods) {
            Open(method, [](const OpenDialog& dialog) {
                // Dialogs without this colour combo are just painted. The popup is painted at
                // once, as the dialog is cancelled when the script ends.
                if (dialog.Item(IDC_COLOR))
                    UpdateWindow(dialog.DropDown(IDC_COLOR));
                PumpMessages();
            });
        }
    };
    openAll(); // Windows fills caches of its own
    const std::optional<int> before = LiveGdiHandles();
    openAll();
    // The second round must end with as many handles as it began with, popups included.
    EXPECT_EQ(LiveGdiHandles(), before);
}

} // namespace
} // namespace ovk::test
