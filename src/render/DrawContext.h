#pragma once

#include "model/ViewState.h"

namespace ovk {

class TBoxPainter;

// The application's name and the picture's, as the metafiles that we record carry them.
inline constexpr char kMetafileDescription[] = "OrvekDraw2.0\0EMF\0";

// Where and how one drawing happens. Shapes are handed it and keep nothing of it.
struct TDrawContext {
    HDC DC = nullptr;
    TViewState View{};
    bool FullScaleMode = false;   // printing, at 100 % and the printer's resolution
    bool DirectToDevice = false;  // DC is the printer's own, so nothing can be read back from it
    bool CoarseShading = true;    // about 50 bands in place of one for each pixel
    float TextureScale = 1;       // extra scale of pattern and texture tiles at full scale
    HDC Backdrop = nullptr;       // while DC records a metafile: a bitmap of the same drawing, which lenses copy from
    TBoxPainter* Boxes = nullptr; // through a pass over the shapes that paint into DC

    bool IsDirectPrinting() const { return FullScaleMode && DirectToDevice; }

    TDrawContext Into(HDC other) const
    {
        TDrawContext context = *this;
        context.DC = other;
        context.Boxes = nullptr;
        return context;
    }
};

} // namespace ovk
