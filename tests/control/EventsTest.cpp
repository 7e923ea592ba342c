/*
 * Sends window messages to the control and its canvas and compares the events a host would record
 * with lists of text such as "MouseDown(1, 0, 100, 100)". The fixture owns one container per test,
 * and its events pile up until Take removes them, so setup steps that raise events must be
 * followed by a Take before anything is compared. Sending is synchronous, so events are ready as
 * soon as a send returns. The keyboard tests build on the same fixture but offer keys to the
 * control's TranslateAccelerator, as a container's message loop would.
 */
#include "control/ChildWindows.h"
#include "document/DocumentOwner.h"
#include "support/Container.h"

#include <gtest/gtest.h>

namespace ovk::test {
namespace {

struct Message {
    UINT Id;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};

class Events : public testing::Test {
protected:
    LRESULT Send(const Message& message)
    {
        return SendMessageA(form.ControlWindow(), message.Id, message.WParam, message.LParam);
    }
    void Mouse(UINT message, WPARAM keys, int x, int y)
    {
        SendMessageA(form.Canvas(), message, keys, MAKELPARAM(x, y));
    }

    // Modified is cleared first and the events of the setup are dropped, so what is recorded
    // afterwards comes from the drag alone, and the drawing can raise a fresh Modified.
    void DrawRectangle()
    {
        form.Control.Set("EditMode", 4);
        form.Control.Set("Modified", false);
        form.Events->Take();
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, 200, 150);
        Mouse(WM_LBUTTONUP, 0, 200, 150);
    }

    Container form;
};

TEST_F(Events, EachArrivesWithItsArgumentsUnlessFrozen)
{
    long size = 12;
    const std::string frame = std::to_string(HandleToLong(form.Frame()));
    // Button and shift values differ by event. ShapeClicked passes the raw MK_MBUTTON, 16, while
    // the mouse and ruler events number the middle button 4: MouseMove with left and middle gives
    // 1 + 4 = 5. Shift counts 1 and Control 2, so both give 3. The WM_PARENTNOTIFY rows depend on
    // the point lying over a ruler, the corner or a scroll bar of a 640 x 480 control; (100, 100)
    // is on the canvas and raises nothing. A button release after a double click gives MouseUp but
    // no Click.
    const std::pair<Message, Strings> cases[] = {
        {{kMsgModified}, {"Modified()"}},
        {{kMsgSelectionChanged}, {"SelectionChanged()"}},
        {{kMsgBeforeShapeAdded, 1, 7}, {"BeforeShapeAdded(True, 7)"}},
        {{kMsgShapeAdded, 0, 7}, {"ShapeAdded(False, 7)"}},
        {{kMsgShapeClicked, MK_MBUTTON | MK_CONTROL, 8}, {"ShapeClicked(8, 16, 2)"}},
        {{kMsgHyperlinkClicked, MK_LBUTTON | MK_SHIFT | MK_CONTROL, 9}, {"HyperlinkClicked(9, 1, 3)"}},
        {{kMsgSelectionResized}, {"SelectionResized()"}},
        {{kMsgNewPlainTextSize, reinterpret_cast<WPARAM>(&size), 3}, {"NewPlainTextSize(3, 12)"}},
        {{WM_KILLFOCUS, reinterpret_cast<WPARAM>(form.Frame())}, {"ControlLostFocus(" + frame + ")"}},
        {{WM_SETFOCUS, 0x7FFF0001}, {"ControlGotFocus(0)"}},
        {{WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(100, 5)}, {"RulerClicked(0, 1)"}},
        {{WM_PARENTNOTIFY, WM_RBUTTONDOWN, MAKELPARAM(5, 100)}, {"RulerClicked(1, 2)"}},
        {{WM_PARENTNOTIFY, WM_MBUTTONDOWN, MAKELPARAM(5, 5)}, {"RulerClicked(2, 4)"}},
        {{WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(100, 475)}, {"ScrollBarClicked(0, 1)"}},
        {{WM_PARENTNOTIFY, WM_RBUTTONDOWN, MAKELPARAM(635, 100)}, {"ScrollBarClicked(1, 2)"}},
        {{WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(100, 100)}, {}},
        {{WM_KEYDOWN, 'A'}, {"KeyDown(65, 0)"}},
        {{WM_KEYUP, 'A'}, {"KeyUp(65, 0)"}},
        {{WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(30, 40)}, {"MouseDown(2, 1, 30, 40)"}},
        {{WM_MOUSEMOVE, MK_LBUTTON | MK_MBUTTON, MAKELPARAM(-3, 41)}, {"MouseMove(5, 0, -3, 41)"}},
        {{WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(30, 40)}, {"MouseUp(2, 2, 30, 40)", "Click()"}},
        {{WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, 40)}, {"DblClick()"}},
        {{WM_LBUTTONUP, 0, MAKELPARAM(30, 40)}, {"MouseUp(1, 0, 30, 40)"}},
    };
    for (const bool frozen : {true, false}) {
        form.FreezeEvents(frozen);
        // The frozen pass can leave the document modified. Without this reset the second pass
        // would find no change of state, and the Modified() row would fail.
        form.Control.Set("Modified", false);
        for (const auto& [message, expected] : cases) {
            Send(message);
            EXPECT_EQ(form.Events->Take(), frozen ? Strings{} : expected) << message.Id;
        }
    }
}

