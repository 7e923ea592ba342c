#pragma once

#include "model/Basics.h"

#include <span>
#include <vector>

namespace ovk {

// The obstacles of a drawing by where they lie, so that a route looks only at those near it. Positions count from
// 0 in the order of the list that it was made from.
class TObstacleIndex {
public:
    explicit TObstacleIndex(std::span<const Rect> obstacles);

    // In ascending order, each once: all obstacles that overlap the area, and maybe a few more.
    void FindNear(const Rect& area, std::vector<int>& found) const;

private:
    struct Span {
        int First;
        int Last;
    };

    // Along an axis whose cells, `count` of them, begin at `origin`: those from the one holding `low` to the one
    // holding `high`.
    Span CellsAlong(std::int64_t low, std::int64_t high, std::int64_t origin, int count) const;
    Span Columns(const Rect& rect) const { return CellsAlong(rect.left, rect.right, extent_.left, columns_); }
    Span Rows(const Rect& rect) const { return CellsAlong(rect.top, rect.bottom, extent_.top, rows_); }

    std::vector<Rect> obstacles_; // normalized
    Rect extent_;
    std::int64_t cell_ = 1; // twips on each side
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<int>> cells_;
    std::vector<int> wide_; // those that would fill too many cells
};

} // namespace ovk
