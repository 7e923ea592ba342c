#pragma once

#include "model/Shape.h"

namespace ovk {

// What the mouse does, and the shape that it is drawing.
struct TEditState {
    ovkEditMode Mode = ovkResize;
    ovkShapeType CreationType = ovkRectangle;
    ovkPolygonTypes CreationPolygonType = ovkFreeformPoly;
    std::unique_ptr<TShape> NewShape;
};

// From a press of the button to its release. It works on the selection's copies.
struct TDragState {
    bool SelectionGrabbed = false; // the press was on a shape, so moves drag the selection
    bool Dragging = false;         // a handle or a vertex

    bool IsActive() const { return SelectionGrabbed || Dragging; }
};

} // namespace ovk
