#pragma once

#include "platform/Bytes.h"

namespace ovk {

// Whether the points, text, regions and bitmaps that a record of an enhanced metafile announces lie inside it, and
// the object that it names inside the table of handles. Not every player checks before it reads.
bool IsSafeToPlay(ByteView record, std::uint32_t handleCount);

} // namespace ovk
