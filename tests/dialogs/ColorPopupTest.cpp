/*
 * Opens the colour popup beneath a small owner window and works it with keys and mouse messages
 * sent straight to its window. The popup reports to its owner by messages, one kind for a colour
 * being tried and others for the end, accepted or cancelled. PopupOwner keeps the latest of these,
 * and tests compare it right after each action. Open() clears it first, so a report from an
 * earlier popup cannot pass for a new one.
 */
#include "dialogs/ColorPopup.h"
#include "dialogs/DialogFixture.h"

#include <colordlg.h>
#include <commctrl.h>

namespace ovk::test {
namespace {

// Not among the popup's cells, so the popup starts on its custom button instead of on a colour.
constexpr COLORREF kUnlisted = RGB(1, 2, 3);
// A COLORREF has blue in the high byte and red in the low one: 0x002AA5 is red A5, green 2A and no
// blue.
constexpr COLORREF kBrown = 0x002AA5;
constexpr COLORREF kDarkRed = 0x00008B;
constexpr COLORREF kRose = 0xE1E4FF;

using Report = std::pair<UINT, COLORREF>;

class PopupOwner : public Window {
public:
    Report Last{};

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Relies on the popup's messages having consecutive numbers from selected to cancelled.
        // The colour travels in wParam.
        if (message >= kMsgColorSelected && message <= kMsgColorCancelled)
            Last = {message, static_cast<COLORREF>(wParam)};
        return Window::HandleMessage(message, wParam, lParam);
    }
};

class ColorPopup : public testing::Test {
protected:
    ColorPopup()
    {
        // The popup's tooltip needs the classes of the common controls.
        InitCommonControls();
        owner.Create({.Style = WS_POPUP | WS_VISIBLE, .Bounds = {100, 400, 200, 420}});
    }

    // An empty text leaves out that button. The default position is the owner's lower left corner.
    void Open(COLORREF initial, const char* defaultText = "", const char* customText = "More", Point at = {100, 420})
    {
        owner.Last = {};
        // A failed assertion leaves just this function, and the test that called it goes on.
        ASSERT_TRUE(popup.Create(at, initial, owner.Handle(), defaultText, customText));
    }
    void Key(int key) const { SendMessageA(popup.Handle(), WM_KEYDOWN, key, 0); }
    // Coordinates are relative to the popup and may be negative: -5 travels as the word FFFB and
    // is read back as signed.
    void Mouse(UINT message, int x, int y) const { SendMessageA(popup.Handle(), message, 0, MAKELPARAM(x, y)); }

