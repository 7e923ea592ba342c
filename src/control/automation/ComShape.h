#pragma once

#include "control/automation/ComShapeView.h"

namespace ovk {

class TComShape : public TComShapeView {
public:
    TComShape(ComPtr<TComObject> parent, int key) : TComShapeView(std::move(parent), {key}) {}

    // In the host's unit. The edges are stored as they come, so a line keeps its direction.
    void SetPos(int left, int top, int right, int bottom);

private:
    const TComClass& Class() const final;
};

// Nothing when no shape has the key.
ComPtr<TComShape> MakeShape(TComObject& parent, int key);

} // namespace ovk
