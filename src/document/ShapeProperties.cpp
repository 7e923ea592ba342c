#include "document/Document.h"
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

std::optional<TPropertyValue> TDrawDocument::GetShapeProp(const TShapeIDList& keys, Prop code, int argument) const
{
    const TShape* shape = NamesAShape(keys) ? Shapes.FindByKey(keys.front()) : nullptr;
    return shape ? shape->GetProperty(code, argument) : std::nullopt;
}

} // namespace ovk
