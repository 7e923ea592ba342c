/*
 * Carries the requests of the automation objects to the document and answers with a neutral value
 * (zero, null, false, kNone or an empty list) once document_ is null. Calls that reach the shapes
 * go through Drawing(), which first has the document finish typed text; calls on settings,
 * selection or painting use document_ directly. Finishing text and running an operation can both
 * end in the control being closed, so a reference to the control is held across them and document_
 * is read again afterwards. Settings are written through ChangeSettings, which compares snapshots
 * taken before and after to decide whether the control is modified.
 */
#include "control/automation/AutomationBridge.h"

#include <algorithm>

namespace ovk {
namespace {

// What the drawing's file or the control's persisted properties keep, of all that hosts reach by code. Showing the
// connection points is left out: it leaves the control unmodified through the control's own property too.
constexpr EnvProp kKeptSettings[] = {
    EnvProp::PageHeight,
    EnvProp::PageWidth,
    EnvProp::CanvasWidth,
    EnvProp::CanvasHeight,
    EnvProp::OriginX,
    EnvProp::OriginY,
    EnvProp::Landscape,
    EnvProp::Zoom,
    EnvProp::ViewportOriginX,
    EnvProp::ViewportOriginY,
    EnvProp::BackgroundColor,
    EnvProp::PaperColor,
    EnvProp::PaperOutlineColor,
    EnvProp::PaperShadowColor,
    EnvProp::GridColor,
    EnvProp::GuidelineColor,
    EnvProp::PaperShadowOffset,
    EnvProp::ShowPaper,
    EnvProp::ShowPaperOutline,
    EnvProp::ShowPaperShadow,
    EnvProp::ShowGrid,
    EnvProp::ShowGuidelines,
    EnvProp::ShowSelection,
    EnvProp::ShowHorizontalScrollBar,
    EnvProp::ShowVerticalScrollBar,
    EnvProp::ShowHorizontalRuler,
    EnvProp::ShowVerticalRuler,
    EnvProp::RulerMeasurementUnits,
    EnvProp::AllowWheel,
    EnvProp::AllowSelect,
    EnvProp::AllowDragSelect,
    EnvProp::AllowDelete,
    EnvProp::AllowDeletePoints,
    EnvProp::AllowRotate,
    EnvProp::AllowResize,
    EnvProp::AllowMove,
    EnvProp::AllowEditPoints,
    EnvProp::SnapToGuidelines,
    EnvProp::SnapToGrid,
    EnvProp::HorizontalGrid,
    EnvProp::VerticalGrid,
    EnvProp::EditMode,
    EnvProp::CurrentObjectType,
    EnvProp::CurrentPolygonType,
};

// Values stand in the order of kKeptSettings, so two snapshots can be compared element by element.
// A property without a value stays an empty optional, so going from no value to 0 counts as a
// difference.
std::vector<std::optional<int>> KeptSettings(const TDrawDocument& document)
{
    std::vector<std::optional<int>> values;
    std::ranges::transform(kKeptSettings, std::back_inserter(values),
                           [&](EnvProp code) { return document.GetEnvProp(code); });
    return values;
}

} // namespace

HWND TAutomationBridge::GetCanvas() const
{
    return document_ ? document_->Canvas : nullptr;
}

// A property that has no value reads as 0, as does every property when there is no document.
int TAutomationBridge::GetEnvProp(EnvProp code) const
{
    // Of the environment, only the count of shapes tells of the drawing.
    const TDrawDocument* const document = code == EnvProp::ShapeCount ? Drawing() : document_;
    return document ? document->GetEnvProp(code).value_or(0) : 0;
}

void TAutomationBridge::SetEnvProp(EnvProp code, int value)
{
    // The test for a document sits inside the lambda because ChangeSettings runs it even when
    // there is none.
    ChangeSettings([&] {
        if (document_)
            document_->SetEnvProp(code, value);
    });
}

// Only the end result counts: writing Zoom 100 over 100 gives equal snapshots and no mark, 100 to
// 150 gives different ones and marks the control once, however many settings `change` wrote.
void TAutomationBridge::ChangeSettings(const std::function<void()>& change)
{
    // A default-constructed or disconnected bridge also has an empty markModified_, which would
    // throw if called, so this path must leave before reaching it.
    if (!document_)
        return change();
    const std::vector<std::optional<int>> before = KeptSettings(*document_);
    change();
    // `change` may have led to Disconnect(), which clears document_ and markModified_ together, so
    // the pointer is tested again before either is used.
    if (document_ && KeptSettings(*document_) != before)
        markModified_();
}

void TAutomationBridge::WindowOp(Op code, const TOpInput& input)
{
    // Held until the function returns: if the host drops its last reference during the operation,
    // the document must still exist when the call comes back.
    const ComPtr<IDispatch> alive = GetControl();
    if (document_)
        document_->WindowOp(code, input);
}

std::optional<TPropertyValue> TAutomationBridge::GetShapeProp(const TShapeIDList& keys, Prop code, int argument) const
{
    // Drawing() must run before the property is read, since the text it finishes may alter the
    // answer. Its result is the pointer to use, as the document may be gone by then.
    TDrawDocument* const document = Drawing();
    return document ? document->GetShapeProp(keys, code, argument) : std::nullopt;
}

void TAutomationBridge::SetShapeProp(const TShapeIDList& keys, Prop code, const TPropertyValue& value)
{
    if (TDrawDocument* const document = Drawing())
        document->SetShapeProp(keys, code, value);
}

void TAutomationBridge::SetShapePropBatch(const TShapeIDList& keys, Prop code, const TPropertyValue& value)
{
    if (TDrawDocument* const document = Drawing())
        document->SetShapePropBatch(keys, code, value);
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
    // The fraction of a user unit is lost here, so converting the result back with UserToTwips
    // need not give the same twips.
    return document_ ? TruncateToInt(document_->TwipsToUser(twips)) : 0;
}

int TAutomationBridge::UserToTwips(int value) const
{
    // A float holds whole numbers exactly only up to 16,777,216; 16,777,217 would already become
    // 16,777,216.
    return document_ ? document_->UserToTwips(static_cast<float>(value)) : 0;
}

int TAutomationBridge::ShapeIDAt(int position) const
{
    const TDrawDocument* const document = Drawing();
    const TShape* shape = document ? document->Shapes.At(position) : nullptr;
    return shape ? shape->Key : kNone;
}

int TAutomationBridge::ShapeIDFromName(const std::string& name) const
{
    // The name is turned into a position and ShapeIDAt turns that into a key. An empty name
    // answers kNone without a search, so it cannot match a shape whose name is empty.
    const TDrawDocument* const document = Drawing();
    return document && !name.empty() ? ShapeIDAt(document->Shapes.IndexByName(name)) : kNone;
}

bool TAutomationBridge::ShapeExists(int key) const
{
    const TDrawDocument* const document = Drawing();
    return document && document->Shapes.FindByKey(key);
}

// Reads document_ directly, so asking does not finish typed text. The empty answer of a
// disconnected bridge never equals a number remembered earlier, so a comparison also notices the
// lost document.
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
    // Going through Drawing() puts a shape still being typed into the list.
    const TDrawDocument* const document = Drawing();
    return document ? document->Shapes.GetKeyList() : TShapeIDList();
}

TShapeIDList TAutomationBridge::GetSelectionIDs() const
{
    return document_ ? document_->Selection.GetKeyList() : TShapeIDList();
}

// The host hears of the new shape, and may close the control meanwhile.
TDrawDocument* TAutomationBridge::Drawing() const
{
    if (document_) {
        // The reference ends with this block, so a control closed by the host may be destroyed
        // here, but not while FinishTyping is still running.
        const ComPtr<IDispatch> alive = GetControl();
        document_->FinishTyping();
    }
    // Read only now, because closing the control may have disconnected the bridge; a copy taken
    // before the block could point to a destroyed document.
    return document_;
}

} // namespace ovk
