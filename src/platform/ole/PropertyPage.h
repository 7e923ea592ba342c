#pragma once

#include "platform/Dialog.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

#include <string>
#include <vector>

namespace ovk {

// A dialog resource as a page of a container's property sheet, editing its objects through their dispatch names.
class PropertyPage : public Implements<ComObject, IPropertyPage>, protected Dialog {
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, const RECT* bounds, BOOL) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(const RECT* bounds) override;
    STDMETHODIMP IsPageDirty() override { return dirty_ ? S_OK : S_FALSE; }
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

protected:
    PropertyPage(UINT templateID, UINT titleID);

    // Fills the controls from GetProperty. Called only while the page has a window and an object.
    virtual void ShowValues() = 0;
    // Hands what the user changed to SetProperty. False, after telling the user, keeps the page open.
    virtual bool ApplyValues() = 0;

    void SetPageName(UINT titleID) { titleID_ = titleID; }

    // From the first object, and to all of them. An object's refusal is thrown as a DispatchError or a ComError.
    Variant GetProperty(const char* name) const;
    void SetProperty(const char* name, const Variant& value) const;
    // Only to the objects that hold another value, so that the others are left as they are.
    void SetPropertyWhereDifferent(const char* name, long value) const;

    bool OnCommand(int id, int notification) override;
    void OnFinalRelease() noexcept override { DestroyModeless(); }

private:
    void Refresh();
    void SetDirty();
    bool TabsOffThePage(const MSG& message) const;

    UINT pageTemplate_;
    UINT titleID_;
    ComPtr<IPropertyPageSite> site_;
    std::vector<ComPtr<IDispatch>> objects_;
    bool dirty_ = false;
    bool refreshing_ = false;
};

} // namespace ovk
