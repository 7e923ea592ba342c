#include "document/Connectors.h"
#include "document/Notifications.h"
#include "document/Selection.h"

namespace ovk {
namespace {

bool NamesAShape(const TShapeIDList& keys)
{
    return !keys.empty() && keys.front() >= 0;
}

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
    Shapes.ApplyPropertyChange({Shapes.KeysToIDs(keys), code, value});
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
