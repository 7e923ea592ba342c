#pragma once

#include "document/Document.h"

#include <optional>
#include <tuple>

namespace ovk {

// A plain value of the document, named by its member in whichever group holds it:
// SettingOf(document, &TAppearance::ShowGrid).
template <class Group, class T>
T& SettingOf(TDrawDocument& document, T Group::*member)
{
    const auto groups =
        std::tie(static_cast<TDocumentSettings&>(document), document.Page, document.View, document.Appearance,
                 document.Snap, document.Permissions, document.Editing, document.History);
    return std::get<Group&>(groups).*member;
}

// The checks that the control's setters make of a value before anything else sees it. Loaded settings pass them too.
constexpr bool IsPageLength(long length)
{
    return length >= 1;
}

// System colours resolved; nothing for a value that is no colour.
inline std::optional<COLORREF> ResolveColor(OLE_COLOR color)
{
    COLORREF resolved = 0;
    return SUCCEEDED(OleTranslateColor(color, nullptr, &resolved)) ? std::optional(resolved) : std::nullopt;
}

} // namespace ovk
