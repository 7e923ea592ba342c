#include "platform/com/DispatchArguments.h"

namespace ovk {

DispatchArguments::DispatchArguments(const DISPPARAMS& parameters, bool isPut, UINT* blamed)
    : parameters_(parameters), isPut_(isPut), blamed_(blamed)
{
    if (parameters.cNamedArgs > parameters.cArgs || (parameters.cArgs > 0 && !parameters.rgvarg) ||
        (parameters.cNamedArgs > 0 && !parameters.rgdispidNamedArgs))
        throw ComError(E_INVALIDARG);
}

void DispatchArguments::Expect(std::size_t required, std::size_t total)
{
    total_ = total;
    if (parameters_.cArgs < required || parameters_.cArgs > total)
        throw ComError(DISP_E_BADPARAMCOUNT);

    const std::size_t unnamed = parameters_.cArgs - parameters_.cNamedArgs;
    for (lastRead_ = 0; lastRead_ < parameters_.cNamedArgs; ++lastRead_) {
        const std::size_t position = PositionOfNamed(lastRead_);
        if (position < unnamed || position >= total) {
            BlameLastRead();
            throw ComError(DISP_E_PARAMNOTFOUND);
        }
    }
}

void DispatchArguments::BlameLastRead() const
{
    if (blamed_)
        *blamed_ = lastRead_;
}

void DispatchArguments::WriteBack(std::size_t position, const Variant& value)
{
    if (const VARIANT* argument = Find(position))
        StoreThrough(*argument, value);
}

// The identifier of a parameter is its position; the new value of a property is the last parameter.
std::size_t DispatchArguments::PositionOfNamed(UINT index) const
{
    const DISPID name = parameters_.rgdispidNamedArgs[index];
    return isPut_ && name == DISPID_PROPERTYPUT ? total_ - 1 : static_cast<std::size_t>(name);
}

// Named arguments come first in the array, followed by the others from right to left.
const VARIANT* DispatchArguments::Find(std::size_t position)
{
    UINT index = 0;
    if (position < parameters_.cArgs - parameters_.cNamedArgs) {
        index = parameters_.cArgs - 1 - static_cast<UINT>(position);
    } else {
        while (index < parameters_.cNamedArgs && PositionOfNamed(index) != position)
            ++index;
        if (index == parameters_.cNamedArgs)
            return nullptr;
    }

    lastRead_ = index;
    const VARIANT& argument = parameters_.rgvarg[index];
    const VARIANT value = Unwrapped(argument);
    const bool skipped = value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
    return skipped ? nullptr : &argument;
}

const VARIANT& DispatchArguments::Supplied(std::size_t position)
{
    const VARIANT* argument = Find(position);
    if (!argument)
        throw ComError(DISP_E_PARAMNOTOPTIONAL);
    return *argument;
}

} // namespace ovk
