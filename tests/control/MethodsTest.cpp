/*
 * Drives the control through late-bound calls in a test container and checks results, raised
 * errors, events, message boxes and pixels. The fixture owns the container, works in pixels and
 * adds red boxes, whose count then shows what a call read, cut or pasted. Bad arguments and
 * failing files run through tables of method, arguments and expected outcome. How a failure shows
 * depends on state that the tests switch as they go: AllowErrorReporting, frozen events and a host
 * handler that answers an event.
 */
#include "platform/File.h"
#include "platform/GlobalMemory.h"
#include "support/Container.h"
#include "support/ModalDialogs.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>
#include <shlobj.h>

namespace ovk::test {
namespace {

class Methods : public testing::Test {
protected:
    Methods() { control.Set("MeasurementUnits", 8); } // pixels

    Client Shapes() const { return control.Get("ActivePage").Get("Shapes"); }
    long ShapeCount() const { return Shapes().Get("Count").Long(); }

    Client AddRedBox(int left = 20) const
    {
        const Client box = Shapes().Call("Add", 1, left, 20, left + 40, 60);
        box.Get("Fill").Set("DefColor", kRed);
        return box;
    }

    // Builds the block that goes with WM_DROPFILES: a DROPFILES header, each path with its null,
    // then one more null to end the list. For the paths a and b the header is followed by a, 0, b,
    // 0, 0. SendMessageA returns after the canvas has handled the drop, so its message boxes can
    // be collected.
    Strings Drop(const Strings& paths) const
    {
        Bytes bytes(sizeof(DROPFILES));
        // The header's first field is the offset of the paths. Its value fits in one byte and
        // Windows is little-endian, so byte 0 sets the whole DWORD. The other fields stay zero,
        // and a zero fWide means ANSI paths.
        bytes[0] = sizeof(DROPFILES);
        for (const std::string& path : paths)
            bytes.insert(bytes.end(), path.c_str(), path.c_str() + path.size() + 1);
        bytes.push_back(0);
        // The receiver of WM_DROPFILES frees the block with DragFinish, so this side gives up its
        // handle instead of freeing it too.
        const auto drop = reinterpret_cast<WPARAM>(CopyToGlobalMemory(bytes).Detach());
        return MessagesShownBy([&] { SendMessageA(form.Canvas(), WM_DROPFILES, drop, 0); });
    }

    Strings DropWide(const std::wstring& path) const
    {
        Bytes bytes(sizeof(DROPFILES));
        bytes[0] = sizeof(DROPFILES);
        bytes[offsetof(DROPFILES, fWide)] = TRUE;
        const auto* characters = reinterpret_cast<const std::uint8_t*>(path.c_str());
        // Counted in bytes: a path of 5 characters takes (5 + 1) * 2 = 12, and the wide null that
        // ends the list 2 more.
        bytes.insert(bytes.end(), characters, characters + (path.size() + 1) * sizeof(wchar_t));
        bytes.insert(bytes.end(), sizeof(wchar_t), 0);
        const auto drop = reinterpret_cast<WPARAM>(CopyToGlobalMemory(bytes).Detach());
        return MessagesShownBy([&] { SendMessageA(form.Canvas(), WM_DROPFILES, drop, 0); });
    }

