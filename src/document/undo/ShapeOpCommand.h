#pragma once

#include "document/undo/Exchange.h"

namespace ovk {

// A reordering, grouping or ungrouping. It is made before the operation and added to the history after it. Undo and
// redo touch only the order, the selection, the shapes that the operation exchanged and the connectors that hang on
// its shapes, so that what the host has added or changed since stays.
class TShapeOpCommand final : public TCommand {
public:
    // The operation is about to act on the top-level shapes with the keys `operands`.
    TShapeOpCommand(TDrawDocument& doc, const TShapeIDList& operands);

    // The operation took `removed` out of the document and put in the shapes with the keys `added`.
    void NoteExchange(TShapeList removed, TShapeIDList added);

    bool Do() override;
    void Undo() override;
    void Redo() override;

private:
    struct Place {
        int Key;
        int ZOrder;
    };

    static std::vector<Place> PlacesOf(const TShapeList& shapes);
    void GoTo(bool done);

    TDrawDocument& doc_;
    TShapeIDList selectionBefore_;
    TShapeIDList selectionAfter_;

    // The order and the shapes on the other side of the operation; each undo and redo swaps them with the document's.
    std::vector<Place> otherOrder_;
    // As they were before the operation, until it is done; then they join the exchange.
    TShapeList connectors_;
    TShapeExchange exchange_;
};

} // namespace ovk
