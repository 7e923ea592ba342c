#pragma once

#include "platform/Bytes.h"
#include "platform/Win32.h"

#include <exception>
#include <string>

namespace ovk {

// A file operation that the system refused.
class FileError : public std::exception {
public:
    explicit FileError(DWORD systemCode) : systemCode_(systemCode) {}

    DWORD SystemCode() const { return systemCode_; }
    // The text that hosts are shown.
    const char* what() const noexcept override;

private:
    DWORD systemCode_;
};

// The file's first `limit` bytes. Throws FileError.
Bytes ReadFileBytes(const std::string& path, std::size_t limit = MAXLONG);
// For those who do not care why: empty when the file cannot be read or does not fit in memory.
Bytes ReadFileOrNothing(const std::string& path);

// Creates or replaces the file in one step: a failure leaves the previous file whole. Throws FileError.
void WriteFileBytes(const std::string& path, ByteView bytes);

// A new, empty file with a unique name, deleted at the end of the scope. Throws FileError.
class TemporaryFile {
public:
    // In the user's temporary folder.
    static TemporaryFile Scratch();
    // In the folder of `target`, so that it can take the target's place.
    static TemporaryFile Beside(const std::string& target);

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const std::string& Path() const { return path_; }
    // Renames the file to `target`, replacing what is there.
    void MoveTo(const std::string& target);

private:
    explicit TemporaryFile(const std::string& folder);

    std::string path_;
};

} // namespace ovk
