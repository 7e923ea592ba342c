#include "document/undo/Commands.h"

#include "document/Connectors.h"
#include "document/Selection.h"
#include "document/ShapeOperations.h"
#include "document/undo/Vacancies.h"

#include <algorithm>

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

// Copies of the shapes take the places of theirs. The connectors among them agree with the freeforms among them
// already; the document's others are renumbered.
void PutCopies(TDrawDocument& doc, const std::vector<const TShape*>& shapes)
{
    TCenterPortChange centers;
    TIDList keys;
    for (const TShape* shape : shapes) {
        keys.push_back(shape->Key);
        if (const TShape* current = doc.Shapes.FindByKey(shape->Key)) {
            centers.Before(*current);
            centers.After(*shape);
        }
    }
    for (const TShape* shape : shapes)
        PutCopy(doc, *shape);
    std::ranges::sort(keys);
    centers.RenumberEnds(doc, keys);
}

std::vector<const TShape*> AllOf(const TShapeList& shapes)
{
    std::vector<const TShape*> all;
    for (const TShape& shape : shapes)
        all.push_back(&shape);
    return all;
}

// Of the shapes that are in the document, only those in `replaced` give way. False when one found no room.
bool Restore(TDrawDocument& doc, const TShapeList& snapshot, const TShapeIDList& replaced = {})
{
    const TVacancies vacancies(doc.Shapes, replaced);
    std::vector<const TShape*> returning = AllOf(snapshot);
    std::erase_if(returning, [&](const TShape* shape) { return !vacancies.HasRoomFor(*shape); });
    PutCopies(doc, returning);
    doc.Shapes.SortByZOrder();
    return std::ssize(returning) == snapshot.GetCount();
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
    // The selected connectors on a selected freeform keep to its points too, before they are recorded.
    TCenterPortChange centers;
    for (const TShape& shape : before_)
        centers.Before(shape);
    for (const TShape& shape : doc_.Selection)
        centers.After(shape);
    centers.RenumberEnds(doc_.Selection);
    after_ = doc_.Selection.CopyAll();
    PutCopies(doc_, AllOf(after_));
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
