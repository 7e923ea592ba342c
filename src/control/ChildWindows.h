#pragma once

namespace ovk {

// The identifiers of the control's child windows.
enum ChildWindowId : int {
    kHorizontalRulerId = 0xE901,
    kVerticalRulerId,
    kCornerBoxId,
    kHorizontalScrollBarId,
    kVerticalScrollBarId,
    kCanvasId,
};

constexpr int kRulerThickness = 18; // pixels

} // namespace ovk
