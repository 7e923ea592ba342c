#pragma once

#include "platform/com/Variant.h"

#include <cstddef>
#include <type_traits>

namespace ovk {

// Saves or loads a control's properties, so that one list of them serves both directions and every medium.
// A medium that fails is thrown as a ComError.
class PropertyExchange {
public:
    virtual ~PropertyExchange() = default;

    bool IsLoading() const { return loading_; }

    // When loading, a property that the medium does not hold keeps `value`, which is therefore its default.
    template <class T>
    requires std::is_integral_v<T>
    void operator()(const char* key, T& value)
    {
        Variant exchanged(value);
        Exchange(key, exchanged, sizeof value);
        value = exchanged.As<T>();
    }

protected:
    explicit PropertyExchange(bool loading) : loading_(loading) {}

    // `value` keeps its type, which takes `size` bytes in a stream.
    virtual void Exchange(const char* key, Variant& value, std::size_t size) = 0;

private:
    bool loading_;
};

// Loads a new control: every property keeps its default.
class DefaultsExchange final : public PropertyExchange {
public:
    DefaultsExchange() : PropertyExchange(true) {}

private:
    void Exchange(const char*, Variant&, std::size_t) override {}
};

// The values one after the other, little-endian and without their keys; a flag is one byte.
class StreamExchange final : public PropertyExchange {
public:
    StreamExchange(IStream& stream, bool loading) : PropertyExchange(loading), stream_(stream) {}

private:
    void Exchange(const char* key, Variant& value, std::size_t size) override;

    IStream& stream_;
};

// The values by their keys. One that cannot be converted is reported to the log, if any, and keeps its default.
class BagExchange final : public PropertyExchange {
public:
    BagExchange(IPropertyBag& bag, IErrorLog* log, bool loading) : PropertyExchange(loading), bag_(bag), log_(log) {}

private:
    void Exchange(const char* key, Variant& value, std::size_t size) override;

    IPropertyBag& bag_;
    IErrorLog* log_;
};

} // namespace ovk
