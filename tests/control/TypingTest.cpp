/*
 * Types text into the canvas by window messages and checks when the unfinished text becomes a
 * shape of the drawing. TypingForm sets up the tool and plays the user; tests then call the
 * control as a host would. Calls that need the whole drawing take the text in first, while those
 * that just look at the view or the selection leave the typing open. Looking at the shapes is
 * itself one of the former, so the order of checks matters throughout.
 */
#include "platform/File.h"
#include "platform/GlobalMemory.h"
#include "support/Container.h"
#include "support/ModalDialogs.h"
#include "support/Records.h"

#include <gtest/gtest.h>

#include <functional>

namespace ovk::test {
namespace {

constexpr char kTyped[] = "onscreen";

Bytes CopiedShapes()
{
    // Registering a name that is already known returns the same format, so this finds the data
    // that the control has copied.
    return ClipboardBytes(RegisterClipboardFormatA("OrvekDraw Data"));
}

// The user chooses Draw > Text, clicks and types, and no Enter ends the text. The drawing starts unmodified.
class TypingForm {
public:
    TypingForm()
    {
        control.Set("CurrentShapeType", 136);
        control.Set("EditMode", 4);
        // Comes after the tool is chosen, since setting EditMode may mark the drawing. Taking the
        // events then empties the list, so a test sees just its own.
        control.Set("Modified", false);
        form.Events->Take();
    }

