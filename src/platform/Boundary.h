#pragma once

namespace ovk {

// For the catch block of a window procedure or callback, which has nobody to hand a failure to. Tells the
// debugger about the exception in flight; test runs treat that as a crash.
void ReportEscapedException() noexcept;

} // namespace ovk
