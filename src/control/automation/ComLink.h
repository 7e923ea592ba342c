#pragma once

#include "control/automation/ComShapeView.h"

namespace ovk {

// The two ends of a connector, which hosts know as its Connection. Their ports count from 1, ours from 0.
class TComLink final : public TComShapeView {
public:
    using TComShapeView::TComShapeView;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