    Container form;
    const Client& control = form.Control;
};

TEST_F(Methods, RefuseBadArguments)
{
    const TestCanvas canvas;
    const long dc = HandleToLong(static_cast<HDC>(canvas));
    struct Case {
        const char* Method;
        std::vector<Variant> Arguments;
        long Error;
    };
    // Equal edges ask for an empty area: 5, 0, 5, 9 has no width and 0, 7, 9, 7 no height. Four
    // zeros are accepted, as a later test writes a bitmap with them. Error 30011 comes where a
    // call works on the selection, because the box added below is not selected.
    const Case cases[] = {
        {"Write", {"refused", 5}, 30003},
        {"Write", {"refused", 0}, 30003},
        {"WriteImageMap", {"refused", "map", 3, 4, 0, 0, 0, 0}, 30003},
        {"WriteImageMap", {"refused", "", 4, 4, 0, 0, 0, 0}, 30003},
        {"WriteImageMap", {"refused", "map", 4, 4, 5, 0, 5, 9}, 30003},
        {"WritePartOfBitmap", {"refused", 4, 3, 0, 0, 0, 0}, 30003},
        {"WritePartOfBitmap", {"", 4, 4, 0, 0, 0, 0}, 30003},
        {"WritePartOfBitmap", {"refused", 4, 4, 0, 7, 9, 7}, 30003},
        {"DrawToHDC", {0}, 30003},
        {"DrawRectangleToHDC", {0, 0, 0, 9, 9, 0, 0}, 30003},
        {"DrawShapeToHDC", {0, 0, 0}, 30003},
        {"DrawShapeToHDC", {dc, 0, 0}, 30011},
        {"EditTextBox", {-1}, 30000},
        {"EditTextBox", {0}, 30011},
        {"ReadFromBlob", {0, 0}, 30001},
    };
    AddRedBox();
    // Each row runs twice, since the same refusal is a False result with error reporting off and a
    // raised error with it on.
    for (const Case& row : cases) {
        control.Set("AllowErrorReporting", false);
        EXPECT_FALSE(control.Invoke(row.Method, DISPATCH_METHOD, row.Arguments).Bool()) << row.Method;
        control.Set("AllowErrorReporting", true);
        EXPECT_EQ(ErrorOf([&] { control.Invoke(row.Method, DISPATCH_METHOD, row.Arguments); }), row.Error)
            << row.Method;
    }
    EXPECT_EQ(GetFileAttributesA("refused"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Methods, AFileErrorIsOfferedToTheHostAndThenRaised)
{
    const char* const path = "no folder\\file";
    long count = 0;
    VARIANT_BOOL failed = VARIANT_FALSE;
    struct Case {
        const char* Method;
        std::vector<Variant> Arguments;
        bool Reads;
    };
    const Case cases[] = {
        {"Read", {path}, true},
        {"ReadDialogBoxLabels", {path, false}, true},
        {"ReadTexturesFromFile", {path, ByRef(count), ByRef(count), ByRef(failed)}, true},
        {"Write", {path, 1}, false},
        {"Write", {path, 4}, false},
        {"WriteLabelsTemplate", {path}, false},
        {"WriteImageMap", {path, "map", 40, 40, 0, 0, 0, 0}, false},
        {"WritePartOfBitmap", {path, 40, 40, 0, 0, 0, 0}, false},
    };
    AddRedBox();
    form.Events->Take();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Method);
        const auto call = [&] { return control.Invoke(row.Method, DISPATCH_METHOD, row.Arguments); };
        const std::string event = row.Reads ? "ErrorReadingFile" : "ErrorWritingFile";

        const CallError error = FailureOf(call);
        EXPECT_EQ(error.Code, row.Reads ? 30001 : 30002);
        EXPECT_EQ(error.Description, std::string(row.Reads ? "Error Opening File: " : "Error Writing File: ") +
                                         "All or part of the path is invalid.");
        EXPECT_EQ(form.Events->Take(), Strings{event + "(\"All or part of the path is invalid.\", 3, False)"});

        // Index 2 is the third argument, recorded as False above. Setting it to true tells the
        // control that the host has dealt with the failure, so the call returns instead of
        // raising. The handler must be removed afterwards, or the next row with this event would
        // not raise.
        form.Events->On(event, [](const EventArguments& arguments) { arguments.Set(2, true); });
        const Client result = call();
        EXPECT_TRUE(result == false || result == "") << result;
        form.Events->On(event, nullptr);
        form.Events->Take();
    }
    EXPECT_EQ(failed, VARIANT_TRUE);

    // While events are frozen, Read returns False without firing its event or raising an error,
    // just as it does with reporting off. The last Take covers both calls.
    form.FreezeEvents(true);
    EXPECT_EQ(control.Call("Read", path), false);
    form.FreezeEvents(false);
    control.Set("AllowErrorReporting", false);
    EXPECT_EQ(control.Call("Read", path), false);
    EXPECT_EQ(form.Events->Take({"ErrorReadingFile"}), Strings{});
}

TEST(ControlBlock, TravelsInFilesAndBlobsWithoutAWindow)
{
    const std::pair<const char*, Client> values[] = {
        {"UseHairLine", Variant(true)},     {"HorRulerHairColor", Variant(1)},  {"HorRulerHairLength", Variant(2)},
        {"HorRulerHairWidth", Variant(3)},  {"VertRulerHairColor", Variant(4)}, {"VertRulerHairLength", Variant(5)},
        {"VertRulerHairWidth", Variant(6)}, {"DataString", Variant("mine")},    {"DataInt", Variant(7)},
    };
    const Client source = CreateObject(kControlProgId);
    for (const auto& [name, value] : values)
        source.Set(name, value);
    ASSERT_EQ(source.Call("Write", "block.ovd", 1), true);
    Variant handle;
    ASSERT_EQ(source.Call("WriteToBlob", ByRef(handle), 0), true);
    // Takes over the handle that WriteToBlob stored in the variant and frees the block at the end.
    // It must outlive the loop, where ReadFromBlob gets the same handle.
    const GlobalMemory blob(reinterpret_cast<HGLOBAL>(handle.As<INT_PTR>()));

    for (const bool fromBlob : {false, true}) {
        const Client target = CreateObject(kControlProgId);
        ASSERT_EQ(fromBlob ? target.Call("ReadFromBlob", handle, 0) : target.Call("Read", "block.ovd"), true);
        for (const auto& [name, value] : values)
            EXPECT_EQ(target.Get(name), value) << name;
    }
}

// With best fit, a fullwidth backslash became a backslash, and the control wrote and read another file than named.
TEST_F(Methods, ANameThatTheCodePageCannotHoldIsOneThatCannotBeOpened)
{
    CreateDirectoryA("sub", nullptr);
    AddRedBox();
    // These files lie where a best-fit conversion would lead the readers, so a wrong name would
    // open without any error.
    ASSERT_EQ(control.Call("Write", "sub\\x.ovd", 1), true);
    ASSERT_EQ(control.Call("WriteLabelsTemplate", "sub\\x.txt"), true);
    const std::wstring name = L"sub\uFF3Cx";
    long count = 0;
    VARIANT_BOOL failed = VARIANT_FALSE;
    struct Case {
        const char* Method;
        std::vector<Variant> Arguments;
        const char* Written; // what a wrong name would have written
    };
    const Case cases[] = {
        {"Read", {WideText(name + L".ovd")}, nullptr},
        {"ReadDialogBoxLabels", {WideText(name + L".txt"), false}, nullptr},
        {"ReadTexturesFromFile", {WideText(name + L".txt"), ByRef(count), ByRef(count), ByRef(failed)}, nullptr},
        {"Write", {WideText(name + L".png"), 4}, "sub\\x.png"},
        {"WriteLabelsTemplate", {WideText(name + L".lbl")}, "sub\\x.lbl"},
        {"WriteImageMap", {WideText(name + L".htm"), "map", 40, 40, 0, 0, 0, 0}, "sub\\x.htm"},
        {"WritePartOfBitmap", {WideText(name + L".bmp"), 40, 40, 0, 0, 0, 0}, "sub\\x.bmp"},
    };
    // The saved drawing has one box and this one now two, so a count of 1 would show that the file
    // had been read.
    AddRedBox(100);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Method);
        const CallError error = FailureOf([&] { control.Invoke(row.Method, DISPATCH_METHOD, row.Arguments); });
        EXPECT_EQ(error.Code, row.Written ? 30002 : 30001);
        EXPECT_NE(error.Description.find("All or part of the path is invalid."), std::string::npos)
            << error.Description;
        if (row.Written) {
            EXPECT_EQ(GetFileAttributesA(row.Written), INVALID_FILE_ATTRIBUTES);
        }
    }
    EXPECT_EQ(ShapeCount(), 2) << "Nothing was read";

