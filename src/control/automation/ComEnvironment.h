#pragma once

#include "control/automation/ComObject.h"

namespace ovk {

// What the user sees and may do.
class TComEnvironment final : public TComObject {
public:
    using TComObject::TComObject;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
