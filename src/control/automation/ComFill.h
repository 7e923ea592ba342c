/*
 * Adds only a class description to TComShapeView, whose constructors it inherits.
 */
#pragma once

#include "control/automation/ComShapeView.h"

namespace ovk {

class TComFill final : public TComShapeView {
public:
    using TComShapeView::TComShapeView;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
