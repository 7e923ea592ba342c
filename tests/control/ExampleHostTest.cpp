#include "platform/Win32.h"
#include "support/Container.h"
#include "support/Programs.h"
#include "support/Records.h"

#include <commctrl.h>

#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace ovk::test {
namespace {

using namespace std::chrono_literals;

constexpr int kCanvasId = 59654;

// Asks until the answer is not null, or the time is up.
template <class Question>
auto WaitFor(Question question, std::chrono::milliseconds limit = 5s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (auto answer = question(); answer || std::chrono::steady_clock::now() > end)
            return answer;
        std::this_thread::sleep_for(50ms);
    }
}

struct ChildSearch {
    std::function<bool(HWND)> Wanted;
    HWND Found = nullptr;
};

BOOL CALLBACK VisitChild(HWND child, LPARAM context)
{
    auto& search = *reinterpret_cast<ChildSearch*>(context);
    if (!search.Wanted(child))
        return TRUE;
    search.Found = child;
    return FALSE;
}

HWND FindChild(HWND parent, std::function<bool(HWND)> wanted)
{
    ChildSearch search{std::move(wanted)};
    EnumChildWindows(parent, VisitChild, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// The example host in a process of its own, and a user at its keyboard. Characters are typed straight into the
// control; keys that the host's menus act on come from the keyboard itself.
class ExampleHostUser {
public:
    ExampleHostUser()
        : host_(std::async(std::launch::async, [] { return RunProgram('"' + BuildPath("host.exe") + '"'); }))
    {
        const auto shown = [this]() -> std::optional<HWND> {
            const HWND window = FindWindowA(nullptr, "Untitled - ORVEK Draw");
            return IsWindowVisible(window) || HasEnded() ? std::optional(window) : std::nullopt;
        };
        window_ = WaitFor(shown, 60s).value_or(nullptr);
        SetForegroundWindow(window_);
        canvas_ = FindChild(window_, [](HWND child) { return GetDlgCtrlID(child) == kCanvasId; });
        statusBar_ = FindChild(window_, [](HWND child) { return ClassOf(child) == STATUSCLASSNAMEA; });
    }

    ~ExampleHostUser()
    {
        if (HasEnded())
            return;
        Close();
        if (const HWND question = Dialog("ORVEK Draw"))
            PostMessageA(question, WM_COMMAND, IDNO, 0);
    }

    bool IsUp() const { return window_ && canvas_ && statusBar_; }
    // The hint that the status bar shows at its left.
    std::string Hint() const
    {
        char text[256] = "";
        SendMessageA(statusBar_, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        return text;
    }

    // Held down in this order and let go in the other.
    static void Press(std::initializer_list<WORD> keys)
    {
        std::vector<INPUT> inputs;
        for (const WORD key : keys)
            inputs.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key}});
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
            inputs.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = *key, .dwFlags = KEYEVENTF_KEYUP}});
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }

    // Draw > Text, and a click on the canvas.
    void StartText() const
    {
        Press({VK_MENU, 'D'});
        Press({'T'});
        EXPECT_TRUE(WaitFor([&] { return Hint() == "Click, type, and press Enter."; }));
        SendMessageA(canvas_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
        SendMessageA(canvas_, WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
    }

    void Type(std::string_view text) const
    {
        const HWND control = GetParent(canvas_);
        for (const char character : text)
            SendMessageA(control, WM_CHAR, static_cast<unsigned char>(character), 1);
    }

    // The host's own dialog or message box with this title.
    static HWND Dialog(const char* title)
    {
        return WaitFor([=] { return FindWindowA("#32770", title); });
    }

    void Close() const { PostMessageA(window_, WM_CLOSE, 0, 0); }

    // Waits for the host to end.
    ProgramResult Result() { return host_.get(); }
    bool HasEnded() const { return !host_.valid() || host_.wait_for(0s) == std::future_status::ready; }

private:
    std::future<ProgramResult> host_;
    HWND window_ = nullptr;
    HWND canvas_ = nullptr;
    HWND statusBar_ = nullptr;
};

// Answers a dialog of the host, and waits until it has gone.
void Answer(HWND dialog, int button)
{
    PostMessageA(dialog, WM_COMMAND, button, 0);
    EXPECT_TRUE(WaitFor([=] { return !IsWindow(dialog); }));
}

UINT ShapesFormat()
{
    return RegisterClipboardFormatA("OrvekDraw Data");
}

void EmptyTheClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// Nothing when no shapes come within a few seconds.
Bytes WaitForCopiedShapes()
{
    if (!WaitFor([] { return IsClipboardFormatAvailable(ShapesFormat()); }))
        return {};
    return ClipboardBytes(ShapesFormat());
}

// An error on the way would show a message box, which keeps the program from getting here or from ending.
TEST(ExampleHost, ShowsItsSampleUnmodifiedAndCloses)
{
    ExampleHostUser user;
    ASSERT_TRUE(user.IsUp());
    user.Close();

    const ProgramResult result = user.Result();
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, "");
}

TEST(ExampleHost, AsksToSaveATextThatIsStillBeingTyped)
{
    ExampleHostUser user;
    ASSERT_TRUE(user.IsUp());
    user.StartText();
    user.Type("onscreen");
    user.Close();

    const HWND question = ExampleHostUser::Dialog("ORVEK Draw");
    ASSERT_TRUE(question) << "the host closed without asking";
    Answer(question, IDNO);
    EXPECT_EQ(user.Result().ExitCode, 0);
}

// Edit > Text, then Delete: the first Undo brings the text back as edited, the second as it was typed.
TEST(ExampleHost, UndoesWhatEditTextDid)
{
    ExampleHostUser user;
    ASSERT_TRUE(user.IsUp());
    user.StartText();
    user.Type("abc\r");
    ExampleHostUser::Press({VK_CONTROL, 'E'});
    const HWND editor = ExampleHostUser::Dialog("Edit text");
    ASSERT_TRUE(editor);
    SetDlgItemTextA(editor, 502, "abc \xF1!");
    Answer(editor, IDOK);

    EmptyTheClipboard();
    ExampleHostUser::Press({VK_DELETE});
    for (const WORD key : {'Z', 'Z', 'A', 'C'})
        ExampleHostUser::Press({VK_CONTROL, key});
    // A record holds a text after its length: this is the text as typed, before the edit.
    const std::string typed = std::string(1, '\x03') + "abc";
    EXPECT_TRUE(HoldsText(WaitForCopiedShapes(), typed)) << "the text is gone, or keeps its edit";

    user.Close();
    Answer(ExampleHostUser::Dialog("ORVEK Draw"), IDNO);
    EXPECT_EQ(user.Result().ExitCode, 0);
}

} // namespace
} // namespace ovk::test
