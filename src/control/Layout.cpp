// The places of the child windows, and the scroll bars, which count in thousandths of the canvas.

#include "control/ChildWindows.h"
#include "control/DispatchIds.h"
#include "control/DrawControl.h"

#include <algorithm>
#include <cstdlib>

namespace ovk {
namespace {

constexpr int kScrollRange = 1000;
constexpr int kLinesPerPage = 30;

// The view and the canvas along one axis, in twips.
struct TScrollSpan {
    int Start;
    int Length;
    int Canvas;

    int Permille(int twips) const
    {
        // A view of 6000 twips on a canvas of 12000 gives 500. The division is done in double
        // because twips times 1000 would overflow an int beyond about 2.1 million. An empty canvas
        // gives 0 instead of a division by zero.
        return Canvas > 0 ? TruncateToInt(static_cast<double>(twips) / Canvas * kScrollRange) : 0;
    }
};

TScrollSpan SpanOf(const TDrawDocument& document, bool horizontal)
{
    const Rect visible = document.GetVisibleRect();
    const Size canvas = document.Page.Canvas;
    return horizontal ? TScrollSpan{visible.left, visible.Width(), canvas.cx}
                      : TScrollSpan{visible.top, visible.Height(), canvas.cy};
}

// Nothing for a code that does not scroll.
std::optional<int> ScrolledPosition(int code, int position, int page, int thumbPosition)
{
    // A page of 400 gives lines of 13. Below 30 the quotient is 0, and the minimum of 1 keeps the
    // arrows working when the view is tiny beside the canvas.
    const int line = std::max(page / kLinesPerPage, 1);
    switch (code) {
    // These results may fall below 0 or past the end; the caller relies on the scroll bar to bring
    // them back into range.
    case SB_LINEUP:
        return position - line;
    case SB_LINEDOWN:
        return position + line;
    case SB_PAGEUP:
        return position - page;
    case SB_PAGEDOWN:
        return position + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumbPosition;
    default:
        return std::nullopt;
    }
}

void Show(HWND window, bool shown)
{
    // Shows the window without activating it, so a change of layout does not take the focus.
    ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);
}

void Place(HWND window, const Rect& bounds)
{
    // In a control smaller than its rulers and bars the remaining width or height is negative, and
    // is taken as 0.
    MoveWindow(window, bounds.left, bounds.top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0), TRUE);
}

} // namespace

void CORVEKDrawCtrl::LayoutChildren()
{
    if (!Handle())
        return;

    const TAppearance& shown = document_.Appearance;
    Show(horizontalRuler_.Handle(), shown.ShowHorizontalRuler);
    Show(verticalRuler_.Handle(), shown.ShowVerticalRuler);
    // The corner box fills the square where the two rulers meet, so it needs both.
    Show(cornerBox_.Handle(), shown.ShowHorizontalRuler && shown.ShowVerticalRuler);
    Show(horizontalBar_, shown.ShowHorizontalScrollBar);
    Show(verticalBar_, shown.ShowVerticalScrollBar);

    const Rect client = ClientRectOf(Handle());
    const int bar = GetSystemMetrics(SM_CYVTHUMB);
    // The canvas gets what the visible rulers and bars leave. With a client area of 800 by 600, no
    // rulers, and both bars 17 thick, it runs from 0, 0 to 783, 583.
    const Rect view(shown.ShowVerticalRuler ? kRulerThickness : 0, shown.ShowHorizontalRuler ? kRulerThickness : 0,
                    client.right - (shown.ShowVerticalScrollBar ? bar : 0),
                    client.bottom - (shown.ShowHorizontalScrollBar ? bar : 0));
    horizontalRuler_.MoveTo(Rect(view.left, 0, client.right, kRulerThickness));
    verticalRuler_.MoveTo(Rect(0, view.top, kRulerThickness, client.bottom));
    Place(horizontalBar_, Rect(view.left, client.bottom - bar, view.right, client.bottom));
    Place(verticalBar_, Rect(client.right - bar, view.top, client.right, view.bottom));
    Place(canvas_.Handle(), view);
    // The rulers move without repainting what they uncover, which may be the corner between the scroll bars.
    InvalidateRect(Handle(), nullptr, FALSE);

    // The size of the view has changed, so the thumbs and the rulers' start have to be worked out
    // again, after the canvas has its new place.
    RefreshRulersAndScrollBars();
}

