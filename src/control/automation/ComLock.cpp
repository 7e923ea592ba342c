/*
 * Gives a shape's Lock object its two flags, each tied to one shape property, besides the Root,
 * Parent and ObjType that TComClass adds to every table.
 */
#include "control/automation/ComLock.h"

#include "control/automation/Rows.h"

namespace ovk {
namespace {

DispatchMembers LockMembers()
{
    return {
        Attribute<AsFlag>(LockMember::AgainstSelection, "AgainstSelection", Prop::LockSelection),
        Attribute<AsFlag>(LockMember::AgainstRotation, "AgainstRotation", Prop::LockRotation),
    };
}

} // namespace

const TComClass& TComLock::Class() const
{
    static const TComClass description(ovkLockObject, MakeGuid(UUID_LOCK), MakeGuid(UUID_LOCK_DISPATCH),
                                       {LockMembers()});
    return description;
}

} // namespace ovk
