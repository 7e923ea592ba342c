#pragma once

#include "platform/Geometry.h"
#include "platform/Window.h"
#include "platform/com/AutomationObject.h"
#include "platform/ole/PropertyExchange.h"

#include <vector>

namespace ovk {

// What a control class says about itself.
struct ControlClass {
    CLSID ClassId;
    IID EventsIid;
    UINT TypeName; // a string resource
    DWORD MiscStatus;
    long PersistenceVersion;
    Size InitialSize; // pixels
    std::vector<CLSID> PropertyPages;
};

// A windowed ActiveX control: everything that a container asks of it, but for its own members and its picture.
// The window exists while the control is in-place active.
class OleControl : public Implements<AutomationObject, IOleObject, IOleControl, IOleInPlaceObject,
                                     IOleInPlaceActiveObject, IViewObject2, IDataObject, IPersistStreamInit,
                                     IPersistPropertyBag, IPersistStorage, ISpecifyPropertyPages>,
                   protected Window {
public:
    const CLSID& ClassId() const final { return class_.ClassId; }

    // IOleObject, IOleControl and ISpecifyPropertyPages (OleControl.cpp)
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return NotImplemented(moniker); }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override { return NotImplemented(data); }
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT* position) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* classId) override { return GetClassID(classId); }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override { return Answer(status, class_.MiscStatus); }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) override;
    STDMETHODIMP GetPages(CAUUID* pages) override;

    // IOleInPlaceObject and IOleInPlaceActiveObject (ControlActivation.cpp)
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL activate) override;
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IViewObject2 and IDataObject (ControlPresentation.cpp)
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds, const RECTL*,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) override;
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) override;
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP DUnadvise(DWORD cookie) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) override;

    // IPersistStreamInit, IPersistPropertyBag and IPersistStorage (ControlPersistence.cpp)
    STDMETHODIMP GetClassID(CLSID* classId) override { return Answer(classId, class_.ClassId); }
    STDMETHODIMP IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override;
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL) override;
    STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage* storage) override;
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

protected:
    // Tells the container for how long a modal dialog is open.
    class ModalScope {
    public:
        explicit ModalScope(const OleControl& control);
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;
        ~ModalScope();

    private:
        ComPtr<IOleInPlaceFrame> frame_;
    };

    // The description must outlive the control.
    explicit OleControl(const ControlClass& description);

    // The control's own properties. When loading, it applies none of them before it has exchanged them all.
    virtual void DoPropExchange(PropertyExchange& exchange) = 0;
    // The picture for a container's own device context, which may be a metafile.
    virtual void OnDraw(HDC dc, const Rect& bounds) = 0;
    // Sees a keystroke before the container does, and cannot consume it.
    virtual void PreTranslateMessage(const MSG& message) = 0;
    // The window's messages. Overrides call this for the stock events and the default handling.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Appearance, BorderStyle, Enabled and hWnd.
    static DispatchMembers StockProperties();

    // Keeps the control alive through a call in which the host might release it.
    ComPtr<IUnknown> SelfReference() { return static_cast<IOleObject*>(this); }

    bool EventsFrozen() const { return freezes_ > 0; }
    void FireUnlessFrozen(MemberId id, std::vector<Variant> arguments = {});

    // Whether the container has properties to save. Hosts know it as the control's modified state.
    bool IsModified() const { return dirty_; }
    // Stores the state and tells no one, as the host's own setting of it wants.
    void StoreModified(bool modified) { dirty_ = modified; }
    // The container has properties to save, and its picture of the control is out of date. OnModified hears of it
    // when the state was clean.
    void SetDirty();
    virtual void OnModified() {}

    void OnFinalRelease() noexcept override;
    std::vector<ComPtr<IConnectionPoint>> ConnectionPoints() override;

private:
    struct StockValues {
        Size Extent{}; // HIMETRIC
        short BorderStyle = 0;
        short Appearance = 0;
        bool Enabled = true;
    };

    template <class T>
    static HRESULT NotImplemented(T** result)
    {
        Answer(result, nullptr);
        return E_NOTIMPL;
    }

    void ShowPropertyPages(HWND parent);

    void ActivateInPlace(const RECT* position);
    void ActivateUI();
    void CreateControlWindow(HWND parent, const Rect& position);
    void PlaceWindow(const Rect& position, const Rect& clip);
    void ApplyStockStyles();

    void SendViewChange();
    void ExchangeProperties(PropertyExchange& exchange);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) final;
    template <class T>
    void SetStockValue(DISPID id, T StockValues::*member, T value);
    void FireKeyEvent(DISPID id, WPARAM key);
    void FireMouseEvent(DISPID id, short buttons, WPARAM keys, LPARAM position);
    void OnButtonDown(short button, WPARAM keys, LPARAM position);
    void OnButtonUp(short button, WPARAM keys, LPARAM position);

    const ControlClass& class_;
    StockValues stock_;
    bool dirty_ = false;
    int freezes_ = 0; // that the container has not yet thawed

    ComPtr<IOleClientSite> site_;
    ComPtr<IOleInPlaceSite> inPlaceSite_; // set while in-place active, as are the next two if the container has them
    ComPtr<IOleInPlaceFrame> frame_;
    ComPtr<IOleInPlaceUIWindow> documentWindow_;
    bool uiActive_ = false;
    short clickingButtons_ = 0; // went down on the control, so their release is a click

    ComPtr<IOleAdviseHolder> objectSinks_;
    ComPtr<IDataAdviseHolder> dataSinks_;
    ComPtr<IAdviseSink> viewSink_;
    DWORD viewAspects_ = 0;
    DWORD viewFlags_ = 0;
    ConnectionPoint propertySinks_;
};

// Whether BorderStyle or Appearance takes the value.
bool IsStockStyle(short style);

// The keys held with a key or mouse event, as events and containers count them.
enum ShiftState : short { kShiftKey = 1, kControlKey = 2, kAltKey = 4 };
short CurrentShiftState();
// Shift and Ctrl from the MK_ flags of a mouse message.
short ShiftStateOf(WPARAM mouseKeys);

// The mouse buttons, as events count them.
enum MouseButton : short { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
// The button of a button-down, button-up or double-click message; 0 for any other message.
short ButtonOf(UINT message);

} // namespace ovk
