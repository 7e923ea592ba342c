#pragma once

#include "document/Document.h"

namespace ovk {

// Shapes that an undo step takes out of the document and puts back, all of them or none: were one of them deleted
// or grouped anew meanwhile, the exchange would bring it back or repeat a key. It is made in the step's done state.
class TShapeExchange {
public:
    // The step took `removed` out of the document and put in the top-level shapes with the keys `added`.
    void Add(TShapeList removed, const TShapeIDList& added);
    // Copies of shapes that the step leaves in the document: undoing it brings them back as they are now.
    void AddVersions(TShapeList copies);

    // Swaps the shapes when the document holds the other state, and answers whether it did. When the exchange cannot
    // be made whole, nothing changes, and the exchange stays in the state that it was in.
    bool GoTo(TDrawDocument& doc, bool done);

private:
    TShapeList absent_;
    TShapeIDList present_;
    bool done_ = true;
};

// Copies of the top-level connectors with an end on one of the shapes with the keys `operands` or on a member of
// one; the operands themselves are the step's already.
TShapeList CopyLinksHangingOn(const TShapeList& shapes, const TShapeIDList& operands);

} // namespace ovk