    // Written only now, because the loop checks that this file does not exist. It gives the
    // picture calls something to find if they converted the name wrongly.
    ASSERT_EQ(control.Call("WritePartOfBitmap", "sub\\x.bmp", 40, 40, 0, 0, 0, 0), true);
    EXPECT_EQ(ErrorOf([&] { Shapes().Call("AddPicture", WideText(name + L".bmp"), 0, 0, 10, 10); }), 30003);
    EXPECT_EQ(
        ErrorOf([&] { Shapes().Call("Item", 1).Get("Fill").Call("SetPictureFromFile", WideText(name + L".bmp")); }),
        30003);
    EXPECT_EQ(DropWide(name + L".ovd"), Strings{"All or part of the path is invalid."});
    EXPECT_EQ(ShapeCount(), 2);
}

TEST_F(Methods, ADroppedFileIsOpenedIfTheHostAllows)
{
    AddRedBox();
    ASSERT_EQ(control.Call("Write", "one.ovd", 1), true);
    AddRedBox();
    WriteFileBytes("other.txt", AsBytes("This is no drawing, though it is long enough to be one."));
    form.Events->Take();

    EXPECT_EQ(Drop({"one.ovd", "other.txt"}), Strings{"You can drag and drop only a single file!"});
    EXPECT_EQ(form.Events->Take({"DroppingFile"}), Strings{});
    EXPECT_EQ(Drop({"other.txt"}), Strings{"other.txt is not a valid .OVD file"});

    // Index 1 is the second argument, which arrives as True. Setting it to false cancels the drop
    // without a message, and both boxes stay.
    form.Events->On("DroppingFile", [](const EventArguments& arguments) { arguments.Set(1, false); });
    EXPECT_EQ(Drop({"one.ovd"}), Strings{});
    EXPECT_EQ(ShapeCount(), 2);

    form.Events->On("DroppingFile", nullptr);
    form.Events->Take();
    // Freezing does not hold back this event, unlike ErrorReadingFile, and the drop goes through.
    // The file holds one box, so the count falls from 2 to 1.
    form.FreezeEvents(true);
    EXPECT_EQ(Drop({"one.ovd"}), Strings{});
    EXPECT_EQ(form.Events->Take(), Strings{"DroppingFile(\"one.ovd\", True)"});
    EXPECT_EQ(ShapeCount(), 1);
}

