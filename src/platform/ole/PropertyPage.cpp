/*
 * Runs a dialog template as a property page. The sheet supplies a site and the objects, Activate
 * creates the window, and Refresh fills the controls once window and objects are both there,
 * whichever came first. An edit sets dirty_ and tells the site; Apply then writes through the
 * objects' dispatch names and reads the values back. While refreshing_ is set, changes that the
 * page itself makes to its controls do not count as edits.
 */
#include "platform/ole/PropertyPage.h"

#include "platform/Resources.h"
#include "platform/ScopedValue.h"
#include "platform/Window.h"
#include "platform/com/Bstr.h"

namespace ovk {
namespace {

// Reads the property when there is no value to put.
Variant AccessProperty(IDispatch& object, const char* name, const Variant* value)
{
    // GetIDsOfNames takes pointers to writable text, hence the local copy.
    std::wstring wideName = ToWide(name);
    LPOLESTR names = wideName.data();
    DISPID id = DISPID_UNKNOWN;
    ThrowIfFailed(object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id));

    Variant argument = value ? *value : Variant();
    // Automation requires the new value of a property put to be a named argument with this ID. A
    // get passes no arguments at all.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = value ? DISPPARAMS{&argument, &put, 1, 1} : DISPPARAMS{};
    Variant result;
    EXCEPINFO info{};
    const HRESULT status =
        object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, value ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYGET,
                      &parameters, &result, &info, nullptr);
    // This is the one status for which the object describes its error in `info`; the others are
    // thrown by their code alone.
    if (status == DISP_E_EXCEPTION)
        throw TakeDispatchError(info);
    ThrowIfFailed(status);
    return result;
}

} // namespace

PropertyPage::PropertyPage(UINT templateID, UINT titleID)
    : Dialog(templateID), pageTemplate_(templateID), titleID_(titleID)
{
}

STDMETHODIMP PropertyPage::SetPageSite(IPropertyPageSite* site)
{
    site_ = site;
    return S_OK;
}

STDMETHODIMP PropertyPage::Activate(HWND parent, const RECT* bounds, BOOL)
{
    return ComBoundary([&] {
        Required(bounds);
        if (Handle())
            return E_UNEXPECTED;
        // Controls can send change notifications while the dialog is being created, before there
        // are values to show. The flag keeps them from making a new page dirty.
        if (const ScopedValue quiet(refreshing_, true); !CreateModeless(parent))
            return E_FAIL;
        Refresh();
        return Move(bounds);
    });
}

STDMETHODIMP PropertyPage::Deactivate()
{
    DestroyModeless();
    dirty_ = false;
    return S_OK;
}

STDMETHODIMP PropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    return ComBoundary([&] {
        PROPPAGEINFO& result = Cleared(info);
        // Only the dialog manager knows what the template's font makes of its units.
        Dialog probe(pageTemplate_);
        if (!probe.CreateModeless(GetDesktopWindow()))
            return E_FAIL;
        result.cb = sizeof result;
        result.size = ClientRectOf(probe.Handle()).Extent();
        result.pszTitle = AllocateOleString(LoadResourceString(titleID_));
        return S_OK;
    });
}

STDMETHODIMP PropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    return ComBoundary([&] {
        // The new list is built apart, so an object without IDispatch fails the call and leaves
        // the old list in use.
        std::vector<ComPtr<IDispatch>> edited;
        for (ULONG i = 0; i < count; ++i) {
            // The array is checked only when an element is needed, so a count of zero with a null
            // array is valid and releases the objects.
            if (!edited.emplace_back(Query<IDispatch>((&Required(objects))[i])))
                return E_NOINTERFACE;
        }
        objects_ = std::move(edited);
        Refresh();
        return S_OK;
    });
}

STDMETHODIMP PropertyPage::Show(UINT command)
{
    if (!Handle())
        return E_UNEXPECTED;
    ShowWindow(Handle(), static_cast<int>(command));
    return S_OK;
}

