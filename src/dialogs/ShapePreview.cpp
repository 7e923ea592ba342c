/*
 * Draws a sample shape into a control and repaints it whenever changes arrive through Show. Attach
 * has to come first, since both areas are measured from the control's window.
 */
#include "dialogs/ShapePreview.h"

#include "render/DrawContext.h"

namespace ovk {

void TShapePreview::Attach(HWND control)
{
    Subclass(control);
    Sample.SetRect(GetArea());
}

Rect TShapePreview::GetArea() const
{
    return TViewState{}.DeviceToLogicalRect(ClientRectOf(Handle()));
}

Rect TShapePreview::GetInnerArea() const
{
    const Rect area = GetArea();
    // An area 600 wide loses 100 on each side and keeps 400.
    return area.Inflated(-area.Width() / 6, -area.Height() / 6);
}

void TShapePreview::Show(const TShapeChanges& changes)
{
    ApplyChanges(Sample, changes);
    Invalidate();
}

void TShapePreview::Paint(HDC dc, const Rect& client)
{
    FillSolidRect(dc, client, kWhite);
    const TDrawContext context{dc};
    if (Background)
        Background->Draw(context);
    Sample.Draw(context);
    if (Framed)
        DrawFrame(dc, client, kBlack);
}

} // namespace ovk
