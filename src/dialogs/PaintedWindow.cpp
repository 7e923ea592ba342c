/*
 * Paints a window without flicker by drawing into an offscreen bitmap and copying it over in one
 * go. On WM_PAINT the buffer gets the button face colour, then the derived class's Paint draws on
 * it.
 */
#include "dialogs/PaintedWindow.h"

namespace ovk {

void TPaintedWindow::Invalidate() const
{
    if (Handle())
        InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT TPaintedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Claiming that the background is erased keeps Windows from clearing the window before each
    // paint.
    if (message == WM_ERASEBKGND)
        return TRUE;
    if (message != WM_PAINT)
        return Window::HandleMessage(message, wParam, lParam);

    const PaintDC dc(Handle());
    const Rect client = ClientRectOf(Handle());
    const Offscreen buffer(client.Extent(), dc);
    if (buffer.IsValid()) {
        FillSolidRect(buffer, client, GetSysColor(COLOR_BTNFACE));
        Paint(buffer, client);
        BitBlt(dc, 0, 0, client.Width(), client.Height(), buffer, 0, 0, SRCCOPY);
    }
    return 0;
}

void DrawFrame(HDC dc, const Rect& rect, COLORREF color)
{
    FrameRect(dc, &rect, Brush::Solid(color));
}

void DrawCenteredText(HDC dc, Rect rect, const std::string& text, HGDIOBJ font)
{
    const SavedDC saved(dc);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(dc, text.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

Rect BoundsInParent(HWND control)
{
    Rect bounds;
    GetWindowRect(control, &bounds);
    // A rectangle is two points in memory, hence the cast and the count of 2.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<Point*>(&bounds), 2);
    return bounds;
}

} // namespace ovk
