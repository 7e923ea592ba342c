#include "control/automation/ComShapeView.h"

namespace ovk {

std::optional<TPropertyValue> TComShapeView::GetShapeProp(Prop code, int argument) const
{
    return CheckShapeID(FirstKey()) ? Bridge().GetShapeProp(keys_, code, argument) : std::nullopt;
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
    CheckShapeID(FirstKey());
    Bridge().SetShapeProp(keys_, code, value);
}

void TComShapeView::SetShapePropBatch(std::initializer_list<std::pair<Prop, TPropertyValue>> changes)
{
    for (const auto& [code, value] : changes)
        Bridge().SetShapePropBatch(keys_, code, value);
    Bridge().Repaint();
}

void TComShapeView::ForgetDeletedShapes()
{
    const std::optional<std::uint64_t> revision = Bridge().GetShapesRevision();
    if (revision && revision == prunedAt_)
        return;
    std::erase_if(keys_, [this](int key) { return !Bridge().ShapeExists(key); });
    prunedAt_ = revision;
}

} // namespace ovk
