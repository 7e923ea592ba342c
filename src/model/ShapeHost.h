#pragma once

#include "model/Enums.h"
#include "model/PropertyValue.h"
#include "model/ViewState.h"

#include <optional>
#include <span>

namespace ovk {

class TObstacleIndex;

struct TFoundPort {
    TPortRef Ref;
    Point Position;
    int Angle;
};

// What shapes and connector ends ask of the document that holds them. Because they ask, a change of zoom or
// scroll position visits no shape, and a copy that waited in the undo history is never out of date.
class TShapeHost {
public:
    virtual TViewState GetViewState() const = 0;
    virtual ovkEditMode GetEditMode() const = 0;
    // The hidden control that converts and formats rich text; null while there is no window.
    virtual HWND GetRichEdit() const = 0;

    // These two find members of groups too.
    virtual std::optional<Point> GetPortPoint(TPortRef port) const = 0;
    // Degrees with y up; kNone without a direction.
    virtual int GetPortAngle(TPortRef port) const = 0;
    virtual std::optional<TFoundPort> FindPortNearPoint(Point point, int excludedKey) const = 0;
    // The bounds of every shape that is not a connector.
    virtual std::span<const Rect> GetObstacles() const = 0;
    // The same by where they lie, kept for every connector; null where none is kept.
    virtual const TObstacleIndex* GetObstacleIndex() const = 0;
    // Told when a shape's bounds change by themselves: a connector followed its ends, or a painted shape caught up
    // with its rectangle.
    virtual void BoundsChanged() const = 0;

protected:
    ~TShapeHost() = default;
};

} // namespace ovk
