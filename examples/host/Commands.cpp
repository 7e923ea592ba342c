/*
 * Builds the menu tree of the main window as data: each command is a text with functions that run
 * it and, where needed, tell whether it is enabled or checked. The small makers at the top produce
 * the recurring kinds of command, and one function for each menu assembles them. No state is kept
 * here, apart from the custom colors of the color dialog. Whether something is on, chosen or
 * selected is asked of the control whenever a function runs, so the menus cannot disagree with it.
 */
#include "Commands.h"

#include <commdlg.h>

#include <algorithm>

namespace example {
namespace {

using Items = std::vector<MenuItem>;

const MenuItem kSeparator;

MenuItem Submenu(const char* text, Items items)
{
    return {.Text = text, .Items = std::move(items)};
}

std::optional<COLORREF> AskForColor(HWND owner, COLORREF current)
{
    // Static because the dialog writes the user's custom colors back into this array, and they
    // should still be there the next time it opens.
    static COLORREF customColors[16];
    CHOOSECOLORA dialog{.lStructSize = sizeof dialog,
                        .hwndOwner = owner,
                        .rgbResult = current,
                        .lpCustColors = customColors,
                        .Flags = CC_RGBINIT};
    // Cancelling gives an empty result, which differs from choosing black, whose value is 0.
    return ChooseColorA(&dialog) ? std::optional(dialog.rgbResult) : std::nullopt;
}

// Kinds of command

MenuItem Method(Drawing& drawing, const char* text, const char* method, const std::vector<Value>& arguments = {})
{
    // The copy takes in the argument vector but only the pointers to the names, so text that is
    // passed as a method or property must live as long as the menu. String literals do.
    return {text, [=, &drawing] { drawing.Control.Call(method, arguments); }};
}

MenuItem Toggle(Drawing& drawing, const char* text, const char* property)
{
    // The same function supplies the check mark and the value to invert, so a click always
    // reverses what the control reports at that moment. Adjust keeps a change of view from
    // counting as a change of the drawing.
    const auto isOn = [=, &drawing] { return drawing.Control.Get(property).Flag(); };
    return {text, [=, &drawing] { drawing.Adjust(property, !isOn()); }, {}, isOn};
}

// One property and the number it should have. The unscoped enumerations of Constants.h convert to
// int without a cast.
struct Setting {
    const char* Property;
    int Value;
};

// Checked while all its settings hold.
MenuItem Choice(Drawing& drawing, const char* text, const std::vector<Setting>& settings)
{
    // Settings are applied in the order listed, so a drawing tool switches EditMode before it
    // picks the shape type.
    const auto choose = [=, &drawing] {
        for (const Setting& setting : settings)
            drawing.Adjust(setting.Property, setting.Value);
    };
    const auto isChosen = [=, &drawing] {
        // One setting that differs is enough to clear the check mark. The ellipse tool needs
        // EditMode 4 and CurrentShapeType 3; after a return to EditMode 1 it is unchecked, though
        // the shape type may still be 3.
        return std::ranges::all_of(settings, [&](const Setting& setting) {
            return drawing.Control.Get(setting.Property).Number() == setting.Value;
        });
    };
    return {text, choose, {}, isChosen};
}

MenuItem ForSelection(Drawing& drawing, MenuItem command, int atLeast = 1)
{
    // Replaces whatever condition the command had and leaves its action and check mark alone. A
    // command that needs a different test, such as exactly one shape, must not be passed through
    // here.
    command.IsEnabled = [=, &drawing] { return drawing.SelectionCount() >= atLeast; };
    return command;
}

MenuItem SelectionMethod(Drawing& drawing, const char* text, const char* method,
                         const std::vector<Value>& arguments = {})
{
    // The selection is fetched when the command runs, not when the menu is built, so it is the
    // current one.
    return ForSelection(drawing, {text, [=, &drawing] { drawing.Selection().Call(method, arguments); }});
}

MenuItem SelectionToggle(Drawing& drawing, const char* text, const char* property)
{
    // The count comes first so that the property is not read from an empty selection when only the
    // check mark is wanted.
    const auto isOn = [=, &drawing] {
        return drawing.SelectionCount() > 0 && drawing.Selection().Get(property).Flag();
    };
    // Set is used here rather than Adjust: this changes the shapes themselves, so the Modified
    // flag must not be put back.
    return ForSelection(drawing, {text, [=, &drawing] { drawing.Selection().Set(property, !isOn()); }, {}, isOn});
}

// Menus

Items FileMenu(HWND window, Drawing& drawing)
{
    // Capturing the parameter drawing by reference refers to the Drawing itself, so these
    // functions stay valid after this one returns. The window is a plain local value and has to be
    // copied. Exit posts WM_CLOSE instead of destroying the window, so leaving by the menu takes
    // the same path as closing the window, after the command has returned.
    return {
        {"&New\tCtrl+N", [&] { drawing.New(); }},
        {"New from Sa&mple", [&] { drawing.ShowSample(); }},
        {"&Open...\tCtrl+O", [&] { drawing.Open(); }},
        {"&Save\tCtrl+S", [&] { drawing.Save(); }},
        {"Save &As...", [&] { drawing.SaveAs(); }},
        kSeparator,
        {"&Export Picture...", [&] { drawing.Export(); }},
        {"Export &Image Map...", [&] { drawing.ExportImageMap(); }},
        kSeparator,
        Method(drawing, "Page Set&up...", "PageSetupDlg"),
        Method(drawing, "&Print...\tCtrl+P", "PrintDocument", {true}),
        kSeparator,
        {"E&xit", [=] { PostMessageA(window, WM_CLOSE, 0, 0); }},
    };
}

Items EditMenu(Drawing& drawing)
{
    // This must stay a reference. The functions below capture it by reference, and with a local
    // copy they would refer to an object that is gone once the menu is built.
    const Object& control = drawing.Control;
    // The third element is the condition for being enabled. Cut, Copy and Delete need at least one
    // shape, while Text needs exactly one, because EditText works on SelectedShape, which is empty
    // for two or more.
    return {
        {"&Undo\tCtrl+Z", [&] { control.Call("Undo"); }, [&] { return control.Call("CanUndo").Flag(); }},
        {"&Redo\tCtrl+Y", [&] { control.Call("Redo"); }, [&] { return control.Call("CanRedo").Flag(); }},
        kSeparator,
        ForSelection(drawing, Method(drawing, "Cu&t\tCtrl+X", "Cut")),
        ForSelection(drawing, Method(drawing, "&Copy\tCtrl+C", "Copy")),
        Method(drawing, "&Paste\tCtrl+V", "Paste"),
        ForSelection(drawing, {"&Delete\tDel", [&] { control["ActivePage"]["Selection"].Call("Delete"); }}),
        kSeparator,
        {"Select &All\tCtrl+A", [&] { control["ActivePage"]["Shapes"].Call("SelectAll"); }},
        {"T&ext...\tCtrl+E", [&] { drawing.EditText(); }, [&] { return drawing.SelectionCount() == 1; }},
    };
}

Items ViewMenu(Drawing& drawing)
{
    // The helper is used only while the menu is built; the item it returns holds its own copies.
    // An item is checked only at its exact percentage, so at 63 percent none of them is.
    const auto zoom = [&](const char* text, int percent) { return Choice(drawing, text, {{"Zoom", percent}}); };
    const auto units = [&](const char* text, ovkMeasurementUnits unit) {
        return Choice(drawing, text, {{"RulerMeasurementUnits", unit}});
    };
    // The Fit commands act once and carry no check mark, as they are not a lasting setting of the
    // control.
    return {
        {"Fit &Page\tCtrl+0", [&] { drawing.FitTo(ovkFitToPage); }},
        {"Fit &Width", [&] { drawing.FitTo(ovkFitToWidth); }},
        ForSelection(drawing, {"Fit &Selection", [&] { drawing.FitTo(ovkFitToSelection); }}),
        Submenu("&Zoom", {zoom("25%", 25), zoom("50%", 50), zoom("100%\tCtrl+1", 100), zoom("200%\tCtrl+2", 200),
                          zoom("400%\tCtrl+4", 400), zoom("1000%", 1000)}),
        kSeparator,
        Toggle(drawing, "&Grid", "ShowGrid"),
        Toggle(drawing, "S&nap to Grid", "SnapToGrid"),
        Toggle(drawing, "&Connection Points", "ShowConnectors"),
        Toggle(drawing, "P&aper", "ShowPaper"),
        kSeparator,
        Toggle(drawing, "&Horizontal Ruler", "ShowHorizontalRuler"),
        Toggle(drawing, "&Vertical Ruler", "ShowVerticalRuler"),
        Toggle(drawing, "Hair &Lines", "UseHairLine"),
        Submenu("Ruler &Units", {units("&Millimeters", ovkUnitsMilimeter), units("&Centimeters", ovkUnitsCentimeter),
                                 units("&Inches", ovkUnitsInch), units("&Points", ovkUnitsPoint)}),
    };
}

Items ModeMenu(Drawing& drawing)
{
    // The Draw item of this menu tests EditMode alone, so it is checked together with whichever
    // tool of the Draw menu is active.
    const auto mode = [&](const char* text, ovkEditMode value) { return Choice(drawing, text, {{"EditMode", value}}); };
    return {
        mode("&Select and Resize\tCtrl+Shift+S", ovkResize),
        mode("&Rotate\tCtrl+Shift+R", ovkRotate),
        mode("Edit &Points\tCtrl+Shift+P", ovkEditPoints),
        mode("&Draw\tCtrl+Shift+D", ovkCreateNew),
        mode("&View Only", ovkView),
    };
}

Items DrawMenu(Drawing& drawing)
{
    // A tool is a mode and a shape type together, so that choosing one also leaves the selecting
    // or rotating mode.
    const auto tool = [&](const char* text, ovkShapeType type) {
        return Choice(drawing, text, {{"EditMode", ovkCreateNew}, {"CurrentShapeType", type}});
    };
    // Polygon, curve and scribble share the shape type ovkFreeform and differ only in the third
    // setting. Without it all three would be checked at once.
    const auto freeform = [&](const char* text, ovkPolygonTypes type) {
        return Choice(drawing, text,
                      {{"EditMode", ovkCreateNew}, {"CurrentShapeType", ovkFreeform}, {"CurrentPolygonType", type}});
    };
    return {
        tool("&Rectangle", ovkRectangle),
        tool("R&ounded Rectangle", ovkRoundRectangle),
        tool("&Ellipse", ovkEllipse),
        Submenu("&More Figures",
                {tool("&Diamond", ovkDiamond), tool("&Isosceles Triangle", ovkIsoscelesTriangle),
                 tool("&Right Triangle", ovkRightTriangle), tool("&Parallelogram", ovkParallelogram),
                 tool("&Trapezoid", ovkTrapezoid), tool("P&entagon", ovkPentagon), tool("&Hexagon", ovkHexagon),
                 tool("&Octagon", ovkOctagon), tool("Pl&us Sign", ovkPlusSign), tool("&Star", ovkStar),
                 tool("&Arrow", ovkLeftArrow)}),
        kSeparator,
        tool("&Line", ovkLine),
        tool("&Arc", ovkArc),
        freeform("&Polygon", ovkFreeformPoly),
        freeform("C&urve", ovkCurvePoly),
        freeform("&Scribble", ovkScribblePoly),
        kSeparator,
        tool("&Text", ovkPlainText),
        tool("Text &Box", ovkTextBox),
        tool("&Connector", ovkLink),
        tool("&Dimension Bar", ovkDimensionBar),
        {"P&icture...", [&] { drawing.InsertPicture(); }},
    };
}

Items FormatMenu(HWND window, Drawing& drawing)
{
    // These methods are called on the control, not on the selection; the selection only decides
    // whether the command is enabled.
    const auto dialog = [&](const char* text, const char* method) {
        return ForSelection(drawing, Method(drawing, text, method));
    };
    // Runs long after this function has returned, hence the copy of the window.
    const auto chooseColor = [window, &drawing] {
        const Object fill = drawing.Selection()["Fill"];
        // The dialog starts with the present color, and cancelling it leaves the fill untouched.
        // Otherwise the type becomes solid before the color is set, so a pattern or shading gives
        // way to the plain color.
        if (const std::optional<COLORREF> color = AskForColor(window, fill.Get("Color").Number()))
            fill.Set("Type", ovkSolidColor).Set("Color", *color);
    };
    return {
        SelectionToggle(drawing, "F&illed", "IsFilled"),
        ForSelection(drawing, {"&Color...", chooseColor}),
        dialog("&Pattern...", "PatternDlg"),
        dialog("&Texture...", "TextureDlg"),
        dialog("&Shading...", "GradientDlg"),
        kSeparator,
        SelectionToggle(drawing, "&Outlined", "HasLine"),
        dialog("&Line...", "LineDlg"),
        dialog("&Arrows...", "ArrowsDlg"),
        kSeparator,
        dialog("Sha&dow...", "ShadowDlg"),
        dialog("Le&ns...", "LensDlg"),
        dialog("&Font...", "FontDlg"),
    };
}

Items ArrangeMenu(Drawing& drawing)
{
    // With no shape or several selected, SelectedShape is empty and IsLink is not asked for at
    // all.
    const auto isConnector = [&drawing] {
        const std::optional<Object> shape = drawing.SelectedShape();
        return shape && shape->Get("IsLink").Flag();
    };
    const auto routing = [&](const char* text, ovkLinkType type) {
        // The type is captured by value because it is a parameter of the helper, which has ended
        // by the time the command runs. The call to value() throws if no single shape is selected,
        // should the command run without its condition being checked.
        const auto route = [type, &drawing] { drawing.SelectedShape().value()["Connection"].Set("Routing", type); };
        return MenuItem{text, route, isConnector};
    };
    // Grouping needs two shapes, ungrouping only one. Positive angles turn to the left, so a right
    // turn is -90.
    return {
        SelectionMethod(drawing, "Bring to &Front", "ZOrder", {ovkBringToFront}),
        SelectionMethod(drawing, "Bring F&orward", "ZOrder", {ovkBringForward}),
        SelectionMethod(drawing, "Send Back&ward", "ZOrder", {ovkSendBackward}),
        SelectionMethod(drawing, "Send to &Back", "ZOrder", {ovkSendToBack}),
        kSeparator,
        ForSelection(drawing, Method(drawing, "&Group\tCtrl+G", "GroupSelection"), 2),
        ForSelection(drawing, Method(drawing, "&Ungroup\tCtrl+U", "UngroupSelection", {true})),
        kSeparator,
        SelectionMethod(drawing, "Turn &Left", "Rotate", {90}),
        SelectionMethod(drawing, "Turn &Right", "Rotate", {-90}),
        SelectionMethod(drawing, "Convert to &Polygon", "ConvertToPolygon"),
        kSeparator,
        routing("&Straight Connector", ovkDirectLink),
        routing("Right-&Angled Connector", ovkManhattanLink),
    };
}

} // namespace

// The returned items refer to the drawing, so it must outlive them and stay at the same address.
std::vector<MenuItem> MakeMenus(HWND window, Drawing& drawing)
{
    return {
        Submenu("&File", FileMenu(window, drawing)),
        Submenu("&Edit", EditMenu(drawing)),
        Submenu("&View", ViewMenu(drawing)),
        Submenu("&Mode", ModeMenu(drawing)),
        Submenu("&Draw", DrawMenu(drawing)),
        Submenu("F&ormat", FormatMenu(window, drawing)),
        Submenu("&Arrange", ArrangeMenu(drawing)),
        Submenu("&Help", {Method(drawing, "&About ORVEK Draw", "AboutBox")}),
    };
}

} // namespace example
