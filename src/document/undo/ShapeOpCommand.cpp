/*
 * Records the document on both sides of an operation that its caller carries out. The constructor
 * notes the state before, and Do, which runs after the operation, only notes the selection and
 * completes the exchange. Undo and redo then share one swap.
 */
#include "document/undo/ShapeOpCommand.h"

#include "document/Selection.h"

namespace ovk {

TShapeOpCommand::TShapeOpCommand(TDrawDocument& doc, const TShapeIDList& operands)
    : doc_(doc), selectionBefore_(doc.Selection.GetKeyList()), otherOrder_(PlacesOf(doc.Shapes)),
      connectors_(CopyLinksHangingOn(doc.Shapes, operands))
{
}

void TShapeOpCommand::NoteExchange(TShapeList removed, TShapeIDList added)
{
    exchange_.Add(std::move(removed), added);
}

bool TShapeOpCommand::Do()
{
    selectionAfter_ = doc_.Selection.GetKeyList();
    exchange_.AddVersions(std::move(connectors_));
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

void TShapeOpCommand::GoTo(bool done)
{
    // Noted before the exchange, while the shapes about to leave still have their places in the
    // list.
    const std::vector<Place> order = std::exchange(otherOrder_, PlacesOf(doc_.Shapes));
    exchange_.GoTo(doc_, done);
    for (const Place& place : order) {
        // A shape that has gone since is passed over, and one that the list does not name keeps
        // its ZOrder.
        if (TShape* shape = doc_.Shapes.FindByKey(place.Key))
            shape->ZOrder = place.ZOrder;
    }
    doc_.Shapes.SortByZOrder();
    SetSelection(doc_, done ? selectionAfter_ : selectionBefore_);
}

} // namespace ovk
