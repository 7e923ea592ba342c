/*
 * Files rectangles in a grid of square cells, so that a search looks only at the cells that its
 * area touches. The constructor normalizes the obstacles, measures their common extent, chooses a
 * cell size and enters each position in the cells that it covers, or in one shared list when it
 * covers too many. FindNear collects from both and filters by the real rectangles. Both sides turn
 * coordinates into cells through CellsAlong, which is why an overlapping pair always meets in some
 * cell.
 */
#include "model/ObstacleIndex.h"

#include <algorithm>
#include <cmath>

namespace ovk {
namespace {

// An obstacle that covers more cells than this is looked at for every area.
constexpr std::int64_t kWidestInCells = 16;

bool Overlap(const Rect& a, const Rect& b)
{
    // Edges that merely touch count as overlapping.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

} // namespace

TObstacleIndex::TObstacleIndex(std::span<const Rect> obstacles)
{
    obstacles_.reserve(obstacles.size());
    for (const Rect& obstacle : obstacles) {
        obstacles_.push_back(obstacle.Normalized());
        extent_ = UnionRectOrEmpty(extent_, obstacles_.back());
    }
    if (extent_.IsEmpty())
        return;

    const double width = static_cast<double>(extent_.right) - extent_.left + 1;
    const double height = static_cast<double>(extent_.bottom) - extent_.top + 1;
    // About one obstacle to a cell where they lie evenly, and never more cells than obstacles along a side.
    const double count = static_cast<double>(obstacles_.size());
    // Four obstacles in an extent 1000000 wide and 4 high give a square root of 1000, hence 1000
    // columns; width / count raises the side to 250000, hence 4.
    const double side = std::max({std::sqrt(width * height / count), width / count, height / count, 1.0});
    cell_ = std::llround(std::ceil(side));
    columns_ = static_cast<int>(std::ceil(width / cell_));
    rows_ = static_cast<int>(std::ceil(height / cell_));
    cells_.resize(static_cast<std::size_t>(columns_) * rows_);

    for (int position = 0; position < std::ssize(obstacles_); ++position) {
        const Rect& obstacle = obstacles_[position];
        // It keeps its place in obstacles_, because positions must go on matching the caller's
        // list, but no search finds it.
        if (obstacle.IsEmpty())
            continue;
        const Span columns = Columns(obstacle);
        const Span rows = Rows(obstacle);
        if (std::int64_t{columns.Last - columns.First + 1} * (rows.Last - rows.First + 1) > kWidestInCells) {
            wide_.push_back(position);
            continue;
        }
        for (int row = rows.First; row <= rows.Last; ++row)
            for (int column = columns.First; column <= columns.Last; ++column)
                cells_[static_cast<std::size_t>(row) * columns_ + column].push_back(position);
    }
}

TObstacleIndex::Span TObstacleIndex::CellsAlong(std::int64_t low, std::int64_t high, std::int64_t origin,
                                                int count) const
{
    const auto cell = [&](std::int64_t at) {
        // Whatever sticks out of the extent is drawn into the outermost cells.
        return static_cast<int>(std::clamp<std::int64_t>((at - origin) / cell_, 0, count - 1));
    };
    return {cell(low), cell(high)};
}

void TObstacleIndex::FindNear(const Rect& area, std::vector<int>& found) const
{
    found.clear();
    // With an empty extent there are no cells, and the clamp in CellsAlong would get an upper
    // limit of -1.
    if (area.IsEmpty() || extent_.IsEmpty() || !Overlap(area, extent_))
        return;
    const Span columns = Columns(area);
    const Span rows = Rows(area);
    for (int row = rows.First; row <= rows.Last; ++row) {
        for (int column = columns.First; column <= columns.Last; ++column) {
            for (const int position : cells_[static_cast<std::size_t>(row) * columns_ + column]) {
                if (Overlap(obstacles_[position], area))
                    found.push_back(position);
            }
        }
    }
    for (const int position : wide_) {
        if (Overlap(obstacles_[position], area))
            found.push_back(position);
    }
    // An obstacle turns up once for each shared cell, and unique drops only neighbouring
    // duplicates, so the sort must come first.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

} // namespace ovk