void CORVEKDrawCtrl::RefreshRulersAndScrollBars()
{
    if (!Handle())
        return;
    // The bars come first, because they may centre the page, which the rulers must show.
    UpdateScrollBar(Axis::Horizontal);
    UpdateScrollBar(Axis::Vertical);
    UpdateRulers();
}

void CORVEKDrawCtrl::UpdateRulers()
{
    // Where the view starts, measured from the page's corner. It is negative while canvas to the
    // left of or above the page is in view: scrolled to 0 with the page at 1440, it is -1440.
    const Point start = document_.View.ScrollOrigin - document_.Page.Origin;
    horizontalRuler_.SetPageStart(start.x);
    verticalRuler_.SetPageStart(start.y);
    horizontalRuler_.SetZoom(document_.View.Zoom);
    verticalRuler_.SetZoom(document_.View.Zoom);
    for (TDrawRuler* ruler : {&horizontalRuler_, &verticalRuler_, &cornerBox_})
        ruler->Invalidate();
}

void CORVEKDrawCtrl::UpdateScrollBar(Axis axis)
{
    const TScrollSpan span = SpanOf(document_, axis == Axis::Horizontal);
    const bool showsAll = span.Canvas < span.Length;
    // With nothing to scroll the range collapses to 0, and SIF_DISABLENOSCROLL greys the bar out
    // where Windows would otherwise hide it.
    const SCROLLINFO info{
        .cbSize = sizeof info,
        .fMask = SIF_ALL | SIF_DISABLENOSCROLL,
        .nMin = 0,
        .nMax = showsAll ? 0 : kScrollRange,
        .nPage = static_cast<UINT>(std::clamp(span.Permille(span.Length), 0, kScrollRange)),
        .nPos = std::max(span.Permille(span.Start), 0),
        .nTrackPos = 0,
    };
    SetScrollInfo(ScrollBar(axis), SB_CTL, &info, TRUE);

    if (showsAll && axis == Axis::Horizontal)
        document_.CenterPageHorizontally();
    else if (showsAll)
        document_.CenterPageVertically();
}

void CORVEKDrawCtrl::OnScroll(Axis axis, int code, int thumbPosition)
{
    const HWND bar = ScrollBar(axis);
    const TScrollSpan span = SpanOf(document_, axis == Axis::Horizontal);
    const int page = span.Permille(span.Length);
    // Before the control has its bars there is nothing to move. A page above 1000 means that the
    // view is longer than the canvas: 12000 twips on 10000 give 1200.
    if (!bar || page > kScrollRange)
        return;
    const std::optional<int> wanted = ScrolledPosition(code, GetScrollPos(bar, SB_CTL), page, thumbPosition);
    if (!wanted)
        return;

    // The bar keeps its position within its range.
    SetScrollPos(bar, SB_CTL, *wanted, TRUE);
    // Only the coordinate of the scrolled axis is replaced. The position is read back from the
    // bar, so a line up at 0 stays at 0.
    Point origin = document_.View.ScrollOrigin;
    (axis == Axis::Horizontal ? origin.x : origin.y) = span.Canvas / kScrollRange * GetScrollPos(bar, SB_CTL);
    document_.Scroll(origin, code);
    UpdateRulers();

    // Fired even while events are frozen.
    FireEvent(ControlEvent::Scroll, {static_cast<short>(axis), TruncateToInt(document_.TwipsToUser(origin.x)),
                                     TruncateToInt(document_.TwipsToUser(origin.y))});
}

void CORVEKDrawCtrl::OnMouseWheel(int delta)
{
    // A delta of 240 scrolls two lines up and -120 one line down. Less than one WHEEL_DELTA, or a
    // wheel that is switched off, gives no lines.
    for (int lines = allowWheel_ ? std::abs(delta / WHEEL_DELTA) : 0; lines > 0; --lines)
        OnScroll(Axis::Vertical, delta < 0 ? SB_LINEDOWN : SB_LINEUP);
}

} // namespace ovk