// One chain of edits, each resting on the last: two boxes count 1 as a group, 2 ungrouped, 0 after
// Cut, 2 after Undo, 0 after Redo, 2 after Paste, and 3 once LinkShapes has added a shape.
TEST_F(Methods, EditTheSelection)
{
    for (const char* method : {"Cut", "Copy", "GroupSelection", "CanUndo"})
        EXPECT_EQ(control.Call(method), false) << method;
    EXPECT_EQ(control.Call("UngroupSelection", false), false);

    AddRedBox();
    AddRedBox(100);
    Shapes().Call("SelectAll");
    EXPECT_EQ(control.Call("GroupSelection"), true);
    EXPECT_EQ(ShapeCount(), 1);
    Shapes().Call("SelectAll");
    EXPECT_EQ(control.Call("UngroupSelection", false), true);

    Shapes().Call("SelectAll");
    EXPECT_EQ(control.Call("Cut"), true);
    EXPECT_EQ(ShapeCount(), 0);
    control.Call("Undo");
    EXPECT_EQ(ShapeCount(), 2);
    EXPECT_EQ(control.Call("CanRedo"), true);
    control.Call("Redo");
    EXPECT_EQ(control.Call("Paste"), true);
    EXPECT_EQ(control.Call("LinkShapes", Shapes().Get("Item", 1).Get("ID"), Shapes().Get("Item", 2).Get("ID")), true);
    EXPECT_EQ(ShapeCount(), 3);
}

