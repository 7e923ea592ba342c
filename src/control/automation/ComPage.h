#pragma once

#include "control/automation/ComObject.h"

namespace ovk {

// The paper and the canvas, and the way to everything on them.
class TComPage final : public TComObject {
public:
    using TComObject::TComObject;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