    PopupOwner owner;
    TColorPopup popup;
};

// The stops form a ring: the default button, the cells from black to white, then the custom
// button, with absent buttons left out. From brown in the top row, up leads to the default button
// if there is one, and left from there to the custom button. Without a default button, up reaches
// the custom button at once and a second up reaches white.
TEST_F(ColorPopup, ArrowKeysGoRoundTheCellsAndButtons)
{
    // The custom button reports the initial colour, and the default button the automatic one.
    const struct {
        const char* Default;
        const char* Custom;
        COLORREF Initial;
        std::vector<int> Keys;
        COLORREF Expected;
    } cases[] = {
        {"", "More", kBlack, {VK_RIGHT}, kBrown},
        {"", "More", kBlack, {VK_DOWN}, kDarkRed},
        {"", "More", kDarkRed, {VK_LEFT}, 0x282828},
        {"", "More", kRose, {VK_DOWN}, kRose},
        {"", "More", kRose, {VK_DOWN, VK_DOWN}, kBlack},
        {"", "More", kBrown, {VK_UP, VK_UP}, kWhite},
        {"", "More", kUnlisted, {VK_LEFT}, kWhite},
        {"", "", kWhite, {VK_RIGHT}, kBlack},
        {"", "", kBrown, {VK_UP}, kWhite},
        {"Auto", "More", kBrown, {VK_UP}, kAutomaticColor},
        {"Auto", "More", kBrown, {VK_UP, VK_LEFT}, kBrown},
        {"Auto", "More", kUnlisted, {VK_RIGHT}, kAutomaticColor},
        {"Auto", "", kAutomaticColor, {VK_DOWN}, kBlack},
        {"Auto", "", kRose, {VK_DOWN}, kAutomaticColor},
    };
    for (const auto& row : cases) {
        Open(row.Initial, row.Default, row.Custom);
        // Each key may send a report of its own; the owner keeps the last, so a row states where
        // the whole sequence ends.
        for (const int key : row.Keys)
            Key(key);
        EXPECT_EQ(owner.Last, Report(kMsgColorSelected, row.Expected)) << "Row " << &row - cases;
    }
}

TEST_F(ColorPopup, EndsByKeyByMouseOrByLosingTheActivation)
{
    const std::pair<std::function<void()>, Report> endings[] = {
        {[&] { Key(VK_RETURN); }, {kMsgColorAccepted, kPureRed}},
        {[&] { Key(VK_SPACE); }, {kMsgColorAccepted, kPureRed}},
        {[&] { Key(VK_ESCAPE); }, {kMsgColorCancelled, kBrown}},
        {[&] { Mouse(WM_LBUTTONUP, 140, 85); }, {kMsgColorAccepted, kWhite}},
        {[&] { Mouse(WM_LBUTTONUP, -5, 45); }, {kMsgColorCancelled, kBrown}},
        {[&] { SendMessageA(popup.Handle(), WM_ACTIVATEAPP, FALSE, 0); }, {kMsgColorCancelled, kBrown}},
    };
    for (const auto& [end, report] : endings) {
        Open(kBrown);
        EXPECT_EQ(GetCapture(), popup.Handle());
        Mouse(WM_MOUSEMOVE, 10, 45);
        // Outside the popup the move selects nothing, and the red from the move before it stays
        // selected. Enter and Space below therefore accept red, while a cancel reports the brown
        // that the popup was opened with.
        Mouse(WM_MOUSEMOVE, 500, 45);
        EXPECT_EQ(owner.Last, Report(kMsgColorSelected, kPureRed));
        end();
        EXPECT_EQ(owner.Last, report);
        // By the time an ending has been reported, the window is gone and the mouse is released,
        // so the next round can open the popup again.
        EXPECT_EQ(popup.Handle(), nullptr);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(ColorPopup, TheAutomaticColorWithoutItsButtonSelectsNothing)
{
    Open(kAutomaticColor);
    // With no button to stand for it, the automatic colour has to come back unchanged when
    // accepted.
    Key(VK_RETURN);
    EXPECT_EQ(owner.Last, Report(kMsgColorAccepted, kAutomaticColor));
}

TEST_F(ColorPopup, TheCustomButtonRunsTheSystemsDialog)
{
    for (const int button : {IDOK, IDCANCEL}) {
        const DialogUser user([&](HWND dialog) {
            // The dialog starts from the popup's initial colour, whose blue is 3. Only red is
            // changed, so OK gives RGB(77, 2, 3).
            EXPECT_EQ(GetDlgItemInt(dialog, COLOR_BLUE, nullptr, FALSE), 3u);
            SetDlgItemInt(dialog, COLOR_RED, 77, FALSE);
            PressButton(dialog, button);
        });
        Open(kUnlisted);
        Key(VK_RETURN);
        // Cancelling the system's dialog still ends in an accepted message, with the initial
        // colour.
        EXPECT_EQ(owner.Last, Report(kMsgColorAccepted, button == IDOK ? RGB(77, 2, 3) : kUnlisted));
    }
}

TEST_F(ColorPopup, StaysOnTheScreen)
{
    const Point corner{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Open(kBlack, "", "", corner - Point{10, 10});
    Rect bounds;
    GetWindowRect(popup.Handle(), &bounds);
    // Asked to open ten pixels from the corner, the popup moves left until it meets the screen's
    // right edge. It also goes above the owner, whose top is at 400, instead of below. Without
    // buttons it is 148 by 94.
    EXPECT_EQ(bounds, Rect(corner.x - 148, 400 - 94, corner.x, 400));
}

TEST_F(ColorPopup, ShowsAndNamesItsColors)
{
    Open(kPureRed, "Automatic");
    OpenDialog{popup.Handle()}.Photograph("ColorPopup");
    const TestCanvas picture = Screenshot(popup.Handle());
    // The selected cell must show as much of its colour as the rose one, which is not selected.
    EXPECT_EQ(picture.Count(kPureRed), 100);
    EXPECT_EQ(picture.Count(kRose), 100);

    char text[80] = "";
    // The V1 size leaves out the structure's last member, so that older versions of the common
    // controls accept it too. The tool is identified by the popup's window and the number 35.
    TTTOOLINFOA tool{TTTOOLINFOA_V1_SIZE, 0, popup.Handle(), 35, {}, nullptr, text};
    SendMessageA(FindWindowA(TOOLTIPS_CLASSA, nullptr), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, "Pale green ");
}

} // namespace
} // namespace ovk::test
