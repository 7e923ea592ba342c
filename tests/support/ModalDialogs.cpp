/*
 * Answers modal dialogs from inside their own message loops. A timer without a window fires while
 * a dialog pumps messages, looks for a visible dialog that is not yet marked, and hands it to the
 * script of the innermost DialogUser. The users form a stack through `innermost`, so they must end
 * in the reverse order of their creation, on the thread that made them.
 */
#include "support/ModalDialogs.h"

#include "platform/Window.h"

#include <gtest/gtest.h>

#include <utility>

namespace ovk::test {
namespace {

constexpr char kAttended[] = "Attended"; // a window property
constexpr ULONG_PTR kDialogClass = 32770;
constexpr int kMessageTextId = 0xFFFF;

DialogUser* innermost = nullptr;

BOOL CALLBACK FindNewDialog(HWND window, LPARAM found)
{
    if (GetClassLongPtrA(window, GCW_ATOM) != kDialogClass || !IsWindowVisible(window) || GetPropA(window, kAttended))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace

DialogUser::DialogUser(std::function<void(HWND)> script)
    : script_(std::move(script)), outer_(std::exchange(innermost, this)),
      timer_(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer))
{
}

DialogUser::~DialogUser()
{
    KillTimer(nullptr, timer_);
    innermost = outer_;
}

void CALLBACK DialogUser::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindNewDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog && innermost)
        innermost->Attend(dialog);
}

void DialogUser::Attend(HWND dialog)
{
    // Marked before the script runs: a script that opens another dialog keeps this call waiting
    // while the timer goes on searching, and would otherwise be given the same dialog again.
    SetPropA(dialog, kAttended, dialog);
    ++seen_;
    try {
        script_(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "In a dialog: " << error.what();
    }
    // A dialog that has ended is hidden at once.
    if (IsWindowVisible(dialog))
        PressButton(dialog, GetDlgItem(dialog, IDCANCEL) || !GetDlgItem(dialog, IDOK) ? IDCANCEL : IDOK);
}

void PressButton(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::vector<std::string> MessagesShownBy(const std::function<void()>& action)
{
    std::vector<std::string> messages;
    const DialogUser user([&](HWND box) { messages.push_back(WindowTextOf(GetDlgItem(box, kMessageTextId))); });
    action();
    return messages;
}

} // namespace ovk::test