TEST_F(Methods, ClipboardMethodsSayWhetherTheyDidItAndCutKeepsWhatItCouldNotCopy)
{
    AddRedBox();
    Shapes().Call("SelectAll");
    ASSERT_EQ(control.Call("Copy"), true);

    // Windows lets one window at a time open the clipboard, so the control's attempts fail until
    // CloseClipboard. The checks in between are EXPECT, because a failed ASSERT would return with
    // the clipboard still open.
    ASSERT_TRUE(OpenClipboard(form.Frame())); // as another program would hold it
    control.Set("AllowErrorReporting", false);
    for (const char* method : {"Copy", "Cut", "Paste"})
        EXPECT_EQ(control.Call(method), false) << method;
    // A copy that fails says so, as a file that cannot be written does.
    control.Set("AllowErrorReporting", true);
    for (const char* method : {"Copy", "Cut"})
        EXPECT_EQ(ErrorOf([&] { control.Call(method); }), 30002) << method;
    EXPECT_EQ(control.Call("Paste"), false);
    CloseClipboard();
    EXPECT_EQ(ShapeCount(), 1);
    EXPECT_EQ(control.Call("CanUndo"), false);

    EXPECT_EQ(control.Call("Cut"), true);
    EXPECT_EQ(ShapeCount(), 0);
}

TEST_F(Methods, DrawIntoTheHostsDeviceContext)
{
    AddRedBox();
    Shapes().Call("SelectAll");
    TestCanvas canvas(200, 200);
    // A long can hold the handle in a 64-bit process too, since Windows handles have only 32
    // significant bits.
    const long dc = HandleToLong(static_cast<HDC>(canvas));

    // The box's top left corner goes to (100, 120), so it covers x from 100 to 140 and y from 120
    // to 160. Its middle is (120, 140), and (95, 140) lies left of it.
    control.Call("DrawShapeToHDC", dc, 100, 120);
    EXPECT_EQ(canvas.At(120, 140), kRed);
    EXPECT_EQ(canvas.At(95, 140), kWhite);

    canvas.Clear();
    // Moves the drawing from (40, 0) to (10, 50) on the canvas. Pixel (15, 90) shows point (45,
    // 40), inside the box, and (40, 90) shows (70, 40), right of it. Pixel (5, 90) lies left of
    // the target area.
    control.Call("DrawRectangleToHDC", dc, 40, 0, 100, 100, 10, 50);
    EXPECT_EQ(canvas.At(15, 90), kRed);
    EXPECT_EQ(canvas.At(5, 90), kWhite);
    EXPECT_EQ(canvas.At(40, 90), kWhite);

    SetMapMode(canvas, MM_LOMETRIC);
    control.Call("DrawToHDC", dc);
    EXPECT_EQ(GetMapMode(canvas), MM_LOMETRIC);
}

// A change shows when the thread reads messages again, unless the host asks for it at once.
TEST_F(Methods, RefreshScreenAndRenderPaintAtOnce)
{
    control.Set("ShowPaper", false);
    const auto pixel = [&] { return GetPixel(WindowDC(form.Canvas()), 50, 50); };
    for (const auto& [method, color] : {std::pair{"RefreshScreen", kRed}, {"Render", kBlue}}) {
        control.Set("BackgroundColor", color);
        // No messages are read after the change, so the old colour must still be there. The rounds
        // use different colours, so the second cannot pass on the paint of the first.
        EXPECT_NE(pixel(), color) << method;
        control.Call(method);
        EXPECT_EQ(pixel(), color) << method;
    }
}

TEST_F(Methods, DialogsOpenOnlyForTheirShapesAndTellTheContainer)
{
    AddRedBox();
    Shapes().Call("SelectAll");
    Strings titles;
    // Runs while a dialog is open. TakeSiteCalls empties the record, so the check at the end sees
    // only the call made on closing. The selected box holds no text box, so only AboutBox adds a
    // title.
    const DialogUser user([&](HWND dialog) {
        titles.push_back(WindowTextOf(dialog));
        EXPECT_EQ(form.TakeSiteCalls(), Strings{"EnableModeless(0)"});
        EXPECT_FALSE(IsWindowEnabled(form.Frame()));
    });

    EXPECT_EQ(control.Call("EditTextBox", 0), false);
    control.Call("EditTextDlg");
    control.Call("AboutBox");
    EXPECT_EQ(titles, Strings{"About ORVEK Draw 3.0 ActiveX Control"});
    EXPECT_EQ(form.TakeSiteCalls(), Strings{"EnableModeless(1)"});
}

} // namespace
} // namespace ovk::test
