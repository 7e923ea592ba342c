#include "platform/Win32.h"
#include "support/Programs.h"

#include <future>

namespace ovk::test {
namespace {

// An error on the way would show a message box, which keeps the program from getting here or from ending.
TEST(ExampleHost, ShowsItsSampleUnmodifiedAndCloses)
{
    std::future host = std::async(std::launch::async, [] { return RunProgram('"' + BuildPath("host.exe") + '"'); });

    HWND window = nullptr;
    while (!IsWindowVisible(window) && host.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        window = FindWindowA(nullptr, "Untitled - ORVEK Draw");
    ASSERT_TRUE(window);
    PostMessageA(window, WM_CLOSE, 0, 0);

    const ProgramResult result = host.get();
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Output, "");
}

} // namespace
} // namespace ovk::test
