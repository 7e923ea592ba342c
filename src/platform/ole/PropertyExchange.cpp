/*
 * Moves a control's properties to or from a stream, by position alone, or a property bag, by name.
 * A stream that ends early fails the load, while a bag lets missing or unconvertible values keep
 * their defaults.
 */
#include "platform/ole/PropertyExchange.h"

#include "platform/com/Bstr.h"

namespace ovk {

void StreamExchange::Exchange(const char*, Variant& value, std::size_t size)
{
    const bool isFlag = value.vt == VT_BOOL;
    long bits = isFlag ? value.As<bool>() : value.As<long>();
    ULONG done = 0;
    if (IsLoading()) {
        bits = 0;
        ThrowIfFailed(stream_.Read(&bits, static_cast<ULONG>(size), &done));
        // The read fills only the low bytes of the zeroed long, so a stored short of -1 arrives as
        // 65535. The cast makes it -1 again, where a checked conversion would overflow.
        value = value.vt == VT_I2 ? Variant(static_cast<short>(bits)) : Variant(bits).ChangedTo(value.vt);
    } else {
        ThrowIfFailed(stream_.Write(&bits, static_cast<ULONG>(size), &done));
    }
    // A short read can still return a success code, so the count decides.
    if (done != size)
        throw ComError(IsLoading() ? STG_E_READFAULT : STG_E_MEDIUMFULL);
}

void BagExchange::Exchange(const char* key, Variant& value, std::size_t)
{
    const std::wstring name = ToWide(key);
    if (!IsLoading()) {
        ThrowIfFailed(bag_.Write(name.c_str(), &value));
        return;
    }

    // The type is a wish: some bags answer the text that they hold.
    Variant stored;
    stored.vt = value.vt;
    if (FAILED(bag_.Read(name.c_str(), &stored, log_)))
        return;
    try {
        value = stored.ChangedTo(value.vt);
    } catch (const ComError& error) {
        EXCEPINFO info{};
        info.scode = error.Result();
        if (log_)
            log_->AddError(name.c_str(), &info);
    }
}

} // namespace ovk
