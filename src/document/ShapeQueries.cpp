#include "document/ShapeQueries.h"

namespace ovk {
namespace {

// A dimension bar's label may stand on any side of it.
Rect WithRoomForLabel(const TShape& shape, const Rect& bounds)
{
    if (shape.Type != ovkDimensionBar)
        return bounds;
    const Rect label = shape.GetTextExtent();
    return bounds.Inflated(Multiply(2, Abs(label.Width())), Multiply(2, Abs(label.Height())));
}

Rect UnionOf(const TShapeList& shapes, Rect (TShape::*boundsOf)() const)
{
    Rect all;
    for (const TShape& shape : shapes)
        all = UnionRectOrEmpty(all, WithRoomForLabel(shape, (shape.*boundsOf)()));
    return all;
}

} // namespace

std::span<const Rect> TDrawDocument::GetPickAreas() const
{
    const TViewState view = GetViewState();
    if (!pickAreas_ || std::ssize(*pickAreas_) != Shapes.GetCount() || pickView_.Zoom != view.Zoom ||
        pickView_.DPI != view.DPI) {
        std::vector<Rect> areas;
        areas.reserve(Shapes.GetCount());
        for (const TShape& shape : Shapes)
            areas.push_back(shape.GetPickArea());
        pickAreas_ = std::move(areas);
        pickView_ = view;
    }
    return *pickAreas_;
}

const TShape* ShapeAtPoint(const TDrawDocument& doc, Point point)
{
    const std::span<const Rect> areas = doc.GetPickAreas();
    for (int position = doc.Shapes.GetCount(); position >= 1; --position) {
        if (!areas[position - 1].Contains(point))
            continue;
        if (const TShape* shape = doc.Shapes.At(position); shape->HitTestPixels(point))
            return shape;
    }
    return nullptr;
}

Rect GetBoundsOf(const TShapeList& shapes, bool withShadows)
{
    return UnionOf(shapes, withShadows ? &TShape::GetBoundsWithShadow : &TShape::GetBounds);
}

Rect GetSelectionBounds(const TDrawDocument& doc, bool withShadows)
{
    return GetBoundsOf(doc.Selection, withShadows);
}

Rect GetSelectionRotatedBounds(const TDrawDocument& doc)
{
    return UnionOf(doc.Selection, &TShape::GetRotatedRect);
}

Rect GetShapesRect(const TDrawDocument& doc, const TShapeIDList& keys)
{
    Rect all;
    for (const int key : keys) {
        const TShape* shape = doc.Shapes.FindByKey(key);
        if (!shape)
            continue;
        if (shape->Type == ovkDimensionBar)
            all = UnionRectOrEmpty(all, shape->GetTextExtent().Normalized());
        all = UnionRectOrEmpty(all, shape->GetRotatedRect());
    }
    return all;
}

Point GetVertexPoint(const TDrawDocument& doc, TVertexRef vertex)
{
    const TShape* shape = doc.Shapes.FindByKey(vertex.Key);
    return shape ? shape->GetVertex(vertex.Index) : NoPoint;
}

TShapeIDList GetConnections(const TDrawDocument& doc, int key)
{
    if (key < 1)
        return {};
    const auto isOnShape = [key](const std::optional<TLinkEnd>& end) { return end && end->Target.Key == key; };
    TShapeIDList connectors;
    for (const TShape& shape : doc.Shapes) {
        if (shape.IsLink() && (isOnShape(shape.SourceEnd) || isOnShape(shape.DestinationEnd)))
            connectors.push_back(shape.Key);
    }
    std::ranges::sort(connectors);
    return connectors;
}

} // namespace ovk
