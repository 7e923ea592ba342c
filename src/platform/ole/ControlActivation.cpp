// In-place and UI activation, and the place of the control's window in the container's.
// Any call into the container may come back and deactivate the control, hence the local copies of its interfaces.

#include "platform/Gdi.h"
#include "platform/ole/OleControl.h"

namespace ovk {

OleControl::ModalScope::ModalScope(const OleControl& control) : frame_(control.frame_)
{
    if (frame_)
        frame_->EnableModeless(FALSE);
}

OleControl::ModalScope::~ModalScope()
{
    if (frame_)
        frame_->EnableModeless(TRUE);
}

void OleControl::ActivateInPlace(const RECT* position)
{
    if (inPlaceSite_ && Handle()) {
        ShowWindow(Handle(), SW_SHOWNA);
        return;
    }
    // The window may have gone with its parent, which the container does not tell us.
    InPlaceDeactivate();

    const ComPtr site = site_;
    const auto inPlaceSite = Query<IOleInPlaceSite>(site);
    if (!inPlaceSite)
        throw ComError(E_UNEXPECTED);
    if (inPlaceSite->CanInPlaceActivate() != S_OK)
        throw ComError(OLEOBJ_S_CANNOT_DOVERB_NOW);
    ThrowIfFailed(inPlaceSite->OnInPlaceActivate());
    inPlaceSite_ = inPlaceSite;

    try {
        HWND parent = nullptr;
        ThrowIfFailed(inPlaceSite->GetWindow(&parent));
        Rect place;
        Rect clip;
        OLEINPLACEFRAMEINFO frameInfo{};
        frameInfo.cb = sizeof frameInfo;
        if (FAILED(inPlaceSite->GetWindowContext(frame_.Put(), documentWindow_.Put(), &place, &clip, &frameInfo)))
            place = clip = Required(position);
        CreateControlWindow(parent, place);
        PlaceWindow(place, clip);
    } catch (...) {
        InPlaceDeactivate();
        throw;
    }
    site->ShowObject();
}

void OleControl::CreateControlWindow(HWND parent, const Rect& position)
{
    if (!Create(
            {.Parent = parent, .Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, .Bounds = position}))
        throw ComError(E_FAIL);
    ApplyStockStyles();
}

void OleControl::PlaceWindow(const Rect& position, const Rect& clip)
{
    if (!Handle())
        return;
    Region shown;
    if (const Rect visible = IntersectRectOrEmpty(position, clip); visible != position) {
        const Rect inWindow = visible.Moved(-position.TopLeft());
        shown.Reset(CreateRectRgnIndirect(&inWindow));
    }
    SetWindowRgn(Handle(), shown.Detach(), TRUE);
    SetWindowPos(Handle(), nullptr, position.left, position.top, position.Width(), position.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void OleControl::ActivateUI()
{
    if (const ComPtr site = inPlaceSite_; site && !uiActive_) {
        uiActive_ = true;
        if (FAILED(site->OnUIActivate())) {
            uiActive_ = false;
            return;
        }
        for (const ComPtr<IOleInPlaceUIWindow>& window : {ComPtr<IOleInPlaceUIWindow>(frame_), documentWindow_}) {
            if (window && uiActive_) {
                window->SetActiveObject(this, nullptr);
                window->SetBorderSpace(nullptr);
            }
        }
    }
    if (Handle() && GetFocus() != Handle())
        SetFocus(Handle());
}

STDMETHODIMP OleControl::UIDeactivate()
{
    const auto keepAlive = SelfReference();
    const ComPtr site = inPlaceSite_;
    if (!std::exchange(uiActive_, false) || !site)
        return S_OK;
    for (const ComPtr<IOleInPlaceUIWindow>& window : {documentWindow_, ComPtr<IOleInPlaceUIWindow>(frame_)}) {
        if (window)
            window->SetActiveObject(nullptr, nullptr);
    }
    site->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP OleControl::InPlaceDeactivate()
{
    const auto keepAlive = SelfReference();
    UIDeactivate();
    const ComPtr site = std::exchange(inPlaceSite_, nullptr);
    if (!site)
        return S_OK;
    Destroy();
    frame_ = nullptr;
    documentWindow_ = nullptr;
    site->OnInPlaceDeactivate();
    // From now on the container shows the control by drawing it.
    SendViewChange();
    return S_OK;
}

STDMETHODIMP OleControl::GetWindow(HWND* window)
{
    const HRESULT result = Answer(window, Handle());
    return FAILED(result) || Handle() ? result : E_FAIL;
}

STDMETHODIMP OleControl::SetObjectRects(const RECT* position, const RECT* clip)
{
    const auto keepAlive = SelfReference();
    return ComBoundary([&] { PlaceWindow(Required(position), clip ? *clip : Required(position)); });
}

STDMETHODIMP OleControl::TranslateAccelerator(MSG* message)
{
    const auto keepAlive = SelfReference();
    return ComBoundary([&] {
        PreTranslateMessage(Required(message));
        const auto site = Query<IOleControlSite>(site_);
        return site && site->TranslateAccelerator(message, CurrentShiftState()) == S_OK ? S_OK : S_FALSE;
    });
}

STDMETHODIMP OleControl::OnDocWindowActivate(BOOL activate)
{
    // The documents of an MDI container share one frame.
    if (const ComPtr frame = frame_; frame && uiActive_) {
        frame->SetActiveObject(activate ? this : nullptr, nullptr);
        if (activate)
            frame->SetBorderSpace(nullptr);
    }
    return S_OK;
}

} // namespace ovk
