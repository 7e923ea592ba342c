#pragma once

#include "document/Document.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace ovk {

// A failure that has a text for the host but no code.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the operation, and answers what the document would report of its failure; nothing when it succeeded.
std::optional<TDrawError> FailureOf(const std::function<void()>& operation);
// Runs the operation. When a file, an archive, the document or the memory fails it, that becomes the document's
// Error and the answer is false.
bool TryFileOperation(TDrawDocument& doc, const std::function<void()>& operation);
// The same, but for work that is no file's: its failure is only the false answer, and the Error stays as it was.
bool TryQuietly(const std::function<void()>& operation);

} // namespace ovk
