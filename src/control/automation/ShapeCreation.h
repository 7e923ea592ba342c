#pragma once

#include "platform/com/DispatchTable.h"

namespace ovk {

// The members of the shapes collection that add a shape.
DispatchMembers ShapeCreationMembers();

} // namespace ovk