    void Click(int x = 100, int y = 100) const
    {
        // Pressed and released at one point, so this is a click and not a drag. The mouse goes to
        // the canvas, but characters go to the control's window.
        SendMessageA(form.Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(form.Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    void Type(std::string_view text) const
    {
        for (const char character : text)
            SendMessageA(form.ControlWindow(), WM_CHAR, static_cast<unsigned char>(character), 1);
    }

    Client Shapes() const { return control.Get("ActivePage").Get("Shapes"); }
    // Asking for the count ends the typing and takes the text in, so it cannot be used to look on
    // while the user types. SelectedCount() can.
    long ShapeCount() const { return Shapes().Get("Count").Long(); }
    long SelectedCount() const
    {
        return control.Get("ActivePage").Get("Selection").Get("ShapeRange").Get("Count").Long();
    }

    Container form;
    // Refers into the form above it, which must therefore be declared first.
    const Client& control = form.Control;
};

class Typing : public testing::Test, protected TypingForm {};

TEST_F(Typing, TheFirstCharacterMarksTheDrawingModifiedOnce)
{
    Click();
    EXPECT_EQ(control.Get("Modified"), false);
    Type("o");
    EXPECT_EQ(control.Get("Modified"), true);
    Type(std::string_view(kTyped).substr(1));
    // One Modified for eight characters, and no ShapeAdded, for the text is not yet a shape while
    // it is being typed.
    EXPECT_EQ(form.Events->Take({"Modified", "ShapeAdded"}), Strings{"Modified()"});
}

// Each ends the typing as Enter would, and finds the text in the drawing.
TEST(EntryPoints, TakeTheTypedTextIntoTheDrawingFirst)
{
    // Run is the call under test, made while the text is still open. Check looks at the outcome
    // afterwards and may itself call the control.
    struct Case {
        const char* Name;
        std::function<void(const TypingForm&)> Run;
        std::function<void(const TypingForm&)> Check;
    };
    const auto nothingMore = [](const TypingForm&) {};
    const auto call = [](const char* method, std::vector<Variant> arguments = {}) {
        // Captures by value, because the function is run from the table long after the method's
        // name and arguments have gone out of scope here.
        return [=](const TypingForm& user) { user.control.Invoke(method, DISPATCH_METHOD, arguments); };
    };
    // Filled by the Run of WriteToBlob and read by its Check, both by reference, so it has to
    // outlive the table.
    Variant blob;
    const Case cases[] = {
        {"Write", call("Write", {"typed.ovd", 1}),
         [](const TypingForm&) { EXPECT_TRUE(HoldsText(ReadFileBytes("typed.ovd"), kTyped)); }},
        {"WriteToBlob", [&](const TypingForm& user) { user.control.Call("WriteToBlob", ByRef(blob), 0); },
         [&](const TypingForm&) {
             // The blob comes back as a number that is the handle of a global memory block.
             const GlobalMemory block(reinterpret_cast<HGLOBAL>(blob.As<INT_PTR>()));
             EXPECT_TRUE(HoldsText(LockedMemory(block).View(), kTyped));
         }},
        {"Write as PNG", call("Write", {"typed.png", 4}), nothingMore},
        {"WritePartOfBitmap", call("WritePartOfBitmap", {"typed.bmp", 40, 40, 0, 0, 0, 0}), nothingMore},
        {"WriteImageMap", call("WriteImageMap", {"typed.html", "map", 40, 40, 0, 0, 0, 0}), nothingMore},
        {"PrintDocument", call("PrintDocument", {false}), nothingMore},
        {"Copy", call("Copy"), [](const TypingForm&) { EXPECT_TRUE(HoldsText(CopiedShapes(), kTyped)); }},
        {"Cut", call("Cut"),
         [](const TypingForm& user) {
             EXPECT_TRUE(HoldsText(CopiedShapes(), kTyped));
             // The text was copied and then removed, so it must have been a shape by the time Cut
             // took the selection.
             EXPECT_EQ(user.ShapeCount(), 0);
         }},
        {"Undo", call("Undo"), [](const TypingForm& user) { EXPECT_EQ(user.ShapeCount(), 0); }},
        {"CanUndo", [](const TypingForm& user) { EXPECT_EQ(user.control.Call("CanUndo"), true); }, nothingMore},
        // Typed while recording was on.
        {"RecordUndo", [](const TypingForm& user) { user.control.Set("RecordUndo", false); },
         [](const TypingForm& user) { EXPECT_EQ(user.control.Call("CanUndo"), true); }},
        // The text is selected once it has joined the drawing, and the dialogs are for the selection.
        {"EditTextDlg",
         [](const TypingForm& user) {
             std::string shown;
             // The handler runs inside the call below, so the text is there to compare once
             // EditTextDlg returns.
             const DialogUser cancel([&](HWND dialog) { shown = WindowTextOf(GetDlgItem(dialog, 502)); });
             user.control.Call("EditTextDlg");
             EXPECT_EQ(shown, kTyped);
         },
         nothingMore},
        {"LineDlg",
         [](const TypingForm& user) {
             // Nothing is read from this dialog; the row asks only that the call takes the text
             // in.
             const DialogUser cancel([](HWND) {});
             user.control.Call("LineDlg");
         },
         nothingMore},
        {"Shapes.Count", [](const TypingForm& user) { EXPECT_EQ(user.ShapeCount(), 1); }, nothingMore},
        {"Shapes.Item",
         [](const TypingForm& user) { EXPECT_EQ(user.Shapes().Get("Item", 1).Get("Text").Get("Plain"), kTyped); },
         nothingMore},
        {"Shapes.SelectAll", [](const TypingForm& user) { user.Shapes().Call("SelectAll"); },
         [](const TypingForm& user) { EXPECT_EQ(user.SelectedCount(), 1); }},
        // The rectangle goes on top of what was typed before it.
        {"Shapes.Add", [](const TypingForm& user) { user.Shapes().Call("Add", 1, 0, 0, 500, 500); },
         [](const TypingForm& user) { EXPECT_EQ(user.Shapes().Get("Item", 1).Get("Type"), 136); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        // A new form for each row, since a row ends the typing it is meant to interrupt.
        const TypingForm user;
        user.control.Set("AllowErrorReporting", false); // there is no printer
        user.Click();
        user.Type(kTyped);
        row.Run(user);
        // Must come before Check, which may count the shapes and so take the text in itself,
        // hiding a call that failed to.
        const Strings added = user.form.Events->Take({"ShapeAdded"});
        // Only the first event is compared, because Shapes.Add brings in a second shape after the
        // text. An empty string stands for no event at all.
        EXPECT_EQ(added.empty() ? "" : added.front(), "ShapeAdded(False, 1)");
        row.Check(user);
    }
}

// What was done before the typing stays done.
TEST_F(Typing, UndoTakesTheTypedTextAwayAndRedoBringsItBack)
{
    control.Set("CurrentShapeType", 1);
    // Draws a rectangle by dragging, well away from the point where the text is clicked in later.
    SendMessageA(form.Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
    SendMessageA(form.Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(350, 350));
    SendMessageA(form.Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(350, 350));
    control.Set("CurrentShapeType", 136);
    Click();
    Type("abc");

    // The open text joins the drawing as a step of its own and that step is undone, so the
    // rectangle stays.
    control.Call("Undo");
    EXPECT_EQ(ShapeCount(), 1);
    EXPECT_EQ(Shapes().Get("Item", 1).Get("Type"), 1);
    control.Call("Redo");
    EXPECT_EQ(ShapeCount(), 2);
    EXPECT_EQ(Shapes().Get("Item", 2).Get("Text").Get("Plain"), "abc");
}

// Typing goes on while the host only looks at the view, the selection or its own settings.
TEST_F(Typing, GoesOnWhileTheHostLooksAtTheViewAndTheSelection)
{
    Click();
    Type("on");
    long x = 10;
    long y = 10;
    control.Get("ActiveWindow").Call("PixelsToUnits", ByRef(x), ByRef(y));
    // Text that has joined the drawing would be selected, so 0 also shows that it is still being
    // typed.
    EXPECT_EQ(SelectedCount(), 0);
    control.Get("Zoom");
    control.Get("Modified");
    // The carriage return is the Enter that ends the text. Had one of the calls above ended it
    // early, the first shape would hold just "on".
    Type("screen\r");
    EXPECT_EQ(Shapes().Get("Item", 1).Get("Text").Get("Plain"), kTyped);
}

} // namespace
} // namespace ovk::test
