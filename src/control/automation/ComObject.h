#pragma once

#include "Guids.h"
#include "control/Errors.h"
#include "control/automation/AutomationBridge.h"
#include "control/automation/MemberIds.h"
#include "control/automation/ObjectType.h"
#include "platform/com/AutomationObject.h"

#include <memory>

namespace ovk {

// What the objects of one class have in common.
struct TComClass {
    // Root, Parent and ObjType are added to the members.
    TComClass(ovkObjectType type, const CLSID& classId, const IID& iid, std::initializer_list<DispatchMembers> groups);

    ovkObjectType Type;
    CLSID ClassId;
    DispatchTable Table;
};

// The base of the object model. An object holds a key and nothing of the document, so it may outlive what it
// names. It keeps its parent alive, never the other way round, and none of them keeps the control.
class TComObject : public AutomationObject {
public:
    // For the objects that the control makes.
    explicit TComObject(std::shared_ptr<TAutomationBridge> bridge) : bridge_(std::move(bridge)) {}
    explicit TComObject(ComPtr<TComObject> parent) : bridge_(parent->bridge_), parent_(std::move(parent)) {}

    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* blamed) final;
    const DispatchTable& Table() const final { return Class().Table; }
    const CLSID& ClassId() const final { return Class().ClassId; }

    ComPtr<IDispatch> GetRoot() const { return bridge_->GetControl(); }
    ComPtr<IDispatch> GetParent() const;
    ovkObjectType GetObjType() const { return Class().Type; }

    TAutomationBridge& Bridge() const { return *bridge_; }
    // The drawing whose shapes the keys of this object, and those of the objects that it makes, name.
    virtual std::optional<int> GetKeysDrawing() const { return bridge_->GetDrawing(); }

    // Nothing once the control is gone.
    template <class Child, class... Arguments>
    ComPtr<Child> MakeChild(Arguments&&... arguments)
    {
        if (!bridge_->IsConnected())
            return nullptr;
        return MakeCom<Child>(ComPtr<TComObject>(this), std::forward<Arguments>(arguments)...);
    }

    // Returns when the host has switched error reporting off.
    void RaiseError(AutomationError error) const;
    // Passes the outcome of a check on, raising the error when it failed.
    bool Require(bool condition, AutomationError error = AutomationError::InvalidParameter) const;
    bool CheckShapeID(int key) const;

protected:
    ~TComObject() override;

    virtual const TComClass& Class() const = 0;
    // Asked before every member.
    virtual bool IsDeleted() const { return !bridge_->IsConnected(); }

private:
    std::shared_ptr<TAutomationBridge> bridge_;
    ComPtr<TComObject> parent_;
};

} // namespace ovk
