#pragma once

// The .OVD format, which blobs share. docs/file-format.md has the layout.

#include "document/Document.h"
#include "platform/Archive.h"

namespace ovk {

// A document as it would be after reading a file.
struct TFileContent {
    TDocumentSettings Settings;
    TControlBlock Control;
    TShapeList Shapes{};
};

// Into a storing archive, which the caller flushes.
void WriteDocumentFile(TDrawDocument& doc, Archive& ar);
Bytes WriteDocumentFile(TDrawDocument& doc);

// Changes nothing. What the file lacks, holds wrongly or is not to be asked for has the document's present value.
// Throws DocumentError and ArchiveError.
TFileContent ReadDocumentFile(const TDrawDocument& doc, Archive& ar);
TFileContent ReadDocumentFile(const TDrawDocument& doc, ByteView file);

} // namespace ovk
