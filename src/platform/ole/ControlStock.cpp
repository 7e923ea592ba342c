// The stock properties, and the stock events that come from the window's messages.

#include "platform/ole/OleControl.h"

namespace ovk {
namespace {

constexpr short kFixedSingle = 1; // BorderStyle
constexpr short kSunken = 1;      // Appearance

short CheckedStyle(short style)
{
    if (!IsStockStyle(style))
        throw DispatchError(SCODE_CODE(CTL_E_INVALIDPROPERTYVALUE), "Invalid property value");
    return style;
}

void SetStyleBit(HWND window, int index, LONG bit, bool on)
{
    const LONG style = GetWindowLongA(window, index);
    SetWindowLongA(window, index, on ? style | bit : style & ~bit);
}

short FlagIf(bool condition, short flag)
{
    return condition ? flag : 0;
}

short ButtonsOf(WPARAM mouseKeys)
{
    return FlagIf(mouseKeys & MK_LBUTTON, kLeftButton) | FlagIf(mouseKeys & MK_RBUTTON, kRightButton) |
           FlagIf(mouseKeys & MK_MBUTTON, kMiddleButton);
}

} // namespace

bool IsStockStyle(short style)
{
    return style == 0 || style == 1;
}

short CurrentShiftState()
{
    return FlagIf(GetKeyState(VK_SHIFT) < 0, kShiftKey) | FlagIf(GetKeyState(VK_CONTROL) < 0, kControlKey) |
           FlagIf(GetKeyState(VK_MENU) < 0, kAltKey);
}

short ShiftStateOf(WPARAM mouseKeys)
{
    return FlagIf(mouseKeys & MK_SHIFT, kShiftKey) | FlagIf(mouseKeys & MK_CONTROL, kControlKey);
}

short ButtonOf(UINT message)
{
    return FlagIf(message >= WM_LBUTTONDOWN && message <= WM_LBUTTONDBLCLK, kLeftButton) |
           FlagIf(message >= WM_RBUTTONDOWN && message <= WM_RBUTTONDBLCLK, kRightButton) |
           FlagIf(message >= WM_MBUTTONDOWN && message <= WM_MBUTTONDBLCLK, kMiddleButton);
}

template <class T>
void OleControl::SetStockValue(DISPID id, T StockValues::*member, T value)
{
    if (std::exchange(stock_.*member, value) == value)
        return;
    ApplyStockStyles();
    SetDirty();
    propertySinks_.ForEachSink<IPropertyNotifySink>([id](IPropertyNotifySink& sink) { sink.OnChanged(id); });
}

DispatchMembers OleControl::StockProperties()
{
    const auto style = [](DISPID id, const char* name, short StockValues::*member) {
        return Property(
            id, name, [member](OleControl& self) { return self.stock_.*member; },
            [id, member](OleControl& self, short value) { self.SetStockValue(id, member, CheckedStyle(value)); });
    };
    return {
        style(DISPID_APPEARANCE, "Appearance", &StockValues::Appearance),
        style(DISPID_BORDERSTYLE, "BorderStyle", &StockValues::BorderStyle),
        Property(
            DISPID_ENABLED, "Enabled", [](OleControl& self) { return self.stock_.Enabled; },
            [](OleControl& self, bool enabled) { self.SetStockValue(DISPID_ENABLED, &StockValues::Enabled, enabled); }),
        Property(DISPID_HWND, "hWnd", [](OleControl& self) { return HandleToLong(self.Handle()); }),
    };
}

void OleControl::ApplyStockStyles()
{
    if (!Handle())
        return;
    SetStyleBit(Handle(), GWL_STYLE, WS_BORDER, stock_.BorderStyle == kFixedSingle);
    SetStyleBit(Handle(), GWL_EXSTYLE, WS_EX_CLIENTEDGE, stock_.Appearance == kSunken);
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EnableWindow(Handle(), stock_.Enabled);
}

LRESULT OleControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto keepAlive = SelfReference();
    return OnMessage(message, wParam, lParam);
}

LRESULT OleControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        FireKeyEvent(DISPID_KEYDOWN, wParam);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        FireKeyEvent(DISPID_KEYUP, wParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        OnButtonDown(ButtonOf(message), wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        OnButtonUp(ButtonOf(message), wParam, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        FireUnlessFrozen(DISPID_DBLCLICK);
        return 0;
    case WM_MOUSEMOVE:
        FireMouseEvent(DISPID_MOUSEMOVE, ButtonsOf(wParam), wParam, lParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (const auto site = Query<IOleControlSite>(site_))
            site->OnFocus(message == WM_SETFOCUS);
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void OleControl::FireKeyEvent(DISPID id, WPARAM key)
{
    auto code = static_cast<short>(key);
    FireUnlessFrozen(id, {Variant::Reference(VT_I2, &code), CurrentShiftState()});
}

void OleControl::FireMouseEvent(DISPID id, short buttons, WPARAM keys, LPARAM position)
{
    const auto shift = static_cast<short>(ShiftStateOf(keys) | (CurrentShiftState() & kAltKey));
    const Point point = PointFromLParam(position);
    FireUnlessFrozen(id, {buttons, shift, point.x, point.y});
}

void OleControl::OnButtonDown(short button, WPARAM keys, LPARAM position)
{
    ActivateUI();
    clickingButtons_ |= button;
    FireMouseEvent(DISPID_MOUSEDOWN, button, keys, position);
}

void OleControl::OnButtonUp(short button, WPARAM keys, LPARAM position)
{
    const bool isClick = (clickingButtons_ & button) && ClientRectOf(Handle()).Contains(PointFromLParam(position));
    clickingButtons_ &= ~button;
    FireMouseEvent(DISPID_MOUSEUP, button, keys, position);
    if (isClick)
        FireUnlessFrozen(DISPID_CLICK);
}

} // namespace ovk
