#pragma once

// Rich text as the document's control formats it for a device, with EM_FORMATRANGE. Not every implementation of
// the control has that message; these say so, and their callers then use the character layout.

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Unturned. False when the control formatted nothing.
bool RenderRTFThroughMetafile(const TShape& shape, const TDrawContext& context);

// Nothing when the control formatted nothing.
std::optional<bool> FormattedTextOverflows(const TShape& shape);

} // namespace ovk
