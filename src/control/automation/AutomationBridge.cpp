#include "control/automation/AutomationBridge.h"

namespace ovk {

HWND TAutomationBridge::GetCanvas() const
{
    return document_ ? document_->Canvas : nullptr;
}

int TAutomationBridge::GetEnvProp(EnvProp code) const
{
    return document_ ? document_->GetEnvProp(code).value_or(0) : 0;
}

void TAutomationBridge::SetEnvProp(EnvProp code, int value)
{
    if (document_)
        document_->SetEnvProp(code, value);
}

void TAutomationBridge::WindowOp(Op code, const TOpInput& input)
{
    if (document_)
        document_->WindowOp(code, input);
}

std::optional<TPropertyValue> TAutomationBridge::GetShapeProp(const TShapeIDList& keys, Prop code, int argument) const
{
    return document_ ? document_->GetShapeProp(keys, code, argument) : std::nullopt;
}

void TAutomationBridge::SetShapeProp(const TShapeIDList& keys, Prop code, const TPropertyValue& value)
{
    if (document_)
        document_->SetShapeProp(keys, code, value);
}

void TAutomationBridge::SetShapePropBatch(const TShapeIDList& keys, Prop code, const TPropertyValue& value)
{
    if (document_)
        document_->SetShapePropBatch(keys, code, value);
}

void TAutomationBridge::Repaint()
{
    if (document_)
        document_->RepaintAll();
}

bool TAutomationBridge::GetPaintingEnabled() const
{
    return document_ && document_->View.PaintingEnabled;
}

void TAutomationBridge::SetPaintingEnabled(bool enabled)
{
    if (document_)
        document_->View.PaintingEnabled = enabled;
}

int TAutomationBridge::TwipsToUser(int twips) const
{
    return document_ ? TruncateToInt(document_->TwipsToUser(twips)) : 0;
}

int TAutomationBridge::UserToTwips(int value) const
{
    return document_ ? document_->UserToTwips(static_cast<float>(value)) : 0;
}

int TAutomationBridge::ShapeIDAt(int position) const
{
    const TShape* shape = document_ ? document_->Shapes.At(position) : nullptr;
    return shape ? shape->Key : kNone;
}

int TAutomationBridge::ShapeIDFromName(const std::string& name) const
{
    return document_ && !name.empty() ? ShapeIDAt(document_->Shapes.IndexByName(name)) : kNone;
}

bool TAutomationBridge::ShapeExists(int key) const
{
    return document_ && document_->Shapes.FindByKey(key);
}

std::optional<int> TAutomationBridge::GetDrawing() const
{
    return document_ ? std::optional(document_->DrawingsRead) : std::nullopt;
}

std::optional<std::uint64_t> TAutomationBridge::GetShapesRevision() const
{
    return document_ ? std::optional(document_->Shapes.GetRevision()) : std::nullopt;
}

TShapeIDList TAutomationBridge::GetShapeIDs() const
{
    return document_ ? document_->Shapes.GetKeyList() : TShapeIDList();
}

TShapeIDList TAutomationBridge::GetSelectionIDs() const
{
    return document_ ? document_->Selection.GetKeyList() : TShapeIDList();
}

} // namespace ovk
