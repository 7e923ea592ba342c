#include "control/automation/ComObject.h"

namespace ovk {
namespace {

DispatchMembers WithCommonMembers(std::initializer_list<DispatchMembers> groups)
{
    DispatchMembers members = {
        Property(CommonMember::Root, "Root", &TComObject::GetRoot),
        Property(CommonMember::Parent, "Parent", &TComObject::GetParent),
        Property(CommonMember::ObjType, "ObjType", &TComObject::GetObjType),
    };
    for (const DispatchMembers& group : groups)
        members.insert(members.end(), group.begin(), group.end());
    return members;
}

} // namespace

TComClass::TComClass(ovkObjectType type, const CLSID& classId, const IID& iid,
                     std::initializer_list<DispatchMembers> groups)
    : Type(type), ClassId(classId), Table(iid, {WithCommonMembers(groups)})
{
}

// `Set shape = shape.Duplicate` in a loop makes a line of ancestors too long to release by recursion.
TComObject::~TComObject()
{
    while (parent_ && parent_->HasOneReference())
        parent_ = std::move(parent_->parent_);
}

STDMETHODIMP TComObject::Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* parameters,
                                VARIANT* result, EXCEPINFO* exception, UINT* blamed)
{
    // The host may release the control in an event that the member fires.
    const ComPtr<IDispatch> keepAlive = bridge_->GetControl();
    const auto invoke = [&] {
        Require(!IsDeleted(), AutomationError::ObjectDeleted);
        return AutomationObject::Invoke(id, reserved, locale, flags, parameters, result, exception, blamed);
    };
    return ComBoundary(invoke, exception);
}

ComPtr<IDispatch> TComObject::GetParent() const
{
    return parent_ ? ComPtr<IDispatch>(parent_) : GetRoot();
}

// A host that stops at the error never gets to switch rendering on again, and would be left with a frozen canvas.
void TComObject::RaiseError(AutomationError error) const
{
    bridge_->SetPaintingEnabled(true);
    ThrowError(error);
}

bool TComObject::Require(bool condition, AutomationError error) const
{
    if (!condition)
        RaiseError(error);
    return condition;
}

bool TComObject::CheckShapeID(int key) const
{
    return Require(key >= 0, AutomationError::ObjectRequired) &&
           Require(bridge_->ShapeExists(key), AutomationError::ObjectDeleted);
}

} // namespace ovk
