/*
 * Ends a test process that crashes or hangs, with a backtrace. The test thread publishes its
 * current case, step and start times in atomics, and an exception handler adds the crash. A
 * detached thread polls these values, prints the report and terminates the process.
 */
#include "support/Watchdog.h"

#include "platform/Win32.h"
#include "support/Backtrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>

namespace ovk::test {
namespace {

constexpr std::string_view kEscapedException = "ORVEK Draw: escaped exception";
constexpr DWORD kPollMilliseconds = 100;
constexpr int kDefaultCaseSeconds = 120;

std::atomic<const testing::TestInfo*> currentCase;
std::atomic<DWORD> caseStart;
// Points into the stack of the crashed thread and stays valid because OnException never returns
// after setting it.
std::atomic<const EXCEPTION_POINTERS*> crash;

// The step that runs now; a limit of 0 means none.
std::mutex stepMutex;
std::string stepName;
std::atomic<DWORD> stepStart;
std::atomic<DWORD> stepLimit;

class CaseTracker : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override { Enter(&info); }
    void OnTestEnd(const testing::TestInfo&) override { Enter(nullptr); }

    static void Enter(const testing::TestInfo* info)
    {
        // Restarted at the end of a case too, so that code between cases gets the full limit of
        // its own.
        caseStart = GetTickCount();
        currentCase = info;
    }
};

const char* CrashName(DWORD code)
{
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
        return "Access violation";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
        // Under QEMU, which runs the 32-bit tests, every processor fault arrives as the first of these.
        return "Trap (undefined behaviour or abort)";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
        return "Impossible division";
    case EXCEPTION_STACK_OVERFLOW:
        return "Stack overflow";
    default:
        // Also tells OnException to let the exception pass on to other handlers, as a thrown C++
        // exception must.
        return nullptr;
    }
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C)) {
        // This is how OutputDebugStringA delivers its text, from whichever module.
        const std::string_view text = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
        if (text.starts_with(kEscapedException))
            ADD_FAILURE() << text;
    } else if (CrashName(record.ExceptionCode)) {
        // The watchdog's thread reports, since this one may have no stack left.
        crash = exception;
        Sleep(INFINITE);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

void Fail(const char* what, const CONTEXT& context)
{
    const testing::TestInfo* info = currentCase;
    if (info)
        std::fprintf(stderr, "\n%s in %s.%s\n", what, info->test_suite_name(), info->name());
    else
        std::fprintf(stderr, "\n%s outside any case\n", what);
    if (stepLimit) {
        // Not waiting for the lock, which the stopped thread may hold.
        if (std::unique_lock lock(stepMutex, std::try_to_lock); lock)
            std::fprintf(stderr, "during %s\n", stepName.c_str());
    }
    PrintBacktrace(context);
    // TerminateProcess doesn't flush C streams, so buffered output would be lost without this.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

void FailHungThread(DWORD threadId)
{
    const HANDLE thread = OpenThread(THREAD_ALL_ACCESS, FALSE, threadId);
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    // Not suspended, because it may hold a lock that the report needs.
    GetThreadContext(thread, &context);
    Fail("Hang", context);
}

void Watch(DWORD testThreadId)
{
    const char* setting = std::getenv("ORVEK_CASE_SECONDS");
    const DWORD limit = 1000 * (setting ? std::atoi(setting) : kDefaultCaseSeconds);
    // A crash is looked for first, since the crashed thread sleeps forever and would later pass
    // for a hang.
    for (;; Sleep(kPollMilliseconds)) {
        if (const EXCEPTION_POINTERS* exception = crash)
            Fail(CrashName(exception->ExceptionRecord->ExceptionCode), *exception->ContextRecord);
        // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFF00 to 0x100 gives
        // 512 ms.
        if (const DWORD start = caseStart; GetTickCount() - start > limit)
            FailHungThread(testThreadId);
        if (const DWORD step = stepLimit; step && GetTickCount() - stepStart > step)
            FailHungThread(testThreadId);
    }
}

} // namespace

void StartWatchdog()
{
    // Must precede the thread, which would otherwise measure from 0, that is, the whole uptime of
    // the system.
    caseStart = GetTickCount();
    testing::UnitTest::GetInstance()->listeners().Append(new CaseTracker);
    AddVectoredExceptionHandler(TRUE, OnException);
    // Turns an abort into a processor exception, so that it takes the same path through
    // OnException as a crash.
    std::signal(SIGABRT, [](int) { __builtin_trap(); });
    std::thread(Watch, GetCurrentThreadId()).detach();
}

StepLimit::StepLimit(const std::string& name, std::chrono::milliseconds limit)
{
    {
        const std::lock_guard lock(stepMutex);
        stepName = name;
    }
    stepStart = GetTickCount();
    // Stored last because a nonzero limit arms the check, which needs the new name and start time.
    // A limit of 0 ms or less becomes 1, since 0 would switch it off.
    stepLimit = static_cast<DWORD>(std::max<std::chrono::milliseconds::rep>(limit.count(), 1));
}

StepLimit::~StepLimit()
{
    // Disarms the check without bringing back an earlier limit, as there is just one slot for a
    // step. The name may stay, since Fail prints it only while a limit is set.
    stepLimit = 0;
}

} // namespace ovk::test
