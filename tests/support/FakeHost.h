#pragma once

#include "model/Shape.h"

namespace ovk::test {

// Stands in for the document: a list of shapes with a view, at 15 twips to the pixel unless changed.
class FakeHost final : public TShapeHost {
public:
    // The shapes get the keys 1, 2, 3 ...
    TShape& Add(ovkShapeType type, const Rect& rect);

    TViewState GetViewState() const override { return View; }
    ovkEditMode GetEditMode() const override { return EditMode; }
    HWND GetRichEdit() const override { return RichEdit; }
    std::optional<Point> GetPortPoint(TPortRef port) const override;
    int GetPortAngle(TPortRef port) const override;
    // The nearest of all ports; of equally near ones, the topmost shape's.
    std::optional<TFoundPort> FindPortNearPoint(Point point, int excludedKey) const override;
    std::span<const Rect> GetObstacles() const override { return Obstacles; }
    const TObstacleIndex* GetObstacleIndex() const override { return nullptr; }
    void BoundsChanged() const override {}

    TViewState View{.DPI = 96};
    ovkEditMode EditMode = ovkResize;
    HWND RichEdit = nullptr;
    TShapeList Shapes;
    std::vector<Rect> Obstacles;

private:
    // A top-level shape, or a member of a group at any depth.
    const TShape* FindShapeOrMember(int key) const;

    int lastKey_ = 0;
};

} // namespace ovk::test
