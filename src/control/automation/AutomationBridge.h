#pragma once

#include "document/Document.h"
#include "platform/com/ComPtr.h"

#include <functional>
#include <optional>
#include <string>

namespace ovk {

// The one road from the automation objects to the document. The objects share it, so it outlives the control;
// without a document it changes nothing and finds nothing. Shapes are named by key, and positions count from 1.
class TAutomationBridge {
public:
    TAutomationBridge() = default;
    // `markModified` is the control's own road to its Modified state, which a control without a window has too.
    TAutomationBridge(TDrawDocument& document, IDispatch& control, std::function<void()> markModified)
        : document_(&document), control_(&control), markModified_(std::move(markModified))
    {
    }

    bool IsConnected() const { return document_ != nullptr; }
    void Disconnect() { *this = {}; }

    // The document lives for as long as the result is held.
    ComPtr<IDispatch> GetControl() const { return control_; }
    HWND GetCanvas() const;

    int GetEnvProp(EnvProp code) const;
    void SetEnvProp(EnvProp code, int value);
    // The control counts as modified when `change` gave a new value to a setting that the drawing's file or the
    // control's persisted properties keep.
    void ChangeSettings(const std::function<void()>& change);

    // The control outlives the operation: one on the shapes first finishes typed text, and the host, told of the new
    // shape, may close the control.
    void WindowOp(Op code, const TOpInput& input = 0);
    // For the operations that answer something.
    template <class Result>
    Result WindowOp(Op code, const TOpInput& input, const Result& withoutDocument)
    {
        const ComPtr<IDispatch> alive = GetControl();
        return document_ ? std::get<Result>(document_->WindowOp(code, input)) : withoutDocument;
    }

    std::optional<TPropertyValue> GetShapeProp(const TShapeIDList& keys, Prop code, int argument = 0) const;
    void SetShapeProp(const TShapeIDList& keys, Prop code, const TPropertyValue& value);
    void SetShapePropBatch(const TShapeIDList& keys, Prop code, const TPropertyValue& value);

    void Repaint();
    bool GetPaintingEnabled() const;
    void SetPaintingEnabled(bool enabled);

    // Hosts see whole units only.
    int TwipsToUser(int twips) const;
    int UserToTwips(int value) const;
    Point UserToTwips(Point point) const { return {UserToTwips(point.x), UserToTwips(point.y)}; }

    // These answer kNone when there is no such shape.
    int ShapeIDAt(int position) const;
    int ShapeIDFromName(const std::string& name) const;

    bool ShapeExists(int key) const;
    // Changes when reading puts another drawing in place of the one whose shapes the keys named.
    std::optional<int> GetDrawing() const;
    // While this stays the same, no shape has been deleted.
    std::optional<std::uint64_t> GetShapesRevision() const;
    TShapeIDList GetShapeIDs() const;
    TShapeIDList GetSelectionIDs() const;

private:
    // For what reaches the shapes: text that the user is typing joins them first.
    TDrawDocument* Drawing() const;

    TDrawDocument* document_ = nullptr;
    IDispatch* control_ = nullptr;
    std::function<void()> markModified_;
};

} // namespace ovk
