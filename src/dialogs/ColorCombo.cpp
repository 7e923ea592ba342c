/*
 * Turns a combo box into a colour picker by opening a TColorPopup wherever the box would drop its
 * own list. The popup answers with messages; the colour is then stored, the box redrawn and the
 * parent notified with WM_COMMAND.
 */
#include "dialogs/ColorCombo.h"

#include "DialogIds.h"
#include "platform/Resources.h"

#include <olectl.h>

namespace ovk {
namespace {

constexpr int kSwatchInset = 2;

// The keys at which the combo box would drop down its own, empty list.
bool IsDropDownKey(UINT message, WPARAM key)
{
    return (message == WM_KEYDOWN && (key == VK_F4 || key == VK_SPACE)) ||
           (message == WM_SYSKEYDOWN && (key == VK_DOWN || key == VK_UP));
}

} // namespace

void TColorCombo::SetColor(COLORREF color)
{
    color_ = color;
    if (Handle())
        InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT TColorCombo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The popup opens on the release of the button, not on the press, because it treats a release
    // as the user's choice and the same click would close it again.
    if (message == WM_LBUTTONUP || IsDropDownKey(message, wParam)) {
        OpenPopup();
        return 0;
    }
    switch (message) {
    case OCM_DRAWITEM:
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    // The press is kept from the combo box, which would open its list, so the focus and the pushed
    // look have to be supplied here.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(Handle());
        DrawPushedButton();
        return 0;
    case kMsgColorAccepted:
        OnPopupClosed(static_cast<COLORREF>(wParam), CBN_SELENDOK);
        return 0;
    // The box keeps its own colour here; the one sent along is ignored.
    case kMsgColorCancelled:
        OnPopupClosed(color_, CBN_SELENDCANCEL);
        return 0;
    default:
        return Window::HandleMessage(message, wParam, lParam);
    }
}

void TColorCombo::DrawItem(const DRAWITEMSTRUCT& item) const
{
    const bool enabled = IsWindowEnabled(Handle());
    FillSolidRect(item.hDC, item.rcItem, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    const Rect swatch = Rect(item.rcItem).Inflated(-kSwatchInset, -kSwatchInset);
    // The automatic colour is shown as text, as it is no colour to fill with. A disabled box shows
    // just the frame around an empty swatch.
    if (color_ == kAutomaticColor)
        DrawCenteredText(item.hDC, swatch, DefaultText, GetStockObject(ANSI_VAR_FONT));
    else if (enabled)
        FillSolidRect(item.hDC, swatch, color_);
    DrawFrame(item.hDC, swatch, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &item.rcItem);
}

void TColorCombo::DrawPushedButton() const
{
    COMBOBOXINFO parts{sizeof parts};
    if (GetComboBoxInfo(Handle(), &parts))
        DrawFrameControl(WindowDC(Handle()), &parts.rcButton, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED | DFCS_FLAT);
}

void TColorCombo::OpenPopup()
{
    Rect bounds;
    GetWindowRect(Handle(), &bounds);
    popup_.Create({bounds.left, bounds.bottom}, color_, Handle(), DefaultText, LoadResourceString(IDS_MORE_COLORS));
}

void TColorCombo::OnPopupClosed(COLORREF color, int notification)
{
    SetColor(color);
    // The colour is stored before this call, so a parent that calls GetColor while handling the
    // notification gets the new one.
    SendMessageA(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle()), notification),
                 reinterpret_cast<LPARAM>(Handle()));
}

} // namespace ovk
