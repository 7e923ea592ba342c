#pragma once

#include "document/Document.h"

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

} // namespace ovk
