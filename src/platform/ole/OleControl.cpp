// The control as an embedded object: its site, verbs, extent and property pages.

#include "platform/ole/OleControl.h"

#include "platform/Resources.h"
#include "platform/com/Bstr.h"
#include "platform/com/Enumerator.h"
#include "platform/ole/Himetric.h"

#include <algorithm>

namespace ovk {
namespace {

// The one verb that containers put on their menus.
constexpr LONG kPropertiesVerb = 1;

// One row of the verb table. Detach converts it for the container, allocating a fresh copy of the
// name, since the receiver of an OLEVERB frees that string itself.
struct MenuVerb {
    OLEVERB Detach() const { return {Verb, AllocateOleString(Name), MF_STRING, OLEVERBATTRIB_ONCONTAINERMENU}; }

    LONG Verb;
    const char* Name;
};

} // namespace

// The initial size arrives in pixels but the extent is kept in HIMETRIC, so the result depends on
// the screen: at 96 dpi, 100 pixels become 100 * 2540 / 96, rounded to 2646.
OleControl::OleControl(const ControlClass& description)
    : Implements(description.EventsIid),
      class_(description), stock_{.Extent = PixelsToHimetric(description.InitialSize)},
      propertySinks_(*this, IID_IPropertyNotifySink, IID_IPropertyNotifySink)
{
}

// For containers that let go of the control without closing it.
void OleControl::OnFinalRelease() noexcept
{
    // Nothing lowers the count again here, so EventsFrozen() holds during the deactivation below
    // and FireUnlessFrozen sends nothing from a control whose last reference is gone.
    ++freezes_;
    InPlaceDeactivate();
}

std::vector<ComPtr<IConnectionPoint>> OleControl::ConnectionPoints()
{
    std::vector<ComPtr<IConnectionPoint>> points = AutomationObject::ConnectionPoints();
    points.emplace_back(&propertySinks_);
    return points;
}

STDMETHODIMP OleControl::SetClientSite(IOleClientSite* site)
{
    // Deactivating, or letting go of the old site, can make the container drop its last reference,
    // and site_ is still written after that.
    const auto keepAlive = SelfReference();
    // This runs before site_ changes, because the in-place state belongs to the old container.
    // Setting the same site again leaves an active control as it is.
    if (site != site_.Get())
        InPlaceDeactivate();
    site_ = site;
    return S_OK;
}

STDMETHODIMP OleControl::GetClientSite(IOleClientSite** site)
{
    return ComBoundary([&] {
        IOleClientSite*& result = Required(site);
        // The temporary copy takes a reference of its own and Detach passes it to the caller, so
        // site_ keeps its reference. Without a site the caller gets null.
        result = ComPtr(site_).Detach();
    });
}

STDMETHODIMP OleControl::Close(DWORD saveOption)
{
    const auto keepAlive = SelfReference();
    InPlaceDeactivate();
    // The local pointer holds the site through SaveObject, during which the container may call
    // back and replace site_. Every option but OLECLOSE_NOSAVE saves a dirty control, without a
    // prompt from here.
    if (const ComPtr site = site_; site && dirty_ && saveOption != OLECLOSE_NOSAVE)
        site->SaveObject();
    if (objectSinks_)
        objectSinks_->SendOnClose();
    return S_OK;
}

STDMETHODIMP OleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT* position)
{
    const auto keepAlive = SelfReference();
    return ComBoundary([&] {
        switch (verb) {
        // Creates the window without taking the user interface, unlike the verbs that break out of
        // the switch and go on to ActivateUI.
        case OLEIVERB_INPLACEACTIVATE:
            ActivateInPlace(position);
            return S_OK;
        case OLEIVERB_HIDE:
            UIDeactivate();
            ShowWindow(Handle(), SW_HIDE);
            return S_OK;
        case OLEIVERB_PROPERTIES:
        case kPropertiesVerb:
            ShowPropertyPages(parent);
            return S_OK;
        case OLEIVERB_DISCARDUNDOSTATE:
            return S_OK;
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_UIACTIVATE:
            break;
        default:
            // OLE reserves the negative numbers for verbs of its own, so one that is not handled
            // above, such as OLEIVERB_OPEN, is refused and nothing is activated.
            if (verb < 0)
                return E_NOTIMPL;
        }
        // OLE has an unknown positive verb act as the primary one.
        ActivateInPlace(position);
        ActivateUI();
        // Verb 5, for example, activates the control and still tells the container, through a
        // success code, that the verb was not known.
        return verb > 0 ? OLEOBJ_S_INVALIDVERB : S_OK;
    });
}

STDMETHODIMP OleControl::EnumVerbs(IEnumOLEVERB** verbs)
{
    return ComBoundary([&] {
        IEnumOLEVERB*& result = Cleared(verbs);
        result = MakeEnumerator<IEnumOLEVERB, MenuVerb>({{kPropertiesVerb, "&Properties..."}}).Detach();
    });
}

