// The picture of the control that a container draws itself or keeps as a metafile.

#include "platform/Gdi.h"
#include "platform/GlobalMemory.h"
#include "platform/ScopedValue.h"
#include "platform/com/Enumerator.h"
#include "platform/ole/Himetric.h"
#include "platform/ole/OleControl.h"

namespace ovk {
namespace {

using OldMetafile = UniqueHandle<HMETAFILE, DeleteMetaFile>;

struct PictureFormat {
    static FORMATETC Detach() { return {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT}; }
};

template <class Draw>
OldMetafile Record(Draw draw)
{
    OldMetafile recorded;
    if (const HDC dc = CreateMetaFileA(nullptr)) {
        const ScopeExit close([&] { recorded.Reset(CloseMetaFile(dc)); });
        draw(dc);
    }
    if (!recorded)
        throw ComError(E_OUTOFMEMORY);
    return recorded;
}

} // namespace

STDMETHODIMP OleControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                              const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    return ComBoundary([&] {
        if (aspect != DVASPECT_CONTENT)
            return DV_E_DVASPECT;
        if (!dc || !bounds)
            return E_INVALIDARG;
        const SavedDC saved(dc);
        OnDraw(dc, Rect(bounds->left, bounds->top, bounds->right, bounds->bottom));
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors)
{
    return colors ? (*colors = nullptr, S_FALSE) : E_POINTER;
}

STDMETHODIMP OleControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    viewAspects_ = aspects;
    viewFlags_ = flags;
    viewSink_ = sink;
    if (sink && (flags & ADVF_PRIMEFIRST))
        SendViewChange();
    return S_OK;
}

STDMETHODIMP OleControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    // Each of the three may be left out.
    Answer(aspects, viewAspects_);
    Answer(flags, viewFlags_);
    if (sink)
        *sink = ComPtr(viewSink_).Detach();
    return S_OK;
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent)
{
    return GetExtent(aspect, extent);
}

void OleControl::SetDirty()
{
    const bool wasDirty = std::exchange(dirty_, true);
    // A window keeps itself up to date.
    if (!Handle())
        SendViewChange();
    if (!wasDirty)
        OnModified();
}

void OleControl::SendViewChange()
{
    if (const ComPtr sink = viewFlags_ & ADVF_ONLYONCE ? std::exchange(viewSink_, nullptr) : viewSink_)
        sink->OnViewChange(DVASPECT_CONTENT, -1);
    if (dataSinks_)
        dataSinks_->SendOnDataChange(this, 0, 0);
}

STDMETHODIMP OleControl::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_POINTER;
    if (format->cfFormat != CF_METAFILEPICT)
        return DV_E_FORMATETC;
    if (format->dwAspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    return format->tymed & TYMED_MFPICT ? S_OK : DV_E_TYMED;
}

STDMETHODIMP OleControl::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    return ComBoundary([&] {
        STGMEDIUM& result = Cleared(medium);
        ThrowIfFailed(QueryGetData(format));

        const Size size = HimetricToPixels(stock_.Extent);
        OldMetafile metafile = Record([&](HDC dc) {
            SetWindowOrgEx(dc, 0, 0, nullptr);
            SetWindowExtEx(dc, size.cx, size.cy, nullptr);
            OnDraw(dc, Rect(Point{}, size));
        });
        GlobalMemory block = CopyToGlobalMemory(Bytes(sizeof(METAFILEPICT)));
        *LockedMemory(block).As<METAFILEPICT>() = {MM_ANISOTROPIC, stock_.Extent.cx, stock_.Extent.cy,
                                                   metafile.Detach()};
        result.tymed = TYMED_MFPICT;
        result.hMetaFilePict = block.Detach();
    });
}

STDMETHODIMP OleControl::GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical)
{
    return ComBoundary([&] {
        Required(canonical) = Required(format);
        canonical->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    });
}

STDMETHODIMP OleControl::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats)
{
    return ComBoundary([&] {
        IEnumFORMATETC*& result = Cleared(formats);
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        result = MakeEnumerator<IEnumFORMATETC>(std::vector{PictureFormat()}).Detach();
        return S_OK;
    });
}

STDMETHODIMP OleControl::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie)
{
    const HRESULT result = dataSinks_ ? S_OK : CreateDataAdviseHolder(dataSinks_.Put());
    return FAILED(result) ? result : dataSinks_->Advise(this, format, flags, sink, cookie);
}

STDMETHODIMP OleControl::DUnadvise(DWORD cookie)
{
    return dataSinks_ ? dataSinks_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleControl::EnumDAdvise(IEnumSTATDATA** connections)
{
    return dataSinks_ ? dataSinks_->EnumAdvise(connections) : Answer(connections, nullptr);
}

} // namespace ovk