TEST_F(Events, AHandlerChangesThePlainTextSize)
{
    long size = 12;
    // Argument 1 is the second one, the size: the event reads NewPlainTextSize(3, 12). The new
    // value must travel back through the pointer in WParam into the local variable, which is why
    // the test reads size and not an event.
    form.Events->On("NewPlainTextSize", [](const EventArguments& arguments) { arguments.Set(1, 30); });
    Send({kMsgNewPlainTextSize, reinterpret_cast<WPARAM>(&size), 3});
    EXPECT_EQ(size, 30);
}

TEST_F(Events, ModifiedFiresOncePerChangeOfState)
{
    EXPECT_EQ(form.Control.Get("Modified"), false);
    form.Control.Set("ShowGrid", true);
    form.Control.Set("SnapToGrid", true);
    EXPECT_EQ(form.Events->Take(), Strings{"Modified()"});

    // A change made while events are frozen still sets the state to modified, but its event is
    // lost for good. The change after the thaw finds the state already true, so it raises nothing
    // either.
    form.Control.Set("Modified", false);
    form.FreezeEvents(true);
    form.Control.Set("ShowGrid", false);
    form.FreezeEvents(false);
    form.Control.Set("ShowGrid", true);
    EXPECT_EQ(form.Control.Get("Modified"), true);
    EXPECT_EQ(form.Events->Take(), Strings{});
}

TEST_F(Events, TheDocumentReadsAndSetsTheRulerUnitAndTheWheel)
{
    int value = -1;
    const auto destination = reinterpret_cast<LPARAM>(&value);
    // WParam 0 sets and 1 reads into the int that LParam points to. The unit 9 is refused and
    // leaves 5 in place. A read returns 0 on success and -1 when the destination is null.
    Send({kMsgRulerUnits, 0, 5});
    Send({kMsgRulerUnits, 0, 9});
    EXPECT_EQ(Send({kMsgRulerUnits, 1, destination}), 0);
    EXPECT_EQ(value, 5);
    Send({kMsgAllowWheel, 0, 0});
    EXPECT_EQ(Send({kMsgAllowWheel, 1, destination}), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Send({kMsgAllowWheel, 1, 0}), -1);
}

TEST_F(Events, DrawingWithTheMouseTellsTheHostInOrder)
{
    DrawRectangle();
    // MouseMove also occurs but is left out of the names asked for, since only the order of the
    // others matters here. MouseUp reaches the host before the shape is announced.
    EXPECT_EQ(form.Events->Take({"MouseDown", "MouseUp", "BeforeShapeAdded", "ShapeAdded"}),
              (Strings{"MouseDown(1, 0, 100, 100)", "MouseUp(1, 0, 200, 150)", "BeforeShapeAdded(False, 1)",
                       "ShapeAdded(False, 1)"}));
    EXPECT_EQ(form.TakeSiteCalls(), (Strings{"OnUIActivate", "SetActiveObject(control)"}));
}

TEST(EventsThatEndTheControl, TheHostMayReleaseItInAnyOfThem)
{
    // Each event needs a container of its own, because the handler closes it while the control is
    // still inside the message that raised the event. The messages below are chosen to raise every
    // event in this list.
    for (const char* event : {"MouseDown", "MouseMove", "MouseUp", "Click", "Modified", "SelectionChanged",
                              "BeforeShapeAdded", "ShapeAdded", "KeyDown", "Scroll"}) {
        Container form;
        form.Control.Set("EditMode", 4);
        form.Control.Set("Modified", false);
        form.Events->On(event, [&](const EventArguments&) { form.Close(); });

        SendMessageA(form.Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
        SendMessageA(form.Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 150));
        SendMessageA(form.Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(200, 150));
        SendMessageA(form.ControlWindow(), WM_KEYDOWN, VK_DELETE, 1);
        SendMessageA(form.ControlWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, -360), 0);

        // Only the handler calls Close, so a null window also proves that the event was raised.
        // Messages sent to a null window simply fail, which lets the rest of the sequence run on.
        EXPECT_EQ(form.ControlWindow(), nullptr) << event;
        // The delay of 0 asks COM to unload at once instead of after its usual wait. A reference
        // still held on the control would keep the module loaded and fail the next check.
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleA("ORVEK DRAW.OCX"), nullptr) << event;
    }
}