STDMETHODIMP OleControl::GetUserType(DWORD, LPOLESTR* name)
{
    return ComBoundary([&] {
        LPOLESTR& result = Cleared(name);
        result = AllocateOleString(LoadResourceString(class_.TypeName));
    });
}

// The window is sized by SetObjectRects alone: not every container keeps the extent in step with it.
STDMETHODIMP OleControl::SetExtent(DWORD aspect, SIZEL* extent)
{
    return ComBoundary([&] {
        if (aspect != DVASPECT_CONTENT)
            return DV_E_DVASPECT;
        // Containers may set the same extent repeatedly. Comparing first keeps that from marking
        // the control as changed.
        if (Required(extent) != stock_.Extent) {
            stock_.Extent = *extent;
            SetDirty();
        }
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, SIZEL* extent)
{
    return aspect == DVASPECT_CONTENT ? Answer(extent, stock_.Extent) : DV_E_DVASPECT;
}

STDMETHODIMP OleControl::Advise(IAdviseSink* sink, DWORD* cookie)
{
    // The holder is made by the first Advise. Until then Unadvise reports that there is no
    // connection, EnumAdvise answers a null enumerator and Close has nobody to notify.
    const HRESULT result = objectSinks_ ? S_OK : CreateOleAdviseHolder(objectSinks_.Put());
    return FAILED(result) ? result : objectSinks_->Advise(sink, cookie);
}

STDMETHODIMP OleControl::Unadvise(DWORD cookie)
{
    return objectSinks_ ? objectSinks_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleControl::EnumAdvise(IEnumSTATDATA** connections)
{
    return objectSinks_ ? objectSinks_->EnumAdvise(connections) : Answer(connections, nullptr);
}

STDMETHODIMP OleControl::GetControlInfo(CONTROLINFO* info)
{
    // With no accelerator table and no flags, the container has no mnemonics to route here, which
    // is why OnMnemonic can do nothing.
    return Answer(info, {sizeof(CONTROLINFO), nullptr, 0, 0});
}

// Containers nest their freezes, and each thaw undoes one of them.
STDMETHODIMP OleControl::FreezeEvents(BOOL freeze)
{
    // A thaw without a freeze is ignored, so the count never drops below zero: freeze, thaw, thaw,
    // freeze gives 1, 0, 0, 1, and the last freeze still takes effect.
    if (freeze > 0)
        ++freezes_;
    else if (freezes_ > 0)
        --freezes_;
    return S_OK;
}

// An event raised during a freeze is dropped, not queued, so a thaw does not deliver it later.
void OleControl::FireUnlessFrozen(MemberId id, std::vector<Variant> arguments)
{
    if (!EventsFrozen())
        FireEvent(id, std::move(arguments));
}

STDMETHODIMP OleControl::GetPages(CAUUID* pages)
{
    return ComBoundary([&] {
        CAUUID& result = Cleared(pages);
        // The array comes from the COM task allocator because the caller frees it with
        // CoTaskMemFree.
        result.pElems = static_cast<GUID*>(CoTaskMemAlloc(class_.PropertyPages.size() * sizeof(GUID)));
        if (!result.pElems)
            return E_OUTOFMEMORY;
        std::ranges::copy(class_.PropertyPages, result.pElems);
        // The count is set last, so when the allocation fails the caller sees the cleared
        // structure with no elements.
        result.cElems = static_cast<ULONG>(class_.PropertyPages.size());
        return S_OK;
    });
}

void OleControl::ShowPropertyPages(HWND parent)
{
    // A container with a property browser of its own adds its pages to ours.
    if (const auto site = Query<IOleControlSite>(site_); site && SUCCEEDED(site->ShowPropertyFrame()))
        return;

    // The platform's stock pages are not installed everywhere, and one that is missing fails the whole frame.
    std::vector<CLSID> pages = class_.PropertyPages;
    // Asking for the class object is the test of whether a page can be created. The factory is
    // released at once, and only in-process servers count.
    std::erase_if(pages, [](const CLSID& page) {
        ComPtr<IUnknown> factory;
        return FAILED(CoGetClassObject(page, CLSCTX_INPROC_SERVER, nullptr, IID_IUnknown, factory.PutVoid()));
    });

    // Stays in scope until the modal frame has closed, so its destructor also runs when the call
    // below throws.
    const ModalScope modal(*this);
    IUnknown* object = FindInterface(IID_IUnknown);
    // The control may have no window when it is not active, hence the fallback to the caller's. A
    // modal frame has to be owned by the top-level window, so GA_ROOT climbs there from either.
    const HWND owner = GetAncestor(Handle() ? Handle() : parent, GA_ROOT);
    ThrowIfFailed(OleCreatePropertyFrame(owner, 0, 0, ToWide(LoadResourceString(class_.TypeName)).c_str(), 1, &object,
                                         static_cast<ULONG>(pages.size()), pages.data(), LOCALE_USER_DEFAULT, 0,
                                         nullptr));
}

} // namespace ovk
