#pragma once

#include "control/automation/ComObject.h"

namespace ovk {

// The view of the page.
class TComWindow final : public TComObject {
public:
    using TComObject::TComObject;

private:
    const TComClass& Class() const override;
};

} // namespace ovk
