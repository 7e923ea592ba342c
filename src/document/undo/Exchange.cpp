/*
 * Trades shapes between the document and a step of the history. absent_ owns the shapes of the
 * other state, and present_ names those that leave in return; each successful swap turns the two
 * around, so one routine serves both undo and redo.
 */
#include "document/undo/Exchange.h"

#include "document/Connectors.h"
#include "document/ShapeOperations.h"
#include "document/undo/Vacancies.h"

#include <algorithm>

namespace ovk {

void TShapeExchange::Add(TShapeList removed, const TShapeIDList& added)
{
    absent_.Append(std::move(removed));
    present_.insert(present_.end(), added.begin(), added.end());
}

void TShapeExchange::AddVersions(TShapeList copies)
{
    const TShapeIDList keys = copies.GetKeyList();
    Add(std::move(copies), keys);
}

bool TShapeExchange::GoTo(TDrawDocument& doc, bool done)
{
    if (done_ == done)
        return false;
    const TIDList leaving = doc.Shapes.KeysToIDs(present_);
    const TVacancies vacancies(doc.Shapes, present_);
    const auto fits = [&](const TShape& shape) { return vacancies.HasRoomFor(shape); };
    // Fewer IDs than keys means that a shape due to leave is no longer there. Both checks come
    // before Extract, the first change.
    if (leaving.size() != present_.size() || !std::all_of(absent_.begin(), absent_.end(), fits))
        return false;

    TShapeList returning = std::exchange(absent_, doc.Shapes.Extract(leaving));
    // The keys are taken now because the list is moved into the document below.
    present_ = returning.GetKeyList();
    for (TShape& shape : returning)
        ApplySettingsToShape(doc, shape);
    doc.Shapes.Append(std::move(returning));
    done_ = done;
    return true;
}

// Sorted lists, since a whole drawing may be grouped or deleted.
TShapeList CopyLinksHangingOn(const TShapeList& shapes, const TShapeIDList& operands)
{
    const TIDList named = KeysInTrees(shapes, operands);
    TIDList ids = LinksHangingOn(shapes, named);
    std::erase_if(ids, [&](int id) { return std::ranges::binary_search(named, shapes.FindByID(id)->Key); });
    return shapes.CopyShapes(ids);
}

} // namespace ovk
