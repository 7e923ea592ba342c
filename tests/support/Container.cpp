/*
 * Hosts the registered control in a popup window and plays the container's half of the OLE
 * conversation with it. The constructor creates the control, gives it a site, initialises it,
 * connects the event sink and, if asked, activates it in place. From then on the site calls worth
 * noting pile up in Calls, which TakeSiteCalls empties, while events go to the sink. Close undoes
 * the connections in a fixed order and leaves the frame window to the destructor. The free
 * functions at the end serve the module, the message queue and the clipboard.
 */
#include "support/Container.h"

#include "Guids.h"
#include "control/ChildWindows.h"
#include "platform/GlobalMemory.h"
#include "support/Programs.h"

namespace ovk::test {

// The container's side of in-place activation. It is its own frame, and has no document window.
class ContainerSite final
    : public Implements<ComObject, IOleClientSite, IOleInPlaceSite, IOleControlSite, IOleInPlaceFrame> {
public:
    explicit ContainerSite(HWND window) : window_(window) {}

    STDMETHODIMP SaveObject() override { return Note("SaveObject"); }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return Note("ShowObject"); }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleInPlaceSite and IOleInPlaceFrame both inherit this from IOleWindow, so the one override
    // answers for site and frame alike.
    STDMETHODIMP GetWindow(HWND* window) override { return Answer(window, window_); }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return Note("OnInPlaceActivate"); }
    STDMETHODIMP OnUIActivate() override { return Note("OnUIActivate"); }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return Note("OnUIDeactivate"); }
    STDMETHODIMP OnInPlaceDeactivate() override { return Note("OnInPlaceDeactivate"); }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return E_NOTIMPL; }
    // Detach hands the control a counted reference to this same object, which the control must
    // release. A null document tells it that there is no window besides the frame to negotiate
    // with. Position and clip are equal, so nothing is cut off, and info keeps the cb that the
    // caller filled in.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* info) override
    {
        *frame = ComPtr<IOleInPlaceFrame>(this).Detach();
        *document = nullptr;
        *position = *clip = ClientRectOf(window_);
        *info = {info->cb, FALSE, window_, nullptr, 0};
        return S_OK;
    }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override
    {
        return Note(object ? "SetActiveObject(control)" : "SetActiveObject(Nothing)");
    }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL enable) override { return Note("EnableModeless(" + std::to_string(enable) + ")"); }
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    Strings Calls;

private:
    // Answers S_OK, so the control carries on as with a willing host. Methods that do not go
    // through here leave no trace in Calls.
    HRESULT Note(std::string call)
    {
        Calls.push_back(std::move(call));
        return S_OK;
    }

    HWND window_;
};

// The form has no border, and the control fills it.
Container::Container(Start start)
    : Control(CreateObject(kControlProgId)),
      frame_(CreateWindowExA(0, "STATIC", "",
                             WS_POPUP | WS_CLIPCHILDREN | SS_NOTIFY | (start == Start::Active ? WS_VISIBLE : 0), 0, 0,
                             kControlSize.cx, kControlSize.cy, nullptr, nullptr, nullptr, nullptr)),
      site_(MakeCom<ContainerSite>(frame_))
{
    // The site comes before InitNew, so the control can already reach its container while it
    // initialises.
    ThrowIfFailed(As<IOleObject>()->SetClientSite(site_.Get()));
    ThrowIfFailed(As<IPersistStreamInit>()->InitNew());
    ThrowIfFailed(
        As<IConnectionPointContainer>()->FindConnectionPoint(MakeGuid(UUID_CONTROL_EVENTS), eventSource_.Put()));
    ThrowIfFailed(eventSource_->Advise(Events.Get(), &cookie_));
    if (start == Start::Active) {
        ThrowIfFailed(DoVerb(OLEIVERB_INPLACEACTIVATE));
        // The sink and the site were connected before the activation and have logged it. Both logs
        // are emptied, so a test's first Take sees only its own doings.
        Events->Take();
        TakeSiteCalls();
    }
}

Container::~Container()
{
    Close();
}

HRESULT Container::DoVerb(LONG verb)
{
    const Rect position = ClientRectOf(frame_);
    return As<IOleObject>()->DoVerb(verb, nullptr, site_.Get(), 0, frame_, &position);
}

void Container::Resize(Size size)
{
    MoveWindow(frame_, 0, 0, size.cx, size.cy, TRUE);
    const Rect position = ClientRectOf(frame_);
    ThrowIfFailed(As<IOleInPlaceObject>()->SetObjectRects(&position, &position));
}

void Container::Close()
{
    // eventSource_ doubles as the mark of an open control. Emptying it before anything else makes
    // a second Close, from the destructor or from a handler running during this one, return at
    // once.
    const ComPtr source = std::exchange(eventSource_, nullptr);
    if (!source)
        return;
    source->Unadvise(cookie_);
    // This reference keeps the control alive once Control is emptied, and has to be taken first,
    // since As asks Control. The site is removed last, so what the control calls on it while
    // closing is still noted.
    const auto object = As<IOleObject>();
    Control = Client();
    object->Close(OLECLOSE_NOSAVE);
    object->SetClientSite(nullptr);
}

HWND Container::ControlWindow() const
{
    return GetWindow(frame_, GW_CHILD);
}

HWND Container::Canvas() const
{
    return Child(kCanvasId);
}

Strings Container::TakeSiteCalls()
{
    return std::exchange(site_->Calls, {});
}

HRESULT CallModuleExport(const char* name)
{
    // Keeps the module loaded until the export has returned; the handle is released only as this
    // function ends.
    const UniqueHandle<HMODULE, FreeLibrary> module(LoadLibraryA(ModulePath().c_str()));
    const auto entry = reinterpret_cast<void (*)()>(GetProcAddress(module, name));
    return reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(entry)();
}

void PumpMessages()
{
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

Bytes ClipboardBytes(UINT format)
{
    if (!OpenClipboard(nullptr))
        return {};
    const LockedMemory block(GetClipboardData(format));
    const ByteView view = block.View();
    // The block belongs to the clipboard, so its bytes are copied out before the clipboard is
    // closed.
    Bytes bytes(view.begin(), view.end());
    CloseClipboard();
    return bytes;
}

} // namespace ovk::test
