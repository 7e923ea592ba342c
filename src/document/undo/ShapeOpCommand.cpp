#include "document/undo/ShapeOpCommand.h"

#include "document/Keys.h"
#include "document/Selection.h"
#include "document/ShapeOperations.h"
#include "document/undo/Vacancies.h"

namespace ovk {

TShapeOpCommand::TShapeOpCommand(TDrawDocument& doc, const TShapeIDList& operands)
    : doc_(doc), selectionBefore_(doc.Selection.GetKeyList()), otherOrder_(PlacesOf(doc.Shapes)),
      connectors_(CopyConnectorsOf(doc.Shapes, operands))
{
}

void TShapeOpCommand::NoteExchange(TShapeList removed, TShapeIDList added)
{
    absent_ = std::move(removed);
    present_ = std::move(added);
}

bool TShapeOpCommand::Do()
{
    selectionAfter_ = doc_.Selection.GetKeyList();
    const TIDList keys = connectors_.GetKeyList();
    present_.insert(present_.end(), keys.begin(), keys.end());
    absent_.Append(std::move(connectors_));
    return true;
}

void TShapeOpCommand::Undo()
{
    GoTo(false);
}

void TShapeOpCommand::Redo()
{
    GoTo(true);
}

std::vector<TShapeOpCommand::Place> TShapeOpCommand::PlacesOf(const TShapeList& shapes)
{
    std::vector<Place> places;
    places.reserve(shapes.GetCount());
    for (const TShape& shape : shapes)
        places.push_back({shape.Key, shape.ZOrder});
    return places;
}

// The top-level connectors with an end on an operand or on a member of one. The operands themselves are the
// operation's already: it exchanges them, or it only reorders them. Sorted lists, since a whole drawing may be grouped.
TShapeList TShapeOpCommand::CopyConnectorsOf(const TShapeList& shapes, const TShapeIDList& operands)
{
    TIDList operandKeys = operands;
    std::ranges::sort(operandKeys);
    std::vector<const TShape*> others;
    for (const TShape& shape : shapes) {
        if (shape.IsLink() && !std::ranges::binary_search(operandKeys, shape.Key))
            others.push_back(&shape);
    }
    if (others.empty())
        return {};

    TIDList named;
    for (const int key : operandKeys) {
        if (const TShape* operand = shapes.FindByKey(key))
            ForEachInTree(*operand, [&](const TShape& shape) { named.push_back(shape.Key); });
    }
    std::ranges::sort(named);
    const auto hangsOn = [&](const std::optional<TLinkEnd>& end) {
        return end && std::ranges::binary_search(named, end->Target.Key);
    };
    TIDList ids;
    for (const TShape* link : others) {
        if (hangsOn(link->SourceEnd) || hangsOn(link->DestinationEnd))
            ids.push_back(link->ID);
    }
    return shapes.CopyShapes(ids);
}

void TShapeOpCommand::GoTo(bool done)
{
    const std::vector<Place> order = std::exchange(otherOrder_, PlacesOf(doc_.Shapes));
    if (exchanged_ != done && ExchangeShapes())
        exchanged_ = done;
    for (const Place& place : order) {
        if (TShape* shape = doc_.Shapes.FindByKey(place.Key))
            shape->ZOrder = place.ZOrder;
    }
    doc_.Shapes.SortByZOrder();
    SetSelection(doc_, done ? selectionAfter_ : selectionBefore_);
}

// All or nothing: were one of the shapes deleted or grouped anew meanwhile, the exchange would bring it back.
bool TShapeOpCommand::ExchangeShapes()
{
    const TIDList leaving = doc_.Shapes.KeysToIDs(present_);
    const TVacancies vacancies(doc_.Shapes, present_);
    const auto fits = [&](const TShape& shape) { return vacancies.HasRoomFor(shape); };
    if (leaving.size() != present_.size() || !std::all_of(absent_.begin(), absent_.end(), fits))
        return false;

    TShapeList returning = std::exchange(absent_, doc_.Shapes.Extract(leaving));
    present_ = returning.GetKeyList();
    for (TShape& shape : returning)
        ApplySettingsToShape(doc_, shape);
    doc_.Shapes.Append(std::move(returning));
    return true;
}

} // namespace ovk
