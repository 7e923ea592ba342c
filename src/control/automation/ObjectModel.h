#pragma once

#include "platform/com/ComPtr.h"

#include <functional>
#include <memory>

namespace ovk {

class TAutomationBridge;
class TDrawDocument;

// The control's end of the object model. It must go before the document does; the objects that a host still holds
// then report that they have been deleted.
class TObjectModel {
public:
    // `markModified` is called when an object of the model changed a setting that the control keeps.
    TObjectModel(TDrawDocument& document, IDispatch& control, std::function<void()> markModified);
    TObjectModel(const TObjectModel&) = delete;
    TObjectModel& operator=(const TObjectModel&) = delete;
    ~TObjectModel();

    // A new object every time.
    ComPtr<IDispatch> ActivePage() const;
    // The same object every time.
    ComPtr<IDispatch> ActiveWindow();

private:
    std::shared_ptr<TAutomationBridge> bridge_;
    ComPtr<IDispatch> window_;
};

// For the class factory of Vertices: a collection that belongs to no shape.
ComPtr<IUnknown> CreateFreeStandingVertices();

} // namespace ovk
