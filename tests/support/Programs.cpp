/*
 * Runs Windows programs and Unix shell commands and returns their exit code with what they wrote.
 * Both ways follow one pattern: an OutputFile names a file in the working directory, the child
 * writes its standard streams there, the caller waits for the end, and the text is read before the
 * file is deleted. The paths of the checkout and of the module come from environment variables of
 * the session.
 */
#include "support/Programs.h"

#include "platform/UniqueHandle.h"
#include "platform/Win32.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace ovk::test {
namespace {

using KernelHandle = UniqueHandle<HANDLE, CloseHandle>;

std::string SessionVariable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value)
        throw std::runtime_error(name + " is not set; run this program through ./dev");
    return value;
}

template <class Function>
Function* WineFunction(const char* module, const char* name)
{
    const FARPROC function = GetProcAddress(GetModuleHandleA(module), name);
    if (!function)
        throw std::runtime_error("Unix tools can only be run under Wine");
    return std::bit_cast<Function*>(function);
}

// A file rather than a pipe takes a program's output, so that nobody has to read while it runs.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { DeleteFileA(name_.c_str()); }

    const std::string& Name() const { return name_; }

    std::string Text() const
    {
        std::ifstream file(name_);
        // Text mode turns CR LF into LF, which the search for the closing "PASSED" line in
        // RunScript relies on.
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    static inline std::atomic<int> count_;
    // The process number and a counter shared by all objects keep the names apart, also between
    // threads.
    std::string name_ = "output-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count_) + ".txt";
};

KernelHandle StartProgram(std::string& commandLine, const OutputFile& output)
{
    // The child can only use the handle if it is marked as inheritable and CreateProcessA is told
    // to pass such handles on.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    // Sharing lets the output be read and the file be deleted while a process still holds the
    // handle, as can happen just after a timeout.
    const KernelHandle file(CreateFileA(output.Name().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                        &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = file;

    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                        &startup, &started))
        throw std::runtime_error("Cannot start " + commandLine);
    // Owned only to be closed; the process handle goes to the caller, who waits on it.
    const KernelHandle thread(started.hThread);
    return KernelHandle(started.hProcess);
}

std::string UnixWorkingDirectory()
{
    // The function allocates its answer on the process heap, so it has to be freed there and not
    // with delete.
    const auto release = [](char* text) { HeapFree(GetProcessHeap(), 0, text); };
    const std::unique_ptr<char, decltype(release)> path(
        WineFunction<char * CDECL(const wchar_t*)>("kernel32.dll", "wine_get_unix_file_name")(L"."));
    return path ? path.get() : ".";
}

} // namespace

std::string SourcePath(const std::string& relativePath)
{
    std::string path = SessionVariable("ORVEK_SOURCE") + '\\' + relativePath;
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::string ModulePath()
{
    return SessionVariable("ORVEK_MODULE");
}

std::string BuildPath(const std::string& fileName)
{
    const std::string module = ModulePath();
    // Keeps the folder with its backslash: "C:\out\a.ocx" and "host.exe" give "C:\out\host.exe".
    // Without a backslash, npos + 1 is 0 and the file name stands alone.
    return module.substr(0, module.rfind('\\') + 1) + fileName;
}

ProgramResult RunProgram(std::string commandLine, std::chrono::seconds limit)
{
    const OutputFile output;
    const KernelHandle process = StartProgram(commandLine, output);
    const auto milliseconds = static_cast<DWORD>(std::chrono::milliseconds(limit).count());
    if (WaitForSingleObject(process, milliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(process, EXIT_FAILURE);
        throw std::runtime_error(commandLine + " did not end in time. Its output:\n" + output.Text());
    }
    DWORD exitCode = EXIT_FAILURE;
    GetExitCodeProcess(process, &exitCode);
    return {static_cast<int>(exitCode), output.Text()};
}

testing::AssertionResult RunScript(const std::string& relativePath, const std::string& arguments)
{
    const auto [exitCode, output] = RunProgram("cscript //nologo \"" + SourcePath(relativePath) + "\" " + arguments);
    // The newline put in front lets an output of just "PASSED\n" match, while a last line such as
    // "NOT PASSED" does not.
    const bool passed = exitCode == 0 && ('\n' + output).ends_with("\nPASSED\n");
    return testing::AssertionResult(passed) << relativePath << " ended with code " << exitCode << " after writing:\n"
                                            << output;
}

ProgramResult RunUnixTool(const std::string& command)
{
    const OutputFile output;
    const std::string directory = UnixWorkingDirectory();
    // The shell takes the argument after the script as $0, so the directory needs no escaping. The
    // change of directory comes first because the output file has a relative name, and exec
    // redirects everything that follows, even a command of several parts.
    const std::string script = "cd \"$0\" && exec >" + output.Name() + " 2>&1 && " + command;
    const char* const arguments[] = {"/bin/sh", "-c", script.c_str(), directory.c_str(), nullptr};

    const auto spawn = WineFunction<LONG WINAPI(const char* const*, int wait)>("ntdll.dll", "__wine_unix_spawnvp");
    // TRUE waits for the shell to end, so the output is complete when it is read.
    const int exitCode = spawn(arguments, TRUE);
    return {exitCode, output.Text()};
}

} // namespace ovk::test
