#pragma once

#include "control/automation/ComShapeView.h"

namespace ovk {

class TComLens final : public TComShapeView {
public:
    using TComShapeView::TComShapeView;

private:
    const TComClass& Class() const override;
};

// To hosts it is a Lens like any other.
class TComShadowLens final : public TComShapeView {
public:
    using TComShapeView::TComShapeView;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
