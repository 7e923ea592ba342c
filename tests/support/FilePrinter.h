#pragma once

// A PostScript printer of the test's own, which writes its jobs into a file and needs no print server.

#include "platform/UniqueHandle.h"
#include "platform/Win32.h"

#include <winspool.h>

#include <string>
#include <vector>

namespace ovk::test {

struct TestPaper {
    const char* Name; // the driver numbers the papers that it knows by name, such as A4 or A2
    Size Points;      // portrait
};

// The default printer while this lives, with the papers given (the first is its default) and at the resolution
// given. Its jobs go to a file of the working directory, or of a folder of it. Each has a name of its own, since the
// driver keeps what it read of a printer's description for as long as the process lives.
class FilePrinter {
public:
    static constexpr TestPaper kA4{"A4", {595, 842}};
    static constexpr TestPaper kA5{"A5", {420, 595}};

    explicit FilePrinter(const char* file = "job.ps", int dpi = 150, std::vector<TestPaper> papers = {kA4, kA5});
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;
    ~FilePrinter();

private:
    std::string name_;
    UniqueHandle<HANDLE, ClosePrinter> printer_;
};

} // namespace ovk::test
