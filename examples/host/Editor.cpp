/*
 * Fills the main window and keeps its title, status bar and menus in step with the drawing. Window
 * messages come in through OnMessage, the control's events through the listener set in the
 * constructor and on to OnEvent. An event's by-reference arguments are answered on the spot, while
 * heavier work is posted back to OnMessage. ShowState reads everything afresh, so several posted
 * requests in a row do no harm.
 */
#include "Editor.h"

#include "Commands.h"

#include <commctrl.h>
#include <olectl.h>

#include <utility>

namespace example {
namespace {

// Events arrive in the middle of the control's work. What can wait until that is done is posted.
enum Message : UINT { kShowState = WM_APP, kEditText, kOpenDroppedFile };

// Indices of the status bar's parts, in the order of the edges that Layout sets.
enum Pane { kHintPane, kSelectionPane, kPointerPane, kZoomPane };

constexpr long kNewTextSize = 24; // points

void SetPane(HWND statusBar, Pane pane, const std::string& text)
{
    SendMessageA(statusBar, SB_SETTEXTA, pane, reinterpret_cast<LPARAM>(text.c_str()));
}

const char* DrawingHint(const Object& control)
{
    switch (control.Get("CurrentShapeType").Number()) {
    case ovkPlainText:
        return "Click, type, and press Enter.";
    case ovkLink:
        return "Drag from one shape to another.";
    case ovkFreeform:
        return control.Get("CurrentPolygonType").Number() == ovkScribblePoly
                   ? "Drag to scribble."
                   : "Click each point; double-click the last.";
    default:
        return "Drag to draw; with Shift, as wide as high.";
    }
}

const char* Hint(const Object& control)
{
    switch (control.Get("EditMode").Number()) {
    case ovkResize:
        return "Drag a shape to move it, a handle to resize it, or the paper to select.";
    case ovkRotate:
        return "Select a shape and drag a handle to turn it.";
    case ovkEditPoints:
        return "Select a polygon, curve or connector and drag its points.";
    case ovkCreateNew:
        return DrawingHint(control);
    default:
        return "The mouse changes nothing.";
    }
}

// One shape gives, say, "Lens, 116 x 40 mm", with the sign of a negative extent dropped. Several
// give "3 shapes", and none gives an empty text that clears the pane.
std::string DescribeSelection(const Drawing& drawing)
{
    if (const std::optional<Object> shape = drawing.SelectedShape()) {
        const auto extent = [&](const char* side) { return std::to_string(std::abs(shape->Get(side).Number())); };
        return shape->Get("Name").Text() + ", " + extent("Width") + " x " + extent("Height") + " mm";
    }
    const long count = drawing.SelectionCount();
    return count == 0 ? "" : std::to_string(count) + " shapes";
}

} // namespace

// A throw ends the action where it stands; what it did before stays done, and the caller goes on
// as after a success.
void ShowingErrors(HWND owner, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        MessageBoxA(owner, error.what(), "ORVEK Draw", MB_ICONERROR);
    }
}

// The members build on each other: the drawing needs the container's control, and the menus need
// the drawing.
Editor::Editor(HWND window)
    : window_(window), statusBar_(CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", window, 0)),
      container_(window, kProgId), drawing_(window, container_.Control()), menuBar_(window, MakeMenus(window, drawing_))
{
    // The WM_SIZE of showing the window came before there was an editor to receive it.
    Layout();
    drawing_.ShowSample();
    // Listening starts after the sample is drawn, so its events do not reach OnEvent; ShowState
    // below makes up for them.
    container_.Listen([this](DISPID event, const std::vector<VARIANT>& arguments) {
        ShowingErrors(window_, [&] { OnEvent(event, arguments); });
    });
    container_.Focus();
    ShowState();
}

void Editor::OnMessage(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            Layout();
        break;
    case WM_SETFOCUS:
        container_.Focus();
        break;
    case WM_INITMENUPOPUP:
        menuBar_.Update(reinterpret_cast<HMENU>(wParam));
        break;
    case WM_COMMAND:
        menuBar_.Run(LOWORD(wParam));
        ShowState();
        break;
    case WM_CLOSE:
        if (drawing_.OfferToSave())
            PostQuitMessage(0);
        break;
    case kShowState:
        ShowState();
        break;
    case kEditText:
        drawing_.EditText();
        break;
    case kOpenDroppedFile:
        drawing_.Open(std::exchange(droppedFile_, {}));
        ShowState();
        break;
    }
}

