#pragma once

#include "document/Document.h"

namespace ovk {

// Has the shell open HyperlinkBase followed by the address, when that is a web or mail address or a document that
// runs nothing. A drawing may come from anywhere, so a program, a script, a name without an extension, another kind
// of address and a text with control characters are refused. True when the shell opened the target.
bool FollowHyperlink(const TDrawDocument& doc, const std::string& address);

} // namespace ovk
