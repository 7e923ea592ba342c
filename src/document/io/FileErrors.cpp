#include "document/io/FileErrors.h"

#include "platform/Archive.h"
#include "platform/File.h"

namespace ovk {

bool TryFileOperation(TDrawDocument& doc, const std::function<void()>& operation)
{
    const TDrawError outOfMemory{ERROR_NOT_ENOUGH_MEMORY, "Not enough memory."};
    try {
        operation();
        return true;
    } catch (const FileError& error) {
        doc.Error = {static_cast<int>(error.SystemCode()), error.what()};
    } catch (const ArchiveError& error) {
        doc.Error = {static_cast<int>(error.GetCause()), error.what()};
    } catch (const DocumentError& error) {
        doc.Error = {0, error.what()};
    } catch (const std::bad_alloc&) {
        doc.Error = outOfMemory;
    } catch (const std::length_error&) {
        doc.Error = outOfMemory;
    }
    return false;
}

} // namespace ovk
