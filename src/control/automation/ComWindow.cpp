#include "control/automation/ComWindow.h"

#include "control/automation/ComEnvironment.h"
#include "control/automation/ComPage.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

using Id = WindowMember;

long GetHandle(TComWindow& window)
{
    const HWND canvas = window.Bridge().GetCanvas();
    return window.Require(IsWindow(canvas) != FALSE, AutomationError::WindowDoesNotExist) ? HandleToLong(canvas) : 0;
}

void FitTo(TComWindow& window, ovkFitType type)
{
    switch (type) {
    case ovkFitToPage:
        return window.Bridge().WindowOp(Op::FitToPage);
    case ovkFitToSelection:
        return window.Bridge().WindowOp(Op::FitToSelection);
    case ovkFitToWidth:
        return window.Bridge().WindowOp(Op::FitToWidth);
    case ovkFitToHeight:
        return window.Bridge().WindowOp(Op::FitToHeight);
    }
}

// A method that converts a point in place.
DispatchMember Conversion(Id id, const char* name, Op code)
{
    return Method(id, name, [code](TComWindow& window, long& x, long& y) {
        const Point converted = window.Bridge().WindowOp(code, Point{x, y}, Point{});
        x = converted.x;
        y = converted.y;
    });
}

DispatchMembers WindowMembers()
{
    return {
        ChildProperty<TComEnvironment>(Id::Environment, "Environment"),
        ChildProperty<TComPage>(Id::Page, "Page"),
        Property(Id::Handle, "hWnd", GetHandle),
        Attribute<AsLength>(Id::ViewportOriginX, "ViewportOriginX", EnvProp::ViewportOriginX),
        Attribute<AsLength>(Id::ViewportOriginY, "ViewportOriginY", EnvProp::ViewportOriginY),
        Method(Id::FitTo, "FitTo", FitTo),
        Operation(Id::CenterPage, "CenterPage", Op::CenterPage),
        Conversion(Id::WindowToPage, "WindowToPage", Op::WindowToPage),
        Conversion(Id::PageToWindow, "PageToWindow", Op::PageToWindow),
        Conversion(Id::PixelsToUnits, "PixelsToUnits", Op::PixelsToUnits),
        Conversion(Id::UnitsToPixels, "UnitsToPixels", Op::UnitsToPixels),
    };
}

} // namespace

const TComClass& TComWindow::Class() const
{
    static const TComClass description(ovkWindowObject, MakeGuid(UUID_WINDOW), MakeGuid(UUID_WINDOW_DISPATCH),
                                       {WindowMembers()});
    return description;
}

} // namespace ovk
