#pragma once

namespace ovk {

class TShape;

// 1 turns a hyperlink into a bare dashed outline, dropping its text; any other change of the value leaves a plain
// white shape.
void SetHotSpot(TShape& shape, int value);

} // namespace ovk
