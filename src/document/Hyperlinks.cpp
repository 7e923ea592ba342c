#include "document/Hyperlinks.h"

#include <shellapi.h>

namespace ovk {

bool FollowHyperlink(const TDrawDocument& doc, const std::string& address)
{
    constexpr INT_PTR kLastShellError = 32;
    const std::string target = doc.HyperlinkBase + address;
    if (target.empty())
        return false;
    const HINSTANCE result = ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

} // namespace ovk
