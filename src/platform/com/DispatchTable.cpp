#include "platform/com/DispatchTable.h"

#include <algorithm>

namespace ovk {
namespace {

// Member names are ASCII, and must match in every locale.
bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

DispatchTable::DispatchTable(const IID& iid, std::initializer_list<DispatchMembers> groups) : iid_(iid)
{
    for (const DispatchMembers& group : groups)
        members_.insert(members_.end(), group.begin(), group.end());
    std::ranges::stable_sort(members_, {}, &DispatchMember::Id);
}

const DispatchMember* DispatchTable::Find(DISPID id) const
{
    const auto found = std::ranges::lower_bound(members_, id, {}, &DispatchMember::Id);
    return found != members_.end() && found->Id == id ? &*found : nullptr;
}

const DispatchMember* DispatchTable::Find(std::string_view name) const
{
    const auto found = std::ranges::find_if(members_, [name](const DispatchMember& member) {
        return SameName(member.Names.Name, name) || SameName(member.Names.LibraryName, name);
    });
    return found != members_.end() ? &*found : nullptr;
}

} // namespace ovk
