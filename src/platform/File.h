#pragma once

#include "platform/Archive.h"
#include "platform/Bytes.h"
#include "platform/UniqueHandle.h"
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

using FileHandle = UniqueHandle<HANDLE, CloseHandle>;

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

// Writes a file as a stream. The bytes go to a new file beside the target, which takes the target's place only in
// Commit: a failure before that leaves the previous file whole. Throws FileError.
class FileWriter : public ByteSink {
public:
    explicit FileWriter(const std::string& path);

    void Put(ByteView bytes) override;
    void Commit();

private:
    std::string target_;
    TemporaryFile temporary_;
    // Closed before the temporary file is deleted.
    FileHandle file_;
};

// Reads a file as a stream. Throws FileError, and ArchiveError where the file ends before the bytes asked for.
class FileReader : public ByteSource {
public:
    explicit FileReader(const std::string& path);

    std::uint64_t Left() const override { return left_; }
    void Take(std::span<std::uint8_t> into) override;

private:
    FileHandle file_;
    std::uint64_t left_ = 0;
};

} // namespace ovk
