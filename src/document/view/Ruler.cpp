/*
 * Keeps a ruler window's zoom and page start and draws it without flicker. WM_PAINT goes through
 * PaintOffscreen, which has the derived class's Draw fill a memory bitmap and then copies that to
 * the screen in one step.
 */
#include "document/view/Ruler.h"

#include "platform/Gdi.h"

namespace ovk {

bool TRuler::Create(HWND parent, const Rect& bounds, int id)
{
    return Window::Create(
        {.Parent = parent, .Title = "Ruler", .Style = WS_CHILD | WS_VISIBLE, .Bounds = bounds, .ID = id});
}

bool TRuler::MoveTo(const Rect& bounds)
{
    return Handle() && !bounds.IsEmpty() &&
           MoveWindow(Handle(), bounds.left, bounds.top, bounds.Width(), bounds.Height(), FALSE);
}

void TRuler::Invalidate()
{
    if (Handle())
        InvalidateRect(Handle(), nullptr, FALSE);
}

void TRuler::SetZoom(int percent)
{
    // Kept even before the window exists, so the first paint already uses it.
    zoom_ = percent;
    if (Handle())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT TRuler::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintOffscreen(PaintDC(Handle()));
        return 0;
    // Claims the erasing as done, because the copied bitmap covers the whole client area.
    case WM_ERASEBKGND:
        return TRUE;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

bool TRuler::IsVertical() const
{
    // A square client area counts as vertical.
    const Rect client = ClientRectOf(Handle());
    return client.Width() <= client.Height();
}

Point TRuler::SwapIfVertical(Point point) const
{
    return IsVertical() ? Point{point.y, point.x} : point;
}

void TRuler::PaintOffscreen(HDC dc) const
{
    const Rect client = ClientRectOf(Handle());
    const Offscreen buffer(client.Extent(), dc);
    if (!buffer.IsValid())
        return;
    Draw(buffer, client);
    BitBlt(dc, 0, 0, client.Width(), client.Height(), buffer, 0, 0, SRCCOPY);
}

} // namespace ovk
