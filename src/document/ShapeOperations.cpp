#include "document/ShapeOperations.h"

#include "document/Connectors.h"
#include "document/Keys.h"
#include "document/Notifications.h"
#include "document/Selection.h"
#include "document/ShapeQueries.h"
#include "document/editing/Editing.h"
#include "document/undo/Commands.h"
#include "document/view/Coordinates.h"

namespace ovk {
namespace {

constexpr WPARAM kAddedByProgram = 1;

} // namespace

void ApplySettingsToShape(const TDrawDocument& doc, TShape& shape)
{
    shape.Host = &doc;
    shape.SetRotateContents(doc.View.RotateContents);
}

void ApplySettingsToShapes(TDrawDocument& doc)
{
    for (TShapeList* list : {&doc.Shapes, &doc.Selection}) {
        for (TShape& shape : *list)
            ApplySettingsToShape(doc, shape);
    }
    doc.ForgetObstacles();
}

void TDrawDocument::SetRotateContents(bool rotate)
{
    View.RotateContents = rotate;
    ApplySettingsToShapes(*this);
    MarkPageStale();
    RepaintAll();
}

void AppendOnTop(TDrawDocument& doc, const TShape& shape)
{
    auto copy = std::make_unique<TShape>(shape);
    ApplySettingsToShape(doc, *copy);
    // Keys only grow, so the key also lies above the shapes that an undo may bring back.
    const TShape* top = doc.Shapes.At(doc.Shapes.GetCount());
    copy->ZOrder = top ? std::max(shape.Key, Add(top->ZOrder, 1)) : shape.Key;
    doc.Shapes.Append(std::move(copy));
    doc.ForgetObstacles();
}

void AppendWithUndo(TDrawDocument& doc, const TShapeList& shapes)
{
    CancelDrag(doc);
    for (const TShape& shape : shapes)
        AppendOnTop(doc, shape);
    SetSelection(doc, shapes.GetKeyList());
    doc.History.Add(std::make_unique<TPropertyCommand>(doc));
}

int AppendAndAnnounce(TDrawDocument& doc, const TShape& shape)
{
    const int key = shape.Key;
    AppendOnTop(doc, shape);
    NotifyModified(doc);
    NotifyOwner(doc, kMsgBeforeShapeAdded, kAddedByProgram, key);
    doc.RepaintAll();
    NotifyOwner(doc, kMsgShapeAdded, kAddedByProgram, key);
    return key;
}

int AddShape(TDrawDocument& doc, const TShapeCreateArgs& args)
{
    const Rect bounds = args.Bounds.Normalized();
    if (bounds.IsEmpty() && args.Type != ovkLine)
        return kNone;
    return AppendAndAnnounce(doc, TShape(AllocateKey(doc), args.Type, bounds));
}

int DuplicateShape(TDrawDocument& doc, int key)
{
    const TShape* source = doc.Shapes.FindByKey(key);
    if (!source)
        return kNone;
    TShapeList copies(std::make_unique<TShape>(*source));
    GiveFreshKeys(doc, copies);
    return AppendAndAnnounce(doc, *copies.At(1));
}

void RemoveShapes(TDrawDocument& doc, const TShapeIDList& keys)
{
    // A connector on a shape that goes is freed where it last followed it, and a paint would have had it follow.
    CatchUpLinks(doc);
    for (TShapeList* list : {&doc.Shapes, &doc.Selection})
        list->DeleteShapes(list->KeysToIDs(keys));
    doc.ForgetObstacles();
}

void TDrawDocument::DeleteSelection()
{
    if (Selection.IsEmpty())
        return;
    CancelDrag(*this);
    const Rect area = GetSelectionBounds(*this, true);
    History.Add(std::make_unique<TDeleteCommand>(*this));
    NotifySelectionChanged(*this);
    NotifyModified(*this);
    RepaintDocRect(*this, area);
}

void DeleteAllShapes(TDrawDocument& doc)
{
    if (doc.Shapes.IsEmpty())
        return;
    CancelDrag(doc);
    const bool hadSelection = !doc.Selection.IsEmpty();
    if (hadSelection)
        doc.History.Add(std::make_unique<TDeleteCommand>(doc));
    doc.Shapes.Clear();
    doc.ForgetObstacles();
    if (hadSelection)
        NotifySelectionChanged(doc);
    NotifyModified(doc);
    doc.RepaintAll();
}

void DeleteShapes(TDrawDocument& doc, const TShapeIDList& keys)
{
    if (doc.Shapes.KeysToIDs(keys).empty())
        return;
    CancelDrag(doc);
    RemoveShapes(doc, keys);
    NotifyModified(doc);
}

} // namespace ovk
