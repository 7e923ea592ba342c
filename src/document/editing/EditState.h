#pragma once

// Points are page twips unless noted.

#include "model/Shape.h"

namespace ovk {

// Tells the first moves after a curve gained an anchor from the later ones.
struct TCurveProgress {
    int VertexCount = 0;
    int Moves = 0;
};

// What the mouse does, and the shape that it is drawing.
struct TEditState {
    ovkEditMode Mode = ovkResize;
    ovkShapeType CreationType = ovkRectangle;
    ovkPolygonTypes CreationPolygonType = ovkFreeformPoly;

    std::unique_ptr<TShape> NewShape;
    TCurveProgress Curve;
    // The port that a connector's end would snap to.
    std::optional<Point> MarkedPort;
    // Window pixels: where the rulers were last told that the mouse is, and where it last pressed or moved.
    Point HairPosition{kNone, kNone};
    Point LastPixel{};
};

enum class DragKind { None, Move, Resize, Rotate, Vertex, RubberBand };

// From a press of the button to its release. It works on the selection's copies.
struct TDragState {
    DragKind Kind = DragKind::None;
    Point Start{};
    Point Last{};
    bool Outlined = false;       // the copies have been touched, and their outlines are on the screen
    bool CopiesOutdated = false; // a repaint had to leave them as they were

    int Key = kNone; // of the shape whose handle or vertex was pressed
    Handle PressedHandle = Handle::None;
    Point RotationCenter{};
    int StartAngle = 0;
    int VertexIndex = kNone;
    bool InsertionPending = false; // the first move makes a new vertex

    bool IsActive() const { return Kind != DragKind::None; }
};

} // namespace ovk
