#pragma once

#include "model/Shape.h"

#include <unordered_set>

namespace ovk {

// Whether a shape from the history can come back without repeating a key. What hosts do is not recorded, nor is
// anything while recording is off, so the key may meanwhile have gone into a group or come out of one.
class TVacancies {
public:
    // The top-level shapes with the keys in `leaving` are about to go, with their members.
    TVacancies(const TShapeList& shapes, const TShapeIDList& leaving);

    bool HasRoomFor(const TShape& shape) const;

private:
    std::unordered_set<int> taken_;
};

} // namespace ovk
