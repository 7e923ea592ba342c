#pragma once

// Connectors follow the shapes at their ends when they are painted. A change only marks the window for its paint, so
// until then a connector may still lie where its ends were; whatever reads the drawing meanwhile has it catch up.

#include "document/Document.h"

#include <unordered_map>

namespace ovk {

// Every connector whose ends have moved is routed anew, and the selection's copy of it follows.
void FollowLinkEnds(TDrawDocument& doc);
// The same, but only when a change was marked for painting since: a paint would have had them follow by now. With
// rendering off, nothing is marked, and connectors wait for the next paint.
void CatchUpLinks(TDrawDocument& doc);
// Has only the connectors that hang on these top-level shapes or their members catch up, before a change that may
// take ports away: an end whose port goes then lets go where the port is, as it would after a paint.
void CatchUpLinksOn(TDrawDocument& doc, const TShapeIDList& keys);

// The keys of the top-level shapes with these keys and of their members at any depth, sorted.
TIDList KeysInTrees(const TShapeList& shapes, const TShapeIDList& keys);
// The instance IDs of the top-level connectors with an end on one of the shapes with these keys, which are sorted.
TIDList LinksHangingOn(const TShapeList& shapes, const TIDList& sortedKeys);

// A freeform's ports begin with its centre only while it is closed or filled. When a change adds or takes away that
// port, the ends on the freeform keep to their points: what their connectors hold is counted anew, and an end on the
// centre that goes lets go there. Files keep what they store, since every reader counts alike.
class TCenterPortChange {
public:
    // The shape, with its members, before and after the change.
    void Before(const TShape& shape);
    void After(const TShape& shape);

    // Renumbers the top-level connectors of the list but those with the keys `unchanged`, which are sorted.
    void RenumberEnds(TShapeList& shapes, const TIDList& unchanged = {}) const;
    // The same for the document's, whose copies in the selection follow.
    void RenumberEnds(TDrawDocument& doc, const TIDList& unchanged = {}) const;

private:
    std::unordered_map<int, bool> had_; // by the keys of freeforms
    std::unordered_map<int, int> shift_;
};

} // namespace ovk
