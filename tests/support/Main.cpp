/*
 * Runs the GoogleTest cases with the watchdog started and OLE initialised on the main thread, and
 * turns the outcome into the exit code.
 */
#include "platform/Win32.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Unbuffered, so that a crash loses nothing and both streams stay in order.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);

    testing::InitGoogleTest(&argc, argv);
    ovk::test::StartWatchdog();
    if (FAILED(OleInitialize(nullptr))) {
        std::fputs("OLE cannot be initialised.\n", stderr);
        return EXIT_FAILURE;
    }
    const int result = RUN_ALL_TESTS();
    OleUninitialize();

    // GoogleTest by default counts a run without cases as a success, so a mistyped filter would
    // pass unnoticed.
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fputs("No case matches the filter.\n", stderr);
        return EXIT_FAILURE;
    }
    return result;
}
