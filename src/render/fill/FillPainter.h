#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Everything that decides how a fill looks, whatever rectangle it is painted over.
struct TFillStyle {
    // Takes only what the shape's type of fill makes use of, so that equal styles look alike.
    TFillStyle(const TShape& shape, const TDrawContext& context);

    bool IsMetafile() const { return Type == ovkPicture && Picture.GetMetafile(); }
    // False for an unknown type, and for a type that lacks its picture.
    bool PaintsAnything() const;
    // `rop` is SRCCOPY or SRCINVERT.
    void Paint(HDC dc, const Rect& rect, DWORD rop) const;

    bool operator==(const TFillStyle&) const = default;

    ovkFillType Type;
    COLORREF Color = kBlack;
    COLORREF BackColor = kBlack;
    TPictureValue Picture;
    float TileScale = 1;
    int ShadeAngle = 0;
    bool CoarseShading = false;
    bool DirectPrinting;
};

// The box of the turned shape in device units.
Rect GetDeviceBox(const TShape& shape, const TViewState& view);

// That box with the margin that makes sure the fill reaches the outline.
Rect GetFillRect(const TShape& shape, const TViewState& view);

// The fill alone, unturned and unclipped, over the shape's box.
void PaintFill(const TShape& shape, const TDrawContext& context, DWORD rop);

} // namespace ovk
