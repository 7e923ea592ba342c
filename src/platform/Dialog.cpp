#include "platform/Dialog.h"

#include "platform/Boundary.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace ovk {

Dialog::~Dialog()
{
    DestroyModeless();
}

INT_PTR Dialog::DoModal(HWND owner)
{
    return DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(templateID_),
                           owner ? GetAncestor(owner, GA_ROOT) : GetActiveWindow(), Procedure,
                           reinterpret_cast<LPARAM>(this));
}

bool Dialog::CreateModeless(HWND parent)
{
    return CreateDialogParamA(ModuleInstance(), MAKEINTRESOURCEA(templateID_), parent, Procedure,
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

void Dialog::DestroyModeless()
{
    if (handle_)
        DestroyWindow(handle_);
}

std::string Dialog::ItemText(int id) const
{
    return WindowTextOf(Item(id));
}

bool Dialog::OnCommand(int id, int /*notification*/)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        End(IDCANCEL);
    return id == IDOK || id == IDCANCEL;
}

INT_PTR Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog();
        return TRUE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam));
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->handle_ = window;
    }
    auto* const dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog)
        return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, DWLP_USER, 0);
        dialog->handle_ = nullptr;
        return FALSE;
    }
    try {
        return dialog->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ReportEscapedException();
        return FALSE;
    }
}

} // namespace ovk