STDMETHODIMP PropertyPage::Move(const RECT* bounds)
{
    return ComBoundary([&] {
        const Rect place = Required(bounds);
        return MoveWindow(Handle(), place.left, place.top, place.Width(), place.Height(), TRUE) ? S_OK : E_UNEXPECTED;
    });
}

STDMETHODIMP PropertyPage::Apply()
{
    return ComBoundary([&] {
        if (!dirty_ || objects_.empty())
            return S_OK;
        // dirty_ is cleared only by the Refresh below, so after a refusal the page stays dirty,
        // the user's entries stay in the controls and Apply can be tried again.
        try {
            if (!ApplyValues())
                return E_FAIL;
        } catch (const DispatchError& error) {
            ShowMessage(error.what());
            return E_FAIL;
        }
        // An object may have adjusted a value, and one value may change how the others read.
        Refresh();
        return S_OK;
    });
}

STDMETHODIMP PropertyPage::TranslateAccelerator(MSG* message)
{
    if (!message)
        return E_POINTER;
    if (!Handle() || message->message < WM_KEYFIRST || message->message > WM_KEYLAST)
        return S_FALSE;
    // Enter and Escape belong to the sheet's buttons, unless they close an open list.
    const bool isButtonKey = message->message == WM_KEYDOWN &&
                             (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE) &&
                             !SendMessageA(GetFocus(), CB_GETDROPPEDSTATE, 0, 0);
    // The site gets these keys first. If it declines, a Tab goes on to the dialog manager and
    // wraps within the page, but Enter and Escape do not, as IsDialogMessage would turn them into
    // OK and Cancel commands.
    if ((isButtonKey || TabsOffThePage(*message)) && site_ && site_->TranslateAccelerator(message) == S_OK)
        return S_OK;
    return !isButtonKey && IsDialogMessageA(Handle(), message) ? S_OK : S_FALSE;
}

bool PropertyPage::TabsOffThePage(const MSG& message) const
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    const HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    // The item before the first one wraps round to the last. With controls A, B and C, Tab leaves
    // the page from C and Shift+Tab from A; with Ctrl held, Tab leaves from anywhere.
    const HWND edge = GetKeyState(VK_SHIFT) < 0 ? first : GetNextDlgTabItem(Handle(), first, TRUE);
    return GetKeyState(VK_CONTROL) < 0 || GetFocus() == edge;
}

Variant PropertyPage::GetProperty(const char* name) const
{
    return AccessProperty(*objects_.front(), name, nullptr);
}

void PropertyPage::SetProperty(const char* name, const Variant& value) const
{
    // Setting a property runs the object's code, which may lead back to SetObjects. The loop walks
    // a copy, which also holds a reference to each object.
    for (const ComPtr<IDispatch>& object : std::vector(objects_))
        AccessProperty(*object, name, &value);
}

void PropertyPage::SetPropertyWhereDifferent(const char* name, long value) const
{
    const Variant wanted(value);
    for (const ComPtr<IDispatch>& object : std::vector(objects_)) {
        if (AccessProperty(*object, name, nullptr).As<long>() != value)
            AccessProperty(*object, name, &wanted);
    }
}

bool PropertyPage::OnCommand(int id, int notification)
{
    const bool isEdit = notification == BN_CLICKED || notification == EN_CHANGE || notification == CBN_SELCHANGE;
    // BN_CLICKED is zero, a code that menu commands carry too, so the ID must also belong to a
    // control on the page.
    if (isEdit && Item(id) && !refreshing_)
        SetDirty();
    return isEdit;
}

void PropertyPage::Refresh()
{
    if (!Handle() || objects_.empty())
        return;
    const ScopedValue quiet(refreshing_, true);
    ShowValues();
    // Cleared after ShowValues, so the controls match the first object whenever the page counts as
    // clean.
    dirty_ = false;
}

void PropertyPage::SetDirty()
{
    // The site hears only of the change from clean to dirty: typing ten characters notifies it
    // once.
    if (!std::exchange(dirty_, true) && site_)
        site_->OnStatusChange(PROPPAGESTATUS_DIRTY);
}

} // namespace ovk
