#pragma once

#include "document/Document.h"

namespace ovk {

// Has the shell open HyperlinkBase followed by the address. False when there is nothing to open or that fails.
bool FollowHyperlink(const TDrawDocument& doc, const std::string& address);

} // namespace ovk
