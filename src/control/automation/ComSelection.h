#pragma once

#include "control/automation/ComObject.h"

namespace ovk {

// Whatever is selected at the time of the call.
class TComSelection final : public TComObject {
public:
    using TComObject::TComObject;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
