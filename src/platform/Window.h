#pragma once

#include "platform/Geometry.h"
#include "platform/UniqueHandle.h"

#include <string>

namespace ovk {

// A window of a system class that needs no procedure of ours.
using OwnedWindow = UniqueHandle<HWND, DestroyWindow>;

struct WindowOptions {
    HWND Parent = nullptr;
    const char* Title = "";
    DWORD Style = WS_CHILD;
    DWORD ExStyle = 0;
    Rect Bounds{};
    int ID = 0;
    // The class has the arrow cursor and no background brush.
    UINT ClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
};

// A window whose messages go to an object. The object may be destroyed from inside its own handler.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys a window that was created and lets go of one that was subclassed. No handler runs any more.
    virtual ~Window();

    // Null before creation and after the window is gone.
    HWND Handle() const { return handle_; }

    bool Create(const WindowOptions& options);
    // Takes over the messages of an existing window, such as a dialog's control.
    bool Subclass(HWND window);
    void Destroy();

protected:
    // Overrides pass what they do not handle on to this, which is the default or the previous procedure.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void Attach(HWND window);
    void Detach();

    HWND handle_ = nullptr;
    WNDPROC previousProcedure_ = nullptr;
};

// All zero for a null window.
Rect ClientRectOf(HWND window);
std::string WindowTextOf(HWND window);
// The mouse pointer in the window's client coordinates.
Point CursorPositionIn(HWND window);

// The signed coordinates of a mouse message.
constexpr Point PointFromLParam(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// A warning with an OK button, modal to the thread's active window.
void ShowMessage(const std::string& text);

} // namespace ovk
