/*
 * Turns an error number into the automation exception that a host receives: a fixed text found by
 * number, the caller's text after it, then source name, help file and help context. One atomic
 * switch is read before anything is built; while it is off the throw becomes a plain return, so
 * callers must be ready to go on.
 */
#include "control/Errors.h"

#include "platform/Resources.h"
#include "platform/com/ComError.h"

#include <atomic>
#include <iterator>

namespace ovk {
namespace {

constexpr int kFirstError = static_cast<int>(AutomationError::InvalidShapeID);
constexpr DWORD kHelpContext = 30;

constexpr const char* kErrorTexts[] = {
    "Invalid Shape ID",
    "Error Opening File: ",
    "Error Writing File: ",
    "Invalid Parameter",
    "Index Out Of Range",
    "Viewport Does Not Exist",
    "Nothing To Print",
    "Attempt To Create Zero Size Shape",
    "Printing Error",
    "Error Creating Shape",
    "Document Is Empty",
    "Selection Is Empty",
    "Canvas too small for page",
    "Page/Viewport out of canvas",
    "Object has been deleted",
    "Invalid Shape Name",
    "Window does not exist",
    "Shape is not a hyperlink",
    "Object Required",
};
// Numbers 30000 to 30018 need 19 texts. The count is checked here, the order is not.
static_assert(std::size(kErrorTexts) == static_cast<int>(AutomationError::ObjectRequired) - kFirstError + 1);

std::atomic<bool> reporting = true;

std::string HelpFilePath()
{
    const std::string module = ModuleFileName();
    // Without a backslash, npos + 1 wraps to 0.
    return module.substr(0, module.rfind('\\') + 1) + "OrvekDraw.hlp";
}

} // namespace

void SetErrorReporting(bool enabled)
{
    reporting = enabled;
}

void ThrowError(AutomationError error, std::string_view text)
{
    if (!reporting)
        return;
    const int code = static_cast<int>(error);
    DispatchError exception(static_cast<WORD>(code), kErrorTexts[code - kFirstError] + std::string(text));
    exception.Source = "ORVEK Draw";
    exception.HelpFile = HelpFilePath();
    exception.HelpContext = kHelpContext;
    throw exception;
}

} // namespace ovk
