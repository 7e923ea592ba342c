// Loading and saving the whole document, as a file or as a block of memory.

#include "document/Keys.h"
#include "document/ShapeOperations.h"
#include "document/editing/Editing.h"
#include "document/io/Exports.h"
#include "document/io/FileErrors.h"
#include "document/io/FileFormat.h"
#include "platform/File.h"
#include "platform/GlobalMemory.h"

#include <optional>

namespace ovk {
namespace {

// The next shape gets the largest key plus two; hosts have seen that gap ever since the first version.
int KeyAfterStoring(const TShapeList& shapes)
{
    return shapes.IsEmpty() ? 0 : Add(LargestKey(shapes), 1);
}

void Store(TDrawDocument& doc, Archive& ar)
{
    WriteDocumentFile(doc, ar);
    ar.Flush();
    SetLastShapeID(doc, std::max(doc.LastShapeID, KeyAfterStoring(doc.Shapes)));
}

// The bytes were sound, and only now does anything change.
void Take(TDrawDocument& doc, TFileContent content)
{
    AbandonEditing(doc);
    doc.Selection.Clear();
    doc.History.Clear();
    static_cast<TDocumentSettings&>(doc) = std::move(content.Settings);
    doc.Shapes = std::move(content.Shapes);
    ++doc.DrawingsRead;
    SetLastShapeID(doc, KeyAfterStoring(doc.Shapes));
    MendRepeatedKeys(doc);
    // A connector whose ends have moved is routed around the shapes of this drawing, which it learns of here.
    ApplySettingsToShapes(doc);
    for (TShape& shape : doc.Shapes) {
        if (shape.IsLink() && shape.SourceEnd && shape.DestinationEnd)
            shape.MakeLink(TLinkEnd(*shape.SourceEnd), TLinkEnd(*shape.DestinationEnd));
    }

    doc.MarkPageStale();
    doc.Owner.SetControlBlock(content.Control);
    doc.Owner.LayoutChildren();
    doc.RepaintAll();
}

} // namespace

bool TDrawDocument::LoadDocument(const std::string& path)
{
    return TryFileOperation(*this, [&] {
        // Closed before the drawing changes, so that what the host does then may use the file.
        std::optional<TFileContent> content;
        {
            FileReader file(path);
            Archive ar(file);
            content = ReadDocumentFile(*this, ar);
        }
        Take(*this, std::move(*content));
    });
}

bool TDrawDocument::SaveAs(const std::string& path, FileType type)
{
    switch (type) {
    case FileType::Ovd:
        return TryFileOperation(*this, [&] {
            FileWriter file(path);
            Archive ar(file);
            Store(*this, ar);
            file.Commit();
        });
    case FileType::Emf:
        return TryFileOperation(*this, [&] { ExportMetafile(*this, path); });
    case FileType::Bmp:
        return TryFileOperation(*this, [&] { RenderBitmap(*this, Shapes).WriteBmpFile(path); });
    case FileType::Png:
        return TryFileOperation(*this, [&] { ExportPng(*this, path); });
    }
    return false;
}

bool TDrawDocument::ReadFromBlob(HGLOBAL blob)
{
    return TryFileOperation(*this, [&] { Take(*this, ReadDocumentFile(*this, LockedMemory(blob).View())); });
}

HGLOBAL TDrawDocument::WriteToBlob()
{
    GlobalMemory blob;
    TryFileOperation(*this, [&] {
        Archive ar;
        Store(*this, ar);
        blob = CopyToGlobalMemory(ar.Stored());
    });
    return blob.Detach();
}

} // namespace ovk
