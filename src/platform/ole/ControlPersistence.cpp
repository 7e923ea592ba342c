// The three media in which a container keeps the control's properties.

#include "platform/ole/OleControl.h"

namespace ovk {
namespace {

constexpr wchar_t kStreamName[] = L"Contents";

} // namespace

void OleControl::ExchangeProperties(PropertyExchange& exchange)
{
    const auto keepAlive = SelfReference();

    // Loaded into a copy, so that a medium that fails half way changes nothing.
    StockValues values = exchange.IsLoading() ? StockValues{.Extent = stock_.Extent} : stock_;
    long version = class_.PersistenceVersion;
    exchange("_Version", version);
    exchange("_ExtentX", values.Extent.cx);
    exchange("_ExtentY", values.Extent.cy);
    exchange("BorderStyle", values.BorderStyle);
    exchange("Enabled", values.Enabled);
    exchange("Appearance", values.Appearance);
    DoPropExchange(exchange);

    if (exchange.IsLoading()) {
        // A style that its property would refuse counts as missing.
        for (short StockValues::*style : {&StockValues::BorderStyle, &StockValues::Appearance}) {
            if (!IsStockStyle(values.*style))
                values.*style = StockValues{}.*style;
        }
        stock_ = values;
        ApplyStockStyles();
        dirty_ = false;
    }
}

STDMETHODIMP OleControl::InitNew()
{
    return ComBoundary([&] {
        DefaultsExchange exchange;
        ExchangeProperties(exchange);
    });
}

STDMETHODIMP OleControl::Load(IStream* stream)
{
    return ComBoundary([&] {
        StreamExchange exchange(Required(stream), true);
        ExchangeProperties(exchange);
    });
}

STDMETHODIMP OleControl::Save(IStream* stream, BOOL clearDirty)
{
    return ComBoundary([&] {
        StreamExchange exchange(Required(stream), false);
        ExchangeProperties(exchange);
        dirty_ = dirty_ && !clearDirty;
    });
}

// Containers manage without a measure.
STDMETHODIMP OleControl::GetSizeMax(ULARGE_INTEGER*)
{
    return E_NOTIMPL;
}

STDMETHODIMP OleControl::Load(IPropertyBag* bag, IErrorLog* log)
{
    return ComBoundary([&] {
        BagExchange exchange(Required(bag), log, true);
        ExchangeProperties(exchange);
    });
}

STDMETHODIMP OleControl::Save(IPropertyBag* bag, BOOL clearDirty, BOOL)
{
    return ComBoundary([&] {
        BagExchange exchange(Required(bag), nullptr, false);
        ExchangeProperties(exchange);
        dirty_ = dirty_ && !clearDirty;
    });
}

STDMETHODIMP OleControl::Load(IStorage* storage)
{
    return ComBoundary([&] {
        ComPtr<IStream> stream;
        ThrowIfFailed(
            Required(storage).OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Put()));
        return Load(stream.Get());
    });
}

STDMETHODIMP OleControl::Save(IStorage* storage, BOOL sameAsLoad)
{
    return ComBoundary([&] {
        ComPtr<IStream> stream;
        ThrowIfFailed(Required(storage).CreateStream(kStreamName, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                                     stream.Put()));
        return Save(stream.Get(), sameAsLoad);
    });
}

// A storage here is the one that the container keeps the control in from now on, after it saved the control there. A
// save into another storage without one was a copy, and what the container keeps is as old as before.
STDMETHODIMP OleControl::SaveCompleted(IStorage* storage)
{
    if (storage)
        dirty_ = false;
    return S_OK;
}

} // namespace ovk
