/*
 * Drives a modal dialog from inside the call that shows it, by sending its controls the messages
 * that a mouse or keyboard would cause. A test hands a script to Open or During; DialogUser runs
 * it on the dialog's window while the method called on the control is still waiting. What OK has
 * applied to a shape can therefore be read, usually with Read, once Open has returned.
 */
#include "dialogs/DialogFixture.h"

#include "support/Programs.h"

#include <commctrl.h>

namespace ovk::test {

LRESULT OpenDialog::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendDlgItemMessageA(Handle, id, message, wParam, lParam);
}

int OpenDialog::Position(int slider) const
{
    return static_cast<int>(Send(slider, TBM_GETPOS));
}

TestCanvas OpenDialog::Look(int id) const
{
    // Windows puts painting off until the queue is empty, so a change made just before would be
    // missing from the picture without these two calls.
    UpdateWindow(Handle);
    UpdateWindow(Item(id));
    return Screenshot(Item(id));
}

COLORREF OpenDialog::ColorOf(int id) const
{
    const Point middle = ClientRectOf(Item(id)).Center();
    return Look(id).At(middle.x, middle.y);
}

void OpenDialog::Photograph(const std::string& name) const
{
    PumpMessages();
    Screenshot(Handle); // reading the screen waits until everything has been drawn
    Rect bounds;
    GetWindowRect(Handle, &bounds);
    const std::string crop = std::to_string(bounds.Width()) + "x" + std::to_string(bounds.Height()) + "+" +
                             std::to_string(bounds.left) + "+" + std::to_string(bounds.top);
    EXPECT_EQ(RunUnixTool("import -window root -crop " + crop + " +repage " + name + ".png").ExitCode, 0);
}

void OpenDialog::ClickAt(int id, Point point) const
{
    Send(id, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    Send(id, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void OpenDialog::ClickSwatch(int column, int row, int columns, int rows) const
{
    const Rect grid = ClientRectOf(Item(IDC_SWATCHES));
    // The middle of the cell in whole numbers: column 4 of 8 in a grid 160 wide gives 9 * 160 / 16
    // = 90, halfway between 80 and 100.
    ClickAt(IDC_SWATCHES, {(2 * column + 1) * grid.right / (2 * columns), (2 * row + 1) * grid.bottom / (2 * rows)});
}

void OpenDialog::Choose(int combo, int index) const
{
    Send(combo, CB_SETCURSEL, index);
    // CB_SETCURSEL sends the parent no notification, so the dialog would not learn of the choice
    // without these.
    for (const int notification : {CBN_SELENDOK, CBN_SELCHANGE})
        SendMessageA(Handle, WM_COMMAND, MAKEWPARAM(combo, notification), reinterpret_cast<LPARAM>(Item(combo)));
}

void OpenDialog::Slide(int slider, int position) const
{
    Send(slider, TBM_SETPOS, TRUE, position);
    // TBM_SETPOS is silent too. The style decides which message follows, since a vertical trackbar
    // reports with WM_VSCROLL.
    const bool vertical = (GetWindowLongA(Item(slider), GWL_STYLE) & TBS_VERT) != 0;
    SendMessageA(Handle, vertical ? WM_VSCROLL : WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(Item(slider)));
}

HWND OpenDialog::DropDown(int combo) const
{
    ClickAt(combo, {5, 5});
    // The popup is found as the window that holds the mouse capture. GetCapture sees just the
    // calling thread's windows, so scripts must run on the dialog's thread.
    return GetCapture();
}

void OpenDialog::PickColor(int combo, Cell cell) const
{
    const int index = static_cast<int>(cell);
    // Eight cells to a row, 18 pixels apart: Blue, 13, is column 5 of row 1, at (101, 29).
    SendMessageA(DropDown(combo), WM_LBUTTONUP, 0, MAKELPARAM(11 + index % 8 * 18, 11 + index / 8 * 18));
}

void OpenDialog::Press(int key) const
{
    MSG message{GetFocus(), WM_KEYDOWN, static_cast<WPARAM>(key)};
    if (!IsDialogMessageA(Handle, &message))
        DispatchMessageA(&message);
}

DialogFixture::DialogFixture()
{
    Control.Set("AllowErrorReporting", true);
    Control.Set("MeasurementUnits", ovkUnitsTwips);
    Shapes = Control.Get("ActivePage").Get("Shapes");
}

Client DialogFixture::AddSelected(ovkShapeType type) const
{
    const Client shape = Shapes.Call("Add", type, 1000, 1000, 3000, 2000);
    shape.Call("AddToSelection");
    return shape;
}

Client DialogFixture::AddSelectedText(const std::string& text) const
{
    const Client shape = Shapes.Call("AddText", text, 1000, 3000);
    shape.Call("AddToSelection");
    return shape;
}

Client DialogFixture::During(const std::function<Client()>& call, const Script& script)
{
    // Must exist before call(), which does not return until the dialog has closed.
    const DialogUser user([&](HWND dialog) { script({dialog}); });
    const Client result = call();
    EXPECT_EQ(user.DialogsSeen(), 1);
    return result;
}

void DialogFixture::Open(const std::string& method, const Script& script) const
{
    During([&] { return Control.Call(method); }, script);
}

Numbers Read(const Client& object, const Strings& properties)
{
    Numbers values;
    for (const std::string& property : properties)
        values.push_back(object.Get(property).Long());
    return values;
}

} // namespace ovk::test
