#pragma once

#include "control/automation/ComObject.h"

#include <initializer_list>
#include <utility>

namespace ovk {

// The base of the objects that stand for some shapes, or for one aspect of them. The first shape answers what is
// read, and what is set goes to them all.
class TComShapeView : public TComObject {
public:
    using TComObject::TComObject;
    TComShapeView(ComPtr<TComObject> parent, TShapeIDList keys) : TComObject(std::move(parent)), keys_(std::move(keys))
    {
    }

    const TShapeIDList& Keys() const { return keys_; }
    int FirstKey() const { return keys_.empty() ? kNone : keys_.front(); }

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

    // In this order, with one repaint at the end. Shapes that are gone are passed over without an error.
    void SetShapePropBatch(std::initializer_list<std::pair<Prop, TPropertyValue>> changes);

protected:
    void ForgetDeletedShapes();

private:
    TShapeIDList keys_;
    std::optional<std::uint64_t> prunedAt_; // a revision of the document's shapes
};

} // namespace ovk
