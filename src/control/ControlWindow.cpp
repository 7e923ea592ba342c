// The control's window: its children, focus and keys, and what the control paints itself.

#include "control/ChildWindows.h"
#include "control/DispatchIds.h"
#include "control/DrawControl.h"
#include "platform/Gdi.h"
#include "platform/Resources.h"

#include <cmath>

namespace ovk {
namespace {

OwnedWindow CreateScrollBar(HWND parent, DWORD style, const Rect& bounds, int id)
{
    return OwnedWindow(CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                                       bounds.Width(), bounds.Height(), parent, reinterpret_cast<HMENU>(INT_PTR{id}),
                                       ModuleInstance(), nullptr));
}

// The keys that containers keep for moving between their controls. As characters, the arrows' codes are % & ' (.
bool IsNavigationKey(const MSG& message)
{
    const bool isKey = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    const bool isArrow = message.wParam >= VK_LEFT && message.wParam <= VK_DOWN;
    return (isKey && isArrow) || ((isKey || message.message == WM_CHAR) && message.wParam == VK_TAB);
}

long HandleForEvent(WPARAM window)
{
    const auto handle = reinterpret_cast<HWND>(window);
    return IsWindow(handle) ? HandleToLong(handle) : 0;
}

// Covers the square that the two scroll bars leave between their ends.
void FillScrollBarCorner(HDC dc, const Rect& bounds)
{
    const int side = GetSystemMetrics(SM_CYVTHUMB) + 2;
    FillSolidRect(dc, Rect(bounds.BottomRight() - Point{side, side}, bounds.BottomRight()), GetSysColor(COLOR_BTNFACE));
}

void DrawBox(HDC dc, const Rect& box, int stockBrush)
{
    const Selected brush(dc, GetStockObject(stockBrush));
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

// A blank sheet stands for a control that is not running.
void DrawPlaceholder(HDC dc, const Rect& bounds)
{
    constexpr int kMargin = 10;
    constexpr Point kShadowOffset{5, 5};
    constexpr double kSheetProportion = 0.66;

    const Selected pen(dc, GetStockObject(BLACK_PEN));
    FillSolidRect(dc, bounds, GetSysColor(COLOR_BTNFACE));
    DrawBox(dc, bounds, HOLLOW_BRUSH);

    const Rect strip = bounds.Inflated(0, -kMargin);
    const double spare = strip.Width() - std::trunc(strip.Height() * kSheetProportion) - 2 * kMargin;
    const Rect sheet = strip.Inflated(Subtract(-kMargin, TruncateToInt(spare / 2)), 0);
    DrawBox(dc, sheet.Moved(kShadowOffset), DKGRAY_BRUSH);
    DrawBox(dc, sheet, WHITE_BRUSH);
}

} // namespace

LRESULT CORVEKDrawCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> reply = OnDocumentMessage(message, wParam, lParam))
        return *reply;

    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_DESTROY:
        horizontalBar_.Reset();
        verticalBar_.Reset();
        break;
    case WM_SIZE:
        LayoutChildren();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll(message == WM_HSCROLL ? Axis::Horizontal : Axis::Vertical, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        break;
    case WM_PARENTNOTIFY:
        OnParentNotify(LOWORD(wParam), PointFromLParam(lParam));
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        if (std::exchange(preTranslated_, std::nullopt) == Keystroke{message, wParam})
            return 0;
        return OnKey(message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        preTranslated_.reset();
        OleControl::OnMessage(message, wParam, lParam);
        FireUnlessFrozen(message == WM_SETFOCUS ? ControlEvent::ControlGotFocus : ControlEvent::ControlLostFocus,
                         {HandleForEvent(wParam)});
        return 0;
    }
    return OleControl::OnMessage(message, wParam, lParam);
}

bool CORVEKDrawCtrl::OnCreate()
{
    // Any size will do until the first WM_SIZE.
    const Rect bounds = ClientRectOf(GetParent(Handle()));
    if (!canvas_.Create(Handle(), bounds, kCanvasId)) {
        ShowMessage("Can't create control!");
        return false;
    }

    constexpr int kLength = 100;
    horizontalRuler_.CreateRuler(Handle(), Rect(0, 0, kLength, kRulerThickness), kHorizontalRulerId);
    verticalRuler_.CreateRuler(Handle(), Rect(Point{0, kRulerThickness}, Size{kRulerThickness, kLength}),
                               kVerticalRulerId);
    cornerBox_.CreateRuler(Handle(), Rect(0, 0, kRulerThickness, kRulerThickness), kCornerBoxId, true);
    horizontalBar_ = CreateScrollBar(Handle(), SBS_HORZ | SBS_BOTTOMALIGN, bounds, kHorizontalScrollBarId);
    verticalBar_ = CreateScrollBar(Handle(), SBS_VERT | SBS_RIGHTALIGN, bounds, kVerticalScrollBarId);
    verticalRuler_.SetCanvasWindow(canvas_.Handle());
    horizontalRuler_.SetCanvasWindow(canvas_.Handle());

    // The modified state stays as the drawing and the settings left it, also when a container makes the window again.
    RefreshRulersAndScrollBars();
    SetFocus(Handle());
    return true;
}

// Containers act on navigation keys without dispatching them, so this may be the only chance to see one. They also
// show the active control the keys of their other windows, which are none of its business.
void CORVEKDrawCtrl::PreTranslateMessage(const MSG& message)
{
    preTranslated_.reset();
    const bool isOurs = Handle() && (message.hwnd == Handle() || IsChild(Handle(), message.hwnd));
    if (!isOurs || !IsNavigationKey(message))
        return;
    OnKey(message.message, message.wParam, message.lParam);
    if (message.hwnd == Handle())
        preTranslated_ = Keystroke{message.message, message.wParam};
}

LRESULT CORVEKDrawCtrl::OnKey(UINT message, WPARAM key, LPARAM details)
{
    const LRESULT result = OleControl::OnMessage(message, key, details);
    if (message == WM_KEYDOWN)
        document_.OnKeyDown(static_cast<UINT>(key), LOWORD(details), HIWORD(details));
    else if (message == WM_CHAR)
        document_.OnChar(static_cast<UINT>(key));
    return result;
}

// The children cover the rest, and paint themselves.
void CORVEKDrawCtrl::OnPaint()
{
    const PaintDC dc(Handle());
    FillScrollBarCorner(dc, ClientRectOf(Handle()));
}

void CORVEKDrawCtrl::OnDraw(HDC dc, const Rect& bounds)
{
    if (!Handle()) {
        DrawPlaceholder(dc, bounds);
        return;
    }

    // The view goes through a bitmap: the target may be a metafile, and the bounds any place and size.
    FillSolidRect(dc, bounds, GetSysColor(COLOR_BTNFACE));
    const Size view = ClientRectOf(canvas_.Handle()).Extent();
    const Size whole = ClientRectOf(Handle()).Extent();
    const Offscreen picture(view);
    if (view.cx <= 0 || view.cy <= 0 || !picture.IsValid())
        return;
    FillSolidRect(picture, Rect(Point{}, view), document_.Appearance.BackgroundColor);
    document_.Repaint(picture, Rect());
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, bounds.left, bounds.top, MulDiv(view.cx, bounds.Width(), whole.cx),
               MulDiv(view.cy, bounds.Height(), whole.cy), picture, 0, 0, view.cx, view.cy, SRCCOPY);
}

} // namespace ovk
