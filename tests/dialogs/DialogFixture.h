#pragma once

#include "DialogIds.h"
#include "model/Enums.h"
#include "support/Container.h"
#include "support/ModalDialogs.h"
#include "support/Pictures.h"
#include "support/TestCanvas.h"

#include <gmock/gmock.h>

namespace ovk::test {

using Numbers = std::vector<long>;

// Cells of the colour popup.
enum class Cell { Blue = 13, Red = 16, Yellow = 26, Green = 27 };

// A dialog that is up, and what a user can do to it.
struct OpenDialog {
    HWND Item(int id) const { return GetDlgItem(Handle, id); }
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    std::string Text(int id) const { return WindowTextOf(Item(id)); }
    bool IsChecked(int id) const { return IsDlgButtonChecked(Handle, id) == BST_CHECKED; }
    bool IsEnabled(int id) const { return IsWindowEnabled(Item(id)); }
    int Position(int slider) const;
    // What the screen shows of a control, and of its middle.
    TestCanvas Look(int id) const;
    COLORREF ColorOf(int id) const;
    // Leaves NAME.png, a picture of the screen around the dialog, for a person to look at.
    void Photograph(const std::string& name) const;

    void Click(int id) const { Send(id, BM_CLICK); }
    void ClickAt(int id, Point point) const;
    // In a grid that fills the control.
    void ClickSwatch(int column, int row, int columns, int rows) const;
    void Type(int id, const std::string& text) const { SetDlgItemTextA(Handle, id, text.c_str()); }
    void Choose(int combo, int index) const;
    void Slide(int slider, int position) const;
    // Answers the popup's window.
    HWND DropDown(int combo) const;
    void PickColor(int combo, Cell cell) const;
    // Into the window that has the focus, the way the dialog's message loop would.
    void Press(int key) const;
    void OK() const { PressButton(Handle, IDOK); }

    HWND Handle;
};

using Script = std::function<void(const OpenDialog&)>;

// The registered control with an empty drawing, measured in twips.
class DialogFixture : public testing::Test {
protected:
    DialogFixture();

    // These join the selection.
    Client AddSelected(ovkShapeType type = ovkRectangle) const;
    Client AddSelectedText(const std::string& text) const;

    // Expects exactly one dialog. One that the script leaves open is cancelled.
    static Client During(const std::function<Client()>& call, const Script& script);
    void Open(const std::string& method, const Script& script) const;

    bool CanUndo() const { return Control.Call("CanUndo").Bool(); }

    Container Form;
    const Client& Control = Form.Control;
    Client Shapes;
};

// Numeric properties of one of a shape's attribute objects.
Numbers Read(const Client& object, const Strings& properties);

} // namespace ovk::test
