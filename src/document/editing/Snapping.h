#pragma once

// Pulling the mouse and the selection onto ports, guidelines and the grid. Points are page twips; reaches are
// measured in pixels, so that snapping feels the same at every zoom.

#include "document/Document.h"

namespace ovk {

bool SnapsToGridOrGuidelines(const TDrawDocument& doc);

// To a port, else to guidelines, else to the grid, as far as each is switched on.
Point SnapPoint(const TDrawDocument& doc, Point point);

// The position of the nearest port, if that is near enough to snap to.
std::optional<Point> FindPortInReach(const TDrawDocument& doc, Point point);

// Moves the selection's copies, and then on until an edge of the whole lies on a guideline or grid line.
void MoveSelection(TDrawDocument& doc, Point offset);

} // namespace ovk
