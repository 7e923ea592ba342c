#pragma once

namespace ovk::test {

// From here on a crash, a failed assertion or a case that hangs ends the process with a report and a failure code,
// also inside a window procedure, where Wine would swallow it. An exception that one of our boundaries had to stop
// fails the current case. To be called once, on the thread that runs the tests.
void StartWatchdog();

} // namespace ovk::test
