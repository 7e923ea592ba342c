#pragma once

#include "platform/Win32.h"

#include <string>

namespace ovk {

// A dialog from the module's resources whose messages go to an object.
class Dialog {
public:
    explicit Dialog(UINT templateID) : templateID_(templateID) {}
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    // Modal to the top-level window of `owner`, or to the active window without one. Returns what End was
    // given, or -1 when the dialog could not be made.
    INT_PTR DoModal(HWND owner);
    bool CreateModeless(HWND parent);
    void DestroyModeless();
    void End(INT_PTR result) const { EndDialog(handle_, result); }

    HWND Handle() const { return handle_; }
    HWND Item(int id) const { return GetDlgItem(handle_, id); }
    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text) const { SetDlgItemTextA(handle_, id, text.c_str()); }
    bool IsChecked(int id) const { return IsDlgButtonChecked(handle_, id) == BST_CHECKED; }
    void SetChecked(int id, bool checked) const { CheckDlgButton(handle_, id, checked ? BST_CHECKED : BST_UNCHECKED); }
    LRESULT SendToItem(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return SendDlgItemMessageA(handle_, id, message, wParam, lParam);
    }

protected:
    virtual void OnInitDialog() {}
    // True when handled. This one passes IDOK on to OnOK and ends the dialog on IDCANCEL.
    virtual bool OnCommand(int id, int notification);
    virtual void OnOK() { End(IDOK); }
    // The result is that of a dialog procedure: FALSE leaves the message to the system.
    virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    UINT templateID_;
    HWND handle_ = nullptr;
};

} // namespace ovk
