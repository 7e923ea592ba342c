#include "document/view/PageBitmap.h"

#include "document/view/Scene.h"
#include "platform/ScopedValue.h"

namespace ovk {
namespace {

// The picture is drawn from the canvas's corner. The window shows its part from the pixel of the window's corner, as
// far from the picture's as a repaint would draw the drawing, to the pixel.
Rect GetShownPixels(const TDrawDocument& doc)
{
    TViewState unscrolled = doc.GetViewState();
    unscrolled.ViewOrigin = {};
    return ClientRectOf(doc.Canvas).Moved(doc.GetViewState().OriginPixel() - unscrolled.OriginPixel());
}

} // namespace

bool TPageBitmap::Prepare(TDrawDocument& doc)
{
    const Size size{doc.TwipsToPixels(doc.Page.Canvas.cx), doc.TwipsToPixels(doc.Page.Canvas.cy)};
    const Size limit = doc.View.OptimizedScrollingLimit;
    if (!doc.View.OptimizedScrolling || size.cx >= limit.cx || size.cy >= limit.cy) {
        Free();
        return false;
    }
    const Rect shown = GetShownPixels(doc);
    if (IntersectRectOrEmpty(shown, Rect(Point{}, size)) != shown)
        return false;

    if (!picture_ || size != size_) {
        picture_.emplace(size);
        size_ = size;
        stale_ = true;
    }
    if (!picture_->IsValid())
        return false;
    if (NeedsRender(doc))
        Render(doc);
    return true;
}

void TPageBitmap::Blit(const TDrawDocument& doc, HDC dc) const
{
    const Rect shown = GetShownPixels(doc);
    BitBlt(dc, 0, 0, shown.Width(), shown.Height(), *picture_, shown.left, shown.top, SRCCOPY);
}

bool TPageBitmap::NeedsRender(const TDrawDocument& doc) const
{
    return stale_ || std::ranges::any_of(doc.Shapes, &TShape::Changed);
}

void TPageBitmap::Render(TDrawDocument& doc)
{
    const ScopedValue unscrolled(doc.View.ScrollOrigin, Point{});
    const Rect all(Point{}, size_);
    PaintScene(doc, *picture_, {SceneKind::PageBitmap, all, all, doc.Appearance.BackgroundColor});
    for (TShape& shape : doc.Shapes)
        shape.SetChanged(false);
    stale_ = false;
}

} // namespace ovk