bool Editor::PreTranslate(MSG& message)
{
    return container_.PreTranslate(message) || menuBar_.PreTranslate(message);
}

void Editor::OnEvent(DISPID event, const std::vector<VARIANT>& arguments)
{
    switch (event) {
    case kModified:
    case kSelectionChanged:
    case kSelectionResized:
    case DISPID_MOUSEUP:
        PostMessageA(window_, kShowState, 0, 0);
        break;
    case kShapeAdded: // fProgramatically, lShapeID
        // A shape the user drew ends the drawing mode, so that the next drag does not add another.
        // Shapes added by code leave the mode alone.
        if (!Value(arguments[0]).Flag())
            drawing_.Adjust("EditMode", ovkResize);
        break;
    case kNewPlainTextSize: // lObjID, plSize
        *arguments[1].plVal = kNewTextSize;
        break;
    case kDroppingFile: // szFileName, pbAllowDroppingFile
        // Left to itself, the control would open the file without the offer to save.
        *arguments[1].pboolVal = VARIANT_FALSE;
        // The arguments belong to the control's call, so the name is kept in a member until the
        // posted message takes it out.
        droppedFile_ = Value(arguments[0]).Text();
        PostMessageA(window_, kOpenDroppedFile, 0, 0);
        break;
    case DISPID_DBLCLICK:
        // While a polygon is being drawn, a double-click ends it and must not open a text.
        if (drawing_.Control.Get("EditMode").Number() == ovkResize)
            PostMessageA(window_, kEditText, 0, 0);
        break;
    case DISPID_MOUSEMOVE: // Button, Shift, x, y
        ShowPointer(Value(arguments[2]).Number(), Value(arguments[3]).Number());
        break;
    }
}

void Editor::Layout()
{
    RECT client{};
    GetClientRect(window_, &client);
    const int right = client.right;
    // Right edges of the parts: a client width of 1000 gives 580, 800 and 920, and -1 runs the
    // last part to the end.
    const int paneEdges[] = {right - 420, right - 200, right - 80, -1};
    // On WM_SIZE the status bar moves to the bottom and sets its own height, so this comes before
    // the height is measured.
    SendMessageA(statusBar_, WM_SIZE, 0, 0);
    SendMessageA(statusBar_, SB_SETPARTS, std::size(paneEdges), reinterpret_cast<LPARAM>(paneEdges));

    RECT bar{};
    GetWindowRect(statusBar_, &bar);
    container_.Place({0, 0, right, std::max(client.bottom - (bar.bottom - bar.top), 0L)});
}

void Editor::ShowState()
{
    const std::string title = drawing_.Name() + (drawing_.IsModified() ? "*" : "") + " - ORVEK Draw";
    SetWindowTextA(window_, title.c_str());
    SetPane(statusBar_, kHintPane, Hint(drawing_.Control));
    SetPane(statusBar_, kSelectionPane, DescribeSelection(drawing_));
    SetPane(statusBar_, kZoomPane, drawing_.Control.Get("Zoom").Text() + "%");
}

// WindowToPage would do this in one call, but is right at 100 % only.
void Editor::ShowPointer(long x, long y)
{
    const Object view = drawing_.Control["ActiveWindow"];
    const Object page = view["Page"];
    // Converts x and y in place. Adding the viewport's origin and subtracting the page's then
    // makes them count from the page: 50 with origins of 30 and 20 shows 60.
    view.Call("PixelsToUnits", {&x, &y});
    x += view.Get("ViewportOriginX").Number() - page.Get("OriginX").Number();
    y += view.Get("ViewportOriginY").Number() - page.Get("OriginY").Number();
    SetPane(statusBar_, kPointerPane, std::to_string(x) + ", " + std::to_string(y) + " mm");
}

} // namespace example
