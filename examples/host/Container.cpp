/*
 * Hosts one ActiveX control in a window and acts as its site, its frame and the receiver of its
 * events. The constructor creates and initializes the control, Listen connects the events, and
 * Place activates it and gives it its rectangle. From then on the control calls back into the
 * interface methods below.
 */
#include "Container.h"

#include <iterator>

namespace example {
namespace {

template <class Interface>
ComPtr<Interface> Query(const ComPtr<IOleObject>& control)
{
    ComPtr<Interface> result;
    Check(control->QueryInterface(IID_PPV_ARGS(result.GetAddressOf())));
    return result;
}

} // namespace

Container::Container(HWND window, const wchar_t* progId) : window_(window)
{
    CLSID classId{};
    if (FAILED(CLSIDFromProgID(progId, &classId)))
        throw std::runtime_error("The control is not registered.");
    Check(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(control_.GetAddressOf())));
    // The control gets its site first, so that it can already reach its container while InitNew
    // sets up the fresh state.
    Check(control_->SetClientSite(this));
    Check(Query<IPersistStreamInit>(control_)->InitNew());
}

Container::~Container()
{
    // Events stop first, so that closing the control does not reach the handler. Clearing the site
    // last makes the control drop its pointers to this object, which no reference count keeps
    // alive.
    if (events_)
        events_->Unadvise(connection_);
    control_->Close(OLECLOSE_NOSAVE);
    control_->SetClientSite(nullptr);
}

Object Container::Control() const
{
    return Object(Query<IDispatch>(control_));
}

void Container::Listen(EventHandler handler)
{
    // The handler and the interface's ID must both be set before Advise, which asks this object
    // for that interface; QueryInterface refuses it until then.
    handler_ = std::move(handler);
    Check(Query<IProvideClassInfo2>(control_)->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &eventInterface_));
    Check(Query<IConnectionPointContainer>(control_)->FindConnectionPoint(eventInterface_, events_.GetAddressOf()));
    Check(events_->Advise(static_cast<IDispatch*>(this), &connection_));
}

void Container::Place(const RECT& bounds)
{
    // Stored before the verb runs, because DoVerb passes it on and the control may ask for it
    // through GetWindowContext. SetObjectRects then moves a control that was active already.
    bounds_ = bounds;
    DoVerb(OLEIVERB_INPLACEACTIVATE);
    Check(Query<IOleInPlaceObject>(control_)->SetObjectRects(&bounds_, &bounds_));
}

void Container::Focus()
{
    DoVerb(OLEIVERB_UIACTIVATE);
}

bool Container::PreTranslate(MSG& message)
{
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    // Only S_OK means that the key was used up; S_FALSE is a success code too, but leaves the
    // message to the caller.
    return isKey && activeObject_ && activeObject_->TranslateAccelerator(&message) == S_OK;
}

void Container::DoVerb(LONG verb)
{
    Check(control_->DoVerb(verb, nullptr, this, 0, window_, &bounds_));
}

STDMETHODIMP Container::QueryInterface(REFIID id, void** object)
{
    // Each base has its own IUnknown, so the cast decides which table the caller gets. IUnknown
    // must always yield the same pointer, as COM compares objects by it.
    if (id == IID_IUnknown || id == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (id == IID_IOleWindow || id == IID_IOleInPlaceSite)
        *object = static_cast<IOleInPlaceSite*>(this);
    else if (id == IID_IOleInPlaceUIWindow || id == IID_IOleInPlaceFrame)
        *object = static_cast<IOleInPlaceFrame*>(this);
    else if (handler_ && id == eventInterface_)
        *object = static_cast<IDispatch*>(this);
    else
        *object = nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP Container::GetContainer(IOleContainer** container)
{
    *container = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP Container::GetWindow(HWND* window)
{
    *window = window_;
    return S_OK;
}

STDMETHODIMP Container::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                         RECT* clip, OLEINPLACEFRAMEINFO* frameInfo)
{
    *frame = this;
    *document = nullptr;
    *position = *clip = bounds_;
    *frameInfo = {.cb = frameInfo->cb, .hwndFrame = window_};
    return S_OK;
}

STDMETHODIMP Container::SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR)
{
    // The control passes null when it stops being active, and PreTranslate then leaves keys alone.
    activeObject_ = object;
    return S_OK;
}

STDMETHODIMP Container::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*)
{
    const VARIANT* last = parameters->rgvarg;
    // Arguments arrive last first. With two of them this reads rgvarg[1], then rgvarg[0]. The
    // copies are shallow and good only during the call.
    handler_(event, {std::reverse_iterator(last + parameters->cArgs), std::reverse_iterator(last)});
    return S_OK;
}

} // namespace example
