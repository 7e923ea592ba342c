#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// Running other programs from a test. The working directory is an empty folder that the test program has to itself.
namespace ovk::test {

// The Windows path of a file of the checkout, such as "tests/control/Create.vbs".
std::string SourcePath(const std::string& relativePath);
// The Windows paths of the control, and of a program built beside it such as "host.exe".
std::string ModulePath();
std::string BuildPath(const std::string& fileName);

struct ProgramResult {
    int ExitCode = 0;
    std::string Output; // Standard output and standard error, lines ending in "\n".
};

// Runs a Windows program to its end. Throws if it cannot be started or outlasts the limit.
ProgramResult RunProgram(std::string commandLine, std::chrono::seconds limit = std::chrono::seconds(90));

// Runs a VBScript file of the checkout. cscript reports success even after an error, so a script passes only if the
// last line that it echoes is "PASSED".
[[nodiscard]] testing::AssertionResult RunScript(const std::string& relativePath, const std::string& arguments = {});

// Runs a shell command of the machine under Wine, in the working directory: RunUnixTool("pngcheck page.png").
ProgramResult RunUnixTool(const std::string& command);

} // namespace ovk::test
