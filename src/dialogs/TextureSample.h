#pragma once

#include "dialogs/SwatchPicker.h"

namespace ovk {

// The large picture of the fill that the user has picked. Invalidate it after changing its members.
class TTextureSample final : public TPaintedWindow {
public:
    TDib Picture;
    std::optional<TPatternColors> Colors;
    bool NoFill = false;
    bool Solid = false; // in the foreground colour

private:
    void Paint(HDC dc, const Rect& client) override;
};

} // namespace ovk
