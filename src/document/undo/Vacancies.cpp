/*
 * Gathers the keys of the shapes that stay, group members included, and checks a returning shape's
 * whole tree against them.
 */
#include "document/undo/Vacancies.h"

#include "document/Keys.h"

namespace ovk {

TVacancies::TVacancies(const TShapeList& shapes, const TShapeIDList& leaving)
{
    const std::unordered_set<int> gone(leaving.begin(), leaving.end());
    for (const TShape& top : shapes) {
        if (!gone.contains(top.Key))
            ForEachInTree(top, [this](const TShape& shape) { taken_.insert(shape.Key); });
    }
}

bool TVacancies::HasRoomFor(const TShape& shape) const
{
    bool room = true;
    // One taken key, even a nested member's, refuses the whole shape.
    ForEachInTree(shape, [&](const TShape& each) { room = room && !taken_.contains(each.Key); });
    return room;
}

} // namespace ovk
