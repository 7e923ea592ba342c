/*
 * Ties window handles to C++ objects. The object's address is kept in the window's GWLP_USERDATA,
 * where the shared procedure looks it up to pass messages to the virtual handler. A created window
 * is tied to its object during WM_NCCREATE, a subclassed one at once, with its old procedure kept
 * for messages the handler passes on. Detaching clears both directions, so neither side can reach
 * the other once one of them is gone.
 */
#include "platform/Window.h"

#include "platform/Boundary.h"
#include "platform/Resources.h"

#include <map>
#include <mutex>

namespace ovk {
namespace {

// One class for each class style. Windows does not unregister the classes of a DLL that is unloaded, and the
// next load would find them pointing at code that is gone.
class WindowClasses {
public:
    ~WindowClasses()
    {
        for (const auto& [style, name] : names_)
            UnregisterClassA(name.c_str(), ModuleInstance());
    }

    // The first call for a style registers its class: the default style of the options is 8 + 2 +
    // 1, so the name is "OrvekDraw:11". The returned pointer outlives later insertions, because
    // map entries do not move.
    const char* Get(UINT style, WNDPROC procedure)
    {
        const std::lock_guard lock(mutex_); // a host may run controls in several apartments
        const auto [entry, isNew] = names_.try_emplace(style, "OrvekDraw:" + std::to_string(style));
        if (isNew) {
            WNDCLASSA description{};
            description.style = style;
            description.lpfnWndProc = procedure;
            description.hInstance = ModuleInstance();
            description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
            description.lpszClassName = entry->second.c_str();
            RegisterClassA(&description);
        }
        return entry->second.c_str();
    }

private:
    std::mutex mutex_;
    std::map<UINT, std::string> names_;
};

// Null for messages that arrive before WM_NCCREATE, and again after Detach.
Window* ObjectOf(HWND window)
{
    return reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

WNDPROC ExchangeProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace

Window::~Window()
{
    // Declared before Detach so that it is destroyed after it: the window then goes down without a
    // link to this half-destroyed object, and its last messages get default handling.
    const OwnedWindow created(previousProcedure_ ? nullptr : handle_);
    Detach();
}

bool Window::Create(const WindowOptions& options)
{
    static WindowClasses classes;
    const Rect& bounds = options.Bounds;
    return !handle_ &&
           CreateWindowExA(options.ExStyle, classes.Get(options.ClassStyle, Procedure), options.Title, options.Style,
                           bounds.left, bounds.top, bounds.Width(), bounds.Height(), options.Parent,
                           reinterpret_cast<HMENU>(INT_PTR{options.ID}), ModuleInstance(), this);
}

bool Window::Subclass(HWND window)
{
    if (handle_ || !IsWindow(window))
        return false;
    Attach(window);
    previousProcedure_ = ExchangeProcedure(window, Procedure);
    return true;
}

void Window::Destroy()
{
    if (handle_)
        DestroyWindow(handle_);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (previousProcedure_)
        return CallWindowProcA(previousProcedure_, handle_, message, wParam, lParam);
    // A handler may destroy the window and then pass its message on; handle_ is null by then and
    // the answer is 0.
    return handle_ ? DefWindowProcA(handle_, message, wParam, lParam) : 0;
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE)
        static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams)->Attach(window);
    Window* const object = ObjectOf(window);
    if (!object)
        return DefWindowProcA(window, message, wParam, lParam);

    // The answer if the handler throws. For WM_CREATE, -1 makes the creation fail, whereas 0 would
    // let it go on.
    LRESULT result = message == WM_CREATE ? -1 : 0;
    try {
        result = object->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ReportEscapedException();
    }
    // Asked again, because the handler may have destroyed the object.
    if (message == WM_NCDESTROY && ObjectOf(window))
        object->Detach();
    return result;
}

void Window::Attach(HWND window)
{
    handle_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Window::Detach()
{
    if (!handle_)
        return;
    // The old procedure goes back before the link is cleared, and previousProcedure_ becomes null,
    // so a later Subclass starts afresh.
    if (previousProcedure_)
        ExchangeProcedure(handle_, std::exchange(previousProcedure_, nullptr));
    SetWindowLongPtrA(std::exchange(handle_, nullptr), GWLP_USERDATA, 0);
}

Rect ClientRectOf(HWND window)
{
    Rect rect;
    if (window)
        GetClientRect(window, &rect);
    return rect;
}

std::string WindowTextOf(HWND window)
{
    std::string text(GetWindowTextLengthA(window), '\0');
    // The reported length may exceed the real one, so the string is cut to what was copied. The
    // extra 1 is the terminator's place, which the string already has.
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

Point CursorPositionIn(HWND window)
{
    Point position{};
    GetCursorPos(&position);
    ScreenToClient(window, &position);
    return position;
}

void ShowMessage(const std::string& text)
{
    MessageBoxA(GetActiveWindow(), text.c_str(), "ORVEK Draw", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace ovk
