#include "document/view/CanvasWnd.h"

#include "document/Notifications.h"
#include "document/editing/Cursors.h"
#include "document/editing/Editing.h"
#include "document/editing/Mouse.h"
#include "document/view/Painting.h"
#include "platform/ScopedValue.h"

namespace ovk {

TCanvasWnd::~TCanvasWnd()
{
    Destroy(); // while WM_DESTROY still reaches this class
}

bool TCanvasWnd::Create(HWND parent, const Rect& bounds, int id)
{
    if (!Window::Create({.Parent = parent,
                         .Title = "Canvas",
                         .Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                         .ExStyle = WS_EX_NOPARENTNOTIFY | WS_EX_ACCEPTFILES,
                         .Bounds = bounds,
                         .ID = id}))
        return false;
    document_.AttachCanvas(Handle());
    return true;
}

LRESULT TCanvasWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        HandleMouse(message, wParam, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        // A host that shows a message from its MouseUp event must not cost the user the drag just completed.
        if (!releasing_ && reinterpret_cast<HWND>(lParam) != Handle())
            OnCaptureLost(document_);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT || !OnSetCursor(document_, CursorPositionIn(Handle())))
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
    case WM_DROPFILES: {
        const auto alive = document_.Owner.KeepAlive();
        NotifyOwner(document_, kMsgFilesDropped, wParam);
        return 0;
    }
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT: {
        const Rect update = PaintDC(Handle()).UpdateRect();
        PaintCanvas(document_, update);
        return 0;
    }
    case WM_DESTROY:
        // In this order, so that typed text is kept and reported to the owner itself, not to a window going away.
        document_.DetachCanvas();
        AbandonEditing(document_);
        document_.PageBitmap.Free();
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void TCanvasWnd::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto alive = document_.Owner.KeepAlive();
    const ScopedValue releasing(releasing_, message == WM_LBUTTONUP);
    NotifyOwner(document_, message, wParam, lParam);
    if (!Handle())
        return; // the host destroyed the window in its event
    // Handles are found where they were last drawn, and connectors where they last followed their ends, so a button
    // must meet the drawing as it is now, also after what the host changed in its mouse event.
    if (message != WM_MOUSEMOVE && message != WM_MOUSELEAVE)
        document_.PaintPending();

    const auto flags = static_cast<UINT>(wParam);
    const Point pixel = PointFromLParam(lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove(document_, flags, pixel);
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave(document_);
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(document_, flags, pixel);
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(document_, flags, pixel);
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(document_);
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(document_, flags, pixel);
        break;
    default: // passes the context menu on to the parent
        Window::HandleMessage(message, wParam, lParam);
    }
}

} // namespace ovk
