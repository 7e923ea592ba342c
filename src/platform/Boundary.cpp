#include "platform/Boundary.h"

#include "platform/Win32.h"

#include <cstdio>
#include <exception>

namespace ovk {
namespace {

void Report(const char* what) noexcept
{
    char text[256]; // on the stack: the exception may be a failed allocation
    std::snprintf(text, sizeof text, "ORVEK Draw: escaped exception: %.200s\n", what);
    OutputDebugStringA(text);
}

} // namespace

void ReportEscapedException() noexcept
{
    try {
        throw;
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("unknown");
    }
}

} // namespace ovk
