#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Most drawings consist mostly of upright rectangles of one colour inside a solid hairline. Through one pass over
// the shapes of a bitmap, this paints each of them with a single Rectangle call, which gives the pixels of filling
// their outline's path and stroking it one pixel wide. Metafiles and printers keep the general way.
class TBoxPainter {
public:
    explicit TBoxPainter(HDC dc);
    TBoxPainter(const TBoxPainter&) = delete;
    TBoxPainter& operator=(const TBoxPainter&) = delete;
    ~TBoxPainter();

    // False for a shape that takes the general way; the device context is then as it was before the pass.
    bool Draw(const TShape& shape, const TDrawContext& context);

private:
    std::optional<Rect> BoxOf(const TShape& shape, const TDrawContext& context) const;
    void Select();
    void Deselect();

    HDC dc_;
    Rect clip_; // empty where nothing can be drawn this way
    bool selected_ = false;
    HGDIOBJ pen_ = nullptr; // the objects and colours from before the pass while ours are selected
    HGDIOBJ brush_ = nullptr;
    COLORREF penColor_ = 0;
    COLORREF brushColor_ = 0;
    COLORREF lineColor_ = CLR_INVALID; // what ours are set to
    COLORREF fillColor_ = CLR_INVALID;
};

} // namespace ovk
