#pragma once

#include "platform/Win32.h"

#include <functional>
#include <string>
#include <vector>

namespace ovk::test {

// Plays the user for every dialog that the thread shows while this lives. The script runs once for each, when the
// dialog is up, and is also called for a dialog that the script itself opens. One that it leaves open is cancelled.
class DialogUser {
public:
    explicit DialogUser(std::function<void(HWND dialog)> script);
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;
    ~DialogUser();

    int DialogsSeen() const { return seen_; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Attend(HWND dialog);

    std::function<void(HWND)> script_;
    DialogUser* outer_;
    UINT_PTR timer_;
    int seen_ = 0;
};

// Presses a button of a dialog, such as IDOK.
void PressButton(HWND dialog, int id);

// Runs the action, dismissing the message boxes that it shows, and answers their texts.
std::vector<std::string> MessagesShownBy(const std::function<void()>& action);

} // namespace ovk::test
