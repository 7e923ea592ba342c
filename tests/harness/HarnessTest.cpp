// The failures that Wine makes look like success must fail a test run.

#include "platform/Boundary.h"
#include "platform/Win32.h"
#include "support/GdiHandles.h"
#include "support/Programs.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace ovk::test {
namespace {

using testing::HasSubstr;

using Action = void (*)();

// Runs the action while Windows is calling back, which is where exceptions get lost.
void InWindowProcedure(Action action)
{
    WNDCLASSA type{};
    type.lpszClassName = "Faulty";
    // Without captures the lambda converts to a plain function pointer, so the action has to
    // travel through the last argument of CreateWindowA.
    type.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK -> LRESULT {
        if (message == WM_CREATE)
            reinterpret_cast<Action>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams)();
        return DefWindowProcA(window, message, wParam, lParam);
    };
    RegisterClassA(&type);
    // WM_CREATE is sent before CreateWindowA returns, so the action runs inside this call.
    CreateWindowA("Faulty", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, reinterpret_cast<void*>(action));
}

// These fail on purpose, each in a process of its own.
TEST(DISABLED_Fault, Crash)
{
    // Memory that is reserved but not committed faults on any access, and volatile keeps the
    // compiler from dropping the write.
    InWindowProcedure([] { *static_cast<volatile int*>(VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_NOACCESS)) = 1; });
}

TEST(DISABLED_Fault, Throw)
{
    InWindowProcedure([] {
        try {
            // Caught before it can leave the callback, so the report alone has to fail the run.
            throw std::runtime_error("on purpose");
        } catch (...) {
            ReportEscapedException();
        }
    });
}

TEST(DISABLED_Fault, Abort)
{
    InWindowProcedure([] { std::abort(); });
}

TEST(DISABLED_Fault, Hang)
{
    Sleep(INFINITE);
}

ProgramResult RunFault(const std::string& name)
{
    // The prefix DISABLED_ keeps the faults out of ordinary runs; the flag admits them and the
    // filter picks one. The quotes hold a path with spaces together.
    return RunProgram('"' + BuildPath("harness-tests.exe") +
                      "\" --gtest_also_run_disabled_tests --gtest_filter=DISABLED_Fault." + name);
}

TEST(Harness, FaultsInWindowProceduresFailTheRun)
{
    const struct {
        const char* Fault;
        const char* Report;
    } cases[] = {
        {"Crash", " in DISABLED_Fault.Crash"},
        {"Throw", "escaped exception"},
        {"Abort", "abort) in DISABLED_Fault.Abort"},
    };
    for (const auto& [fault, report] : cases) {
        const ProgramResult result = RunFault(fault);
        EXPECT_NE(result.ExitCode, 0) << fault;
        // A bad exit code could also come from a child that never started, so the output must show
        // the intended fault.
        EXPECT_THAT(result.Output, HasSubstr(report));
    }
}

TEST(Harness, AHangFailsTheRun)
{
    // The child inherits the environment at its start, so the limit is set just before and removed
    // afterwards, or it would hold for later children too.
    SetEnvironmentVariableA("ORVEK_CASE_SECONDS", "2");
    const ProgramResult result = RunFault("Hang");
    SetEnvironmentVariableA("ORVEK_CASE_SECONDS", nullptr);

    EXPECT_NE(result.ExitCode, 0);
    EXPECT_THAT(result.Output, testing::ContainsRegex("\nHang "));
}

TEST(Harness, AScriptErrorFailsTheScript)
{
    EXPECT_TRUE(RunScript("tests/harness/Passes.vbs"));
    EXPECT_FALSE(RunScript("tests/harness/Fails.vbs"));
}

TEST(Harness, UnixToolsSeeTheWorkingDirectoryAndReportFailure)
{
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // pngcheck opens the file.
    std::ofstream("Broken.png") << "Not a picture at all";

    const ProgramResult result = RunUnixTool("pngcheck Broken.png");

    EXPECT_NE(result.ExitCode, 0);
    EXPECT_THAT(result.Output, HasSubstr("neither a PNG"));
    // Finding the file here, and not empty, shows that pngcheck failed over its contents.
    EXPECT_EQ(RunUnixTool("test -s Broken.png").ExitCode, 0);
}

TEST(Harness, CountsGdiHandles)
{
    const std::optional<int> before = LiveGdiHandles();
    if (!before)
        GTEST_SKIP() << "GDI handles cannot be counted here";

    const HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
    EXPECT_EQ(LiveGdiHandles(), *before + 1);
    DeleteObject(pen);
    EXPECT_EQ(LiveGdiHandles(), before);
}

} // namespace
} // namespace ovk::test
