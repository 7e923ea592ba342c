#include "document/Selection.h"

#include "document/Notifications.h"
#include "document/ShapeQueries.h"
#include "document/editing/Editing.h"
#include "document/view/Coordinates.h"
#include "model/PlaneGeometry.h"

#include <algorithm>

namespace ovk {
namespace {

bool IsSelectable(const TDrawDocument& doc, const TShape& shape)
{
    return !shape.LockSelection && !(shape.LockRotation && doc.GetEditMode() == ovkRotate);
}

void JoinSelection(TDrawDocument& doc, TShapeIDList keys)
{
    std::erase_if(keys, [&](int key) { return doc.Selection.FindByKey(key) != nullptr; });
    TShapeList copies = doc.Shapes.CopyShapes(doc.Shapes.KeysToIDs(keys));
    if (copies.IsEmpty())
        return;
    const bool inOrder =
        doc.Selection.IsEmpty() || doc.Selection.At(doc.Selection.GetCount())->ZOrder <= copies.At(1)->ZOrder;
    doc.Selection.Append(std::move(copies));
    if (!inOrder)
        doc.Selection.SortByZOrder();
}

void ClickOnNothing(TDrawDocument& doc)
{
    if (doc.Selection.IsEmpty())
        return;
    const Rect before = GetSelectionBounds(doc, true);
    doc.Selection.Clear();
    NotifySelectionChanged(doc);
    RepaintDocRect(doc, before);
}

} // namespace

bool IsSelected(const TDrawDocument& doc, const TShape& shape)
{
    return doc.Selection.FindByKey(shape.Key) != nullptr;
}

TShapeList CopySelectedShapes(const TDrawDocument& doc)
{
    return doc.Shapes.CopyShapes(doc.Shapes.KeysToIDs(doc.Selection.GetKeyList()));
}

void SetSelection(TDrawDocument& doc, const TShapeIDList& keys)
{
    doc.Selection = doc.Shapes.CopyShapes(doc.Shapes.KeysToIDs(keys));
}

void RefreshSelection(TDrawDocument& doc)
{
    for (const int key : doc.Selection.GetKeyList())
        RefreshSelection(doc, key);
}

void RefreshSelection(TDrawDocument& doc, int key)
{
    const TShape* stale = doc.Selection.FindByKey(key);
    const TShape* shape = doc.Shapes.FindByKey(key);
    if (!stale || !shape)
        return;
    auto fresh = std::make_unique<TShape>(*shape);
    fresh->ID = stale->ID; // pending changes name the copy by it
    doc.Selection.Replace(std::move(fresh));
}

void SelectAll(TDrawDocument& doc, bool select, bool repaint)
{
    if (select ? doc.Shapes.IsEmpty() : doc.Selection.IsEmpty())
        return;
    CancelDrag(doc);
    const Rect cleared = repaint && !select ? GetSelectionBounds(doc, true) : Rect();
    doc.Selection = select ? doc.Shapes.CopyAll() : TShapeList();
    if (repaint)
        RepaintDocRect(doc, select ? GetSelectionBounds(doc, true) : cleared);
}

void SelectAllShapes(TDrawDocument& doc, bool select)
{
    const auto selected = [&doc] {
        TShapeIDList keys = doc.Selection.GetKeyList();
        std::ranges::sort(keys);
        return keys;
    };
    const TShapeIDList before = selected();
    SelectAll(doc, select, true);
    if (selected() != before)
        NotifySelectionChanged(doc);
}

void SelectShapes(TDrawDocument& doc, const TShapeIDList& keys)
{
    if (doc.Shapes.IsEmpty() || keys.empty())
        return;
    CancelDrag(doc);
    JoinSelection(doc, keys);
    NotifySelectionChanged(doc);
}

void SelectInRect(TDrawDocument& doc, const Rect& rect, bool keepSelection)
{
    CancelDrag(doc);
    const Rect before = GetSelectionBounds(doc, true);
    const bool dropped = !keepSelection && !doc.Selection.IsEmpty();
    if (dropped)
        doc.Selection.Clear();

    const Rect band = rect.Normalized();
    TShapeIDList caught;
    for (const TShape& shape : doc.Shapes) {
        if (!shape.Hidden && IsSelectable(doc, shape) && !IsSelected(doc, shape) && shape.IsInsideRect(band))
            caught.push_back(shape.Key);
    }
    if (!dropped && caught.empty())
        return;
    JoinSelection(doc, caught);
    NotifySelectionChanged(doc);
    RepaintDocRect(doc, UnionRectOrEmpty(before, GetSelectionBounds(doc, true)));
}

bool ClickSelect(TDrawDocument& doc, UINT keyFlags, Point point)
{
    const bool editingPoints = doc.GetEditMode() == ovkEditPoints;
    const bool extend = (keyFlags & MK_SHIFT) != 0;
    const TShape* shape = ShapeAtPoint(doc, point);
    if (!shape || (editingPoints && shape->Type != ovkFreeform)) {
        if (!extend)
            ClickOnNothing(doc);
        return false;
    }
    if (!IsSelectable(doc, *shape))
        return false;

    if (IsSelected(doc, *shape))
        return true;
    if (!extend || editingPoints)
        doc.Selection.Clear();
    JoinSelection(doc, {shape->Key});
    NotifySelectionChanged(doc);
    doc.RepaintAll();
    return true;
}

std::optional<THandleHit> SelectionHandleAt(const TDrawDocument& doc, Point point)
{
    const Point pixel = DocToWindowPoint(doc, point);
    for (const TShape& copy : doc.Selection) {
        if (const Handle handle = copy.Tracker.HitTest(copy, pixel); IsResizeHandle(handle))
            return THandleHit{copy.Key, handle};
    }
    return std::nullopt;
}

Point HandleAnchorPoint(const TShape& shape, Handle handle)
{
    return RotatePoint(HandlePoint(shape.BaseRect, handle), shape.GetCenter(), shape.GetAngle());
}

void SaveSelectionRects(TDrawDocument& doc)
{
    for (TShape& copy : doc.Selection)
        copy.SaveRect();
}

void AutoSizeSelectionText(TDrawDocument& doc)
{
    for (TShape& copy : doc.Selection)
        copy.AutoSizePlainText();
}

bool IsLinkAttachedToSelection(const TDrawDocument& doc, const TShape& shape)
{
    const auto isOnSelected = [&](const std::optional<TLinkEnd>& end) {
        return end && end->IsAttached() && doc.Selection.FindByKey(end->Target.Key);
    };
    return shape.IsLink() && doc.Selection.GetCount() >= 2 &&
           (isOnSelected(shape.SourceEnd) || isOnSelected(shape.DestinationEnd));
}

} // namespace ovk