// How a container treats a keystroke.
enum class Route { Dispatched, ShownThenDispatched, ShownThenKeptIfItNavigates };

class Keys : public Events, public testing::WithParamInterface<Route> {
protected:
    void Deliver(UINT id, WPARAM key)
    {
        MSG message{form.ControlWindow(), id, key, 1, 0, {}};
        if (GetParam() != Route::Dispatched) {
            EXPECT_EQ(form.As<IOleInPlaceActiveObject>()->TranslateAccelerator(&message), S_FALSE);
        }
        // The WParam of WM_CHAR is a character, not a key: '%' is 37, the same number as VK_LEFT,
        // and must not be taken for an arrow.
        const bool navigates = id != WM_CHAR && (key == VK_LEFT || key == VK_TAB);
        // In the last route a navigation key is never dispatched although the control answered
        // S_FALSE, so the control must act on it while it is being shown. In the second route the
        // same key comes twice and must count once.
        if (GetParam() != Route::ShownThenKeptIfItNavigates || !navigates)
            DispatchMessageA(&message);
    }

    void Type(std::string_view text)
    {
        for (const char character : text)
            Deliver(WM_CHAR, character);
    }
};

TEST_P(Keys, ReachTheDocumentAndTheEventsOnce)
{
    form.Control.Set("CurrentShapeType", 136);
    form.Control.Set("EditMode", 4);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
    Mouse(WM_LBUTTONUP, 0, 100, 100);

    // These four characters have the codes 37 to 40, the same as the arrow keys. Two steps left
    // from the end put the caret after "%&", so x gives "%&x'(". Lost arrows would give "%&'(x",
    // and doubled ones "x%&'(".
    Type("%&'(");
    Deliver(WM_KEYDOWN, VK_LEFT);
    Deliver(WM_KEYDOWN, VK_LEFT);
    Deliver(WM_KEYUP, VK_LEFT);
    Deliver(WM_KEYDOWN, VK_TAB);
    Type("x\r");

    EXPECT_EQ(form.Events->Take({"KeyDown", "KeyUp"}),
              (Strings{"KeyDown(37, 0)", "KeyDown(37, 0)", "KeyUp(37, 0)", "KeyDown(9, 0)"}));
    EXPECT_EQ(form.Control.Get("ActivePage").Get("Shapes", 1).Get("Text").Get("Plain"), "%&x'(");
}

INSTANTIATE_TEST_SUITE_P(, Keys,
                         testing::Values(Route::Dispatched, Route::ShownThenDispatched,
                                         Route::ShownThenKeptIfItNavigates));

// A container shows its active control the keystrokes of all its windows.
TEST_F(Events, TheKeysOfTheContainersOwnWindowsAreLeftAlone)
{
    form.Control.Set("CurrentShapeType", 136);
    form.Control.Set("EditMode", 4);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
    Mouse(WM_LBUTTONUP, 0, 100, 100);
    const auto type = [&](const char* text) {
        for (const char* character = text; *character; ++character)
            Send({WM_CHAR, static_cast<WPARAM>(*character), 1});
    };
    type("ab");
    form.Events->Take();
    for (const Message& keystroke : {Message{WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT}, {WM_CHAR, VK_TAB}}) {
        // The window in the message is the container's frame, not the control, and that alone
        // marks the key as foreign. If the control took the left arrow, the c typed next would
        // land before the b and give "acb".
        MSG message{form.Frame(), keystroke.Id, keystroke.WParam, 1, 0, {}};
        form.As<IOleInPlaceActiveObject>()->TranslateAccelerator(&message);
    }
    type("c\r");

    EXPECT_EQ(form.Events->Take({"KeyDown", "KeyUp"}), Strings{});
    EXPECT_EQ(form.Control.Get("ActivePage").Get("Shapes", 1).Get("Text").Get("Plain"), "abc");
}

} // namespace
} // namespace ovk::test
