#pragma once

#include "platform/com/Variant.h"

#include <cstddef>
#include <optional>

namespace ovk {

// The arguments of one IDispatch::Invoke, by the position of their parameters from the left.
// Whatever does not fit is thrown as a ComError with its DISP_E_ code.
class DispatchArguments {
public:
    // `blamed` receives the index of an argument that is refused, and may be null.
    DispatchArguments(const DISPPARAMS& parameters, bool isPut, UINT* blamed);

    // Comes first: the member has `total` parameters, of which `required` cannot be left out.
    void Expect(std::size_t required, std::size_t total);

    template <class T>
    void Read(std::size_t position, T& value)
    {
        Convert(Supplied(position), value);
    }

    template <class T>
    void Read(std::size_t position, std::optional<T>& value)
    {
        if (Find(position))
            Read(position, value.emplace());
    }

    // Blames the argument that was read last for the failure.
    void BlameLastRead() const;

    void WriteBack(std::size_t position, const Variant& value);

private:
    std::size_t PositionOfNamed(UINT index) const;
    const VARIANT* Find(std::size_t position);
    const VARIANT& Supplied(std::size_t position);

    const DISPPARAMS& parameters_;
    bool isPut_;
    UINT* blamed_;
    std::size_t total_ = 0;
    UINT lastRead_ = 0;
};

} // namespace ovk
