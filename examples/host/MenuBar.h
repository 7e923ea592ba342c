#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace example {

// A command, a submenu or, without a text, a separator.
struct MenuItem {
    std::string Text; // "&Open...\tCtrl+O" also makes Ctrl+O the command's key
    std::function<void()> Run;
    std::function<bool()> IsEnabled;
    std::function<bool()> IsChecked;
    std::vector<MenuItem> Items;
};

// Gives a window its menus and their keys.
class MenuBar {
public:
    MenuBar(HWND window, const std::vector<MenuItem>& menus);

    // For WM_INITMENUPOPUP and WM_COMMAND.
    void Update(HMENU menu) const;
    void Run(UINT id) const;
    // True when the message was the key of a command.
    bool PreTranslate(const MSG& message) const;

private:
    HMENU Fill(HMENU menu, const std::vector<MenuItem>& items);
    const MenuItem* Find(UINT id) const;

    HWND window_;
    std::vector<MenuItem> commands_; // their identifiers count from 1
};

} // namespace example
