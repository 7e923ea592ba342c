// A drawing program that knows ORVEK Draw only through COM, as any host does.

#include "Editor.h"

#include <commctrl.h>

#include <memory>

namespace example {
namespace {

constexpr char kWindowClass[] = "OrvekDrawExample";
constexpr SIZE kWindowSize{1100, 800};

// Empty while the window is created and the editor built, and again while the editor is torn down,
// so WindowProcedure tests it first.
std::unique_ptr<Editor> editor;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (editor)
        ShowingErrors(window, [&] { editor->OnMessage(message, wParam); });
    // The window has to outlast the control, so closing it only ends the message loop.
    return message == WM_CLOSE ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateMainWindow(HINSTANCE instance)
{
    const WNDCLASSA windowClass{.lpfnWndProc = WindowProcedure,
                                .hInstance = instance,
                                .hIcon = LoadIconA(nullptr, IDI_APPLICATION),
                                .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                .lpszClassName = kWindowClass};
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, kWindowClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           kWindowSize.cx, kWindowSize.cy, nullptr, nullptr, instance, nullptr);
}

void RunMessageLoop()
{
    MSG message{};
    // Ends at WM_QUIT, for which GetMessage returns 0, and on its failure value, -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // The control and the menus see keys first; what they take is neither translated nor
        // dispatched.
        if (editor->PreTranslate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

int Run(HINSTANCE instance, int show)
{
    InitCommonControls();
    const HWND window = CreateMainWindow(instance);
    ShowWindow(window, show);
    ShowingErrors(window, [&] { editor = std::make_unique<Editor>(window); });
    // ShowingErrors has already told the user why, and the pointer stayed empty.
    if (!editor)
        return EXIT_FAILURE;
    RunMessageLoop();
    // The control must go while its window still exists and before WinMain closes OLE.
    editor.reset();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace example

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    // The control needs OLE on this thread from before the editor is built until after it is gone,
    // so Run lies between the two calls.
    if (FAILED(OleInitialize(nullptr)))
        return EXIT_FAILURE;
    const int status = example::Run(instance, show);
    OleUninitialize();
    return status;
}
