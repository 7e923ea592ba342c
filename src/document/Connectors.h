#pragma once

// Connectors follow the shapes at their ends when they are painted. A change only marks the window for its paint, so
// until then a connector may still lie where its ends were; whatever reads the drawing meanwhile has it catch up.

#include "document/Document.h"

namespace ovk {

// Every connector whose ends have moved is routed anew, and the selection's copy of it follows.
void FollowLinkEnds(TDrawDocument& doc);
// The same, but only when a change was marked for painting since: a paint would have had them follow by now. With
// rendering off, nothing is marked, and connectors wait for the next paint.
void CatchUpLinks(TDrawDocument& doc);

} // namespace ovk
