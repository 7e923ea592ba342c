#include "document/undo/Commands.h"

#include "document/Connectors.h"
#include "document/Selection.h"
#include "document/ShapeOperations.h"
#include "document/undo/Vacancies.h"

namespace ovk {
namespace {

// A copy takes the place of the shape with its key, or else returns to its own z position.
void PutCopy(TDrawDocument& doc, const TShape& shape)
{
    auto copy = std::make_unique<TShape>(shape);
    ApplySettingsToShape(doc, *copy);
    if (const TShape* current = doc.Shapes.FindByKey(shape.Key)) {
        copy->ZOrder = current->ZOrder;
        doc.Shapes.Replace(std::move(copy));
    } else {
        doc.Shapes.Append(std::move(copy));
    }
}

// Of the shapes that are in the document, only those in `replaced` give way. False when one found no room.
bool Restore(TDrawDocument& doc, const TShapeList& snapshot, const TShapeIDList& replaced = {})
{
    const TVacancies vacancies(doc.Shapes, replaced);
    bool all = true;
    for (const TShape& shape : snapshot) {
        if (vacancies.HasRoomFor(shape))
            PutCopy(doc, shape);
        else
            all = false;
    }
    doc.Shapes.SortByZOrder();
    return all;
}

void ReplaceAndSelect(TDrawDocument& doc, const TShapeList& snapshot)
{
    const TShapeIDList keys = snapshot.GetKeyList();
    Restore(doc, snapshot, keys);
    SetSelection(doc, keys);
}

} // namespace

bool TPropertyCommand::Do()
{
    snapshot_ = CopySelectedShapes(doc_);
    return !snapshot_.IsEmpty();
}

void TPropertyCommand::Undo()
{
    RemoveShapes(doc_, snapshot_.GetKeyList());
}

void TPropertyCommand::Redo()
{
    Restore(doc_, snapshot_);
    SetSelection(doc_, snapshot_.GetKeyList());
}

bool TDeleteCommand::Do()
{
    CatchUpLinks(doc_);
    snapshot_ = CopySelectedShapes(doc_);
    Redo();
    return !snapshot_.IsEmpty();
}

// The connectors come back only to all of their shapes, since another shape may have taken a missing one's key.
void TDeleteCommand::Undo()
{
    if (!Restore(doc_, snapshot_) || !links_.GoTo(doc_, false))
        return;
    doc_.Shapes.SortByZOrder();
    RefreshSelection(doc_);
}

// The connectors let go of the shapes where they are now, as a paint would have had them follow, so that a paint
// before the undo makes no difference.
void TDeleteCommand::Redo()
{
    CatchUpLinks(doc_);
    const TShapeIDList keys = snapshot_.GetKeyList();
    links_ = {};
    links_.AddVersions(CopyLinksHangingOn(doc_.Shapes, keys));
    RemoveShapes(doc_, keys);
}

bool TSelectionCommand::Do()
{
    before_ = CopySelectedShapes(doc_);
    doc_.Selection.ApplyPending();
    after_ = doc_.Selection.CopyAll();
    for (const TShape& shape : after_)
        PutCopy(doc_, shape);
    return !after_.IsEmpty();
}

void TSelectionCommand::Undo()
{
    ReplaceAndSelect(doc_, before_);
}

void TSelectionCommand::Redo()
{
    ReplaceAndSelect(doc_, after_);
}

} // namespace ovk
