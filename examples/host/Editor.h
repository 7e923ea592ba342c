#pragma once

#include "Container.h"
#include "Drawing.h"
#include "MenuBar.h"

namespace example {

// Runs an action and shows what it throws, for exceptions must not pass through Windows or the control.
void ShowingErrors(HWND owner, const std::function<void()>& action);

// What fills the main window: the control, its menus and a status bar.
class Editor {
public:
    explicit Editor(HWND window);

    void OnMessage(UINT message, WPARAM wParam);
    // True when the message needs no dispatching.
    bool PreTranslate(MSG& message);

private:
    void OnEvent(DISPID event, const std::vector<VARIANT>& arguments);
    void Layout();
    void ShowState();
    void ShowPointer(long x, long y);

    HWND window_;
    HWND statusBar_;
    Container container_;
    Drawing drawing_;
    MenuBar menuBar_;
    std::string droppedFile_;
};

} // namespace example
