#include "platform/File.h"

#include <algorithm>

namespace ovk {
namespace {

void Check(bool succeeded)
{
    if (!succeeded) {
        const DWORD code = GetLastError();
        throw FileError(code);
    }
}

FileHandle Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition)
{
    const HANDLE file =
        CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(file != INVALID_HANDLE_VALUE);
    return FileHandle(file);
}

std::string FolderOf(const std::string& path)
{
    char full[MAX_PATH];
    char* name = nullptr;
    const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, &name);
    if (length == 0 || length >= MAX_PATH || !name)
        throw FileError(ERROR_BAD_PATHNAME);
    return {full, name};
}

} // namespace

const char* FileError::what() const noexcept
{
    switch (systemCode_) {
    case ERROR_FILE_NOT_FOUND:
        return "The file could not be located.";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
    case ERROR_BUFFER_OVERFLOW:
    case ERROR_FILENAME_EXCED_RANGE:
        return "All or part of the path is invalid.";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "The permitted number of open files was exceeded.";
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return "The file could not be accessed.";
    case ERROR_CANNOT_MAKE:
        return "There are no more directory entries.";
    case ERROR_SHARING_VIOLATION:
        return "Sharing violation.";
    case ERROR_LOCK_VIOLATION:
        return "Lock violation.";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "The disk is full.";
    default:
        return "Unspecified error.";
    }
}

Bytes ReadFileBytes(const std::string& path, std::size_t limit)
{
    const FileHandle file = Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    LARGE_INTEGER size;
    Check(GetFileSizeEx(file, &size));

    Bytes bytes(static_cast<std::size_t>(std::min<std::uint64_t>(size.QuadPart, limit)));
    DWORD read = 0;
    Check(bytes.empty() || ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr));
    bytes.resize(read);
    return bytes;
}

Bytes ReadFileOrNothing(const std::string& path)
{
    try {
        return ReadFileBytes(path);
    } catch (const FileError&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void WriteFileBytes(const std::string& path, ByteView bytes)
{
    FileWriter file(path);
    file.Put(bytes);
    file.Commit();
}

TemporaryFile TemporaryFile::Scratch()
{
    char folder[MAX_PATH + 1];
    Check(GetTempPathA(sizeof folder, folder) != 0);
    return TemporaryFile(folder);
}

TemporaryFile TemporaryFile::Beside(const std::string& target)
{
    return TemporaryFile(FolderOf(target));
}

TemporaryFile::TemporaryFile(const std::string& folder)
{
    char path[MAX_PATH];
    if (!GetTempFileNameA(folder.c_str(), "ovt", 0, path)) {
        // Hosts expect the code that creating their own file in a missing folder would give.
        const DWORD code = GetLastError();
        throw FileError(code == ERROR_DIRECTORY ? ERROR_PATH_NOT_FOUND : code);
    }
    path_ = path;
}

TemporaryFile::~TemporaryFile()
{
    if (!path_.empty())
        DeleteFileA(path_.c_str());
}

void TemporaryFile::MoveTo(const std::string& target)
{
    Check(MoveFileExA(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING));
    path_.clear();
}

FileWriter::FileWriter(const std::string& path)
    : target_(path), temporary_(TemporaryFile::Beside(path)),
      file_(Open(temporary_.Path(), GENERIC_WRITE, 0, OPEN_EXISTING))
{
}

void FileWriter::Put(ByteView bytes)
{
    if (bytes.empty())
        return;
    DWORD written = 0;
    Check(WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    if (written != bytes.size())
        throw FileError(ERROR_DISK_FULL);
}

void FileWriter::Commit()
{
    Check(FlushFileBuffers(file_));
    file_.Reset();
    temporary_.MoveTo(target_);
}

FileReader::FileReader(const std::string& path) : file_(Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))
{
    LARGE_INTEGER size;
    Check(GetFileSizeEx(file_, &size));
    left_ = static_cast<std::uint64_t>(size.QuadPart);
}

// A file that shrinks meanwhile ends where it ends now.
void FileReader::Take(std::span<std::uint8_t> into)
{
    DWORD read = 0;
    Check(into.empty() || ReadFile(file_, into.data(), static_cast<DWORD>(into.size()), &read, nullptr));
    if (read != into.size())
        throw ArchiveError(ArchiveError::Cause::EndOfFile);
    left_ -= read;
}

} // namespace ovk
