#include "document/Connectors.h"
#include "document/Notifications.h"
#include "document/Selection.h"

#include <algorithm>

namespace ovk {
namespace {

bool NamesAShape(const TShapeIDList& keys)
{
    return !keys.empty() && keys.front() >= 0;
}

// The codes that may take ports away from a shape: its vertices, its kind, or a freeform's centre.
constexpr Prop kReshapingCodes[] = {Prop::Type,         Prop::PolygonType, Prop::Filled,       Prop::Vertices,
                                    Prop::DeleteVertex, Prop::MoveVertex,  Prop::OffsetVertex, Prop::ConvertToFreeform};

} // namespace

void TDrawDocument::SetShapeProp(const TShapeIDList& keys, Prop code, const TPropertyValue& value)
{
    if (!NamesAShape(keys))
        return;
    SetShapePropBatch(keys, code, value);
    RepaintAll();
}

void TDrawDocument::SetShapePropBatch(const TShapeIDList& keys, Prop code, const TPropertyValue& value)
{
    if (!NamesAShape(keys))
        return;
    if (std::ranges::find(kReshapingCodes, code) != std::end(kReshapingCodes))
        CatchUpLinksOn(*this, keys);
    const TIDList ids = Shapes.KeysToIDs(keys);
    TCenterPortChange centers;
    for (const int id : ids)
        centers.Before(*Shapes.FindByID(id));
    Shapes.ApplyPropertyChange({ids, code, value});
    for (const int key : keys) {
        if (const TShape* shape = Shapes.FindByKey(key))
            centers.After(*shape);
    }
    centers.RenumberEnds(*this);
    if (Drag.IsActive()) {
        // Fresh copies would drop the drag, and the old ones would take the change back when they are committed.
        Selection.ApplyPropertyChange({Selection.KeysToIDs(keys), code, value});
    } else {
        for (const int key : keys)
            RefreshSelection(*this, key);
    }
    NotifyModified(*this);
}

std::optional<TPropertyValue> TDrawDocument::GetShapeProp(const TShapeIDList& keys, Prop code, int argument)
{
    const TShape* shape = NamesAShape(keys) ? Shapes.FindByKey(keys.front()) : nullptr;
    if (!shape)
        return std::nullopt;
    // Of a top-level shape, only a connector depends on where others are.
    if (shape->IsLink())
        CatchUpLinks(*this);
    return shape->GetProperty(code, argument);
}

} // namespace ovk
