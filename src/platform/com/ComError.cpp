/*
 * Translates between C++ exceptions and the two ways COM reports errors, a bare HRESULT and a
 * filled EXCEPINFO. ResultOfException serves outgoing failures, TakeDispatchError incoming ones.
 */
#include "platform/com/ComError.h"

#include "platform/Boundary.h"
#include "platform/com/Bstr.h"

#include <cstdio>
#include <new>

namespace ovk {
namespace {

std::string Describe(HRESULT result)
{
    char text[32];
    std::snprintf(text, sizeof text, "COM error 0x%08lX", static_cast<unsigned long>(result));
    return text;
}

// The scode carries the code in its low word: 5 becomes 0x800A0005.
HRESULT Report(const DispatchError& error, EXCEPINFO* info)
{
    // Scripts take Err.Number from the scode and compiled clients from wCode, so both are filled.
    const HRESULT scode = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, error.Code);
    if (!info)
        return DISP_E_EXCEPTION;

    // All three strings are allocated before `info` is touched, so running out of memory leaves it
    // unchanged and frees those already made.
    Bstr source(error.Source);
    Bstr description(error.what());
    Bstr helpFile(error.HelpFile);
    *info = {};
    info->wCode = error.Code;
    info->scode = scode;
    info->bstrSource = source.Detach();
    info->bstrDescription = description.Detach();
    info->bstrHelpFile = helpFile.Detach();
    info->dwHelpContext = error.HelpContext;
    return DISP_E_EXCEPTION;
}

} // namespace

ComError::ComError(HRESULT result) : std::runtime_error(Describe(result)), result_(result) {}

void ThrowIfFailed(HRESULT result)
{
    // Success codes other than S_OK, such as S_FALSE, pass as well.
    if (FAILED(result))
        throw ComError(result);
}

DispatchError TakeDispatchError(EXCEPINFO& info)
{
    // Nulling each field as its string is adopted keeps the caller from freeing it a second time.
    const Bstr source = Bstr::Adopt(std::exchange(info.bstrSource, nullptr));
    const Bstr description = Bstr::Adopt(std::exchange(info.bstrDescription, nullptr));
    const Bstr helpFile = Bstr::Adopt(std::exchange(info.bstrHelpFile, nullptr));
    DispatchError error(info.wCode, description.Text());
    error.Source = source.Text();
    error.HelpFile = helpFile.Text();
    error.HelpContext = info.dwHelpContext;
    return error;
}

HRESULT ResultOfException(EXCEPINFO* info) noexcept
{
    try {
        // The inner try is there for Report, whose allocations may throw: the outer handlers turn
        // that std::bad_alloc into E_OUTOFMEMORY.
        try {
            throw;
        } catch (const DispatchError& error) {
            return Report(error, info);
        }
    } catch (const ComError& error) {
        return error.Result();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        ReportEscapedException();
        return E_UNEXPECTED;
    }
}

} // namespace ovk
