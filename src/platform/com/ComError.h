#pragma once

#include "platform/com/Com.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace ovk {

// A failure that reaches the caller as its HRESULT.
class ComError : public std::runtime_error {
public:
    explicit ComError(HRESULT result);
    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

// A numbered error that reaches an automation client through EXCEPINFO; what() is its description.
class DispatchError : public std::runtime_error {
public:
    DispatchError(WORD code, const std::string& description) : std::runtime_error(description), Code(code) {}

    WORD Code;
    std::string Source;
    std::string HelpFile;
    DWORD HelpContext = 0;
};

void ThrowIfFailed(HRESULT result);

// The error that a call left in `info`, whose strings are freed.
DispatchError TakeDispatchError(EXCEPINFO& info);

// Only inside a catch block: the HRESULT for the exception in flight. A DispatchError is described in `info`.
HRESULT ResultOfException(EXCEPINFO* info) noexcept;

// The boundary of every COM method. `body` answers an HRESULT, or nothing for S_OK.
template <class Body>
HRESULT ComBoundary(Body&& body, EXCEPINFO* info = nullptr) noexcept
{
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return ResultOfException(info);
    }
}

// A pointer argument that the caller must supply; null fails the call with E_POINTER.
template <class T>
T& Required(T* argument)
{
    if (!argument)
        throw ComError(E_POINTER);
    return *argument;
}

// A required out parameter, cleared as COM demands of a call that may yet fail.
template <class T>
T& Cleared(T* argument)
{
    return Required(argument) = T{};
}

// The whole of a method that only answers a plain value.
template <class T>
HRESULT Answer(T* argument, const std::type_identity_t<T>& value) noexcept
{
    if (!argument)
        return E_POINTER;
    *argument = value;
    return S_OK;
}

} // namespace ovk
