/*
 * Gives hosts the window onto the page: its handle, its scroll origin, fitting and centring, and
 * the conversion of points between coordinate systems. The object keeps no state of its own and
 * works through the bridge. FitTo and CenterPage share ChangeView, which runs the operation as a
 * change of settings.
 */
#include "control/automation/ComWindow.h"

#include "control/automation/ComEnvironment.h"
#include "control/automation/ComPage.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

long GetHandle(TComWindow& window)
{
    // A window handle has only 32 significant bits, even in a 64-bit process, so a long holds it
    // whole. Without a window the answer is 0.
    const HWND canvas = window.Bridge().GetCanvas();
    return window.Require(IsWindow(canvas) != FALSE, AutomationError::WindowDoesNotExist) ? HandleToLong(canvas) : 0;
}

// The zoom and the scroll position are kept in the file.
void ChangeView(TComWindow& window, Op code)
{
    TAutomationBridge& bridge = window.Bridge();
    bridge.ChangeSettings([&] { bridge.WindowOp(code); });
}

void FitTo(TComWindow& window, ovkFitType type)
{
    // There is no default case: a value outside these four leaves the view as it is.
    switch (type) {
    case ovkFitToPage:
        return ChangeView(window, Op::FitToPage);
    case ovkFitToSelection:
        return ChangeView(window, Op::FitToSelection);
    case ovkFitToWidth:
        return ChangeView(window, Op::FitToWidth);
    case ovkFitToHeight:
        return ChangeView(window, Op::FitToHeight);
    }
}

void CenterPage(TComWindow& window)
{
    ChangeView(window, Op::CenterPage);
}

// A method that converts a point in place.
DispatchMember Conversion(WindowMember id, const char* name, Op code)
{
    // x and y are both input and output. They go into one Point before either is written, so
    // neither is converted from a half-changed pair.
    return Method(id, name, [code](TComWindow& window, long& x, long& y) {
        const Point converted = window.Bridge().WindowOp(code, Point{x, y}, Point{});
        x = converted.x;
        y = converted.y;
    });
}

DispatchMembers WindowMembers()
{
    // The viewport origins pass through AsLength, so hosts see them in user units and the document
    // in twips.
    return {
        ChildProperty<TComEnvironment>(WindowMember::Environment, "Environment"),
        ChildProperty<TComPage>(WindowMember::Page, "Page"),
        Property(WindowMember::Handle, "hWnd", GetHandle),
        Attribute<AsLength>(WindowMember::ViewportOriginX, "ViewportOriginX", EnvProp::ViewportOriginX),
        Attribute<AsLength>(WindowMember::ViewportOriginY, "ViewportOriginY", EnvProp::ViewportOriginY),
        Method(WindowMember::FitTo, "FitTo", FitTo),
        Method(WindowMember::CenterPage, "CenterPage", CenterPage),
        Conversion(WindowMember::WindowToPage, "WindowToPage", Op::WindowToPage),
        Conversion(WindowMember::PageToWindow, "PageToWindow", Op::PageToWindow),
        Conversion(WindowMember::PixelsToUnits, "PixelsToUnits", Op::PixelsToUnits),
        Conversion(WindowMember::UnitsToPixels, "UnitsToPixels", Op::UnitsToPixels),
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
