#pragma once

#include "platform/Gdi.h"
#include "platform/Window.h"

namespace ovk {

// A window that paints its whole client area through a bitmap, without flicker.
class TPaintedWindow : public Window {
public:
    void Invalidate() const;

protected:
    // Onto the colour of a button's face.
    virtual void Paint(HDC dc, const Rect& client) = 0;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// One pixel wide, inside the rectangle.
void DrawFrame(HDC dc, const Rect& rect, COLORREF color);
// On one line and a transparent background.
void DrawCenteredText(HDC dc, Rect rect, const std::string& text, HGDIOBJ font);

// In the client coordinates of the control's parent.
Rect BoundsInParent(HWND control);

} // namespace ovk
