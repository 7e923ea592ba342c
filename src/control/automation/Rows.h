#pragma once

// The rows of which the object model's dispatch tables are mostly made:
//
//     Attribute<AsLength>(Id::Width, "Width", Prop::LineWidth, AtLeast(0)),
//
// is a property that shows a code of the shapes, or of the environment, in the given form and takes the given values.

#include "control/automation/ComShapeView.h"
#include "model/Range.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace ovk {

// The forms in which hosts see the document's numbers.
template <class T>
struct AsPlain {
    using Type = T;
    static T ToHost(const TAutomationBridge&, int value) { return static_cast<T>(value); }
    static int FromHost(const TAutomationBridge&, T value) { return static_cast<int>(value); }
};

using AsFlag = AsPlain<bool>;
using AsShort = AsPlain<short>;
using AsNumber = AsPlain<int>;
using AsColor = AsPlain<OLE_COLOR>; // system colours are not resolved

struct AsLength {
    using Type = int;
    static int ToHost(const TAutomationBridge& bridge, int twips) { return bridge.TwipsToUser(twips); }
    static int FromHost(const TAutomationBridge& bridge, int length) { return bridge.UserToTwips(length); }
};

template <int kUnit>
struct AsMultipleOf {
    using Type = int;
    static int ToHost(const TAutomationBridge&, int value) { return value / kUnit; }
    static int FromHost(const TAutomationBridge&, int count) { return Multiply(count, kUnit); }
};

// The values that a property takes from hosts. Any other raises "Invalid Parameter".
class TAccepted {
public:
    TAccepted(TRange range = {}) : test_([range](int value) { return range.Contains(value); }) {}
    TAccepted(bool (*test)(int)) : test_(test) {}
    explicit TAccepted(std::vector<int> values)
        : test_([values = std::move(values)](int value) { return std::ranges::count(values, value) != 0; })
    {
    }

    // False when the value is not to be stored.
    bool Check(const TComObject& object, int value) const { return object.Require(test_(value)) || storesRefused_; }

    friend TAccepted StoredAnyway(TAccepted accepted);

private:
    std::function<bool(int)> test_;
    bool storesRefused_ = false;
};

inline TAccepted OneOf(std::vector<int> values)
{
    return TAccepted(std::move(values));
}

// With error reporting off, a refused value goes on to the document all the same.
inline TAccepted StoredAnyway(TAccepted accepted)
{
    accepted.storesRefused_ = true;
    return accepted;
}

template <class Form>
auto GetterOf(Prop code)
{
    return [code](TComShapeView& self) { return Form::ToHost(self.Bridge(), self.GetNumber(code)); };
}

template <class Form>
auto GetterOf(EnvProp code)
{
    return [code](TComObject& self) { return Form::ToHost(self.Bridge(), self.Bridge().GetEnvProp(code)); };
}

inline auto TextGetterOf(Prop code)
{
    return [code](TComShapeView& self) { return self.GetText(code); };
}

template <class Form>
DispatchMember Attribute(MemberId id, MemberNames names, Prop code, const TAccepted& accepted = {})
{
    return Property(id, names, GetterOf<Form>(code), [code, accepted](TComShapeView& self, typename Form::Type value) {
        if (accepted.Check(self, static_cast<int>(value)))
            self.SetShapeProp(code, Form::FromHost(self.Bridge(), value));
    });
}

template <class Form>
DispatchMember Attribute(MemberId id, MemberNames names, EnvProp code, const TAccepted& accepted = {})
{
    return Property(id, names, GetterOf<Form>(code), [code, accepted](TComObject& self, typename Form::Type value) {
        if (accepted.Check(self, static_cast<int>(value)))
            self.Bridge().SetEnvProp(code, Form::FromHost(self.Bridge(), value));
    });
}

inline DispatchMember TextAttribute(MemberId id, MemberNames names, Prop code)
{
    return Property(id, names, TextGetterOf(code),
                    [code](TComShapeView& self, const std::string& text) { self.SetShapeProp(code, text); });
}

// A property that answers a new object on every read.
template <class Child, class... Arguments>
DispatchMember ChildProperty(MemberId id, MemberNames names, Arguments... arguments)
{
    return Property(id, names, [arguments...](TComObject& self) { return self.MakeChild<Child>(arguments...); });
}

// The same for another view of the object's shapes.
template <class View>
DispatchMember ViewProperty(MemberId id, MemberNames names)
{
    return Property(id, names, &TComShapeView::MakeView<View>);
}

// A method that runs an operation without input or result.
inline DispatchMember Operation(MemberId id, MemberNames names, Op code)
{
    return Method(id, names, [code](TComObject& self) { self.Bridge().WindowOp(code); });
}

} // namespace ovk
