#pragma once

#include "model/PropertyValue.h"
#include "model/Range.h"

namespace ovk {

struct TShapeState;

// Ties a property code to the member that holds its value. What else setting a code does is up to SetProperty.
struct TAttribute {
    Prop Code;
    TPropertyValue (*Get)(const TShapeState&);
    void (*Set)(TShapeState&, const TPropertyValue&);
    TRange Accepted;

    bool Accepts(const TPropertyValue& value) const
    {
        return Accepted == kAnyValue || Accepted.Contains(value.Number());
    }
};

// Null for spare slots, computed values, operations and numbers that are no code.
const TAttribute* FindAttribute(Prop code);

// Gives its default to every attribute that is out of range, as it can be after reading a record.
void ResetAttributesOutOfRange(TShapeState& shape);

} // namespace ovk
