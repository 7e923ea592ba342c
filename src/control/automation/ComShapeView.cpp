/*
 * Reads and changes a list of shapes through the bridge. A read checks the first shape and falls
 * back to a default when the check fails or there is no value. A change passes CheckForChange and
 * then goes out with all the keys. ForgetDeletedShapes trims the list and records that it did,
 * which CheckShape needs later.
 */
#include "control/automation/ComShapeView.h"

namespace ovk {

bool TComShapeView::CheckShape(int key) const
{
    // A range that has forgotten all its shapes is no empty list that a host made.
    if (IsOfEarlierDrawing() || (keys_.empty() && forgotten_))
        return Require(false, AutomationError::ObjectDeleted);
    return CheckShapeID(key);
}

std::optional<TPropertyValue> TComShapeView::GetShapeProp(Prop code, int argument) const
{
    return CheckFirstShape() ? Bridge().GetShapeProp(keys_, code, argument) : std::nullopt;
}

int TComShapeView::GetNumber(Prop code, int otherwise) const
{
    return GetShapeProp(code).value_or(otherwise).Number();
}

std::string TComShapeView::GetText(Prop code) const
{
    return GetShapeProp(code).value_or("").Text();
}

void TComShapeView::SetShapeProp(Prop code, const TPropertyValue& value)
{
    if (CheckForChange())
        Bridge().SetShapeProp(keys_, code, value);
}

void TComShapeView::SetShapePropBatch(std::initializer_list<std::pair<Prop, TPropertyValue>> changes)
{
    if (!CheckForChange())
        return;
    for (const auto& [code, value] : changes)
        Bridge().SetShapePropBatch(keys_, code, value);
    Bridge().Repaint();
}

void TComShapeView::ShapeOp(Op code)
{
    if (CheckForChange())
        Bridge().WindowOp(code, keys_);
}

void TComShapeView::ForgetDeletedShapes()
{
    const std::optional<std::uint64_t> revision = Bridge().GetShapesRevision();
    const bool earlier = IsOfEarlierDrawing();
    // An unchanged revision means that no shape can have gone since the last pruning, so the scan
    // is skipped.
    if (!earlier && revision && revision == prunedAt_)
        return;
    const std::size_t count = keys_.size();
    // Keys of an earlier drawing all go, even where ShapeExists would find a shape, since the new
    // drawing may use the same numbers.
    std::erase_if(keys_, [&](int key) { return earlier || !Bridge().ShapeExists(key); });
    forgotten_ = forgotten_ || keys_.size() != count;
    prunedAt_ = revision;
}

} // namespace ovk
