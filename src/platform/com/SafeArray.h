#pragma once

#include "platform/com/Variant.h"

#include <memory>
#include <optional>
#include <vector>

namespace ovk {

// Owns a one-dimensional SAFEARRAY.
class SafeArray {
public:
    // The elements are converted to `type`, unless that is VT_VARIANT.
    SafeArray(VARTYPE type, const std::vector<Variant>& elements, long lowerBound = 0);

    // Takes the array out of `value`. Empty when it holds no array, or one of several dimensions, of records or of
    // elements of another width than its type has.
    static std::optional<SafeArray> From(Variant value);

    VARTYPE ElementType() const { return type_; }

    // The values in order, whatever the lower bound.
    std::vector<Variant> Elements() const;

    Variant ToVariant() &&;

private:
    struct Destroy {
        void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
    };

    SafeArray(SAFEARRAY* array, VARTYPE type) : array_(array), type_(type) {}

    std::unique_ptr<SAFEARRAY, Destroy> array_;
    VARTYPE type_;
};

} // namespace ovk
