#pragma once

#include "control/automation/ComObject.h"

#include <initializer_list>
#include <utility>

namespace ovk {

// The base of the objects that stand for some shapes, or for one aspect of them. The first shape answers what is
// read, and what is set goes to them all.
class TComShapeView : public TComObject {
public:
    // Of no shape, for the collection of points that a host creates itself.
    explicit TComShapeView(std::shared_ptr<TAutomationBridge> bridge)
        : TComObject(std::move(bridge)), drawing_(Bridge().GetDrawing())
    {
    }
    // Of the drawing for which the parent was made, when that too stands for shapes.
    TComShapeView(ComPtr<TComObject> parent, TShapeIDList keys)
        : TComObject(parent), keys_(std::move(keys)), drawing_(parent->GetKeysDrawing())
    {
    }

    const TShapeIDList& Keys() const { return keys_; }
    int FirstKey() const { return keys_.empty() ? kNone : keys_.front(); }

    std::optional<int> GetKeysDrawing() const override { return drawing_; }
    // Reading has put another drawing in place of ours, whose shapes may well have our keys.
    bool IsOfEarlierDrawing() const { return drawing_ != Bridge().GetDrawing(); }

    // False, after raising the error, when the shape of the key is gone. The first shape stands for all.
    bool CheckShape(int key) const;
    bool CheckFirstShape() const { return CheckShape(FirstKey()); }
    // Whether to make a change after the first shape is checked. With error reporting off the change goes on,
    // which finds no shape that is gone, but never to the shapes of another drawing.
    bool CheckForChange() const { return CheckFirstShape() || !IsOfEarlierDrawing(); }

    // Another view of the same shapes.
    template <class View>
    ComPtr<View> MakeView()
    {
        return MakeChild<View>(keys_);
    }

    // These check the first shape.
    std::optional<TPropertyValue> GetShapeProp(Prop code, int argument = 0) const;
    int GetNumber(Prop code, int otherwise = 0) const;
    bool GetFlag(Prop code) const { return GetNumber(code) != 0; }
    std::string GetText(Prop code) const;
    void SetShapeProp(Prop code, const TPropertyValue& value = {});
    // In this order, with one repaint at the end. Of the other shapes, those that are gone are passed over.
    void SetShapePropBatch(std::initializer_list<std::pair<Prop, TPropertyValue>> changes);
    // An operation on all the shapes.
    void ShapeOp(Op code);

protected:
    void ForgetDeletedShapes();

private:
    TShapeIDList keys_;
    std::optional<int> drawing_;
    bool forgotten_ = false;                // of shapes that were deleted
    std::optional<std::uint64_t> prunedAt_; // a revision of the document's shapes
};

} // namespace ovk
