#pragma once

#include "platform/com/DispatchTable.h"

namespace ovk {

// The members that a shape and a shape range both have.
DispatchMembers SharedShapeMembers();

} // namespace ovk
