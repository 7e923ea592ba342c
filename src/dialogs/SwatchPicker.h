#pragma once

#include "dialogs/PaintedWindow.h"
#include "imaging/PictureValue.h"
#include "model/Basics.h"

#include <optional>

namespace ovk {

struct TPatternColors {
    COLORREF Foreground;
    COLORREF Background;
};

// With colours, the bitmap is a pattern and is repeated as in a fill; without, it is scaled to the rectangle.
void DrawSwatch(HDC dc, const Rect& rect, TDib bitmap, const std::optional<TPatternColors>& colors);

// The built-in pictures numbered 1 to `count`.
std::vector<TDib> StockSwatches(TPictureValue (*stockPicture)(int), int count);

// A grid of bitmaps that scrolls by rows.
class TSwatchPicker final : public TPaintedWindow {
public:
    // The id of the WM_COMMAND that tells the parent of a new selection.
    static constexpr int kSelectionChanged = 0;

    TSwatchPicker(std::vector<TDib> items, int columns, int rows)
        : items_(std::move(items)), columns_(columns), rows_(rows)
    {
    }

    // Takes over a static control that has the style SS_NOTIFY.
    void Attach(HWND control);

    // kNone and empty until the user picks one.
    int GetSelectedIndex() const { return selection_; }
    TDib GetSelectedItem() const { return selection_ == kNone ? TDib() : items_[selection_]; }

    // Invalidate after changing these.
    std::optional<TPatternColors> Colors;
    bool SelectionVisible = true;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const Rect& client) override;

    int FirstVisible() const { return topRow_ * columns_; }
    int EndOfVisible() const;
    int LastTopRow() const;
    Rect BoxOf(int index) const;
    int ScrollTarget(int code, int thumb) const;
    void ScrollTo(int row);
    void SelectAt(Point point);

    std::vector<TDib> items_;
    int columns_;
    int rows_; // that are visible at a time
    int topRow_ = 0;
    int selection_ = kNone;
    Size cell_{};
    HWND scrollBar_ = nullptr; // a child, made only when the items need it
};

} // namespace ovk
