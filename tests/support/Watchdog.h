#pragma once

#include <chrono>
#include <string>

namespace ovk::test {

// From here on a crash, a failed assertion or a case that hangs ends the process with a report and a failure code,
// also inside a window procedure, where Wine would swallow it. An exception that one of our boundaries had to stop
// fails the current case. To be called once, on the thread that runs the tests.
void StartWatchdog();

// Holds a part of a case to a shorter time limit of its own while it lives. A hang or a crash inside it is
// reported with its name, so that one input among thousands can be found again.
class StepLimit {
public:
    StepLimit(const std::string& name, std::chrono::milliseconds limit);
    StepLimit(const StepLimit&) = delete;
    StepLimit& operator=(const StepLimit&) = delete;
    ~StepLimit();
};

} // namespace ovk::test
