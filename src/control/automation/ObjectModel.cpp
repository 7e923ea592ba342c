/*
 * Ties the control's document to the automation objects through one shared bridge, and disconnects
 * that bridge when the control's end goes.
 */
#include "control/automation/ObjectModel.h"

#include "control/automation/ComPage.h"
#include "control/automation/ComVertices.h"
#include "control/automation/ComWindow.h"

namespace ovk {

TObjectModel::TObjectModel(TDrawDocument& document, IDispatch& control, std::function<void()> markModified)
    : bridge_(std::make_shared<TAutomationBridge>(document, control, std::move(markModified)))
{
}

TObjectModel::~TObjectModel()
{
    // Objects that hosts still hold share the bridge and keep it alive, so destroying our pointer
    // alone would not cut them off.
    bridge_->Disconnect();
}

ComPtr<IDispatch> TObjectModel::ActivePage() const
{
    return MakeCom<TComPage>(bridge_);
}

ComPtr<IDispatch> TObjectModel::ActiveWindow()
{
    if (!window_)
        window_ = MakeCom<TComWindow>(bridge_);
    return window_;
}

ComPtr<IUnknown> CreateFreeStandingVertices()
{
    return Query<IUnknown>(MakeCom<TComVertices>(std::make_shared<TAutomationBridge>()));
}

} // namespace ovk
