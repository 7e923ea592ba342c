/*
 * Paints a grid of bitmaps in a subclassed control, scrolls it by whole rows and tells the parent
 * about a new selection. Attach has to run first, because it works out the cell size that painting
 * and hit testing share through BoxOf. The top row decides which slice of the items is drawn and
 * can be clicked. Scrolling and selecting change the state and then invalidate, so the grid itself
 * is drawn in Paint alone.
 */
#include "dialogs/SwatchPicker.h"

#include "DialogIds.h"
#include "platform/Resources.h"

namespace ovk {
namespace {

constexpr int kGap = 2; // between two boxes; their sunken edges take half of it

} // namespace

void DrawSwatch(HDC dc, const Rect& rect, TDib bitmap, const std::optional<TPatternColors>& colors)
{
    if (!colors) {
        bitmap.Stretch(dc, rect, SRCCOPY);
        return;
    }
    // The arguments go background first, the opposite of the order in TPatternColors; both are
    // COLORREF, so a swap would compile.
    bitmap.SetMonochromeColors(colors->Background, colors->Foreground);
    bitmap.Tile(dc, 1, rect, SRCCOPY);
}

std::vector<TDib> StockSwatches(TPictureValue (*stockPicture)(int), int count)
{
    std::vector<TDib> swatches;
    for (int number = 1; number <= count; ++number) {
        const TPictureValue picture = stockPicture(number);
        // A picture without a bitmap still takes its place as an empty TDib, so that index i stays
        // picture number i + 1.
        swatches.push_back(picture.GetDib() ? *picture.GetDib() : TDib());
    }
    return swatches;
}

void TSwatchPicker::Attach(HWND control)
{
    Subclass(control);
    Rect area = ClientRectOf(control);
    if (LastTopRow() > 0) {
        const int width = GetSystemMetrics(SM_CXVSCROLL);
        // The bar's width comes off before the cells are sized, or the last column would lie under
        // it.
        area.right -= width;
        scrollBar_ = CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN,
                                     area.right, area.top, width, area.Height(), control,
                                     reinterpret_cast<HMENU>(IDC_SWATCH_SCROLL_BAR), ModuleInstance(), nullptr);
        // A scroll bar with a page stops at maximum - page + 1. With 7 rows of items and 3
        // visible, the range 0 to 6 and the page 3 let the thumb reach 4, which is LastTopRow().
        const SCROLLINFO range{sizeof range, SIF_RANGE | SIF_PAGE, 0, LastTopRow() + rows_ - 1,
                               static_cast<UINT>(rows_)};
        SetScrollInfo(scrollBar_, SB_CTL, &range, FALSE);
    }
    cell_ = {area.Width() / columns_, area.Height() / rows_};
}

LRESULT TSwatchPicker::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    // The second press of a quick pair can arrive as a double click; it selects like any other
    // press.
    case WM_LBUTTONDBLCLK:
        SelectAt(PointFromLParam(lParam));
        return 0;
    case WM_VSCROLL:
        ScrollTo(ScrollTarget(LOWORD(wParam), HIWORD(wParam)));
        return 0;
    default:
        return TPaintedWindow::HandleMessage(message, wParam, lParam);
    }
}

void TSwatchPicker::Paint(HDC dc, const Rect& /*client*/)
{
    for (int index = FirstVisible(); index < EndOfVisible(); ++index) {
        const Rect box = BoxOf(index);
        DrawSwatch(dc, box, items_[index], Colors);
        Rect edge(box.TopLeft(), box.BottomRight() + Point{1, 1});
        DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
        if (index == selection_ && SelectionVisible) {
            DrawFrame(dc, edge, kBlack);
            DrawFrame(dc, edge.Inflated(-1, -1), kWhite);
        }
    }
}

int TSwatchPicker::EndOfVisible() const
{
    // The last row may be part full: with 20 items, 3 by 3 boxes and top row 4, the end is 20 and
    // not 21.
    return std::min(FirstVisible() + rows_ * columns_, static_cast<int>(items_.size()));
}

int TSwatchPicker::LastTopRow() const
{
    // Rounds up, so 20 items in 3 columns need 7 rows.
    const int rowsNeeded = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    return std::max(rowsNeeded - rows_, 0);
}

Rect TSwatchPicker::BoxOf(int index) const
{
    // In 3 columns with top row 1, index 7 lands in column 1 of the second visible row.
    const Point corner{index % columns_ * cell_.cx, (index / columns_ - topRow_) * cell_.cy};
    return {corner, Size{cell_.cx - kGap, cell_.cy - kGap}};
}

int TSwatchPicker::ScrollTarget(int code, int thumb) const
{
    switch (code) {
    case SB_LINEUP:
        return topRow_ - 1;
    case SB_LINEDOWN:
        return topRow_ + 1;
    case SB_PAGEUP:
        return topRow_ - rows_;
    case SB_PAGEDOWN:
        return topRow_ + rows_;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumb;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return LastTopRow();
    default:
        return topRow_;
    }
}

void TSwatchPicker::ScrollTo(int row)
{
    // ScrollTarget may step past either end, for example to -1; the range is enforced here.
    row = std::clamp(row, 0, LastTopRow());
    if (std::exchange(topRow_, row) == row)
        return;
    SetScrollPos(scrollBar_, SB_CTL, row, TRUE);
    Invalidate();
}

void TSwatchPicker::SelectAt(Point point)
{
    for (int index = FirstVisible(); index < EndOfVisible(); ++index) {
        // A click in a gap or on the selected box changes nothing and sends nothing.
        if (index != selection_ && BoxOf(index).Contains(point)) {
            selection_ = index;
            Invalidate();
            // SendMessageA returns after the parent has handled the command, so the new selection
            // must be stored before it.
            SendMessageA(GetParent(Handle()), WM_COMMAND, kSelectionChanged, 0);
            return;
        }
    }
}

} // namespace ovk
