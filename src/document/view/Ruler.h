#pragma once

#include "platform/Window.h"

namespace ovk {

// A strip along the canvas that knows the zoom and where the page starts, and paints without flicker.
class TRuler : public Window {
public:
    bool Create(HWND parent, const Rect& bounds, int id);
    // Without repainting. Refuses an empty rectangle.
    bool MoveTo(const Rect& bounds);
    void Invalidate();

    int GetZoom() const { return zoom_; }
    // Repaints at once.
    void SetZoom(int percent);
    int GetPageStart() const { return pageStart_; }
    // The page coordinate, in twips, that lies at the ruler's first pixel.
    void SetPageStart(int twips) { pageStart_ = twips; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void Draw(HDC dc, const Rect& client) const = 0;

    bool IsVertical() const;
    // Lets drawing be written for a horizontal ruler alone.
    Point SwapIfVertical(Point point) const;

private:
    void PaintOffscreen(HDC dc) const;

    int zoom_ = 100;
    int pageStart_ = 1000;
};

} // namespace ovk
