#pragma once

// Handing out keys. No two shapes of a document share one, the members of groups included.

#include "document/Document.h"

namespace ovk {

// The next key; positive and never in use.
int AllocateKey(TDrawDocument& doc);

// Members included; 0 for an empty list.
int LargestKey(const TShapeList& shapes);
// Keys go on after `last`, or after the largest key in use if that is larger. The count goes back only while
// neither the history nor an unfinished shape may hold a later key.
void SetLastShapeID(TDrawDocument& doc, int last);

// For copies that are about to join the document: every shape and member gets the next key, in drawing order, and
// connectors among them follow. An end on any other shape stays there.
void GiveFreshKeys(TDrawDocument& doc, TShapeList& copies);
// After loading and SetLastShapeID: the first shape with a key keeps it, later ones and those with a negative key
// get fresh ones.
void MendRepeatedKeys(TDrawDocument& doc);

// Calls `visit` for the shape and then for its members at every depth.
template <class Shape, class Visit>
void ForEachInTree(Shape& shape, const Visit& visit)
{
    visit(shape);
    if (shape.Members) {
        for (Shape& member : *shape.Members)
            ForEachInTree(member, visit);
    }
}

// For the key of every member of a group, the key of the top-level shape that it belongs to.
std::unordered_map<int, int> MapMembersToTopLevel(const TShapeList& shapes);

} // namespace ovk
