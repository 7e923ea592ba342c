#pragma once

#include "platform/Gdi.h"

#include <optional>

namespace ovk {

class TDrawDocument;

// A picture of the whole canvas at the current zoom, which makes scrolling a matter of copying pixels.
class TPageBitmap {
public:
    void Invalidate() { stale_ = true; }
    void Free() { picture_.reset(); }

    // Renders the picture if it is missing or out of date. False when it may not or cannot be had, or does not
    // hold all that the window shows.
    bool Prepare(TDrawDocument& doc);
    // Copies the part that the window shows. Only after Prepare.
    void Blit(const TDrawDocument& doc, HDC dc) const;

private:
    bool NeedsRender(const TDrawDocument& doc) const;
    void Render(TDrawDocument& doc);

    std::optional<Offscreen> picture_;
    Size size_{};
    bool stale_ = true;
};

} // namespace ovk
