/*
 * Runs an operation and turns the exceptions listed in FailureOf into a TDrawError; other
 * exceptions pass through to the caller. The two Try functions build on it and differ only in
 * whether the document hears of the failure.
 */
#include "document/io/FileErrors.h"

#include "platform/Archive.h"
#include "platform/File.h"

namespace ovk {

std::optional<TDrawError> FailureOf(const std::function<void()>& operation)
{
    const TDrawError outOfMemory{ERROR_NOT_ENOUGH_MEMORY, "Not enough memory."};
    try {
        operation();
        return std::nullopt;
    } catch (const FileError& error) {
        return TDrawError{static_cast<int>(error.SystemCode()), error.what()};
    } catch (const ArchiveError& error) {
        return TDrawError{static_cast<int>(error.GetCause()), error.what()};
    } catch (const DocumentError& error) {
        return TDrawError{0, error.what()};
    } catch (const std::bad_alloc&) {
        return outOfMemory;
    } catch (const std::length_error&) {
        // A container asked to grow beyond its limit counts as a lack of memory too.
        return outOfMemory;
    }
}

bool TryFileOperation(TDrawDocument& doc, const std::function<void()>& operation)
{
    const std::optional<TDrawError> failure = FailureOf(operation);
    // Success does not clear an Error that an earlier operation left.
    if (failure)
        doc.Error = *failure;
    return !failure;
}

bool TryQuietly(const std::function<void()>& operation)
{
    return !FailureOf(operation);
}

} // namespace ovk
